<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="FeedbackButton.Label">
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message id="RegionButton.Label">
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message id="ShortcutsButton.Label">
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message id="SettingsButton.Label">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="AboutButton.Label">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="appBarButtonFilter.Label">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="appBarButtonSort.Label">
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message id="appBarButtonConnect.Label">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="appBarButtonShowMoreData.Label">
        <source>More details</source>
        <translation>Mais detalhes</translation>
    </message>
    <message id="appBarButtonBand.Label">
        <source>5 GHz</source>
        <translation>5 GHz</translation>
    </message>
    <message id="appBarButtonView.Label">
        <source>Over time</source>
        <translation>Ao longo do tempo</translation>
    </message>
    <message id="appBarButtonBuzzer.Label">
        <source>Buzzer on</source>
        <translation>Bipe ligado</translation>
    </message>
    <message id="appBarButtonDashboardMode.Label">
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message id="appBarButtonDashboardHelp.Label">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="appBarButtonNetworkId.Label">
        <source>Labels</source>
        <translation>Rótulos</translation>
    </message>
    <message id="appBarButtonCloseIssuePage.Label">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="appBarButtonCloseRegionPane.Label">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="appBarButtonCloseFilterPane.Label">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="appBarButtonCloseShortcutsPane.Label">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="appBarButtonCloseSettingsPane.Label">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="appBarButtonCloseFaqFeedbackPane.Label">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="appBarButtonCloseAboutPane.Label">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="CommandBarHelpCanBeImprovedTextBlock.Text">
        <source>Values in this colour can be improved.</source>
        <translation>Os valores nesta cor podem ser melhorados.</translation>
    </message>
    <message id="appBarButtonNetworkIdSsid.Text">
        <source>Show SSIDs</source>
        <translation>Mostrar SSIDs</translation>
    </message>
    <message id="appBarButtonNetworkIdBssid.Text">
        <source>Show BSSIDs</source>
        <translation>Mostrar BSSIDs</translation>
    </message>
    <message id="appBarButtonNetworkIdNone.Text">
        <source>No labels</source>
        <translation>Sem rótulos</translation>
    </message>
    <message id="appBarButtonNetworkIdChannelFrequency.Text">
        <source>Show frequencies</source>
        <translation>Mostrar frequências</translation>
    </message>
    <message id="appBarButtonNetworkIdShowNetworkCount.Text">
        <source>Networks per channel</source>
        <translation>Redes por canal</translation>
    </message>
    <message id="appBarButtonNetworkIdFadeGraphs.Text">
        <source>Fade weak networks</source>
        <translation>Esmaecer redes fracas</translation>
    </message>
    <message id="appBarButtonNetworkIdColors.Text">
        <source>More colours</source>
        <translation>Mais cores</translation>
    </message>
    <message id="appBarButtonNetworkIdMarkBetterChannel.Text">
        <source>Mark the better channel</source>
        <translation>Marcar o canal melhor</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemTutorials.Text">
        <source>Tutorials</source>
        <translation>Tutoriais</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemFaq.Text">
        <source>Questions and answers</source>
        <translation>Perguntas e respostas</translation>
    </message>
    <message id="LearnTabMenuFlyoutItemYoutube.Text">
        <source>Video channel</source>
        <translation>Canal de vídeos</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResources.Text">
        <source>Help pages</source>
        <translation>Páginas de ajuda</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesConnect.Text">
        <source>Connecting</source>
        <translation>Conectar-se</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesErrmsg.Text">
        <source>Error messages</source>
        <translation>Mensagens de erro</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLimitations.Text">
        <source>Limitations</source>
        <translation>Limitações</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesLiveTile.Text">
        <source>Live tile</source>
        <translation>Bloco dinâmico</translation>
    </message>
    <message id="LearnTabMenuFlyoutSubItemResourcesSettings.Text">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="TextblockTextLearn.Text">
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message id="TextblockTextNetworks.Text">
        <source>Networks</source>
        <translation>Redes</translation>
    </message>
    <message id="TextblockTextChannels.Text">
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message id="TextblockTextAnalyze.Text">
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message id="AppNameTextBlock.Text">
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message id="ShortcutsTabsHeaderTextBlock.Text">
        <source>Tabs</source>
        <translation>Guias</translation>
    </message>
    <message id="ShortcutsConnectedHeaderTextBlock.Text">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="ShortcutsAnalyzeHeaderTextBlock.Text">
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message id="ShortcutsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>Redes</translation>
    </message>
    <message id="ShortcutsMoreHeaderTextBlock.Text">
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message id="ShortcutsTabsLearn.Text">
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message id="ShortcutsMoreRateFeedback.Text">
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message id="ShortcutsMoreChangeRegion.Text">
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message id="ShortcutsMoreShortcuts.Text">
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message id="ShortcutsMoreSettings.Text">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="ShortcutsMoreAbout.Text">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="AboutAboutThisAppHeaderTextBlock.Text">
        <source>About this app</source>
        <translation>Sobre este app</translation>
    </message>
    <message id="AboutAboutMeHeaderTextBlock.Text">
        <source>The makers</source>
        <translation>Os criadores</translation>
    </message>
    <message id="WebsiteYoutubeTextBlock.Text">
        <source>Videos about Wi-Fi and the app:</source>
        <translation>Vídeos sobre Wi-Fi e o app:</translation>
    </message>
    <message id="FeedbackTutorialsHeaderTextBlock.Text">
        <source>Tutorials</source>
        <translation>Tutoriais</translation>
    </message>
    <message id="HelpTutorialsDescriptionTextBlock.Text">
        <source>Step-by-step guides to a better Wi-Fi.</source>
        <translation>Guias passo a passo para um Wi-Fi melhor.</translation>
    </message>
    <message id="FeedbackFaqHeaderTextBlock.Text">
        <source>Questions and answers</source>
        <translation>Perguntas e respostas</translation>
    </message>
    <message id="FeedbackFaqDescriptionTextBlock.Text">
        <source>Answers to common questions.</source>
        <translation>Respostas a perguntas frequentes.</translation>
    </message>
    <message id="FeedbackRateReviewHeaderTextBlock.Text">
        <source>Rate and review</source>
        <translation>Avaliar e comentar</translation>
    </message>
    <message id="RateDescriptionTextBlock.Text">
        <source>Tell others what you think of the app.</source>
        <translation>Conte aos outros o que você acha do app.</translation>
    </message>
    <message id="FeedbackFeedbackBugReportHeaderTextBlock.Text">
        <source>Feedback and bug reports</source>
        <translation>Comentários e relatórios de erros</translation>
    </message>
    <message id="FeedbackOpenFaqTextBlockHyperlink.Text">
        <source>Open the answers</source>
        <translation>Abrir as respostas</translation>
    </message>
    <message id="OpenFaqWebsiteTextBlock.Text">
        <source>Your question may be answered already.</source>
        <translation>Talvez a sua pergunta já tenha resposta.</translation>
    </message>
    <message id="FeedbackOpenTutorialsTextBlockHyperlink.Text">
        <source>Open the tutorials</source>
        <translation>Abrir os tutoriais</translation>
    </message>
    <message id="OpenTutorialsWebsiteTextBlock.Text">
        <source>Guides for the most common tasks.</source>
        <translation>Guias para as tarefas mais comuns.</translation>
    </message>
    <message id="SettingsDisplayHeaderTextBlock.Text">
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message id="SettingsThemeHeaderTextBlock.Text">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="SettingsLanguageHeaderTextBlock.Text">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="SettingsAdapterHeaderTextBlock.Text">
        <source>Wi-Fi adapter</source>
        <translation>Adaptador Wi-Fi</translation>
    </message>
    <message id="SettingsStartscreenHeaderTextBlock.Text">
        <source>Live tile</source>
        <translation>Bloco dinâmico</translation>
    </message>
    <message id="SettingsEnableLiveTileWindowsVersionNoticeTextBlock.Text">
        <source>* The tile is shown and refreshed while the app runs.</source>
        <translation>* O bloco é mostrado e atualizado enquanto o app está em execução.</translation>
    </message>
    <message id="SettingsSignalStrengthHeaderTextBlock.Text">
        <source>Signal strength</source>
        <translation>Intensidade do sinal</translation>
    </message>
    <message id="SignalStrengthLowerBorderValueDbmHeader.Text">
        <source>Weakest signal shown</source>
        <translation>Sinal mais fraco mostrado</translation>
    </message>
    <message id="SignalStrengthLowerBorderTextBlock.Text">
        <source>0 % at</source>
        <translation>0 % em</translation>
    </message>
    <message id="SettingsGraphHeaderTextBlock.Text">
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message id="SettingsNetworksHeaderTextBlock.Text">
        <source>Networks</source>
        <translation>Redes</translation>
    </message>
    <message id="BuzzerVolumeHeader.Text">
        <source>Buzzer</source>
        <translation>Bipe</translation>
    </message>
    <message id="BuzzerVolumeSliderTextBlock.Text">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="SettingsPerformanceHeaderTextBlock.Text">
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message id="PerformanceProcessedNetworksInfinityTextBlock.Text">
        <source>unlimited</source>
        <translation>ilimitado</translation>
    </message>
    <message id="SettingsRestoreDefaultsHeaderTextBlock.Text">
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message id="FiltersHeaderTextBlock.Text">
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message id="RegionHeaderTextBlock.Text">
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message id="PreviewLabelTextBlock.Text">
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnected.Text">
        <source>Connect to a network to get a recommendation.</source>
        <translation>Conecte-se a uma rede para receber uma recomendação.</translation>
    </message>
    <message id="TextBlockRatingRecommendNotConnectedToThisBand.Text">
        <source>You are not connected on this band.</source>
        <translation>Você não está conectado nesta banda.</translation>
    </message>
    <message id="ChannelPaneRatingAllHeaderTextBlock.Text">
        <source>All channels</source>
        <translation>Todos os canais</translation>
    </message>
    <message id="ConnectedUnkownErrorMessage.Text">
        <source>Unknown access point</source>
        <translation>Ponto de acesso desconhecido</translation>
    </message>
    <message id="ConnectedUnkownErrorMessageWrongNetwork.Text">
        <source>it may belong to another network</source>
        <translation>ele pode pertencer a outra rede</translation>
    </message>
    <message id="ConnectedinkSpeedErrorTextBlock.Text">
        <source>The adapter reports no link speeds.</source>
        <translation>O adaptador não informa velocidades de conexão.</translation>
    </message>
    <message id="ConnectedDetailsInboundNotSupportedTextBlock.Text">
        <source>** The adapter reports no receive speed. </source>
        <translation>** O adaptador não informa a velocidade de recepção. </translation>
    </message>
    <message id="ConnectedDetailsNetworkDetailsTextBlock.Text">
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message id="ConnectedDetailsDeviceInfoTextBlock.Text">
        <source>Access point</source>
        <translation>Ponto de acesso</translation>
    </message>
    <message id="ConnectedDetailsIpAddressTextBlock.Text">
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
    <message id="ConnectedDetailsSecurityTextBlock.Text">
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message id="ConnectedDetailsInfrastructureTextBlock.Text">
        <source>Infrastructure</source>
        <translation>Infraestrutura</translation>
    </message>
    <message id="ConnectedDetailsTimeTextBlock.Text">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="AnalyzeWifiDirect.Text">
        <source>Wi-Fi Direct</source>
        <translation>Wi-Fi Direct</translation>
    </message>
    <message id="AppWebsiteHyperlink.Content">
        <source>Product page</source>
        <translation>Página do produto</translation>
    </message>
    <message id="MailHyperlink.Content">
        <source>Write to support</source>
        <translation>Escrever ao suporte</translation>
    </message>
    <message id="ChangelogButton.Content">
        <source>What's new</source>
        <translation>Novidades</translation>
    </message>
    <message id="WebsiteHyperlink.Content">
        <source>Web site</source>
        <translation>Site</translation>
    </message>
    <message id="WebsiteYoutubeHyperlink.Content">
        <source>Video channel</source>
        <translation>Canal de vídeos</translation>
    </message>
    <message id="TutorialsButton.Content">
        <source>Open the tutorials</source>
        <translation>Abrir os tutoriais</translation>
    </message>
    <message id="FaqButton.Content">
        <source>Open the answers</source>
        <translation>Abrir as respostas</translation>
    </message>
    <message id="RateButton.Content">
        <source>Rate the app</source>
        <translation>Avaliar o app</translation>
    </message>
    <message id="SendFeedbackHyperlink.Content">
        <source>Send feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message id="SendMailHyperlink.Content">
        <source>Report a bug by mail</source>
        <translation>Relatar um erro por e-mail</translation>
    </message>
    <message id="RotationPortraitComboBoxItem.Content">
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message id="RotationLandscapeComboBoxItem.Content">
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message id="RotationPortraitFlippedComboBoxItem.Content">
        <source>Portrait, upside down</source>
        <translation>Retrato, invertido</translation>
    </message>
    <message id="LandscapeFlippedComboBoxItem.Content">
        <source>Landscape, upside down</source>
        <translation>Paisagem, invertida</translation>
    </message>
    <message id="ThemeAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>Como o sistema</translation>
    </message>
    <message id="ThemeLightComboBoxItem.Content">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="ThemeDarkComboBoxItem.Content">
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message id="radioButtonAccentColorTheme.Content">
        <source>The system's accent colour</source>
        <translation>A cor de destaque do sistema</translation>
    </message>
    <message id="radioButtonAccessibleColorTheme.Content">
        <source>High-contrast colours</source>
        <translation>Cores de alto contraste</translation>
    </message>
    <message id="radioButtonAppColorTheme.Content">
        <source>The app's colours</source>
        <translation>As cores do app</translation>
    </message>
    <message id="LanguageAutoComboBoxItem.Content">
        <source>As the system</source>
        <translation>Como o sistema</translation>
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
        <translation>Redefinir todas as configurações</translation>
    </message>
    <message id="FilterSsidClearButton.Content">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="FilterLowBandCheckBox.Content">
        <source>2.4 GHz band</source>
        <translation>Banda de 2,4 GHz</translation>
    </message>
    <message id="FilterHighBandCheckBox.Content">
        <source>5 GHz band</source>
        <translation>Banda de 5 GHz</translation>
    </message>
    <message id="FilterSecureNetworksCheckBox.Content">
        <source>Secured networks</source>
        <translation>Redes protegidas</translation>
    </message>
    <message id="FilterOpenNetworksCheckBox.Content">
        <source>Open networks</source>
        <translation>Redes abertas</translation>
    </message>
    <message id="FilterHiddenNetworksCheckBox.Content">
        <source>Hidden networks</source>
        <translation>Redes ocultas</translation>
    </message>
    <message id="FilterHideOutOfRangeNetworksCheckBox.Content">
        <source>Hide networks out of range</source>
        <translation>Ocultar redes fora de alcance</translation>
    </message>
    <message id="FilterOverlappingOnlyCheckBox.Content">
        <source>Only networks overlapping mine</source>
        <translation>Só redes que se sobrepõem à minha</translation>
    </message>
    <message id="FilterWifiDirectOnlyCheckBox.Content">
        <source>Only Wi-Fi Direct</source>
        <translation>Só Wi-Fi Direct</translation>
    </message>
    <message id="FilterAdHocOnlyCheckBox.Content">
        <source>Only ad hoc networks</source>
        <translation>Só redes ad hoc</translation>
    </message>
    <message id="ResetFilterButton.Content">
        <source>Reset the filters</source>
        <translation>Redefinir os filtros</translation>
    </message>
    <message id="radioButtonUS.Content">
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message id="radioButtonCA.Content">
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message id="radioButtonEU.Content">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="radioButtonSW.Content">
        <source>Switzerland</source>
        <translation>Suíça</translation>
    </message>
    <message id="radioButtonRU.Content">
        <source>Russia</source>
        <translation>Rússia</translation>
    </message>
    <message id="radioButtonJP.Content">
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message id="radioButtonIN.Content">
        <source>India</source>
        <translation>Índia</translation>
    </message>
    <message id="radioButtonSP.Content">
        <source>Singapore</source>
        <translation>Singapura</translation>
    </message>
    <message id="radioButtonIS.Content">
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message id="radioButtonKO.Content">
        <source>Korea</source>
        <translation>Coreia</translation>
    </message>
    <message id="radioButtonTU.Content">
        <source>Turkey</source>
        <translation>Turquia</translation>
    </message>
    <message id="radioButtonAU.Content">
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message id="radioButtonSA.Content">
        <source>South Africa</source>
        <translation>África do Sul</translation>
    </message>
    <message id="radioButtonBR.Content">
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message id="radioButtonNZ.Content">
        <source>New Zealand</source>
        <translation>Nova Zelândia</translation>
    </message>
    <message id="radioButtonBH.Content">
        <source>Bahrain</source>
        <translation>Bahrein</translation>
    </message>
    <message id="radioButtonAll.Content">
        <source>All channels</source>
        <translation>Todos os canais</translation>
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
        <translation>Conectar automaticamente</translation>
    </message>
    <message id="ButtonConnectToNetworkConnect.Content">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="AutoDisplayOffToggleSwitch.Header">
        <source>Keep the display on</source>
        <translation>Manter a tela ligada</translation>
    </message>
    <message id="OrientationToPortraitToggleSwitch.Header">
        <source>Lock the orientation</source>
        <translation>Travar a orientação</translation>
    </message>
    <message id="EnableLiveTileToggleSwitch.Header">
        <source>Show the live tile</source>
        <translation>Mostrar o bloco dinâmico</translation>
    </message>
    <message id="SignalStrengthUpperBorderDbmToZeroToggleSwitch.Header">
        <source>Count 0 dBm as 100 %</source>
        <translation>Contar 0 dBm como 100 %</translation>
    </message>
    <message id="GraphViewToggleSwitch.Header">
        <source>Draw channels as trapezoids</source>
        <translation>Desenhar canais como trapézios</translation>
    </message>
    <message id="ListSortingToggleSwitch.Header">
        <source>Sort automatically</source>
        <translation>Ordenar automaticamente</translation>
    </message>
    <message id="SimpleEncryptionToggleSwitch.Header">
        <source>Show a short security label</source>
        <translation>Mostrar um rótulo de segurança curto</translation>
    </message>
    <message id="SaveSettingsToggleSwitch.Header">
        <source>Remember the filters</source>
        <translation>Lembrar os filtros</translation>
    </message>
    <message id="toggleSwitchTW.Header">
        <source>Taiwan instead of China</source>
        <translation>Taiwan em vez da China</translation>
    </message>
    <message id="RotationComboBox.Header">
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message id="ToggleSwitch.OnContent">
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message id="ToggleSwitch.OffContent">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="FilterSsidTextBox.PlaceholderText">
        <source>Filter by name</source>
        <translation>Filtrar por nome</translation>
    </message>
    <message id="PasswordBoxConnectToNetworkPassword.PlaceholderText">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="Row.DbmUnit">
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message id="Row.Channel">
        <source>Channel</source>
        <translation>Canal</translation>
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
        <translation>Conectado</translation>
    </message>
    <message id="Analyze.NotConnected">
        <source>Not connected</source>
        <translation>Desconectado</translation>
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
        <translation>Canal</translation>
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
        <translation>Padrão de rádio</translation>
    </message>
    <message id="Analyze.Bssid">
        <source>Address (BSSID)</source>
        <translation>Endereço (BSSID)</translation>
    </message>
    <message id="Analyze.Manufacturer">
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message id="Analyze.SubnetMask">
        <source>Subnet mask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message id="Analyze.Authentication">
        <source>Authentication</source>
        <translation>Autenticação</translation>
    </message>
    <message id="Analyze.Encryption">
        <source>Encryption</source>
        <translation>Criptografia</translation>
    </message>
    <message id="Analyze.NetworkKind">
        <source>Network kind</source>
        <translation>Tipo de rede</translation>
    </message>
    <message id="Analyze.Connectivity">
        <source>Connectivity</source>
        <translation>Conectividade</translation>
    </message>
    <message id="Analyze.Interface">
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message id="Analyze.Uptime">
        <source>Uptime</source>
        <translation>Tempo ativo</translation>
    </message>
    <message id="Analyze.BeaconInterval">
        <source>Beacon interval</source>
        <translation>Intervalo de beacon</translation>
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
        <translation>Versão</translation>
    </message>
    <message id="About.Version">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="Filters.Bars">
        <source>Fewest signal bars:</source>
        <translation>Mínimo de barras de sinal:</translation>
    </message>
    <message id="Settings.AccentNotUsable">
        <source>The system's accent colour is too grey to use.</source>
        <translation>A cor de destaque do sistema é cinza demais para ser usada.</translation>
    </message>
    <message id="Settings.MinGraphOpacity">
        <source>Fade graphs down to</source>
        <translation>Esmaecer gráficos até</translation>
    </message>
    <message id="Settings.History">
        <source>History length:</source>
        <translation>Duração do histórico:</translation>
    </message>
    <message id="Settings.Interval">
        <source>Refresh interval:</source>
        <translation>Intervalo de atualização:</translation>
    </message>
    <message id="Settings.ProcessedNetworks">
        <source>Networks per channel:</source>
        <translation>Redes por canal:</translation>
    </message>
    <message id="Shortcuts.Analyze">
        <source>Analyze tab</source>
        <translation>Guia Analisar</translation>
    </message>
    <message id="Shortcuts.Channels">
        <source>Channel tab</source>
        <translation>Guia Canais</translation>
    </message>
    <message id="Shortcuts.Networks">
        <source>Network tab</source>
        <translation>Guia Redes</translation>
    </message>
    <message id="Shortcuts.DashboardMode">
        <source>Score or link speeds</source>
        <translation>Pontuação ou velocidades de conexão</translation>
    </message>
    <message id="Shortcuts.Buzzer">
        <source>Buzzer</source>
        <translation>Bipe</translation>
    </message>
    <message id="Shortcuts.Band">
        <source>Switch the band</source>
        <translation>Trocar de banda</translation>
    </message>
    <message id="Shortcuts.GraphView">
        <source>Graph over time</source>
        <translation>Gráfico ao longo do tempo</translation>
    </message>
    <message id="Shortcuts.RatingPane">
        <source>Channel rating</source>
        <translation>Avaliação de canais</translation>
    </message>
    <message id="Shortcuts.GraphLabels">
        <source>Graph labels: SSID, BSSID, none</source>
        <translation>Rótulos: SSID, BSSID, nenhum</translation>
    </message>
    <message id="Shortcuts.Frequencies">
        <source>Frequencies</source>
        <translation>Frequências</translation>
    </message>
    <message id="Shortcuts.GraphMarks">
        <source>Counts, better channel, fading, colours</source>
        <translation>Contagens, canal melhor, esmaecimento, cores</translation>
    </message>
    <message id="Shortcuts.Filters">
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message id="Shortcuts.Sort">
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message id="Shortcuts.Details">
        <source>More details</source>
        <translation>Mais detalhes</translation>
    </message>
    <message id="Shortcuts.Connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
</TS>
