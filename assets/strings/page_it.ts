<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="FeedbackButton.Label">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="RegionButton.Label">
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message id="ShortcutsButton.Label">
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message id="SettingsButton.Label">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="AboutButton.Label">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="appBarButtonFilter.Label">
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message id="appBarButtonSort.Label">
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message id="appBarButtonConnect.Label">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="appBarButtonShowMoreData.Label">
        <source>More details</source>
        <translation>Più dettagli</translation>
    </message>
    <message id="appBarButtonBand.Label">
        <source>5 GHz</source>
        <translation>5 GHz</translation>
    </message>
    <message id="appBarButtonView.Label">
        <source>Over time</source>
        <translation>Nel tempo</translation>
    </message>
    <message id="appBarButtonBuzzer.Label">
        <source>Buzzer on</source>
        <translation>Cicalino attivo</translation>
    </message>
    <message id="appBarButtonDashboardMode.Label">
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message id="appBarButtonDashboardHelp.Label">
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message id="appBarButtonNetworkId.Label">
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message id="appBarButtonCloseIssuePage.Label">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="appBarButtonCloseRegionPane.Label">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="appBarButtonCloseFilterPane.Label">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="appBarButtonCloseShortcutsPane.Label">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="appBarButtonCloseSettingsPane.Label">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="appBarButtonCloseFaqFeedbackPane.Label">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="appBarButtonCloseAboutPane.Label">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="CommandBarHelpCanBeImprovedTextBlock.Text">
        <source>Values in this colour can be improved.</source>
        <translation>I valori in questo colore possono essere migliorati.</translation>
    </message>
    <message id="appBarButtonNetworkIdSsid.Text">
        <source>Show SSIDs</source>
        <translation>Mostra SSID</translation>
    </message>
    <message id="appBarButtonNetworkIdBssid.Text">
        <source>Show BSSIDs</source>
        <translation>Mostra BSSID</translation>
    </message>
    <message id="appBarButtonNetworkIdNone.Text">
        <source>No labels</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message id="appBarButtonNetworkIdChannelFrequency.Text">
        <source>Show frequencies</source>
        <translation>Mostra frequenze</translation>
    </message>
    <message id="appBarButtonNetworkIdShowNetworkCount.Text">
        <source>Networks per channel</source>
        <translation>Reti per canale</translation>
    </message>
    <message id="appBarButtonNetworkIdFadeGraphs.Text">
        <source>Fade weak networks</source>
        <translation>Sfuma le reti deboli</translation>
    </message>
    <message id="appBarButtonNetworkIdColors.Text">
        <source>More colours</source>
        <translation>Più colori</translation>
    </message>
    <message id="appBarButtonNetworkIdMarkBetterChannel.Text">
        <source>Mark the better channel</source>
        <translation>Evidenzia il canale migliore</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemTutorials.Text">
        <source>Tutorials</source>
        <translation>Tutorial</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemFaq.Text">
        <source>Questions and answers</source>
        <translation>Domande e risposte</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemYoutube.Text">
        <source>Video channel</source>
        <translation>Canale video</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResources.Text">
        <source>Help pages</source>
        <translation>Pagine di aiuto</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesConnect.Text">
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesErrmsg.Text">
        <source>Error messages</source>
        <translation>Messaggi di errore</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLimitations.Text">
        <source>Limitations</source>
        <translation>Limitazioni</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLiveTile.Text">
        <source>Live tile</source>
        <translation>Riquadro animato</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesSettings.Text">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="TextblockTextLearn.Text">
        <source>Learn</source>
        <translation>Impara</translation>
    </message>
    <message id="TextblockTextNetworks.Text">
        <source>Networks</source>
        <translation>Reti</translation>
    </message>
    <message id="TextblockTextChannels.Text">
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message id="TextblockTextAnalyze.Text">
        <source>Analyze</source>
        <translation>Analisi</translation>
    </message>
    <message id="AppNameTextBlock.Text">
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message id="ShortcutsTabsHeaderTextBlock.Text">
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message id="ShortcutsConnectedHeaderTextBlock.Text">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="ShortcutsAnalyzeHeaderTextBlock.Text">
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message id="ShortcutsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>Reti</translation>
    </message>
    <message id="ShortcutsMoreHeaderTextBlock.Text">
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message id="ShortcutsTabsLearn.Text">
        <source>Learn</source>
        <translation>Impara</translation>
    </message>
    <message id="ShortcutsMoreRateFeedback.Text">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="ShortcutsMoreChangeRegion.Text">
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message id="ShortcutsMoreShortcuts.Text">
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message id="ShortcutsMoreSettings.Text">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="ShortcutsMoreAbout.Text">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="AboutAboutThisAppHeaderTextBlock.Text">
        <source>About this app</source>
        <translation>Informazioni sull'app</translation>
    </message>
    <message id="AboutAboutMeHeaderTextBlock.Text">
        <source>The makers</source>
        <translation>Gli autori</translation>
    </message>
    <message id="WebsiteYoutubeTextBlock.Text">
        <source>Videos about Wi-Fi and the app:</source>
        <translation>Video sul Wi-Fi e sull'app:</translation>
    </message>
    <message id="FeedbackTutorialsHeaderTextBlock.Text">
        <source>Tutorials</source>
        <translation>Tutorial</translation>
    </message>
    <message id="HelpTutorialsDescriptionTextBlock.Text">
        <source>Step-by-step guides to a better Wi-Fi.</source>
        <translation>Guide passo passo per un Wi-Fi migliore.</translation>
    </message>
    <message id="FeedbackFaqHeaderTextBlock.Text">
        <source>Questions and answers</source>
        <translation>Domande e risposte</translation>
    </message>
    <message id="FeedbackFaqDescriptionTextBlock.Text">
        <source>Answers to common questions.</source>
        <translation>Risposte alle domande frequenti.</translation>
    </message>
    <message id="FeedbackRateReviewHeaderTextBlock.Text">
        <source>Rate and review</source>
        <translation>Valuta e recensisci</translation>
    </message>
    <message id="RateDescriptionTextBlock.Text">
        <source>Tell others what you think of the app.</source>
        <translation>Di' agli altri cosa pensi dell'app.</translation>
    </message>
    <message id="FeedbackFeedbackBugReportHeaderTextBlock.Text">
        <source>Feedback and bug reports</source>
        <translation>Feedback e segnalazioni di errori</translation>
    </message>
    <message id="FeedbackOpenFaqTextBlockHyperlink.Text">
        <source>Open the answers</source>
        <translation>Apri le risposte</translation>
    </message>
    <message id="OpenFaqWebsiteTextBlock.Text">
        <source>Your question may be answered already.</source>
        <translation>Forse la tua domanda ha già una risposta.</translation>
    </message>
    <message id="FeedbackOpenTutorialsTextBlockHyperlink.Text">
        <source>Open the tutorials</source>
        <translation>Apri i tutorial</translation>
    </message>
    <message id="OpenTutorialsWebsiteTextBlock.Text">
        <source>Guides for the most common tasks.</source>
        <translation>Guide per le attività più comuni.</translation>
    </message>
    <message id="SettingsDisplayHeaderTextBlock.Text">
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message id="SettingsThemeHeaderTextBlock.Text">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="SettingsLanguageHeaderTextBlock.Text">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="SettingsAdapterHeaderTextBlock.Text">
        <source>Wi-Fi adapter</source>
        <translation>Scheda Wi-Fi</translation>
    </message>
    <message id="SettingsStartscreenHeaderTextBlock.Text">
        <source>Live tile</source>
        <translation>Riquadro animato</translation>
    </message>
    <message id="SettingsEnableLiveTileWindowsVersionNoticeTextBlock.Text">
        <source>* The tile is shown and refreshed while the app runs.</source>
        <translation>* Il riquadro viene mostrato e aggiornato mentre l'app è in esecuzione.</translation>
    </message>
    <message id="SettingsSignalStrengthHeaderTextBlock.Text">
        <source>Signal strength</source>
        <translation>Intensità del segnale</translation>
    </message>
    <message id="SignalStrengthLowerBorderValueDbmHeader.Text">
        <source>Weakest signal shown</source>
        <translation>Segnale più debole mostrato</translation>
    </message>
    <message id="SignalStrengthLowerBorderTextBlock.Text">
        <source>0 % at</source>
        <translation>0 % a</translation>
    </message>
    <message id="SettingsGraphHeaderTextBlock.Text">
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message id="SettingsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>Reti</translation>
    </message>
    <message id="BuzzerVolumeHeader.Text">
        <source>Buzzer</source>
        <translation>Cicalino</translation>
    </message>
    <message id="BuzzerVolumeSliderTextBlock.Text">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="SettingsPerformanceHeaderTextBlock.Text">
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message id="PerformanceProcessedNetworksInfinityTextBlock.Text">
        <source>unlimited</source>
        <translation>illimitato</translation>
    </message>
    <message id="SettingsRestoreDefaultsHeaderTextBlock.Text">
        <source>Restore defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message id="FiltersHeaderTextBlock.Text">
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message id="RegionHeaderTextBlock.Text">
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message id="PreviewLabelTextBlock.Text">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnected.Text">
        <source>Connect to a network to get a recommendation.</source>
        <translation>Connettiti a una rete per ricevere un consiglio.</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnectedToThisBand.Text">
        <source>You are not connected on this band.</source>
        <translation>Non sei connesso su questa banda.</translation>
    </message>
    <message id="ChannelPaneRatingAllHeaderTextBlock.Text">
        <source>All channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message id="ConnectedUnkownErrorMessage.Text">
        <source>Unknown access point</source>
        <translation>Access point sconosciuto</translation>
    </message>
    <message id="ConnectedUnkownErrorMessageWrongNetwork.Text">
        <source>it may belong to another network</source>
        <translation>potrebbe appartenere a un'altra rete</translation>
    </message>
    <message id="ConnectedinkSpeedErrorTextBlock.Text">
        <source>The adapter reports no link speeds.</source>
        <translation>La scheda non indica velocità di collegamento.</translation>
    </message>
    <message id="ConnectedDetailsInboundNotSupportedTextBlock.Text">
        <source>** The adapter reports no receive speed. </source>
        <translation>** La scheda non indica la velocità di ricezione. </translation>
    </message>
    <message id="ConnectedDetailsNetworkDetailsTextBlock.Text">
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message id="ConnectedDetailsDeviceInfoTextBlock.Text">
        <source>Access point</source>
        <translation>Access point</translation>
    </message>
    <message id="ConnectedDetailsIpAddressTextBlock.Text">
        <source>Addresses</source>
        <translation>Indirizzi</translation>
    </message>
    <message id="ConnectedDetailsSecurityTextBlock.Text">
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message id="ConnectedDetailsInfrastructureTextBlock.Text">
        <source>Infrastructure</source>
        <translation>Infrastruttura</translation>
    </message>
    <message id="ConnectedDetailsTimeTextBlock.Text">
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message id="AnalyzeWifiDirect.Text">
        <source>Wi-Fi Direct</source>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="AppWebsiteHyperlink.Content">
        <source>Product page</source>
        <translation>Pagina del prodotto</translation>
    </message>
    <message id="MailHyperlink.Content">
        <source>Write to support</source>
        <translation>Scrivi all'assistenza</translation>
    </message>
    <message id="ChangelogButton.Content">
        <source>What's new</source>
        <translation>Novità</translation>
    </message>
    <message id="WebsiteHyperlink.Content">
        <source>Web site</source>
        <translation>Sito web</translation>
    </message>
    <message id="WebsiteYoutubeHyperlink.Content">
        <source>Video channel</source>
        <translation>Canale video</translation>
    </message>
    <message id="TutorialsButton.Content">
        <source>Open the tutorials</source>
        <translation>Apri i tutorial</translation>
    </message>
    <message id="FaqButton.Content">
        <source>Open the answers</source>
        <translation>Apri le risposte</translation>
    </message>
    <message id="RateButton.Content">
        <source>Rate the app</source>
        <translation>Valuta l'app</translation>
    </message>
    <message id="SendFeedbackHyperlink.Content">
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message id="SendMailHyperlink.Content">
        <source>Report a bug by mail</source>
        <translation>Segnala un errore per e-mail</translation>
    </message>
    <message id="RotationPortraitComboBoxItem.Content">
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message id="RotationLandscapeComboBoxItem.Content">
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message id="RotationPortraitFlippedComboBoxItem.Content">
        <source>Portrait, upside down</source>
        <translation>Verticale, capovolto</translation>
    </message>
    <message id="LandscapeFlippedComboBoxItem.Content">
        <source>Landscape, upside down</source>
        <translation>Orizzontale, capovolto</translation>
    </message>
    <message id="ThemeAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>Come il sistema</translation>
    </message>
    <message id="ThemeLightComboBoxItem.Content">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="ThemeDarkComboBoxItem.Content">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="radioButtonAccentColorTheme.Content">
        <source>The system's accent colour</source>
        <translation>Il colore principale del sistema</translation>
    </message>
    <message id="radioButtonAccessibleColorTheme.Content">
        <source>High-contrast colours</source>
        <translation>Colori ad alto contrasto</translation>
    </message>
    <message id="radioButtonAppColorTheme.Content">
        <source>The app's colours</source>
        <translation>I colori dell'app</translation>
    </message>
    <message id="LanguageAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>Come il sistema</translation>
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
        <translation>Ripristina tutte le impostazioni</translation>
    </message>
    <message id="FilterSsidClearButton.Content">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="FilterLowBandCheckBox.Content">
        <source>2.4 GHz band</source>
        <translation>Banda a 2,4 GHz</translation>
    </message>
    <message id="FilterHighBandCheckBox.Content">
        <source>5 GHz band</source>
        <translation>Banda a 5 GHz</translation>
    </message>
    <message id="FilterSecureNetworksCheckBox.Content">
        <source>Secured networks</source>
        <translation>Reti protette</translation>
    </message>
    <message id="FilterOpenNetworksCheckBox.Content">
        <source>Open networks</source>
        <translation>Reti aperte</translation>
    </message>
    <message id="FilterHiddenNetworksCheckBox.Content">
        <source>Hidden networks</source>
        <translation>Reti nascoste</translation>
    </message>
    <message id="FilterHideOutOfRangeNetworksCheckBox.Content">
        <source>Hide networks out of range</source>
        <translation>Nascondi le reti fuori portata</translation>
    </message>
    <message id="FilterOverlappingOnlyCheckBox.Content">
        <source>Only networks overlapping mine</source>
        <translation>Solo reti che si sovrappongono alla mia</translation>
    </message>
    <message id="FilterWifiDirectOnlyCheckBox.Content">
        <source>Only Wi-Fi Direct</source>
        <translation>Solo Wi-Fi Direct</translation>
    </message>
    <message id="FilterAdHocOnlyCheckBox.Content">
        <source>Only ad hoc networks</source>
        <translation>Solo reti ad hoc</translation>
    </message>
    <message id="ResetFilterButton.Content">
        <source>Reset the filters</source>
        <translation>Ripristina i filtri</translation>
    </message>
    <message id="radioButtonUS.Content">
        <source>United States</source>
        <translation>Stati Uniti</translation>
    </message>
    <message id="radioButtonCA.Content">
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message id="radioButtonEU.Content">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="radioButtonSW.Content">
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message id="radioButtonRU.Content">
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message id="radioButtonJP.Content">
        <source>Japan</source>
        <translation>Giappone</translation>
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
        <translation>Israele</translation>
    </message>
    <message id="radioButtonKO.Content">
        <source>Korea</source>
        <translation>Corea</translation>
    </message>
    <message id="radioButtonTU.Content">
        <source>Turkey</source>
        <translation>Turchia</translation>
    </message>
    <message id="radioButtonAU.Content">
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message id="radioButtonSA.Content">
        <source>South Africa</source>
        <translation>Sudafrica</translation>
    </message>
    <message id="radioButtonBR.Content">
        <source>Brazil</source>
        <translation>Brasile</translation>
    </message>
    <message id="radioButtonNZ.Content">
        <source>New Zealand</source>
        <translation>Nuova Zelanda</translation>
    </message>
    <message id="radioButtonBH.Content">
        <source>Bahrain</source>
        <translation>Bahrein</translation>
    </message>
    <message id="radioButtonAll.Content">
        <source>All channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message id="radioButtonCH.Content">
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message id="radioButtonTW.Content">
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message id="CheckBoxConnectToNetworkReconnect.Content">
        <source>Connect automatically</source>
        <translation>Connetti automaticamente</translation>
    </message>
    <message id="ButtonConnectToNetworkConnect.Content">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="AutoDisplayOffToggleSwitch.Header">
        <source>Keep the display on</source>
        <translation>Mantieni lo schermo acceso</translation>
    </message>
    <message id="OrientationToPortraitToggleSwitch.Header">
        <source>Lock the orientation</source>
        <translation>Blocca l'orientamento</translation>
    </message>
    <message id="EnableLiveTileToggleSwitch.Header">
        <source>Show the live tile</source>
        <translation>Mostra il riquadro animato</translation>
    </message>
    <message id="SignalStrengthUpperBorderDbmToZeroToggleSwitch.Header">
        <source>Count 0 dBm as 100 %</source>
        <translation>Considera 0 dBm come 100 %</translation>
    </message>
    <message id="GraphViewToggleSwitch.Header">
        <source>Draw channels as trapezoids</source>
        <translation>Disegna i canali come trapezi</translation>
    </message>
    <message id="ListSortingToggleSwitch.Header">
        <source>Sort automatically</source>
        <translation>Ordina automaticamente</translation>
    </message>
    <message id="SimpleEncryptionToggleSwitch.Header">
        <source>Show a short security label</source>
        <translation>Mostra un'etichetta di sicurezza breve</translation>
    </message>
    <message id="SaveSettingsToggleSwitch.Header">
        <source>Remember the filters</source>
        <translation>Ricorda i filtri</translation>
    </message>
    <message id="toggleSwitchTW.Header">
        <source>Taiwan instead of China</source>
        <translation>Taiwan invece della Cina</translation>
    </message>
    <message id="RotationComboBox.Header">
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message id="ToggleSwitch.OnContent">
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message id="ToggleSwitch.OffContent">
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message id="FilterSsidTextBox.PlaceholderText">
        <source>Filter by name</source>
        <translation>Filtra per nome</translation>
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
        <translation>Canale</translation>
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
        <translation>Connesso</translation>
    </message>
    <message id="Analyze.NotConnected">
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message id="Analyze.DbmUnit">
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message id="Analyze.Ssid">
        <source>Name (SSID)</source>
        <translation>Nome (SSID)</translation>
    </message>
    <message id="Analyze.Channel">
        <source>Channel</source>
        <translation>Canale</translation>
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
        <translation>Standard radio</translation>
    </message>
    <message id="Analyze.Bssid">
        <source>Address (BSSID)</source>
        <translation>Indirizzo (BSSID)</translation>
    </message>
    <message id="Analyze.Manufacturer">
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message id="Analyze.SubnetMask">
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message id="Analyze.Authentication">
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message id="Analyze.Encryption">
        <source>Encryption</source>
        <translation>Crittografia</translation>
    </message>
    <message id="Analyze.NetworkKind">
        <source>Network kind</source>
        <translation>Tipo di rete</translation>
    </message>
    <message id="Analyze.Connectivity">
        <source>Connectivity</source>
        <translation>Connettività</translation>
    </message>
    <message id="Analyze.Interface">
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message id="Analyze.Uptime">
        <source>Uptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message id="Analyze.BeaconInterval">
        <source>Beacon interval</source>
        <translation>Intervallo beacon</translation>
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
        <translation>Versione</translation>
    </message>
    <message id="About.Version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="Filters.Bars">
        <source>Fewest signal bars:</source>
        <translation>Barre di segnale minime:</translation>
    </message>
    <message id="Settings.AccentNotUsable">
        <source>The system's accent colour is too grey to use.</source>
        <translation>Il colore principale del sistema è troppo grigio per essere usato.</translation>
    </message>
    <message id="Settings.MinGraphOpacity">
        <source>Fade graphs down to</source>
        <translation>Sfuma i grafici fino a</translation>
    </message>
    <message id="Settings.History">
        <source>History length:</source>
        <translation>Durata della cronologia:</translation>
    </message>
    <message id="Settings.Interval">
        <source>Refresh interval:</source>
        <translation>Intervallo di aggiornamento:</translation>
    </message>
    <message id="Settings.ProcessedNetworks">
        <source>Networks per channel:</source>
        <translation>Reti per canale:</translation>
    </message>
    <message id="Shortcuts.Analyze">
        <source>Analyze tab</source>
        <translation>Scheda Analisi</translation>
    </message>
    <message id="Shortcuts.Channels">
        <source>Channel tab</source>
        <translation>Scheda Canali</translation>
    </message>
    <message id="Shortcuts.Networks">
        <source>Network tab</source>
        <translation>Scheda Reti</translation>
    </message>
    <message id="Shortcuts.DashboardMode">
        <source>Score or link speeds</source>
        <translation>Punteggio o velocità di collegamento</translation>
    </message>
    <message id="Shortcuts.Buzzer">
        <source>Buzzer</source>
        <translation>Cicalino</translation>
    </message>
    <message id="Shortcuts.Band">
        <source>Switch the band</source>
        <translation>Cambia banda</translation>
    </message>
    <message id="Shortcuts.GraphView">
        <source>Graph over time</source>
        <translation>Grafico nel tempo</translation>
    </message>
    <message id="Shortcuts.RatingPane">
        <source>Channel rating</source>
        <translation>Valutazione dei canali</translation>
    </message>
    <message id="Shortcuts.GraphLabels">
        <source>Graph labels: SSID, BSSID, none</source>
        <translation>Etichette: SSID, BSSID, nessuna</translation>
    </message>
    <message id="Shortcuts.Frequencies">
        <source>Frequencies</source>
        <translation>Frequenze</translation>
    </message>
    <message id="Shortcuts.GraphMarks">
        <source>Counts, better channel, fading, colours</source>
        <translation>Conteggi, canale migliore, sfumatura, colori</translation>
    </message>
    <message id="Shortcuts.Filters">
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message id="Shortcuts.Sort">
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message id="Shortcuts.Details">
        <source>More details</source>
        <translation>Più dettagli</translation>
    </message>
    <message id="Shortcuts.Connect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
</TS>
