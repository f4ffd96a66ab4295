<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="FeedbackButton.Label">
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message id="RegionButton.Label">
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message id="ShortcutsButton.Label">
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message id="SettingsButton.Label">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="AboutButton.Label">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="appBarButtonFilter.Label">
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message id="appBarButtonSort.Label">
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message id="appBarButtonConnect.Label">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="appBarButtonShowMoreData.Label">
        <source>More details</source>
        <translation>更多详细信息</translation>
    </message>
    <message id="appBarButtonBand.Label">
        <source>5 GHz</source>
        <translation>5 GHz</translation>
    </message>
    <message id="appBarButtonView.Label">
        <source>Over time</source>
        <translation>随时间变化</translation>
    </message>
    <message id="appBarButtonBuzzer.Label">
        <source>Buzzer on</source>
        <translation>蜂鸣器开</translation>
    </message>
    <message id="appBarButtonDashboardMode.Label">
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message id="appBarButtonDashboardHelp.Label">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="appBarButtonNetworkId.Label">
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message id="appBarButtonCloseIssuePage.Label">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="appBarButtonCloseRegionPane.Label">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="appBarButtonCloseFilterPane.Label">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="appBarButtonCloseShortcutsPane.Label">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="appBarButtonCloseSettingsPane.Label">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="appBarButtonCloseFaqFeedbackPane.Label">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="appBarButtonCloseAboutPane.Label">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="CommandBarHelpCanBeImprovedTextBlock.Text">
        <source>Values in this colour can be improved.</source>
        <translation>此颜色的数值可以改进。</translation>
    </message>
    <message id="appBarButtonNetworkIdSsid.Text">
        <source>Show SSIDs</source>
        <translation>显示 SSID</translation>
    </message>
    <message id="appBarButtonNetworkIdBssid.Text">
        <source>Show BSSIDs</source>
        <translation>显示 BSSID</translation>
    </message>
    <message id="appBarButtonNetworkIdNone.Text">
        <source>No labels</source>
        <translation>无标签</translation>
    </message>
    <message id="appBarButtonNetworkIdChannelFrequency.Text">
        <source>Show frequencies</source>
        <translation>显示频率</translation>
    </message>
    <message id="appBarButtonNetworkIdShowNetworkCount.Text">
        <source>Networks per channel</source>
        <translation>每个信道的网络数</translation>
    </message>
    <message id="appBarButtonNetworkIdFadeGraphs.Text">
        <source>Fade weak networks</source>
        <translation>淡化弱网络</translation>
    </message>
    <message id="appBarButtonNetworkIdColors.Text">
        <source>More colours</source>
        <translation>更多颜色</translation>
    </message>
    <message id="appBarButtonNetworkIdMarkBetterChannel.Text">
        <source>Mark the better channel</source>
        <translation>标记更好的信道</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemTutorials.Text">
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemFaq.Text">
        <source>Questions and answers</source>
        <translation>常见问题</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemYoutube.Text">
        <source>Video channel</source>
        <translation>视频频道</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResources.Text">
        <source>Help pages</source>
        <translation>帮助页面</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesConnect.Text">
        <source>Connecting</source>
        <translation>连接</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesErrmsg.Text">
        <source>Error messages</source>
        <translation>错误消息</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLimitations.Text">
        <source>Limitations</source>
        <translation>限制</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLiveTile.Text">
        <source>Live tile</source>
        <translation>动态磁贴</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesSettings.Text">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="TextblockTextLearn.Text">
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message id="TextblockTextNetworks.Text">
        <source>Networks</source>
        <translation>网络</translation>
    </message>
    <message id="TextblockTextChannels.Text">
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message id="TextblockTextAnalyze.Text">
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message id="AppNameTextBlock.Text">
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message id="ShortcutsTabsHeaderTextBlock.Text">
        <source>Tabs</source>
        <translation>选项卡</translation>
    </message>
    <message id="ShortcutsConnectedHeaderTextBlock.Text">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="ShortcutsAnalyzeHeaderTextBlock.Text">
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message id="ShortcutsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>网络</translation>
    </message>
    <message id="ShortcutsMoreHeaderTextBlock.Text">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="ShortcutsTabsLearn.Text">
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message id="ShortcutsMoreRateFeedback.Text">
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message id="ShortcutsMoreChangeRegion.Text">
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message id="ShortcutsMoreShortcuts.Text">
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message id="ShortcutsMoreSettings.Text">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="ShortcutsMoreAbout.Text">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="AboutAboutThisAppHeaderTextBlock.Text">
        <source>About this app</source>
        <translation>关于此应用</translation>
    </message>
    <message id="AboutAboutMeHeaderTextBlock.Text">
        <source>The makers</source>
        <translation>制作者</translation>
    </message>
    <message id="WebsiteYoutubeTextBlock.Text">
        <source>Videos about Wi-Fi and the app:</source>
        <translation>关于 Wi-Fi 和此应用的视频：</translation>
    </message>
    <message id="FeedbackTutorialsHeaderTextBlock.Text">
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message id="HelpTutorialsDescriptionTextBlock.Text">
        <source>Step-by-step guides to a better Wi-Fi.</source>
        <translation>改善 Wi-Fi 的分步指南。</translation>
    </message>
    <message id="FeedbackFaqHeaderTextBlock.Text">
        <source>Questions and answers</source>
        <translation>常见问题</translation>
    </message>
    <message id="FeedbackFaqDescriptionTextBlock.Text">
        <source>Answers to common questions.</source>
        <translation>常见问题的解答。</translation>
    </message>
    <message id="FeedbackRateReviewHeaderTextBlock.Text">
        <source>Rate and review</source>
        <translation>评分和评价</translation>
    </message>
    <message id="RateDescriptionTextBlock.Text">
        <source>Tell others what you think of the app.</source>
        <translation>告诉别人您对此应用的看法。</translation>
    </message>
    <message id="FeedbackFeedbackBugReportHeaderTextBlock.Text">
        <source>Feedback and bug reports</source>
        <translation>反馈和错误报告</translation>
    </message>
    <message id="FeedbackOpenFaqTextBlockHyperlink.Text">
        <source>Open the answers</source>
        <translation>打开解答</translation>
    </message>
    <message id="OpenFaqWebsiteTextBlock.Text">
        <source>Your question may be answered already.</source>
        <translation>您的问题可能已有解答。</translation>
    </message>
    <message id="FeedbackOpenTutorialsTextBlockHyperlink.Text">
        <source>Open the tutorials</source>
        <translation>打开教程</translation>
    </message>
    <message id="OpenTutorialsWebsiteTextBlock.Text">
        <source>Guides for the most common tasks.</source>
        <translation>最常见任务的指南。</translation>
    </message>
    <message id="SettingsDisplayHeaderTextBlock.Text">
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message id="SettingsThemeHeaderTextBlock.Text">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="SettingsLanguageHeaderTextBlock.Text">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="SettingsAdapterHeaderTextBlock.Text">
        <source>Wi-Fi adapter</source>
        <translation>Wi-Fi 适配器</translation>
    </message>
    <message id="SettingsStartscreenHeaderTextBlock.Text">
        <source>Live tile</source>
        <translation>动态磁贴</translation>
    </message>
    <message id="SettingsEnableLiveTileWindowsVersionNoticeTextBlock.Text">
        <source>* The tile is shown and refreshed while the app runs.</source>
        <translation>* 磁贴在应用运行期间显示并刷新。</translation>
    </message>
    <message id="SettingsSignalStrengthHeaderTextBlock.Text">
        <source>Signal strength</source>
        <translation>信号强度</translation>
    </message>
    <message id="SignalStrengthLowerBorderValueDbmHeader.Text">
        <source>Weakest signal shown</source>
        <translation>显示的最弱信号</translation>
    </message>
    <message id="SignalStrengthLowerBorderTextBlock.Text">
        <source>0 % at</source>
        <translation>0 % 对应</translation>
    </message>
    <message id="SettingsGraphHeaderTextBlock.Text">
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message id="SettingsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>网络</translation>
    </message>
    <message id="BuzzerVolumeHeader.Text">
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message id="BuzzerVolumeSliderTextBlock.Text">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="SettingsPerformanceHeaderTextBlock.Text">
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message id="PerformanceProcessedNetworksInfinityTextBlock.Text">
        <source>unlimited</source>
        <translation>无限制</translation>
    </message>
    <message id="SettingsRestoreDefaultsHeaderTextBlock.Text">
        <source>Restore defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message id="FiltersHeaderTextBlock.Text">
        <source>Filters</source>
        <translation>筛选器</translation>
    </message>
    <message id="RegionHeaderTextBlock.Text">
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message id="PreviewLabelTextBlock.Text">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnected.Text">
        <source>Connect to a network to get a recommendation.</source>
        <translation>连接到网络以获取推荐。</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnectedToThisBand.Text">
        <source>You are not connected on this band.</source>
        <translation>您未在此频段上连接。</translation>
    </message>
    <message id="ChannelPaneRatingAllHeaderTextBlock.Text">
        <source>All channels</source>
        <translation>所有信道</translation>
    </message>
    <message id="ConnectedUnkownErrorMessage.Text">
        <source>Unknown access point</source>
        <translation>未知接入点</translation>
    </message>
    <message id="ConnectedUnkownErrorMessageWrongNetwork.Text">
        <source>it may belong to another network</source>
        <translation>它可能属于另一个网络</translation>
    </message>
    <message id="ConnectedinkSpeedErrorTextBlock.Text">
        <source>The adapter reports no link speeds.</source>
        <translation>适配器未报告链路速度。</translation>
    </message>
    <message id="ConnectedDetailsInboundNotSupportedTextBlock.Text">
        <source>** The adapter reports no receive speed. </source>
        <translation>** 适配器未报告接收速度。 </translation>
    </message>
    <message id="ConnectedDetailsNetworkDetailsTextBlock.Text">
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message id="ConnectedDetailsDeviceInfoTextBlock.Text">
        <source>Access point</source>
        <translation>接入点</translation>
    </message>
    <message id="ConnectedDetailsIpAddressTextBlock.Text">
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
    <message id="ConnectedDetailsSecurityTextBlock.Text">
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message id="ConnectedDetailsInfrastructureTextBlock.Text">
        <source>Infrastructure</source>
        <translation>基础结构</translation>
    </message>
    <message id="ConnectedDetailsTimeTextBlock.Text">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="AnalyzeWifiDirect.Text">
        <source>Wi-Fi Direct</source>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="AppWebsiteHyperlink.Content">
        <source>Product page</source>
        <translation>产品页面</translation>
    </message>
    <message id="MailHyperlink.Content">
        <source>Write to support</source>
        <translation>写信给支持人员</translation>
    </message>
    <message id="ChangelogButton.Content">
        <source>What's new</source>
        <translation>新功能</translation>
    </message>
    <message id="WebsiteHyperlink.Content">
        <source>Web site</source>
        <translation>网站</translation>
    </message>
    <message id="WebsiteYoutubeHyperlink.Content">
        <source>Video channel</source>
        <translation>视频频道</translation>
    </message>
    <message id="TutorialsButton.Content">
        <source>Open the tutorials</source>
        <translation>打开教程</translation>
    </message>
    <message id="FaqButton.Content">
        <source>Open the answers</source>
        <translation>打开解答</translation>
    </message>
    <message id="RateButton.Content">
        <source>Rate the app</source>
        <translation>为应用评分</translation>
    </message>
    <message id="SendFeedbackHyperlink.Content">
        <source>Send feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message id="SendMailHyperlink.Content">
        <source>Report a bug by mail</source>
        <translation>通过邮件报告错误</translation>
    </message>
    <message id="RotationPortraitComboBoxItem.Content">
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message id="RotationLandscapeComboBoxItem.Content">
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message id="RotationPortraitFlippedComboBoxItem.Content">
        <source>Portrait, upside down</source>
        <translation>纵向（翻转）</translation>
    </message>
    <message id="LandscapeFlippedComboBoxItem.Content">
        <source>Landscape, upside down</source>
        <translation>横向（翻转）</translation>
    </message>
    <message id="ThemeAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>跟随系统</translation>
    </message>
    <message id="ThemeLightComboBoxItem.Content">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="ThemeDarkComboBoxItem.Content">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="radioButtonAccentColorTheme.Content">
        <source>The system's accent colour</source>
        <translation>系统的主题色</translation>
    </message>
    <message id="radioButtonAccessibleColorTheme.Content">
        <source>High-contrast colours</source>
        <translation>高对比度颜色</translation>
    </message>
    <message id="radioButtonAppColorTheme.Content">
        <source>The app's colours</source>
        <translation>应用的颜色</translation>
    </message>
    <message id="LanguageAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>跟随系统</translation>
    </message>
    <message id="LanguageCsComboBoxItem.Content">
        <source>Čeština</source>
        <translation>Čeština</translation>
    </message>
    <message id="LanguageDeComboBoxItem.Content">
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message id="LanguageEnUsComboBoxItem.Content">
        <source>English (United States)</source>
        <translation>English (United States)</translation>
    </message>
    <message id="LanguageEsComboBoxItem.Content">
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message id="LanguageFiComboBoxItem.Content">
        <source>Suomi</source>
        <translation>Suomi</translation>
    </message>
    <message id="LanguageFrComboBoxItem.Content">
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message id="LanguageItComboBoxItem.Content">
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message id="LanguageNlComboBoxItem.Content">
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message id="LanguagePlComboBoxItem.Content">
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message id="LanguagePtComboBoxItem.Content">
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message id="LanguageRuComboBoxItem.Content">
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message id="LanguageTrComboBoxItem.Content">
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message id="LanguageBnComboBoxItem.Content">
        <source>বাংলা</source>
        <translation>বাংলা</translation>
    </message>
    <message id="LanguageZhHansComboBoxItem.Content">
        <source>中文（简体）</source>
        <translation>中文（简体）</translation>
    </message>
    <message id="LanguageJaComboBoxItem.Content">
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message id="ResetButton.Content">
        <source>Reset all settings</source>
        <translation>重置所有设置</translation>
    </message>
    <message id="FilterSsidClearButton.Content">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="FilterLowBandCheckBox.Content">
        <source>2.4 GHz band</source>
        <translation>2.4 GHz 频段</translation>
    </message>
    <message id="FilterHighBandCheckBox.Content">
        <source>5 GHz band</source>
        <translation>5 GHz 频段</translation>
    </message>
    <message id="FilterSecureNetworksCheckBox.Content">
        <source>Secured networks</source>
        <translation>安全网络</translation>
    </message>
    <message id="FilterOpenNetworksCheckBox.Content">
        <source>Open networks</source>
        <translation>开放网络</translation>
    </message>
    <message id="FilterHiddenNetworksCheckBox.Content">
        <source>Hidden networks</source>
        <translation>隐藏网络</translation>
    </message>
    <message id="FilterHideOutOfRangeNetworksCheckBox.Content">
        <source>Hide networks out of range</source>
        <translation>隐藏超出范围的网络</translation>
    </message>
    <message id="FilterOverlappingOnlyCheckBox.Content">
        <source>Only networks overlapping mine</source>
        <translation>仅与我的网络重叠的网络</translation>
    </message>
    <message id="FilterWifiDirectOnlyCheckBox.Content">
        <source>Only Wi-Fi Direct</source>
        <translation>仅 Wi-Fi Direct</translation>
    </message>
    <message id="FilterAdHocOnlyCheckBox.Content">
        <source>Only ad hoc networks</source>
        <translation>仅临时网络</translation>
    </message>
    <message id="ResetFilterButton.Content">
        <source>Reset the filters</source>
        <translation>重置筛选器</translation>
    </message>
    <message id="radioButtonUS.Content">
        <source>United States</source>
        <translation>美国</translation>
    </message>
    <message id="radioButtonCA.Content">
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message id="radioButtonEU.Content">
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message id="radioButtonSW.Content">
        <source>Switzerland</source>
        <translation>瑞士</translation>
    </message>
    <message id="radioButtonRU.Content">
        <source>Russia</source>
        <translation>俄罗斯</translation>
    </message>
    <message id="radioButtonJP.Content">
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message id="radioButtonIN.Content">
        <source>India</source>
        <translation>印度</translation>
    </message>
    <message id="radioButtonSP.Content">
        <source>Singapore</source>
        <translation>新加坡</translation>
    </message>
    <message id="radioButtonIS.Content">
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message id="radioButtonKO.Content">
        <source>Korea</source>
        <translation>韩国</translation>
    </message>
    <message id="radioButtonTU.Content">
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message id="radioButtonAU.Content">
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message id="radioButtonSA.Content">
        <source>South Africa</source>
        <translation>南非</translation>
    </message>
    <message id="radioButtonBR.Content">
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message id="radioButtonNZ.Content">
        <source>New Zealand</source>
        <translation>新西兰</translation>
    </message>
    <message id="radioButtonBH.Content">
        <source>Bahrain</source>
        <translation>巴林</translation>
    </message>
    <message id="radioButtonAll.Content">
        <source>All channels</source>
        <translation>所有信道</translation>
    </message>
    <message id="radioButtonCH.Content">
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message id="radioButtonTW.Content">
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message id="CheckBoxConnectToNetworkReconnect.Content">
        <source>Connect automatically</source>
        <translation>自动连接</translation>
    </message>
    <message id="ButtonConnectToNetworkConnect.Content">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="AutoDisplayOffToggleSwitch.Header">
        <source>Keep the display on</source>
        <translation>保持屏幕常亮</translation>
    </message>
    <message id="OrientationToPortraitToggleSwitch.Header">
        <source>Lock the orientation</source>
        <translation>锁定方向</translation>
    </message>
    <message id="EnableLiveTileToggleSwitch.Header">
        <source>Show the live tile</source>
        <translation>显示动态磁贴</translation>
    </message>
    <message id="SignalStrengthUpperBorderDbmToZeroToggleSwitch.Header">
        <source>Count 0 dBm as 100 %</source>
        <translation>将 0 dBm 计为 100 %</translation>
    </message>
    <message id="GraphViewToggleSwitch.Header">
        <source>Draw channels as trapezoids</source>
        <translation>将信道绘制为梯形</translation>
    </message>
    <message id="ListSortingToggleSwitch.Header">
        <source>Sort automatically</source>
        <translation>自动排序</translation>
    </message>
    <message id="SimpleEncryptionToggleSwitch.Header">
        <source>Show a short security label</source>
        <translation>显示简短的安全标签</translation>
    </message>
    <message id="SaveSettingsToggleSwitch.Header">
        <source>Remember the filters</source>
        <translation>记住筛选器</translation>
    </message>
    <message id="toggleSwitchTW.Header">
        <source>Taiwan instead of China</source>
        <translation>以台湾代替中国</translation>
    </message>
    <message id="RotationComboBox.Header">
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message id="ToggleSwitch.OnContent">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="ToggleSwitch.OffContent">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="FilterSsidTextBox.PlaceholderText">
        <source>Filter by name</source>
        <translation>按名称筛选</translation>
    </message>
    <message id="PasswordBoxConnectToNetworkPassword.PlaceholderText">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="Row.DbmUnit">
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message id="Row.Channel">
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message id="Row.GigahertzUnit">
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message id="Row.WiFiDirect">
        <source>Wi-Fi Direct</source>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="Row.AdHoc">
        <source>Ad hoc</source>
        <translation>临时</translation>
    </message>
    <message id="Network.Connected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="Analyze.NotConnected">
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message id="Analyze.DbmUnit">
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message id="Analyze.Ssid">
        <source>Name (SSID)</source>
        <translation>名称 (SSID)</translation>
    </message>
    <message id="Analyze.Channel">
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message id="Analyze.GigahertzUnit">
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message id="Analyze.MegahertzUnit">
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message id="Analyze.PhyKind">
        <source>Radio standard</source>
        <translation>无线标准</translation>
    </message>
    <message id="Analyze.Bssid">
        <source>Address (BSSID)</source>
        <translation>地址 (BSSID)</translation>
    </message>
    <message id="Analyze.Manufacturer">
        <source>Vendor</source>
        <translation>制造商</translation>
    </message>
    <message id="Analyze.SubnetMask">
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message id="Analyze.Authentication">
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message id="Analyze.Encryption">
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message id="Analyze.NetworkKind">
        <source>Network kind</source>
        <translation>网络类型</translation>
    </message>
    <message id="Analyze.Connectivity">
        <source>Connectivity</source>
        <translation>连接性</translation>
    </message>
    <message id="Analyze.Interface">
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message id="Analyze.Uptime">
        <source>Uptime</source>
        <translation>运行时间</translation>
    </message>
    <message id="Analyze.BeaconInterval">
        <source>Beacon interval</source>
        <translation>信标间隔</translation>
    </message>
    <message id="Rating.GamepadExpand">
        <source>X</source>
        <translation>X</translation>
    </message>
    <message id="Rating.GamepadMinimize">
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message id="Issues.Version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="About.Version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="Filters.Bars">
        <source>Fewest signal bars:</source>
        <translation>最少信号格数：</translation>
    </message>
    <message id="Settings.AccentNotUsable">
        <source>The system's accent colour is too grey to use.</source>
        <translation>系统的主题色太灰，无法使用。</translation>
    </message>
    <message id="Settings.MinGraphOpacity">
        <source>Fade graphs down to</source>
        <translation>图表淡化下限</translation>
    </message>
    <message id="Settings.History">
        <source>History length:</source>
        <translation>历史长度：</translation>
    </message>
    <message id="Settings.Interval">
        <source>Refresh interval:</source>
        <translation>刷新间隔：</translation>
    </message>
    <message id="Settings.ProcessedNetworks">
        <source>Networks per channel:</source>
        <translation>每个信道的网络数：</translation>
    </message>
    <message id="Shortcuts.Analyze">
        <source>Analyze tab</source>
        <translation>分析选项卡</translation>
    </message>
    <message id="Shortcuts.Channels">
        <source>Channel tab</source>
        <translation>信道选项卡</translation>
    </message>
    <message id="Shortcuts.Networks">
        <source>Network tab</source>
        <translation>网络选项卡</translation>
    </message>
    <message id="Shortcuts.DashboardMode">
        <source>Score or link speeds</source>
        <translation>得分或链路速度</translation>
    </message>
    <message id="Shortcuts.Buzzer">
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message id="Shortcuts.Band">
        <source>Switch the band</source>
        <translation>切换频段</translation>
    </message>
    <message id="Shortcuts.GraphView">
        <source>Graph over time</source>
        <translation>随时间变化的图表</translation>
    </message>
    <message id="Shortcuts.RatingPane">
        <source>Channel rating</source>
        <translation>信道评分</translation>
    </message>
    <message id="Shortcuts.GraphLabels">
        <source>Graph labels: SSID, BSSID, none</source>
        <translation>标签：SSID、BSSID、无</translation>
    </message>
    <message id="Shortcuts.Frequencies">
        <source>Frequencies</source>
        <translation>频率</translation>
    </message>
    <message id="Shortcuts.GraphMarks">
        <source>Counts, better channel, fading, colours</source>
        <translation>计数、更好的信道、淡化、颜色</translation>
    </message>
    <message id="Shortcuts.Filters">
        <source>Filters</source>
        <translation>筛选器</translation>
    </message>
    <message id="Shortcuts.Sort">
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message id="Shortcuts.Details">
        <source>More details</source>
        <translation>更多详细信息</translation>
    </message>
    <message id="Shortcuts.Connect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
</TS>
