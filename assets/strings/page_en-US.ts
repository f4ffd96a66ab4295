<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="FeedbackButton.Label">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="RegionButton.Label">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="ShortcutsButton.Label">
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message id="SettingsButton.Label">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="AboutButton.Label">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="appBarButtonFilter.Label">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="appBarButtonSort.Label">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="appBarButtonConnect.Label">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="appBarButtonShowMoreData.Label">
        <source>More details</source>
        <translation>More details</translation>
    </message>
    <message id="appBarButtonBand.Label">
        <source>5 GHz</source>
        <translation>5 GHz</translation>
    </message>
    <message id="appBarButtonView.Label">
        <source>Over time</source>
        <translation>Over time</translation>
    </message>
    <message id="appBarButtonBuzzer.Label">
        <source>Buzzer on</source>
        <translation>Buzzer on</translation>
    </message>
    <message id="appBarButtonDashboardMode.Label">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="appBarButtonDashboardHelp.Label">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="appBarButtonNetworkId.Label">
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message id="appBarButtonCloseIssuePage.Label">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="appBarButtonCloseRegionPane.Label">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="appBarButtonCloseFilterPane.Label">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="appBarButtonCloseShortcutsPane.Label">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="appBarButtonCloseSettingsPane.Label">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="appBarButtonCloseFaqFeedbackPane.Label">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="appBarButtonCloseAboutPane.Label">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="CommandBarHelpCanBeImprovedTextBlock.Text">
        <source>Values in this colour can be improved.</source>
        <translation>Values in this colour can be improved.</translation>
    </message>
    <message id="appBarButtonNetworkIdSsid.Text">
        <source>Show SSIDs</source>
        <translation>Show SSIDs</translation>
    </message>
    <message id="appBarButtonNetworkIdBssid.Text">
        <source>Show BSSIDs</source>
        <translation>Show BSSIDs</translation>
    </message>
    <message id="appBarButtonNetworkIdNone.Text">
        <source>No labels</source>
        <translation>No labels</translation>
    </message>
    <message id="appBarButtonNetworkIdChannelFrequency.Text">
        <source>Show frequencies</source>
        <translation>Show frequencies</translation>
    </message>
    <message id="appBarButtonNetworkIdShowNetworkCount.Text">
        <source>Networks per channel</source>
        <translation>Networks per channel</translation>
    </message>
    <message id="appBarButtonNetworkIdFadeGraphs.Text">
        <source>Fade weak networks</source>
        <translation>Fade weak networks</translation>
    </message>
    <message id="appBarButtonNetworkIdColors.Text">
        <source>More colours</source>
        <translation>More colours</translation>
    </message>
    <message id="appBarButtonNetworkIdMarkBetterChannel.Text">
        <source>Mark the better channel</source>
        <translation>Mark the better channel</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemTutorials.Text">
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemFaq.Text">
        <source>Questions and answers</source>
        <translation>Questions and answers</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemYoutube.Text">
        <source>Video channel</source>
        <translation>Video channel</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResources.Text">
        <source>Help pages</source>
        <translation>Help pages</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesConnect.Text">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesErrmsg.Text">
        <source>Error messages</source>
        <translation>Error messages</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLimitations.Text">
        <source>Limitations</source>
        <translation>Limitations</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLiveTile.Text">
        <source>Live tile</source>
        <translation>Live tile</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesSettings.Text">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="TextblockTextLearn.Text">
        <source>Learn</source>
        <translation>Learn</translation>
    </message>
    <message id="TextblockTextNetworks.Text">
        <source>Networks</source>
        <translation>Networks</translation>
    </message>
    <message id="TextblockTextChannels.Text">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="TextblockTextAnalyze.Text">
        <source>Analyze</source>
        <translation>Analyze</translation>
    </message>
    <message id="AppNameTextBlock.Text">
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message id="ShortcutsTabsHeaderTextBlock.Text">
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message id="ShortcutsConnectedHeaderTextBlock.Text">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="ShortcutsAnalyzeHeaderTextBlock.Text">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="ShortcutsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>Networks</translation>
    </message>
    <message id="ShortcutsMoreHeaderTextBlock.Text">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="ShortcutsTabsLearn.Text">
        <source>Learn</source>
        <translation>Learn</translation>
    </message>
    <message id="ShortcutsMoreRateFeedback.Text">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="ShortcutsMoreChangeRegion.Text">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="ShortcutsMoreShortcuts.Text">
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message id="ShortcutsMoreSettings.Text">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="ShortcutsMoreAbout.Text">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="AboutAboutThisAppHeaderTextBlock.Text">
        <source>About this app</source>
        <translation>About this app</translation>
    </message>
    <message id="AboutAboutMeHeaderTextBlock.Text">
        <source>The makers</source>
        <translation>The makers</translation>
    </message>
    <message id="WebsiteYoutubeTextBlock.Text">
        <source>Videos about Wi-Fi and the app:</source>
        <translation>Videos about Wi-Fi and the app:</translation>
    </message>
    <message id="FeedbackTutorialsHeaderTextBlock.Text">
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message id="HelpTutorialsDescriptionTextBlock.Text">
        <source>Step-by-step guides to a better Wi-Fi.</source>
        <translation>Step-by-step guides to a better Wi-Fi.</translation>
    </message>
    <message id="FeedbackFaqHeaderTextBlock.Text">
        <source>Questions and answers</source>
        <translation>Questions and answers</translation>
    </message>
    <message id="FeedbackFaqDescriptionTextBlock.Text">
        <source>Answers to common questions.</source>
        <translation>Answers to common questions.</translation>
    </message>
    <message id="FeedbackRateReviewHeaderTextBlock.Text">
        <source>Rate and review</source>
        <translation>Rate and review</translation>
    </message>
    <message id="RateDescriptionTextBlock.Text">
        <source>Tell others what you think of the app.</source>
        <translation>Tell others what you think of the app.</translation>
    </message>
    <message id="FeedbackFeedbackBugReportHeaderTextBlock.Text">
        <source>Feedback and bug reports</source>
        <translation>Feedback and bug reports</translation>
    </message>
    <message id="FeedbackOpenFaqTextBlockHyperlink.Text">
        <source>Open the answers</source>
        <translation>Open the answers</translation>
    </message>
    <message id="OpenFaqWebsiteTextBlock.Text">
        <source>Your question may be answered already.</source>
        <translation>Your question may be answered already.</translation>
    </message>
    <message id="FeedbackOpenTutorialsTextBlockHyperlink.Text">
        <source>Open the tutorials</source>
        <translation>Open the tutorials</translation>
    </message>
    <message id="OpenTutorialsWebsiteTextBlock.Text">
        <source>Guides for the most common tasks.</source>
        <translation>Guides for the most common tasks.</translation>
    </message>
    <message id="SettingsDisplayHeaderTextBlock.Text">
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message id="SettingsThemeHeaderTextBlock.Text">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="SettingsLanguageHeaderTextBlock.Text">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="SettingsAdapterHeaderTextBlock.Text">
        <source>Wi-Fi adapter</source>
        <translation>Wi-Fi adapter</translation>
    </message>
    <message id="SettingsStartscreenHeaderTextBlock.Text">
        <source>Live tile</source>
        <translation>Live tile</translation>
    </message>
    <message id="SettingsEnableLiveTileWindowsVersionNoticeTextBlock.Text">
        <source>* The tile is shown and refreshed while the app runs.</source>
        <translation>* The tile is shown and refreshed while the app runs.</translation>
    </message>
    <message id="SettingsSignalStrengthHeaderTextBlock.Text">
        <source>Signal strength</source>
        <translation>Signal strength</translation>
    </message>
    <message id="SignalStrengthLowerBorderValueDbmHeader.Text">
        <source>Weakest signal shown</source>
        <translation>Weakest signal shown</translation>
    </message>
    <message id="SignalStrengthLowerBorderTextBlock.Text">
        <source>0 % at</source>
        <translation>0 % at</translation>
    </message>
    <message id="SettingsGraphHeaderTextBlock.Text">
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message id="SettingsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>Networks</translation>
    </message>
    <message id="BuzzerVolumeHeader.Text">
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message id="BuzzerVolumeSliderTextBlock.Text">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="SettingsPerformanceHeaderTextBlock.Text">
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message id="PerformanceProcessedNetworksInfinityTextBlock.Text">
        <source>unlimited</source>
        <translation>unlimited</translation>
    </message>
    <message id="SettingsRestoreDefaultsHeaderTextBlock.Text">
        <source>Restore defaults</source>
        <translation>Restore defaults</translation>
    </message>
    <message id="FiltersHeaderTextBlock.Text">
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message id="RegionHeaderTextBlock.Text">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="PreviewLabelTextBlock.Text">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnected.Text">
        <source>Connect to a network to get a recommendation.</source>
        <translation>Connect to a network to get a recommendation.</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnectedToThisBand.Text">
        <source>You are not connected on this band.</source>
        <translation>You are not connected on this band.</translation>
    </message>
    <message id="ChannelPaneRatingAllHeaderTextBlock.Text">
        <source>All channels</source>
        <translation>All channels</translation>
    </message>
    <message id="ConnectedUnkownErrorMessage.Text">
        <source>Unknown access point</source>
        <translation>Unknown access point</translation>
    </message>
    <message id="ConnectedUnkownErrorMessageWrongNetwork.Text">
        <source>it may belong to another network</source>
        <translation>it may belong to another network</translation>
    </message>
    <message id="ConnectedinkSpeedErrorTextBlock.Text">
        <source>The adapter reports no link speeds.</source>
        <translation>The adapter reports no link speeds.</translation>
    </message>
    <message id="ConnectedDetailsInboundNotSupportedTextBlock.Text">
        <source>** The adapter reports no receive speed. </source>
        <translation>** The adapter reports no receive speed. </translation>
    </message>
    <message id="ConnectedDetailsNetworkDetailsTextBlock.Text">
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message id="ConnectedDetailsDeviceInfoTextBlock.Text">
        <source>Access point</source>
        <translation>Access point</translation>
    </message>
    <message id="ConnectedDetailsIpAddressTextBlock.Text">
        <source>Addresses</source>
        <translation>Addresses</translation>
    </message>
    <message id="ConnectedDetailsSecurityTextBlock.Text">
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message id="ConnectedDetailsInfrastructureTextBlock.Text">
        <source>Infrastructure</source>
        <translation>Infrastructure</translation>
    </message>
    <message id="ConnectedDetailsTimeTextBlock.Text">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="AnalyzeWifiDirect.Text">
        <source>Wi-Fi Direct</source>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="AppWebsiteHyperlink.Content">
        <source>Product page</source>
        <translation>Product page</translation>
    </message>
    <message id="MailHyperlink.Content">
        <source>Write to support</source>
        <translation>Write to support</translation>
    </message>
    <message id="ChangelogButton.Content">
        <source>What's new</source>
        <translation>What's new</translation>
    </message>
    <message id="WebsiteHyperlink.Content">
        <source>Web site</source>
        <translation>Web site</translation>
    </message>
    <message id="WebsiteYoutubeHyperlink.Content">
        <source>Video channel</source>
        <translation>Video channel</translation>
    </message>
    <message id="TutorialsButton.Content">
        <source>Open the tutorials</source>
        <translation>Open the tutorials</translation>
    </message>
    <message id="FaqButton.Content">
        <source>Open the answers</source>
        <translation>Open the answers</translation>
    </message>
    <message id="RateButton.Content">
        <source>Rate the app</source>
        <translation>Rate the app</translation>
    </message>
    <message id="SendFeedbackHyperlink.Content">
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message id="SendMailHyperlink.Content">
        <source>Report a bug by mail</source>
        <translation>Report a bug by mail</translation>
    </message>
    <message id="RotationPortraitComboBoxItem.Content">
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message id="RotationLandscapeComboBoxItem.Content">
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message id="RotationPortraitFlippedComboBoxItem.Content">
        <source>Portrait, upside down</source>
        <translation>Portrait, upside down</translation>
    </message>
    <message id="LandscapeFlippedComboBoxItem.Content">
        <source>Landscape, upside down</source>
        <translation>Landscape, upside down</translation>
    </message>
    <message id="ThemeAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>As the system</translation>
    </message>
    <message id="ThemeLightComboBoxItem.Content">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="ThemeDarkComboBoxItem.Content">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="radioButtonAccentColorTheme.Content">
        <source>The system's accent colour</source>
        <translation>The system's accent colour</translation>
    </message>
    <message id="radioButtonAccessibleColorTheme.Content">
        <source>High-contrast colours</source>
        <translation>High-contrast colours</translation>
    </message>
    <message id="radioButtonAppColorTheme.Content">
        <source>The app's colours</source>
        <translation>The app's colours</translation>
    </message>
    <message id="LanguageAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>As the system</translation>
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
        <translation>Reset all settings</translation>
    </message>
    <message id="FilterSsidClearButton.Content">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="FilterLowBandCheckBox.Content">
        <source>2.4 GHz band</source>
        <translation>2.4 GHz band</translation>
    </message>
    <message id="FilterHighBandCheckBox.Content">
        <source>5 GHz band</source>
        <translation>5 GHz band</translation>
    </message>
    <message id="FilterSecureNetworksCheckBox.Content">
        <source>Secured networks</source>
        <translation>Secured networks</translation>
    </message>
    <message id="FilterOpenNetworksCheckBox.Content">
        <source>Open networks</source>
        <translation>Open networks</translation>
    </message>
    <message id="FilterHiddenNetworksCheckBox.Content">
        <source>Hidden networks</source>
        <translation>Hidden networks</translation>
    </message>
    <message id="FilterHideOutOfRangeNetworksCheckBox.Content">
        <source>Hide networks out of range</source>
        <translation>Hide networks out of range</translation>
    </message>
    <message id="FilterOverlappingOnlyCheckBox.Content">
        <source>Only networks overlapping mine</source>
        <translation>Only networks overlapping mine</translation>
    </message>
    <message id="FilterWifiDirectOnlyCheckBox.Content">
        <source>Only Wi-Fi Direct</source>
        <translation>Only Wi-Fi Direct</translation>
    </message>
    <message id="FilterAdHocOnlyCheckBox.Content">
        <source>Only ad hoc networks</source>
        <translation>Only ad hoc networks</translation>
    </message>
    <message id="ResetFilterButton.Content">
        <source>Reset the filters</source>
        <translation>Reset the filters</translation>
    </message>
    <message id="radioButtonUS.Content">
        <source>United States</source>
        <translation>United States</translation>
    </message>
    <message id="radioButtonCA.Content">
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message id="radioButtonEU.Content">
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message id="radioButtonSW.Content">
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message id="radioButtonRU.Content">
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message id="radioButtonJP.Content">
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message id="radioButtonIN.Content">
        <source>India</source>
        <translation>India</translation>
    </message>
    <message id="radioButtonSP.Content">
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message id="radioButtonIS.Content">
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message id="radioButtonKO.Content">
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message id="radioButtonTU.Content">
        <source>Turkey</source>
        <translation>Turkey</translation>
    </message>
    <message id="radioButtonAU.Content">
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message id="radioButtonSA.Content">
        <source>South Africa</source>
        <translation>South Africa</translation>
    </message>
    <message id="radioButtonBR.Content">
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message id="radioButtonNZ.Content">
        <source>New Zealand</source>
        <translation>New Zealand</translation>
    </message>
    <message id="radioButtonBH.Content">
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message id="radioButtonAll.Content">
        <source>All channels</source>
        <translation>All channels</translation>
    </message>
    <message id="radioButtonCH.Content">
        <source>China</source>
        <translation>China</translation>
    </message>
    <message id="radioButtonTW.Content">
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message id="CheckBoxConnectToNetworkReconnect.Content">
        <source>Connect automatically</source>
        <translation>Connect automatically</translation>
    </message>
    <message id="ButtonConnectToNetworkConnect.Content">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="AutoDisplayOffToggleSwitch.Header">
        <source>Keep the display on</source>
        <translation>Keep the display on</translation>
    </message>
    <message id="OrientationToPortraitToggleSwitch.Header">
        <source>Lock the orientation</source>
        <translation>Lock the orientation</translation>
    </message>
    <message id="EnableLiveTileToggleSwitch.Header">
        <source>Show the live tile</source>
        <translation>Show the live tile</translation>
    </message>
    <message id="SignalStrengthUpperBorderDbmToZeroToggleSwitch.Header">
        <source>Count 0 dBm as 100 %</source>
        <translation>Count 0 dBm as 100 %</translation>
    </message>
    <message id="GraphViewToggleSwitch.Header">
        <source>Draw channels as trapezoids</source>
        <translation>Draw channels as trapezoids</translation>
    </message>
    <message id="ListSortingToggleSwitch.Header">
        <source>Sort automatically</source>
        <translation>Sort automatically</translation>
    </message>
    <message id="SimpleEncryptionToggleSwitch.Header">
        <source>Show a short security label</source>
        <translation>Show a short security label</translation>
    </message>
    <message id="SaveSettingsToggleSwitch.Header">
        <source>Remember the filters</source>
        <translation>Remember the filters</translation>
    </message>
    <message id="toggleSwitchTW.Header">
        <source>Taiwan instead of China</source>
        <translation>Taiwan instead of China</translation>
    </message>
    <message id="RotationComboBox.Header">
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message id="ToggleSwitch.OnContent">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="ToggleSwitch.OffContent">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="FilterSsidTextBox.PlaceholderText">
        <source>Filter by name</source>
        <translation>Filter by name</translation>
    </message>
    <message id="PasswordBoxConnectToNetworkPassword.PlaceholderText">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="Row.DbmUnit">
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message id="Row.Channel">
        <source>Channel</source>
        <translation>Channel</translation>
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
        <translation>Ad hoc</translation>
    </message>
    <message id="Network.Connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="Analyze.NotConnected">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="Analyze.DbmUnit">
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message id="Analyze.Ssid">
        <source>Name (SSID)</source>
        <translation>Name (SSID)</translation>
    </message>
    <message id="Analyze.Channel">
        <source>Channel</source>
        <translation>Channel</translation>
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
        <translation>Radio standard</translation>
    </message>
    <message id="Analyze.Bssid">
        <source>Address (BSSID)</source>
        <translation>Address (BSSID)</translation>
    </message>
    <message id="Analyze.Manufacturer">
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message id="Analyze.SubnetMask">
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message id="Analyze.Authentication">
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message id="Analyze.Encryption">
        <source>Encryption</source>
        <translation>Encryption</translation>
    </message>
    <message id="Analyze.NetworkKind">
        <source>Network kind</source>
        <translation>Network kind</translation>
    </message>
    <message id="Analyze.Connectivity">
        <source>Connectivity</source>
        <translation>Connectivity</translation>
    </message>
    <message id="Analyze.Interface">
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message id="Analyze.Uptime">
        <source>Uptime</source>
        <translation>Uptime</translation>
    </message>
    <message id="Analyze.BeaconInterval">
        <source>Beacon interval</source>
        <translation>Beacon interval</translation>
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
        <translation>Version</translation>
    </message>
    <message id="About.Version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="Filters.Bars">
        <source>Fewest signal bars:</source>
        <translation>Fewest signal bars:</translation>
    </message>
    <message id="Settings.AccentNotUsable">
        <source>The system's accent colour is too grey to use.</source>
        <translation>The system's accent colour is too grey to use.</translation>
    </message>
    <message id="Settings.MinGraphOpacity">
        <source>Fade graphs down to</source>
        <translation>Fade graphs down to</translation>
    </message>
    <message id="Settings.History">
        <source>History length:</source>
        <translation>History length:</translation>
    </message>
    <message id="Settings.Interval">
        <source>Refresh interval:</source>
        <translation>Refresh interval:</translation>
    </message>
    <message id="Settings.ProcessedNetworks">
        <source>Networks per channel:</source>
        <translation>Networks per channel:</translation>
    </message>
    <message id="Shortcuts.Analyze">
        <source>Analyze tab</source>
        <translation>Analyze tab</translation>
    </message>
    <message id="Shortcuts.Channels">
        <source>Channel tab</source>
        <translation>Channel tab</translation>
    </message>
    <message id="Shortcuts.Networks">
        <source>Network tab</source>
        <translation>Network tab</translation>
    </message>
    <message id="Shortcuts.DashboardMode">
        <source>Score or link speeds</source>
        <translation>Score or link speeds</translation>
    </message>
    <message id="Shortcuts.Buzzer">
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message id="Shortcuts.Band">
        <source>Switch the band</source>
        <translation>Switch the band</translation>
    </message>
    <message id="Shortcuts.GraphView">
        <source>Graph over time</source>
        <translation>Graph over time</translation>
    </message>
    <message id="Shortcuts.RatingPane">
        <source>Channel rating</source>
        <translation>Channel rating</translation>
    </message>
    <message id="Shortcuts.GraphLabels">
        <source>Graph labels: SSID, BSSID, none</source>
        <translation>Graph labels: SSID, BSSID, none</translation>
    </message>
    <message id="Shortcuts.Frequencies">
        <source>Frequencies</source>
        <translation>Frequencies</translation>
    </message>
    <message id="Shortcuts.GraphMarks">
        <source>Counts, better channel, fading, colours</source>
        <translation>Counts, better channel, fading, colours</translation>
    </message>
    <message id="Shortcuts.Filters">
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message id="Shortcuts.Sort">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="Shortcuts.Details">
        <source>More details</source>
        <translation>More details</translation>
    </message>
    <message id="Shortcuts.Connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
</context>
</TS>
