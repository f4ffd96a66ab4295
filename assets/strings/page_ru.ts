<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="FeedbackButton.Label">
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message id="RegionButton.Label">
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message id="ShortcutsButton.Label">
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message id="SettingsButton.Label">
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message id="AboutButton.Label">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="appBarButtonFilter.Label">
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message id="appBarButtonSort.Label">
        <source>Sort</source>
        <translation>Сортировать</translation>
    </message>
    <message id="appBarButtonConnect.Label">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message id="appBarButtonShowMoreData.Label">
        <source>More details</source>
        <translation>Подробнее</translation>
    </message>
    <message id="appBarButtonBand.Label">
        <source>5 GHz</source>
        <translation>5 GHz</translation>
    </message>
    <message id="appBarButtonView.Label">
        <source>Over time</source>
        <translation>Во времени</translation>
    </message>
    <message id="appBarButtonBuzzer.Label">
        <source>Buzzer on</source>
        <translation>Зуммер вкл.</translation>
    </message>
    <message id="appBarButtonDashboardMode.Label">
        <source>Score</source>
        <translation>Оценка</translation>
    </message>
    <message id="appBarButtonDashboardHelp.Label">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="appBarButtonNetworkId.Label">
        <source>Labels</source>
        <translation>Подписи</translation>
    </message>
    <message id="appBarButtonCloseIssuePage.Label">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="appBarButtonCloseRegionPane.Label">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="appBarButtonCloseFilterPane.Label">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="appBarButtonCloseShortcutsPane.Label">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="appBarButtonCloseSettingsPane.Label">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="appBarButtonCloseFaqFeedbackPane.Label">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="appBarButtonCloseAboutPane.Label">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="CommandBarHelpCanBeImprovedTextBlock.Text">
        <source>Values in this colour can be improved.</source>
        <translation>Значения этого цвета можно улучшить.</translation>
    </message>
    <message id="appBarButtonNetworkIdSsid.Text">
        <source>Show SSIDs</source>
        <translation>Показать SSID</translation>
    </message>
    <message id="appBarButtonNetworkIdBssid.Text">
        <source>Show BSSIDs</source>
        <translation>Показать BSSID</translation>
    </message>
    <message id="appBarButtonNetworkIdNone.Text">
        <source>No labels</source>
        <translation>Без подписей</translation>
    </message>
    <message id="appBarButtonNetworkIdChannelFrequency.Text">
        <source>Show frequencies</source>
        <translation>Показать частоты</translation>
    </message>
    <message id="appBarButtonNetworkIdShowNetworkCount.Text">
        <source>Networks per channel</source>
        <translation>Сетей на канал</translation>
    </message>
    <message id="appBarButtonNetworkIdFadeGraphs.Text">
        <source>Fade weak networks</source>
        <translation>Приглушить слабые сети</translation>
    </message>
    <message id="appBarButtonNetworkIdColors.Text">
        <source>More colours</source>
        <translation>Больше цветов</translation>
    </message>
    <message id="appBarButtonNetworkIdMarkBetterChannel.Text">
        <source>Mark the better channel</source>
        <translation>Отметить лучший канал</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemTutorials.Text">
        <source>Tutorials</source>
        <translation>Руководства</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemFaq.Text">
        <source>Questions and answers</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemYoutube.Text">
        <source>Video channel</source>
        <translation>Видеоканал</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResources.Text">
        <source>Help pages</source>
        <translation>Страницы справки</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesConnect.Text">
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesErrmsg.Text">
        <source>Error messages</source>
        <translation>Сообщения об ошибках</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLimitations.Text">
        <source>Limitations</source>
        <translation>Ограничения</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLiveTile.Text">
        <source>Live tile</source>
        <translation>Живая плитка</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesSettings.Text">
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message id="TextblockTextLearn.Text">
        <source>Learn</source>
        <translation>Обучение</translation>
    </message>
    <message id="TextblockTextNetworks.Text">
        <source>Networks</source>
        <translation>Сети</translation>
    </message>
    <message id="TextblockTextChannels.Text">
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message id="TextblockTextAnalyze.Text">
        <source>Analyze</source>
        <translation>Анализ</translation>
    </message>
    <message id="AppNameTextBlock.Text">
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message id="ShortcutsTabsHeaderTextBlock.Text">
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message id="ShortcutsConnectedHeaderTextBlock.Text">
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message id="ShortcutsAnalyzeHeaderTextBlock.Text">
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message id="ShortcutsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>Сети</translation>
    </message>
    <message id="ShortcutsMoreHeaderTextBlock.Text">
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message id="ShortcutsTabsLearn.Text">
        <source>Learn</source>
        <translation>Обучение</translation>
    </message>
    <message id="ShortcutsMoreRateFeedback.Text">
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message id="ShortcutsMoreChangeRegion.Text">
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message id="ShortcutsMoreShortcuts.Text">
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message id="ShortcutsMoreSettings.Text">
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message id="ShortcutsMoreAbout.Text">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="AboutAboutThisAppHeaderTextBlock.Text">
        <source>About this app</source>
        <translation>О приложении</translation>
    </message>
    <message id="AboutAboutMeHeaderTextBlock.Text">
        <source>The makers</source>
        <translation>Авторы</translation>
    </message>
    <message id="WebsiteYoutubeTextBlock.Text">
        <source>Videos about Wi-Fi and the app:</source>
        <translation>Видео о Wi-Fi и приложении:</translation>
    </message>
    <message id="FeedbackTutorialsHeaderTextBlock.Text">
        <source>Tutorials</source>
        <translation>Руководства</translation>
    </message>
    <message id="HelpTutorialsDescriptionTextBlock.Text">
        <source>Step-by-step guides to a better Wi-Fi.</source>
        <translation>Пошаговые руководства для лучшего Wi-Fi.</translation>
    </message>
    <message id="FeedbackFaqHeaderTextBlock.Text">
        <source>Questions and answers</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message id="FeedbackFaqDescriptionTextBlock.Text">
        <source>Answers to common questions.</source>
        <translation>Ответы на частые вопросы.</translation>
    </message>
    <message id="FeedbackRateReviewHeaderTextBlock.Text">
        <source>Rate and review</source>
        <translation>Оценка и отзыв</translation>
    </message>
    <message id="RateDescriptionTextBlock.Text">
        <source>Tell others what you think of the app.</source>
        <translation>Расскажите другим, что вы думаете о приложении.</translation>
    </message>
    <message id="FeedbackFeedbackBugReportHeaderTextBlock.Text">
        <source>Feedback and bug reports</source>
        <translation>Отзывы и сообщения об ошибках</translation>
    </message>
    <message id="FeedbackOpenFaqTextBlockHyperlink.Text">
        <source>Open the answers</source>
        <translation>Открыть ответы</translation>
    </message>
    <message id="OpenFaqWebsiteTextBlock.Text">
        <source>Your question may be answered already.</source>
        <translation>Возможно, на ваш вопрос уже есть ответ.</translation>
    </message>
    <message id="FeedbackOpenTutorialsTextBlockHyperlink.Text">
        <source>Open the tutorials</source>
        <translation>Открыть руководства</translation>
    </message>
    <message id="OpenTutorialsWebsiteTextBlock.Text">
        <source>Guides for the most common tasks.</source>
        <translation>Руководства для самых частых задач.</translation>
    </message>
    <message id="SettingsDisplayHeaderTextBlock.Text">
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message id="SettingsThemeHeaderTextBlock.Text">
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message id="SettingsLanguageHeaderTextBlock.Text">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="SettingsAdapterHeaderTextBlock.Text">
        <source>Wi-Fi adapter</source>
        <translation>Адаптер Wi-Fi</translation>
    </message>
    <message id="SettingsStartscreenHeaderTextBlock.Text">
        <source>Live tile</source>
        <translation>Живая плитка</translation>
    </message>
    <message id="SettingsEnableLiveTileWindowsVersionNoticeTextBlock.Text">
        <source>* The tile is shown and refreshed while the app runs.</source>
        <translation>* Плитка показывается и обновляется, пока работает приложение.</translation>
    </message>
    <message id="SettingsSignalStrengthHeaderTextBlock.Text">
        <source>Signal strength</source>
        <translation>Уровень сигнала</translation>
    </message>
    <message id="SignalStrengthLowerBorderValueDbmHeader.Text">
        <source>Weakest signal shown</source>
        <translation>Самый слабый показываемый сигнал</translation>
    </message>
    <message id="SignalStrengthLowerBorderTextBlock.Text">
        <source>0 % at</source>
        <translation>0 % при</translation>
    </message>
    <message id="SettingsGraphHeaderTextBlock.Text">
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message id="SettingsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>Сети</translation>
    </message>
    <message id="BuzzerVolumeHeader.Text">
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message id="BuzzerVolumeSliderTextBlock.Text">
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message id="SettingsPerformanceHeaderTextBlock.Text">
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message id="PerformanceProcessedNetworksInfinityTextBlock.Text">
        <source>unlimited</source>
        <translation>без ограничений</translation>
    </message>
    <message id="SettingsRestoreDefaultsHeaderTextBlock.Text">
        <source>Restore defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message id="FiltersHeaderTextBlock.Text">
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message id="RegionHeaderTextBlock.Text">
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message id="PreviewLabelTextBlock.Text">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnected.Text">
        <source>Connect to a network to get a recommendation.</source>
        <translation>Подключитесь к сети, чтобы получить рекомендацию.</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnectedToThisBand.Text">
        <source>You are not connected on this band.</source>
        <translation>Вы не подключены в этом диапазоне.</translation>
    </message>
    <message id="ChannelPaneRatingAllHeaderTextBlock.Text">
        <source>All channels</source>
        <translation>Все каналы</translation>
    </message>
    <message id="ConnectedUnkownErrorMessage.Text">
        <source>Unknown access point</source>
        <translation>Неизвестная точка доступа</translation>
    </message>
    <message id="ConnectedUnkownErrorMessageWrongNetwork.Text">
        <source>it may belong to another network</source>
        <translation>возможно, она относится к другой сети</translation>
    </message>
    <message id="ConnectedinkSpeedErrorTextBlock.Text">
        <source>The adapter reports no link speeds.</source>
        <translation>Адаптер не сообщает скорость соединения.</translation>
    </message>
    <message id="ConnectedDetailsInboundNotSupportedTextBlock.Text">
        <source>** The adapter reports no receive speed. </source>
        <translation>** Адаптер не сообщает скорость приёма. </translation>
    </message>
    <message id="ConnectedDetailsNetworkDetailsTextBlock.Text">
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message id="ConnectedDetailsDeviceInfoTextBlock.Text">
        <source>Access point</source>
        <translation>Точка доступа</translation>
    </message>
    <message id="ConnectedDetailsIpAddressTextBlock.Text">
        <source>Addresses</source>
        <translation>Адреса</translation>
    </message>
    <message id="ConnectedDetailsSecurityTextBlock.Text">
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message id="ConnectedDetailsInfrastructureTextBlock.Text">
        <source>Infrastructure</source>
        <translation>Инфраструктура</translation>
    </message>
    <message id="ConnectedDetailsTimeTextBlock.Text">
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message id="AnalyzeWifiDirect.Text">
        <source>Wi-Fi Direct</source>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="AppWebsiteHyperlink.Content">
        <source>Product page</source>
        <translation>Страница продукта</translation>
    </message>
    <message id="MailHyperlink.Content">
        <source>Write to support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message id="ChangelogButton.Content">
        <source>What's new</source>
        <translation>Что нового</translation>
    </message>
    <message id="WebsiteHyperlink.Content">
        <source>Web site</source>
        <translation>Веб-сайт</translation>
    </message>
    <message id="WebsiteYoutubeHyperlink.Content">
        <source>Video channel</source>
        <translation>Видеоканал</translation>
    </message>
    <message id="TutorialsButton.Content">
        <source>Open the tutorials</source>
        <translation>Открыть руководства</translation>
    </message>
    <message id="FaqButton.Content">
        <source>Open the answers</source>
        <translation>Открыть ответы</translation>
    </message>
    <message id="RateButton.Content">
        <source>Rate the app</source>
        <translation>Оценить приложение</translation>
    </message>
    <message id="SendFeedbackHyperlink.Content">
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message id="SendMailHyperlink.Content">
        <source>Report a bug by mail</source>
        <translation>Сообщить об ошибке по почте</translation>
    </message>
    <message id="RotationPortraitComboBoxItem.Content">
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message id="RotationLandscapeComboBoxItem.Content">
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message id="RotationPortraitFlippedComboBoxItem.Content">
        <source>Portrait, upside down</source>
        <translation>Книжная, перевёрнутая</translation>
    </message>
    <message id="LandscapeFlippedComboBoxItem.Content">
        <source>Landscape, upside down</source>
        <translation>Альбомная, перевёрнутая</translation>
    </message>
    <message id="ThemeAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>Как в системе</translation>
    </message>
    <message id="ThemeLightComboBoxItem.Content">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="ThemeDarkComboBoxItem.Content">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="radioButtonAccentColorTheme.Content">
        <source>The system's accent colour</source>
        <translation>Цвет акцента системы</translation>
    </message>
    <message id="radioButtonAccessibleColorTheme.Content">
        <source>High-contrast colours</source>
        <translation>Контрастные цвета</translation>
    </message>
    <message id="radioButtonAppColorTheme.Content">
        <source>The app's colours</source>
        <translation>Цвета приложения</translation>
    </message>
    <message id="LanguageAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>Как в системе</translation>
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
        <translation>Сбросить все параметры</translation>
    </message>
    <message id="FilterSsidClearButton.Content">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="FilterLowBandCheckBox.Content">
        <source>2.4 GHz band</source>
        <translation>Диапазон 2,4 GHz</translation>
    </message>
    <message id="FilterHighBandCheckBox.Content">
        <source>5 GHz band</source>
        <translation>Диапазон 5 GHz</translation>
    </message>
    <message id="FilterSecureNetworksCheckBox.Content">
        <source>Secured networks</source>
        <translation>Защищённые сети</translation>
    </message>
    <message id="FilterOpenNetworksCheckBox.Content">
        <source>Open networks</source>
        <translation>Открытые сети</translation>
    </message>
    <message id="FilterHiddenNetworksCheckBox.Content">
        <source>Hidden networks</source>
        <translation>Скрытые сети</translation>
    </message>
    <message id="FilterHideOutOfRangeNetworksCheckBox.Content">
        <source>Hide networks out of range</source>
        <translation>Скрыть сети вне зоны действия</translation>
    </message>
    <message id="FilterOverlappingOnlyCheckBox.Content">
        <source>Only networks overlapping mine</source>
        <translation>Только сети, перекрывающие мою</translation>
    </message>
    <message id="FilterWifiDirectOnlyCheckBox.Content">
        <source>Only Wi-Fi Direct</source>
        <translation>Только Wi-Fi Direct</translation>
    </message>
    <message id="FilterAdHocOnlyCheckBox.Content">
        <source>Only ad hoc networks</source>
        <translation>Только сети ad hoc</translation>
    </message>
    <message id="ResetFilterButton.Content">
        <source>Reset the filters</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message id="radioButtonUS.Content">
        <source>United States</source>
        <translation>США</translation>
    </message>
    <message id="radioButtonCA.Content">
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message id="radioButtonEU.Content">
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message id="radioButtonSW.Content">
        <source>Switzerland</source>
        <translation>Швейцария</translation>
    </message>
    <message id="radioButtonRU.Content">
        <source>Russia</source>
        <translation>Россия</translation>
    </message>
    <message id="radioButtonJP.Content">
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message id="radioButtonIN.Content">
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message id="radioButtonSP.Content">
        <source>Singapore</source>
        <translation>Сингапур</translation>
    </message>
    <message id="radioButtonIS.Content">
        <source>Israel</source>
        <translation>Израиль</translation>
    </message>
    <message id="radioButtonKO.Content">
        <source>Korea</source>
        <translation>Корея</translation>
    </message>
    <message id="radioButtonTU.Content">
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message id="radioButtonAU.Content">
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message id="radioButtonSA.Content">
        <source>South Africa</source>
        <translation>ЮАР</translation>
    </message>
    <message id="radioButtonBR.Content">
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message id="radioButtonNZ.Content">
        <source>New Zealand</source>
        <translation>Новая Зеландия</translation>
    </message>
    <message id="radioButtonBH.Content">
        <source>Bahrain</source>
        <translation>Бахрейн</translation>
    </message>
    <message id="radioButtonAll.Content">
        <source>All channels</source>
        <translation>Все каналы</translation>
    </message>
    <message id="radioButtonCH.Content">
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message id="radioButtonTW.Content">
        <source>Taiwan</source>
        <translation>Тайвань</translation>
    </message>
    <message id="CheckBoxConnectToNetworkReconnect.Content">
        <source>Connect automatically</source>
        <translation>Подключаться автоматически</translation>
    </message>
    <message id="ButtonConnectToNetworkConnect.Content">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message id="AutoDisplayOffToggleSwitch.Header">
        <source>Keep the display on</source>
        <translation>Не выключать экран</translation>
    </message>
    <message id="OrientationToPortraitToggleSwitch.Header">
        <source>Lock the orientation</source>
        <translation>Зафиксировать ориентацию</translation>
    </message>
    <message id="EnableLiveTileToggleSwitch.Header">
        <source>Show the live tile</source>
        <translation>Показывать живую плитку</translation>
    </message>
    <message id="SignalStrengthUpperBorderDbmToZeroToggleSwitch.Header">
        <source>Count 0 dBm as 100 %</source>
        <translation>Считать 0 dBm за 100 %</translation>
    </message>
    <message id="GraphViewToggleSwitch.Header">
        <source>Draw channels as trapezoids</source>
        <translation>Рисовать каналы трапециями</translation>
    </message>
    <message id="ListSortingToggleSwitch.Header">
        <source>Sort automatically</source>
        <translation>Сортировать автоматически</translation>
    </message>
    <message id="SimpleEncryptionToggleSwitch.Header">
        <source>Show a short security label</source>
        <translation>Краткая подпись безопасности</translation>
    </message>
    <message id="SaveSettingsToggleSwitch.Header">
        <source>Remember the filters</source>
        <translation>Запоминать фильтры</translation>
    </message>
    <message id="toggleSwitchTW.Header">
        <source>Taiwan instead of China</source>
        <translation>Тайвань вместо Китая</translation>
    </message>
    <message id="RotationComboBox.Header">
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message id="ToggleSwitch.OnContent">
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message id="ToggleSwitch.OffContent">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="FilterSsidTextBox.PlaceholderText">
        <source>Filter by name</source>
        <translation>Фильтр по имени</translation>
    </message>
    <message id="PasswordBoxConnectToNetworkPassword.PlaceholderText">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="Row.DbmUnit">
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message id="Row.Channel">
        <source>Channel</source>
        <translation>Канал</translation>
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
        <translation>Подключено</translation>
    </message>
    <message id="Analyze.NotConnected">
        <source>Not connected</source>
        <translation>Нет подключения</translation>
    </message>
    <message id="Analyze.DbmUnit">
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message id="Analyze.Ssid">
        <source>Name (SSID)</source>
        <translation>Имя (SSID)</translation>
    </message>
    <message id="Analyze.Channel">
        <source>Channel</source>
        <translation>Канал</translation>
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
        <translation>Радиостандарт</translation>
    </message>
    <message id="Analyze.Bssid">
        <source>Address (BSSID)</source>
        <translation>Адрес (BSSID)</translation>
    </message>
    <message id="Analyze.Manufacturer">
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message id="Analyze.SubnetMask">
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message id="Analyze.Authentication">
        <source>Authentication</source>
        <translation>Проверка подлинности</translation>
    </message>
    <message id="Analyze.Encryption">
        <source>Encryption</source>
        <translation>Шифрование</translation>
    </message>
    <message id="Analyze.NetworkKind">
        <source>Network kind</source>
        <translation>Тип сети</translation>
    </message>
    <message id="Analyze.Connectivity">
        <source>Connectivity</source>
        <translation>Подключение</translation>
    </message>
    <message id="Analyze.Interface">
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message id="Analyze.Uptime">
        <source>Uptime</source>
        <translation>Время работы</translation>
    </message>
    <message id="Analyze.BeaconInterval">
        <source>Beacon interval</source>
        <translation>Интервал маяка</translation>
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
        <translation>Версия</translation>
    </message>
    <message id="About.Version">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="Filters.Bars">
        <source>Fewest signal bars:</source>
        <translation>Не менее делений сигнала:</translation>
    </message>
    <message id="Settings.AccentNotUsable">
        <source>The system's accent colour is too grey to use.</source>
        <translation>Цвет акцента системы слишком серый, чтобы его использовать.</translation>
    </message>
    <message id="Settings.MinGraphOpacity">
        <source>Fade graphs down to</source>
        <translation>Приглушать графики до</translation>
    </message>
    <message id="Settings.History">
        <source>History length:</source>
        <translation>Длина истории:</translation>
    </message>
    <message id="Settings.Interval">
        <source>Refresh interval:</source>
        <translation>Интервал обновления:</translation>
    </message>
    <message id="Settings.ProcessedNetworks">
        <source>Networks per channel:</source>
        <translation>Сетей на канал:</translation>
    </message>
    <message id="Shortcuts.Analyze">
        <source>Analyze tab</source>
        <translation>Вкладка «Анализ»</translation>
    </message>
    <message id="Shortcuts.Channels">
        <source>Channel tab</source>
        <translation>Вкладка «Каналы»</translation>
    </message>
    <message id="Shortcuts.Networks">
        <source>Network tab</source>
        <translation>Вкладка «Сети»</translation>
    </message>
    <message id="Shortcuts.DashboardMode">
        <source>Score or link speeds</source>
        <translation>Оценка или скорости соединения</translation>
    </message>
    <message id="Shortcuts.Buzzer">
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message id="Shortcuts.Band">
        <source>Switch the band</source>
        <translation>Сменить диапазон</translation>
    </message>
    <message id="Shortcuts.GraphView">
        <source>Graph over time</source>
        <translation>График во времени</translation>
    </message>
    <message id="Shortcuts.RatingPane">
        <source>Channel rating</source>
        <translation>Оценка каналов</translation>
    </message>
    <message id="Shortcuts.GraphLabels">
        <source>Graph labels: SSID, BSSID, none</source>
        <translation>Подписи: SSID, BSSID, нет</translation>
    </message>
    <message id="Shortcuts.Frequencies">
        <source>Frequencies</source>
        <translation>Частоты</translation>
    </message>
    <message id="Shortcuts.GraphMarks">
        <source>Counts, better channel, fading, colours</source>
        <translation>Счётчики, лучший канал, приглушение, цвета</translation>
    </message>
    <message id="Shortcuts.Filters">
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message id="Shortcuts.Sort">
        <source>Sort</source>
        <translation>Сортировать</translation>
    </message>
    <message id="Shortcuts.Details">
        <source>More details</source>
        <translation>Подробнее</translation>
    </message>
    <message id="Shortcuts.Connect">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
</TS>
