/*
 * Builds the page's elements in code and puts them in their starting state. InitializeComponent
 * first makes each element through Create, which enters it in the page's name scope, then joins
 * them into menus, lists and radio groups, sets texts, icons, slider ranges and sizes, hides what
 * is not wanted yet, and ends with Connect. The order carries weight: later steps dereference the
 * fields the first step fills, and ApplyMarkupStrings works on the name scope, so it needs the
 * elements registered.
 */
#include "ui/MainPage.h"

#include "platform/Platform.h"
#include "platform/StringResources.h"
#include "platform/ui/MarkupStrings.h"

// What the markup gives the page's elements before any page code runs: the elements
// themselves, how they belong together (menus, list items, radio groups), their static texts
// (from the string resources, see ApplyMarkupStrings), icons, ranges and start states.

namespace Tolvane {

using namespace platform::ui;
using platform::Visibility;

namespace {

// Takes one UTF-16 unit, so a code point above 0xFFFF cannot be passed. The icons used below all
// lie in Unicode's private use area, 0xE000 to 0xF8FF, where the font alone decides what is drawn.
QString Glyph(char16_t codePoint) {
    return QString(QChar(codePoint));
}

FontIcon Icon(char16_t codePoint) {
    return FontIcon{Glyph(codePoint), QString()};
}

// The list of base pointers lets one call name elements of different kinds. Each is dereferenced
// unchecked, so this can run only after Create has filled the fields.
void Collapse(std::initializer_list<FrameworkElement*> elements) {
    for (FrameworkElement* element : elements) {
        element->SetVisibility(Visibility::Collapsed);
    }
}

// Both bounds are in place before the value, so a control that keeps its value within its bounds
// measures it against the new ones. Were the value set first, the signal slider's start of -100
// would meet whatever bounds the control was made with.
void Range(RangeBase* control, double minimum, double maximum, double value) {
    control->SetMaximum(maximum);
    control->SetMinimum(minimum);
    control->SetValue(value);
}

// A setting's slider spans the range the settings store reads its value in.
void Range(RangeBase* control, AppSettings::Range range, double value, double scale = 1.0) {
    // Scales the bounds but not the value, which the caller gives in the slider's own unit. With a
    // scale of 60, a range of 1 to 10 would become 60 to 600, and a value of 120 would stand for
    // 2.
    Range(control, range.minimum * scale, range.maximum * scale, value);
}

} // namespace

// The page is passed as parent to each element, so T needs a constructor that takes it. The name
// is set before Register, so the element already carries it when it enters the name scope. The
// body is in this source file, so other source files cannot instantiate the template from its
// declaration.
template <typename T> T* MainPage::Create(const char* name) {
    auto* element = new T(this);
    element->setObjectName(QString::fromLatin1(name));
    nameScope_->Register(element);
    return element;
}

// Makes the field's element; its kind is the field's type.
#define TOLVANE_ELEMENT(field) field = Create<std::remove_pointer_t<decltype(field)>>(#field)

// Expects nameScope_ to be set, as Create uses it unchecked from the first element on.
// platform_.strings may be null; the page is then built without the texts from the resources.
void MainPage::InitializeComponent() {
    // A second pass would make another full set of elements and point the fields at it, leaving
    // the first set with no field that reaches it.
    if (_contentLoaded) {
        return;
    }

    // Command bar
    TOLVANE_ELEMENT(CommandBarBottom);
    TOLVANE_ELEMENT(appBarButtonNetworkId);
    TOLVANE_ELEMENT(appBarButtonDashboardHelp);
    TOLVANE_ELEMENT(DashboardHelpSymbolColor);
    TOLVANE_ELEMENT(CommandBarHelpCanBeImprovedTextBlock);
    // Made with the command bar, though it is an entry of graphMenu_ and is added to that menu
    // below.
    TOLVANE_ELEMENT(appBarButtonNetworkIdMarkBetterChannelSeperator);

    // Page frame and side panes
    TOLVANE_ELEMENT(mainGrid);
    TOLVANE_ELEMENT(GridChannelPane);
    TOLVANE_ELEMENT(TabsGrid);
    TOLVANE_ELEMENT(GridOptions);
    TOLVANE_ELEMENT(TapsCanvasBackground);
    TOLVANE_ELEMENT(GridBackendNotice);
    TOLVANE_ELEMENT(TextBlockBackendNotice);
    TOLVANE_ELEMENT(TextBlockBackendNoticeDetail);

    // Shortcuts pane
    TOLVANE_ELEMENT(SplitViewShortcutsBlur);
    TOLVANE_ELEMENT(ShortcutsButtonProgrammaticFocusClose);
    TOLVANE_ELEMENT(ShortcutsButtonProgrammaticFocus);
    TOLVANE_ELEMENT(ShortcutsMoreAbout);
    TOLVANE_ELEMENT(ShortcutsMoreSettings);
    TOLVANE_ELEMENT(ShortcutsMoreShortcuts);
    TOLVANE_ELEMENT(ShortcutsMoreChangeRegion);
    TOLVANE_ELEMENT(ShortcutsMoreRateFeedback);
    TOLVANE_ELEMENT(ShortcutsMoreHeaderTextBlock);
    TOLVANE_ELEMENT(ShortcutsNetworksHeaderTextBlock);
    TOLVANE_ELEMENT(ShortcutsAnalyzeHeaderTextBlock);
    TOLVANE_ELEMENT(ShortcutsConnectedHeaderTextBlock);
    TOLVANE_ELEMENT(ShortcutsTabsLearn);
    TOLVANE_ELEMENT(ShortcutsTabsHeaderTextBlock);

    // About pane
    TOLVANE_ELEMENT(SplitViewAboutBlur);
    TOLVANE_ELEMENT(WebsiteYoutubeHyperlinkStackPanel);
    TOLVANE_ELEMENT(AboutStackPanelLearn);
    TOLVANE_ELEMENT(FeedbackFaqDescriptionTextBlock);
    TOLVANE_ELEMENT(FeedbackFaqHeaderTextBlock);
    TOLVANE_ELEMENT(HelpTutorialsDescriptionTextBlock);
    TOLVANE_ELEMENT(FeedbackTutorialsHeaderTextBlock);
    TOLVANE_ELEMENT(AppWebsiteHyperlinkIcon);
    TOLVANE_ELEMENT(AboutAboutThisAppHeaderTextBlock);
    TOLVANE_ELEMENT(WebsiteYoutubeTextBlock);
    TOLVANE_ELEMENT(WebsiteHyperlinkIcon);
    TOLVANE_ELEMENT(AboutAboutMeHeaderTextBlock);
    TOLVANE_ELEMENT(TextBlockAppVersionInAbout);

    // Feedback and FAQ pane
    TOLVANE_ELEMENT(SplitViewFaqFeedbackBlur);
    TOLVANE_ELEMENT(RateDescriptionTextBlock);
    TOLVANE_ELEMENT(FeedbackRateReviewHeaderTextBlock);
    TOLVANE_ELEMENT(OpenFaqWebsiteIconBlock);
    TOLVANE_ELEMENT(OpenFaqWebsiteTextBlock);
    TOLVANE_ELEMENT(OpenTutorialsWebsiteIconBlock);
    TOLVANE_ELEMENT(OpenTutorialsWebsiteTextBlock);
    TOLVANE_ELEMENT(FeedbackFeedbackBugReportHeaderTextBlock);
    TOLVANE_ELEMENT(FeedbackButtonStackPanel);
    TOLVANE_ELEMENT(FeedbackOpenFaqTextBlockHyperlink);
    TOLVANE_ELEMENT(FeedbackOpenTutorialsTextBlockHyperlink);

    // Settings pane
    TOLVANE_ELEMENT(SplitViewSettingsBlur);
    TOLVANE_ELEMENT(settingsButtonProgrammaticFocusClose);
    TOLVANE_ELEMENT(settingsButtonProgrammaticFocus);
    TOLVANE_ELEMENT(SettingsColorChangeRestartRequired);
    TOLVANE_ELEMENT(SettingsExplainationWebsiteLinkTextBlock);
    TOLVANE_ELEMENT(SettingsRestoreDefaultsHeaderTextBlock);
    TOLVANE_ELEMENT(SettingsNetworksHeaderTextBlock);
    TOLVANE_ELEMENT(SettingsGraphHeaderTextBlock);
    TOLVANE_ELEMENT(BuzzerVolumeHeader);
    TOLVANE_ELEMENT(BuzzerVolumeSliderTextBlock);
    TOLVANE_ELEMENT(SignalStrengthLowerBorderValueDbmHeader);
    TOLVANE_ELEMENT(SignalStrengthLowerBorderTextBlock);
    TOLVANE_ELEMENT(SettingsEnableLiveTileWindowsVersionNoticeTextBlock);
    // Collapsed at the start. SetLiveTileStatus shows it when an exception stopped the setup and
    // collapses it again once a later request goes through.
    TOLVANE_ELEMENT(SettingsEnableLiveTileUnspecifiedErrorTextBlock);
    TOLVANE_ELEMENT(PerformanceProcessedNetworksCountTextBlock);
    TOLVANE_ELEMENT(PerformanceProcessedNetworksInfinityTextBlock);
    TOLVANE_ELEMENT(SettingsPerformanceHeaderTextBlock);
    TOLVANE_ELEMENT(SettingsAdapterHeaderTextBlock);
    TOLVANE_ELEMENT(SettingsThemeHeaderTextBlock);
    TOLVANE_ELEMENT(SettingsLanguageHeaderTextBlock);
    // SetLiveTileStatus collapses this border, LiveTileStackPanel and
    // LiveTileStackPanelWebsiteLink together on a platform without live tiles, so a new element
    // for this part of the pane may need a place there too.
    TOLVANE_ELEMENT(LiveTileBorder);
    TOLVANE_ELEMENT(LiveTileStackPanel);
    TOLVANE_ELEMENT(MinGraphOpacitySliderStackPanel);
    TOLVANE_ELEMENT(LiveTileStackPanelWebsiteLink);
    TOLVANE_ELEMENT(SettingPageAccentColorsUsable);
    TOLVANE_ELEMENT(SettingPageAccentColorsNotUsable);
    TOLVANE_ELEMENT(SettingsEnableLiveTileWindowsVersionNoticeWebsiteLinkTextBlock);
    TOLVANE_ELEMENT(MaxOutOfRangeValueTextBlock);
    TOLVANE_ELEMENT(MinGraphOpacityValueTextBlock);
    TOLVANE_ELEMENT(BuzzerVolumeValueTextBlock);
    TOLVANE_ELEMENT(SignalStrengthLowerBorderValueTextBlock);
    TOLVANE_ELEMENT(SettingsSignalStrengthHeaderTextBlock);
    TOLVANE_ELEMENT(SettingsStartscreenHeaderTextBlock);
    TOLVANE_ELEMENT(PerformanceIntervalValueTextBlock);
    TOLVANE_ELEMENT(PerformanceProcessedNetworksValueTextBlock);
    TOLVANE_ELEMENT(SettingsDisplayHeaderTextBlock);
    // The items of the rotation, theme and language boxes are only made here. Their order comes
    // from the AddItem loops below, and an item added here but not there is missing from its box.
    TOLVANE_ELEMENT(RotationPortraitComboBoxItem);
    TOLVANE_ELEMENT(RotationLandscapeComboBoxItem);
    TOLVANE_ELEMENT(RotationPortraitFlippedComboBoxItem);
    TOLVANE_ELEMENT(LandscapeFlippedComboBoxItem);
    TOLVANE_ELEMENT(ThemeAutoComboBoxItem);
    TOLVANE_ELEMENT(ThemeLightComboBoxItem);
    TOLVANE_ELEMENT(ThemeDarkComboBoxItem);
    TOLVANE_ELEMENT(LanguageAutoComboBoxItem);
    TOLVANE_ELEMENT(LanguageCsComboBoxItem);
    TOLVANE_ELEMENT(LanguageDeComboBoxItem);
    TOLVANE_ELEMENT(LanguageEnUsComboBoxItem);
    TOLVANE_ELEMENT(LanguageEsComboBoxItem);
    TOLVANE_ELEMENT(LanguageFiComboBoxItem);
    TOLVANE_ELEMENT(LanguageFrComboBoxItem);
    TOLVANE_ELEMENT(LanguageItComboBoxItem);
    TOLVANE_ELEMENT(LanguageNlComboBoxItem);
    TOLVANE_ELEMENT(LanguagePlComboBoxItem);
    TOLVANE_ELEMENT(LanguagePtComboBoxItem);
    TOLVANE_ELEMENT(LanguageRuComboBoxItem);
    TOLVANE_ELEMENT(LanguageTrComboBoxItem);
    TOLVANE_ELEMENT(LanguageBnComboBoxItem);
    TOLVANE_ELEMENT(LanguageZhHansComboBoxItem);
    TOLVANE_ELEMENT(LanguageJaComboBoxItem);
    TOLVANE_ELEMENT(SettingsPrimaryColor);
    TOLVANE_ELEMENT(SettingsComplementaryColor);
    TOLVANE_ELEMENT(SettingsAccessibilityComplementaryColor);

    // Filters pane
    TOLVANE_ELEMENT(SplitViewFiltersBlur);
    TOLVANE_ELEMENT(SplitViewMainScrollViewer);
    TOLVANE_ELEMENT(filtersButtonProgrammaticFocusClose);
    TOLVANE_ELEMENT(filtersButtonProgrammaticFocus);
    TOLVANE_ELEMENT(FilterBarsValueTextBlock);
    TOLVANE_ELEMENT(FiltersHeaderTextBlock);

    // Region pane
    TOLVANE_ELEMENT(SplitViewLocationBlur);
    TOLVANE_ELEMENT(RegionHeaderTextBlock);

    // Overlays and issue page
    TOLVANE_ELEMENT(GridProgressRing);
    TOLVANE_ELEMENT(GridIssues);
    TOLVANE_ELEMENT(ChangelogVersionTextBlock);
    TOLVANE_ELEMENT(PreviewLabelTextBlock);
    TOLVANE_ELEMENT(InitWifiAdapterProgressText);
    TOLVANE_ELEMENT(InitWiFiAdapterProgress);

    // Tab bar
    TOLVANE_ELEMENT(TabsTitleGrid);
    TOLVANE_ELEMENT(TabsStackpanel);
    TOLVANE_ELEMENT(LearnTabStackpanelVisible);
    TOLVANE_ELEMENT(GridIconAnalyzeConnectionError);
    // A menu entry with entries of its own: it goes into learnMenu_ last and takes the five
    // resource entries as children.
    TOLVANE_ELEMENT(LearnTabMenuFlyoutSubItemResources);
    TOLVANE_ELEMENT(TextblockIconLearn);
    TOLVANE_ELEMENT(TextblockTextLearn);
    TOLVANE_ELEMENT(TextblockIconNetworks);
    TOLVANE_ELEMENT(TextblockTextNetworks);
    TOLVANE_ELEMENT(TextblockIconChannels);
    TOLVANE_ELEMENT(TextblockTextChannels);
    TOLVANE_ELEMENT(TextblockIconAnalyzeTransparent);
    TOLVANE_ELEMENT(TextblockIconAnalyze);
    TOLVANE_ELEMENT(TextblockTextAnalyze);
    TOLVANE_ELEMENT(TextblockIconAnalyzeConnectionErrorIconBackground);
    TOLVANE_ELEMENT(AppNameTextBlock);
    TOLVANE_ELEMENT(ButtonLearnBorder);
    TOLVANE_ELEMENT(ButtonNetworksBorder);
    TOLVANE_ELEMENT(ButtonChannelsBorder);
    TOLVANE_ELEMENT(ButtonAnalyzeBorder);

    // Rating pane
    TOLVANE_ELEMENT(GridChannelPaneInner);
    TOLVANE_ELEMENT(paneMinimizeGamePadIconTextBlock);
    TOLVANE_ELEMENT(GridChannelPaneBlur);
    TOLVANE_ELEMENT(paneGamePadIconTextBlock);
    TOLVANE_ELEMENT(RatingPaneChannelBandwidthErrorGrid);
    TOLVANE_ELEMENT(paneMinimzeButtonTextBlock);
    TOLVANE_ELEMENT(paneButtonTextBlock);
    TOLVANE_ELEMENT(RatingPaneChannelBandwidthErrorTextBlock);
    TOLVANE_ELEMENT(ChannelPaneRatingAllHeaderTextBlock);
    TOLVANE_ELEMENT(TextBlockRatingRecommendNotConnected);
    TOLVANE_ELEMENT(TextBlockRatingRecommendNotConnectedToThisBand);
    TOLVANE_ELEMENT(RatingRecommend);
    TOLVANE_ELEMENT(testSV);
    TOLVANE_ELEMENT(ChannelPaneRatingStackpanel);
    TOLVANE_ELEMENT(RatingRecommendGrid);
    TOLVANE_ELEMENT(ListViewChannelsAll);
    TOLVANE_ELEMENT(ListViewChannelsRecommended);
    TOLVANE_ELEMENT(RatingPaneChannelBandwidthErrorText);

    // Network tab
    TOLVANE_ELEMENT(GridNetworks);
    TOLVANE_ELEMENT(GridConnectToNetwork);
    TOLVANE_ELEMENT(StackPanelConnectedNetwork);
    TOLVANE_ELEMENT(ConnectedSimpleNetworkEncryptionMargin);
    TOLVANE_ELEMENT(GridConnectToNetworkBorder);
    TOLVANE_ELEMENT(GridConnectToNetworkButtonSpace);
    TOLVANE_ELEMENT(ScrollViewerNetworks);
    TOLVANE_ELEMENT(StackpanelNetworks);
    TOLVANE_ELEMENT(StackPanelConnectedNetworkMargin);
    TOLVANE_ELEMENT(ConnectedWifiDirect);
    TOLVANE_ELEMENT(ConnectedAdHoc);
    TOLVANE_ELEMENT(ConnectedAdvanced);
    TOLVANE_ELEMENT(AvailableNetworksTextBlock);
    TOLVANE_ELEMENT(ConnectedAdvancedIcon);
    TOLVANE_ELEMENT(ConnectedRssiTextMargin);
    TOLVANE_ELEMENT(ConnectedSsid);
    TOLVANE_ELEMENT(ConnectedBssid);
    TOLVANE_ELEMENT(ConnectedSimpleNetworkEncryption);
    TOLVANE_ELEMENT(ConnectedSignalBars);
    TOLVANE_ELEMENT(ConnectedIsNotSecure);
    TOLVANE_ELEMENT(BorderBackgroundConnectedNetwork);
    TOLVANE_ELEMENT(BorderSpaceforSsidError);
    TOLVANE_ELEMENT(BorderBackgroundConnectToNetwork);
    TOLVANE_ELEMENT(ConnectedAdvancedText);
    TOLVANE_ELEMENT(ConnectedUptimeString);
    TOLVANE_ELEMENT(ConnectedPhyKind);
    TOLVANE_ELEMENT(ConnectedChannelFrequency);
    TOLVANE_ELEMENT(ConnectedRssiText);
    TOLVANE_ELEMENT(ConnectedChannelNumber);
    TOLVANE_ELEMENT(ConnectedProgressBarGridWidth);
    TOLVANE_ELEMENT(ConnectedRightSpaceOfPregressBar);
    TOLVANE_ELEMENT(ConnectedRssiPercent);

    // Channel graph
    TOLVANE_ELEMENT(ChannelGridLines);
    TOLVANE_ELEMENT(ChannelStackPanelLinesAll);
    TOLVANE_ELEMENT(ChannelStackPanelLines);
    TOLVANE_ELEMENT(GridParabolas);

    // Analyze tab
    TOLVANE_ELEMENT(GridAnalizePage);
    TOLVANE_ELEMENT(GridAnalyze);
    TOLVANE_ELEMENT(GridDashboardMargins);
    TOLVANE_ELEMENT(GridDashboardElements);
    TOLVANE_ELEMENT(ScrollViewerAnalyze);
    TOLVANE_ELEMENT(GridAnalyzeLinkSpeedError);
    TOLVANE_ELEMENT(GridAnalyzeNotConnected);
    TOLVANE_ELEMENT(GridAnalyzeNotConnectedError);
    TOLVANE_ELEMENT(AnalyzeManufacturerStackPanel);
    TOLVANE_ELEMENT(AnalyzeLocalIpStackPanel);
    TOLVANE_ELEMENT(AnalyzeLocalSubnetmaskStackPanel);
    TOLVANE_ELEMENT(AnalyzePublicIpStackPanel);
    TOLVANE_ELEMENT(GridAnalyzeNotConnectedNormal);
    TOLVANE_ELEMENT(ConnectedDetailsIpAddressBorder);
    TOLVANE_ELEMENT(BorderDashboardBackground);
    TOLVANE_ELEMENT(ConnectedDetailsInboundNotSupportedTextBlock);
    TOLVANE_ELEMENT(AnalyzeBeaconInterval);
    TOLVANE_ELEMENT(AnalyzeUptime);
    TOLVANE_ELEMENT(ConnectedDetailsTimeTextBlock);
    TOLVANE_ELEMENT(AnalyzeIana);
    TOLVANE_ELEMENT(AnalyzeConnectivityLevel);
    TOLVANE_ELEMENT(AnalyzeNetworkKind);
    TOLVANE_ELEMENT(AnalyzeWifiDirect);
    TOLVANE_ELEMENT(ConnectedDetailsInfrastructureTextBlock);
    TOLVANE_ELEMENT(AnalyzeEncryption);
    TOLVANE_ELEMENT(ConnectedDetailsSecurityTextBlock);
    TOLVANE_ELEMENT(AnalyzePublicIpLabel);
    TOLVANE_ELEMENT(AnalyzePublicIp);
    TOLVANE_ELEMENT(AnalyzeLocalSubnetmask);
    TOLVANE_ELEMENT(AnalyzelocalIpLabel);
    TOLVANE_ELEMENT(AnalyzeLocalIp);
    TOLVANE_ELEMENT(ConnectedDetailsIpAddressTextBlock);
    TOLVANE_ELEMENT(AnalyzeManufacturer);
    TOLVANE_ELEMENT(AnalyzeBssid);
    TOLVANE_ELEMENT(ConnectedDetailsDeviceInfoTextBlock);
    TOLVANE_ELEMENT(AnalyzePhyKind);
    TOLVANE_ELEMENT(AnalyzeChannelNumber);
    TOLVANE_ELEMENT(AnalyzeSsid);
    TOLVANE_ELEMENT(ConnectedDetailsNetworkDetailsTextBlock);
    TOLVANE_ELEMENT(ConnectedUnkownErrorMessageWrongNetwork);
    TOLVANE_ELEMENT(ConnectedUnkownErrorMessage);
    TOLVANE_ELEMENT(ConnectedDisconntectedExplainationTextBlock);
    TOLVANE_ELEMENT(ConnectedinkSpeedErrorExplainationTextBlock);
    TOLVANE_ELEMENT(ConnectedinkSpeedErrorTextBlock);
    TOLVANE_ELEMENT(DashboardSignalStrength);
    TOLVANE_ELEMENT(DashboardButtonSecure);
    TOLVANE_ELEMENT(DashboardButtonInternetAccess);
    TOLVANE_ELEMENT(DashboardButtonOverlapping);
    TOLVANE_ELEMENT(DashboardButtonBars);
    TOLVANE_ELEMENT(ConnectedDashboardCircleDefinition);
    TOLVANE_ELEMENT(ConnectedDetailsInboundNotSupportedTextBlockErrorMessage);
    TOLVANE_ELEMENT(ConnectedDetailsBandwidthErrorMessage);
    TOLVANE_ELEMENT(AnalyzeAuthentication);
    TOLVANE_ELEMENT(AnaylzeAuthenticationSimple);
    TOLVANE_ELEMENT(AnalyzeChannelBandwidth);
    TOLVANE_ELEMENT(AnalyzeChannelFrequency);
    TOLVANE_ELEMENT(AnalyzeChannelFrequencyRange);
    TOLVANE_ELEMENT(DashboardSignalStrengthValue);
    TOLVANE_ELEMENT(DashboardPercentage);
    TOLVANE_ELEMENT(DashboardCircleModeSign);
    TOLVANE_ELEMENT(RectangleProgressConnectedDashboardFull);
    TOLVANE_ELEMENT(RectangleProgressConnectedDashboard);
    TOLVANE_ELEMENT(PoligonDashboardArrow);
    TOLVANE_ELEMENT(DashboardPercentagePath);

    // command bar
    TOLVANE_ELEMENT(FeedbackButton);
    TOLVANE_ELEMENT(RegionButton);
    TOLVANE_ELEMENT(ShortcutsButton);
    TOLVANE_ELEMENT(SettingsButton);
    TOLVANE_ELEMENT(AboutButton);
    TOLVANE_ELEMENT(appBarButtonFilter);
    TOLVANE_ELEMENT(appBarButtonSort);
    TOLVANE_ELEMENT(appBarButtonConnect);
    TOLVANE_ELEMENT(appBarButtonShowMoreData);
    TOLVANE_ELEMENT(appBarButtonBand);
    TOLVANE_ELEMENT(appBarButtonView);
    TOLVANE_ELEMENT(appBarButtonBuzzer);
    TOLVANE_ELEMENT(appBarButtonDashboardMode);
    // The seven close buttons share one icon and all start collapsed, so a further close button
    // has to be added to both of those lists below.
    TOLVANE_ELEMENT(appBarButtonCloseIssuePage);
    TOLVANE_ELEMENT(appBarButtonCloseRegionPane);
    TOLVANE_ELEMENT(appBarButtonCloseFilterPane);
    TOLVANE_ELEMENT(appBarButtonCloseShortcutsPane);
    TOLVANE_ELEMENT(appBarButtonCloseSettingsPane);
    TOLVANE_ELEMENT(appBarButtonCloseFaqFeedbackPane);
    TOLVANE_ELEMENT(appBarButtonCloseAboutPane);

    // graph menu of `appBarButtonNetworkId`
    TOLVANE_ELEMENT(appBarButtonNetworkIdMarkBetterChannel);
    TOLVANE_ELEMENT(appBarButtonNetworkIdFadeGraphs);
    TOLVANE_ELEMENT(appBarButtonNetworkIdShowNetworkCount);
    TOLVANE_ELEMENT(appBarButtonNetworkIdSsid);
    TOLVANE_ELEMENT(appBarButtonNetworkIdBssid);
    TOLVANE_ELEMENT(appBarButtonNetworkIdNone);
    TOLVANE_ELEMENT(appBarButtonNetworkIdChannelFrequency);

    // graph menu
    TOLVANE_ELEMENT(appBarButtonNetworkIdColors);

    // page frame
    TOLVANE_ELEMENT(MainPivot);

    // side panes
    TOLVANE_ELEMENT(SplitViewSettings);
    TOLVANE_ELEMENT(SplitViewShortcuts);
    TOLVANE_ELEMENT(SplitViewLocation);
    TOLVANE_ELEMENT(SplitViewFilters);
    TOLVANE_ELEMENT(SplitViewFaqFeedback);
    TOLVANE_ELEMENT(SplitViewAbout);

    // about pane
    TOLVANE_ELEMENT(FaqButton);
    TOLVANE_ELEMENT(TutorialsButton);
    TOLVANE_ELEMENT(ChangelogButton);
    TOLVANE_ELEMENT(AppWebsiteHyperlink);
    TOLVANE_ELEMENT(MailHyperlink);
    TOLVANE_ELEMENT(WebsiteYoutubeHyperlink);
    TOLVANE_ELEMENT(WebsiteHyperlink);

    // feedback pane
    TOLVANE_ELEMENT(RateButton);
    TOLVANE_ELEMENT(OpenFaqWebsiteHyperlink);
    TOLVANE_ELEMENT(OpenTutorialsWebsiteHyperlink);
    TOLVANE_ELEMENT(SendMailHyperlink);
    TOLVANE_ELEMENT(SendFeedbackHyperlink);

    // settings pane
    TOLVANE_ELEMENT(ResetButton);
    TOLVANE_ELEMENT(ListSortingToggleSwitch);
    TOLVANE_ELEMENT(SimpleEncryptionToggleSwitch);
    TOLVANE_ELEMENT(GraphViewToggleSwitch);
    TOLVANE_ELEMENT(SignalStrengthUpperBorderDbmToZeroToggleSwitch);
    TOLVANE_ELEMENT(EnableLiveTileToggleSwitch);
    TOLVANE_ELEMENT(OrientationToPortraitToggleSwitch);
    TOLVANE_ELEMENT(AutoDisplayOffToggleSwitch);
    TOLVANE_ELEMENT(MaxOutOfRangeTimeSlider);
    TOLVANE_ELEMENT(MinGraphOpacitySlider);
    TOLVANE_ELEMENT(BuzzerVolumeSlider);
    TOLVANE_ELEMENT(SignalStrengthLowerBorderValueDbmSlider);
    TOLVANE_ELEMENT(PerformanceIntervalValueDbmSlider);
    TOLVANE_ELEMENT(PerformanceProcessedNetworksValueDbmSlider);
    TOLVANE_ELEMENT(RotationComboBox);
    // No loop below fills this box, and it starts disabled. IsAdapterSettings uses its selected
    // index as a row of the scan's adapter table, so the items have to keep the order of that
    // table.
    TOLVANE_ELEMENT(AdapterComboBox);
    TOLVANE_ELEMENT(radioButtonAccentColorTheme);
    TOLVANE_ELEMENT(radioButtonAccessibleColorTheme);
    TOLVANE_ELEMENT(radioButtonAppColorTheme);
    TOLVANE_ELEMENT(ThemeComboBox);
    TOLVANE_ELEMENT(LanguageComboBox);

    // filters pane
    TOLVANE_ELEMENT(ResetFilterButton);
    TOLVANE_ELEMENT(FilterSsidClearButton);
    TOLVANE_ELEMENT(SaveSettingsToggleSwitch);
    TOLVANE_ELEMENT(FilterLowBandCheckBox);
    TOLVANE_ELEMENT(FilterHighBandCheckBox);
    TOLVANE_ELEMENT(FilterSecureNetworksCheckBox);
    TOLVANE_ELEMENT(FilterOpenNetworksCheckBox);
    TOLVANE_ELEMENT(FilterHiddenNetworksCheckBox);
    TOLVANE_ELEMENT(FilterHideOutOfRangeNetworksCheckBox);
    TOLVANE_ELEMENT(FilterOverlappingOnlyCheckBox);
    TOLVANE_ELEMENT(FilterWifiDirectOnlyCheckBox);
    TOLVANE_ELEMENT(FilterAdHocOnlyCheckBox);
    TOLVANE_ELEMENT(FilterBarsSlider);
    TOLVANE_ELEMENT(FilterSsidTextBox);

    // region pane
    TOLVANE_ELEMENT(radioButtonUS);
    TOLVANE_ELEMENT(radioButtonCA);
    TOLVANE_ELEMENT(radioButtonEU);
    TOLVANE_ELEMENT(radioButtonSW);
    TOLVANE_ELEMENT(radioButtonRU);
    TOLVANE_ELEMENT(radioButtonJP);
    TOLVANE_ELEMENT(radioButtonIN);
    TOLVANE_ELEMENT(radioButtonSP);
    TOLVANE_ELEMENT(radioButtonIS);
    TOLVANE_ELEMENT(radioButtonKO);
    TOLVANE_ELEMENT(radioButtonTU);
    TOLVANE_ELEMENT(radioButtonAU);
    TOLVANE_ELEMENT(radioButtonSA);
    TOLVANE_ELEMENT(radioButtonBR);
    TOLVANE_ELEMENT(radioButtonNZ);
    TOLVANE_ELEMENT(radioButtonBH);
    TOLVANE_ELEMENT(radioButtonAll);
    TOLVANE_ELEMENT(radioButtonCH);
    TOLVANE_ELEMENT(radioButtonTW);
    TOLVANE_ELEMENT(toggleSwitchTW);

    // overlays
    TOLVANE_ELEMENT(ButtonCanvasOpacity);

    // tab bar
    TOLVANE_ELEMENT(ButtonLearn);
    TOLVANE_ELEMENT(ButtonNetworks);
    TOLVANE_ELEMENT(ButtonChannels);
    TOLVANE_ELEMENT(ButtonAnalyze);

    // Learn menu
    TOLVANE_ELEMENT(LearnTabMenuFlyoutItemTutorials);
    TOLVANE_ELEMENT(LearnTabMenuFlyoutItemFaq);
    TOLVANE_ELEMENT(LearnTabMenuFlyoutItemYoutube);
    TOLVANE_ELEMENT(LearnTabMenuFlyoutSubItemResourcesConnect);
    TOLVANE_ELEMENT(LearnTabMenuFlyoutSubItemResourcesErrmsg);
    TOLVANE_ELEMENT(LearnTabMenuFlyoutSubItemResourcesLimitations);
    TOLVANE_ELEMENT(LearnTabMenuFlyoutSubItemResourcesLiveTile);
    TOLVANE_ELEMENT(LearnTabMenuFlyoutSubItemResourcesSettings);

    // network tab
    TOLVANE_ELEMENT(ListViewNetworksExcellent);

    // connect form
    TOLVANE_ELEMENT(TextBoxConnectToNetworkSsid);
    TOLVANE_ELEMENT(PasswordBoxConnectToNetworkPassword);
    TOLVANE_ELEMENT(CheckBoxConnectToNetworkReconnect);
    TOLVANE_ELEMENT(ButtonConnectToNetworkConnect);

    // analyze tab
    TOLVANE_ELEMENT(ConnectedUnkownErrorMessageButton);
    TOLVANE_ELEMENT(LinkSpeedErrorMessageButton);

#undef TOLVANE_ELEMENT

    // Named by hand, since the element's name starts with an underscore where the field ends with
    // one; the macro would have registered the field's spelling.
    paneMinimzeButtonBorder_ = Create<Border>("_paneMinimzeButtonBorder");
    paneButtonBorder_ = Create<Border>("_paneButtonBorder");

    // Menus.
    learnMenu_ = new MenuFlyout(this);
    LearnTabStackpanelVisible->SetAttachedFlyout(learnMenu_);
    // The entries have different types, and a braced list in a range-based for needs a single one,
    // hence the casts. The next loop needs none, as its entries share a type. In both, the order
    // of the list is the order in which the entries are added.
    for (MenuFlyoutItemBase* item :
         {static_cast<MenuFlyoutItemBase*>(LearnTabMenuFlyoutItemTutorials),
          static_cast<MenuFlyoutItemBase*>(LearnTabMenuFlyoutItemFaq),
          static_cast<MenuFlyoutItemBase*>(LearnTabMenuFlyoutItemYoutube),
          static_cast<MenuFlyoutItemBase*>(LearnTabMenuFlyoutSubItemResources)}) {
        learnMenu_->AddItem(item);
    }
    for (MenuFlyoutItem* item :
         {LearnTabMenuFlyoutSubItemResourcesConnect, LearnTabMenuFlyoutSubItemResourcesErrmsg,
          LearnTabMenuFlyoutSubItemResourcesLimitations, LearnTabMenuFlyoutSubItemResourcesLiveTile,
          LearnTabMenuFlyoutSubItemResourcesSettings}) {
        LearnTabMenuFlyoutSubItemResources->AddItem(item);
    }
    graphMenu_ = new MenuFlyout(this);
    appBarButtonNetworkId->SetFlyout(graphMenu_);
    // The separator stands eighth of nine, just before the entry that marks a better channel, and
    // sets it apart from the seven above. An entry appended at the end lands on the far side of
    // the separator.
    for (MenuFlyoutItemBase* item : {
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdSsid),
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdBssid),
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdNone),
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdChannelFrequency),
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdShowNetworkCount),
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdFadeGraphs),
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdColors),
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdMarkBetterChannelSeperator),
             static_cast<MenuFlyoutItemBase*>(appBarButtonNetworkIdMarkBetterChannel),
         }) {
        graphMenu_->AddItem(item);
    }

    // Lists.
    for (ComboBoxItem* item : {RotationPortraitComboBoxItem, RotationLandscapeComboBoxItem,
                               RotationPortraitFlippedComboBoxItem, LandscapeFlippedComboBoxItem}) {
        RotationComboBox->AddItem(item);
    }
    for (ComboBoxItem* item :
         {ThemeAutoComboBoxItem, ThemeLightComboBoxItem, ThemeDarkComboBoxItem}) {
        ThemeComboBox->AddItem(item);
    }
    // Sixteen items, with the automatic choice at index 0 and Ja at 15. The tags run
    // alphabetically from Cs to Tr, then Bn, ZhHans and Ja follow, so the list must not be taken
    // as sorted.
    for (ComboBoxItem* item :
         {LanguageAutoComboBoxItem, LanguageCsComboBoxItem, LanguageDeComboBoxItem,
          LanguageEnUsComboBoxItem, LanguageEsComboBoxItem, LanguageFiComboBoxItem,
          LanguageFrComboBoxItem, LanguageItComboBoxItem, LanguageNlComboBoxItem,
          LanguagePlComboBoxItem, LanguagePtComboBoxItem, LanguageRuComboBoxItem,
          LanguageTrComboBoxItem, LanguageBnComboBoxItem, LanguageZhHansComboBoxItem,
          LanguageJaComboBoxItem}) {
        LanguageComboBox->AddItem(item);
    }
    AdapterComboBox->SetIsEnabled(false);
    // The pivot gets three items although there are four tab buttons; the Learn tab is the one
    // that carries a menu.
    MainPivot->SetItemCount(3);

    // Radio groups.
    for (RadioButton* radio :
         {radioButtonUS, radioButtonCA, radioButtonEU, radioButtonSW, radioButtonRU, radioButtonJP,
          radioButtonIN, radioButtonSP, radioButtonIS, radioButtonKO, radioButtonTU, radioButtonAU,
          radioButtonSA, radioButtonBR, radioButtonNZ, radioButtonBH, radioButtonAll, radioButtonCH,
          radioButtonTW}) {
        radio->SetGroupName(QStringLiteral("Region"));
    }
    for (RadioButton* radio :
         {radioButtonAccentColorTheme, radioButtonAccessibleColorTheme, radioButtonAppColorTheme}) {
        radio->SetGroupName(QStringLiteral("ColorTheme"));
    }

    // Static texts.
    if (platform_.strings) {
        ApplyMarkupStrings(*nameScope_, *platform_.strings);
    }

    // Icons.
    CommandBarBottom->SetDefaultLabelPosition(CommandBarDefaultLabelPosition::Bottom);
    FeedbackButton->SetIcon(Icon(0xE939));
    RegionButton->SetIcon(Icon(0xE909));
    ShortcutsButton->SetIcon(Icon(0xE765));
    SettingsButton->SetIcon(Icon(0xE713));
    AboutButton->SetIcon(Icon(0xE946));
    appBarButtonFilter->SetIcon(Icon(0xE71C));
    appBarButtonSort->SetIcon(Icon(0xE8CB));
    appBarButtonConnect->SetIcon(Icon(0xE703));
    appBarButtonShowMoreData->SetIcon(Icon(0xE8C4));
    appBarButtonBand->SetIcon(Icon(0xE600));
    appBarButtonView->SetIcon(Icon(0xE604));
    appBarButtonBuzzer->SetIcon(Icon(0xE767));
    appBarButtonDashboardMode->SetIcon(Icon(0xE15E));
    appBarButtonDashboardHelp->SetIcon(Icon(0xE897));
    appBarButtonNetworkId->SetIcon(Icon(0xE603));
    for (AppBarButton* close :
         {appBarButtonCloseIssuePage, appBarButtonCloseRegionPane, appBarButtonCloseFilterPane,
          appBarButtonCloseShortcutsPane, appBarButtonCloseSettingsPane,
          appBarButtonCloseFaqFeedbackPane, appBarButtonCloseAboutPane}) {
        close->SetIcon(Icon(0xE711));
    }
    TextblockIconLearn->SetText(Glyph(0xE7BE));
    TextblockIconNetworks->SetText(Glyph(0xE8FD));
    TextblockIconChannels->SetText(Glyph(0xE9D9));
    // Two blocks carry the Analyze icon, so a change of glyph has to be made in both lines or the
    // two stop matching.
    TextblockIconAnalyze->SetText(Glyph(0xE607));
    TextblockIconAnalyzeTransparent->SetText(Glyph(0xE607));
    TextblockIconAnalyzeConnectionErrorIconBackground->SetText(Glyph(0xE7BA));
    DashboardHelpSymbolColor->SetText(Glyph(0xE91F));
    paneButtonTextBlock->SetText(Glyph(0xE010));
    for (TextBlock* icon : {OpenFaqWebsiteIconBlock, OpenTutorialsWebsiteIconBlock,
                            WebsiteHyperlinkIcon, AppWebsiteHyperlinkIcon}) {
        icon->SetText(Glyph(0xE8A7));
    }
    ConnectedIsNotSecure->SetText(Glyph(0xE7BA));
    DashboardButtonSecure->SetText(Glyph(0xE1F6));
    DashboardButtonInternetAccess->SetText(Glyph(0xE774));
    DashboardButtonOverlapping->SetText(Glyph(0xE9D9));
    DashboardButtonBars->SetText(Glyph(0xEC3F));

    // Ranges (the values are the settings' defaults until the page copies the stored ones in).
    // The history slider shows seconds, its setting minutes.
    Range(MaxOutOfRangeTimeSlider, AppSettings::kMaxGraphTimeInMinutesRange, 120.0, 60.0);
    // In seconds as well, so one step is half a minute and two steps make one unit of the setting.
    MaxOutOfRangeTimeSlider->SetStepFrequency(30.0);
    // From here on the scale stays at 1, so bounds and start value are in the setting's own unit.
    // A start value belongs inside the range named beside it, so changing a range in AppSettings
    // means checking the number here too.
    Range(MinGraphOpacitySlider, AppSettings::kUseFadingGraphsOpacityInPercentRange, 20.0);
    MinGraphOpacitySlider->SetStepFrequency(5.0);
    Range(BuzzerVolumeSlider, AppSettings::kBuzzerVolumeRange, 100.0);
    Range(SignalStrengthLowerBorderValueDbmSlider, AppSettings::kMinRssiRange, -100.0);
    Range(PerformanceIntervalValueDbmSlider, AppSettings::kIntervalValueRange, 0.0);
    Range(PerformanceProcessedNetworksValueDbmSlider,
          AppSettings::kProcessedNetworksPerChannelValueRange, 55.0);
    PerformanceProcessedNetworksValueDbmSlider->SetStepFrequency(5.0);
    Range(FilterBarsSlider, AppSettings::kFilterBarsValueRange, 0.0);
    // Uses the overload with plain bounds, since this percentage has no range in the settings.
    Range(ConnectedRssiPercent, 0.0, 100.0, 0.0);
    // Runs from the start. Neither it nor GridProgressRing is in the Collapse lists below, so both
    // keep their default visibility.
    InitWiFiAdapterProgress->SetIsActive(true);

    // Sizes and places that the page's layout code later adjusts (a title bar that is not
    // extended, the rating pane at its normal height).
    TabsTitleGrid->SetHeight(0.0);
    // The 68 is the height of the tab bar and returns below as the top margin of the overlay
    // button, both scroll viewers and the connect form. When one changes the others have to
    // follow, or content slides under the bar or leaves a gap.
    TapsCanvasBackground->SetHeight(68.0);
    TapsCanvasBackground->SetOpacity(0.6);
    TabsGrid->SetHeight(68.0);
    MainPivot->SetMargin({0.0, -48.0, 0.0, 0.0});
    ButtonCanvasOpacity->SetMargin({0.0, 68.0, 0.0, 0.0});
    GridChannelPane->SetHeight(112.0);
    // The graph lines keep clear at both ends: the bottom margin of 112 equals the height given to
    // GridChannelPane just above, and the top margin of 96 is the tab bar's 68 plus 28 more.
    ChannelGridLines->SetMargin({0.0, 96.0, 0.0, 112.0});
    ScrollViewerNetworks->SetMargin({0.0, 68.0, 0.0, 0.0});
    ScrollViewerAnalyze->SetMargin({0.0, 68.0, 0.0, 0.0});
    GridConnectToNetwork->SetMargin({0.0, 68.0, 0.0, 0.0});
    // With hit testing off, pointer input passes the element by. The same holds for
    // ListViewNetworksExcellent and the SSID box below, so each needs it turned on again before it
    // can be clicked.
    testSV->SetIsHitTestVisible(false);
    paneMinimzeButtonTextBlock->SetOpacity(1.0);
    ListViewNetworksExcellent->SetIsHitTestVisible(false);
    ListViewNetworksExcellent->SetSelectionMode(ListViewSelectionMode::None);
    ListViewNetworksExcellent->SetMaxWidth(720.0);
    TextBoxConnectToNetworkSsid->SetIsHitTestVisible(false);
    // Needed besides the hit test setting, which stops the pointer but not typing by a user who
    // reaches the box with the keyboard.
    TextBoxConnectToNetworkSsid->SetIsReadOnly(true);
    // The three controls have different types, so the list is spelled out as pointers to their
    // common base instead of casting each one. They start disabled, and making the form visible
    // does not enable them.
    for (Control* input : std::initializer_list<Control*>{PasswordBoxConnectToNetworkPassword,
                                                          CheckBoxConnectToNetworkReconnect,
                                                          ButtonConnectToNetworkConnect}) {
        input->SetIsEnabled(false);
    }

    // What is hidden until the page shows it.
    Collapse({GridBackendNotice, TextBlockBackendNoticeDetail});
    // Buttons left out, such as those for settings, region, feedback and about, keep their default
    // visibility. A new command bar button that should wait for a certain tab or pane has to be
    // added here, or it shows from the first moment.
    Collapse({TabsTitleGrid, ShortcutsButton, appBarButtonShowMoreData, appBarButtonBand,
              appBarButtonView, appBarButtonDashboardMode, appBarButtonBuzzer, appBarButtonSort,
              appBarButtonFilter, appBarButtonNetworkId, appBarButtonDashboardHelp,
              appBarButtonConnect, appBarButtonCloseIssuePage, appBarButtonCloseRegionPane,
              appBarButtonCloseFilterPane, appBarButtonCloseShortcutsPane,
              appBarButtonCloseSettingsPane, appBarButtonCloseFaqFeedbackPane,
              appBarButtonCloseAboutPane});
    Collapse({GridNetworks, GridChannelPane, ChannelStackPanelLinesAll,
              GridIconAnalyzeConnectionError, GridIssues, RatingPaneChannelBandwidthErrorGrid,
              paneGamePadIconTextBlock, paneMinimizeGamePadIconTextBlock,
              TextBlockRatingRecommendNotConnected,
              TextBlockRatingRecommendNotConnectedToThisBand});
    // The marks of the connected network are collapsed one by one as well as their panel, so each
    // can be shown on its own. Showing StackPanelConnectedNetwork leaves them hidden.
    Collapse({GridConnectToNetwork, StackPanelConnectedNetwork, BorderSpaceforSsidError,
              ConnectedWifiDirect, ConnectedAdHoc, ConnectedAdvanced, ConnectedIsNotSecure});
    // Starts the tab in its not-connected state: GridAnalyze and both error grids are hidden,
    // while GridAnalyzeNotConnected and GridAnalyzeNotConnectedNormal are absent from the list.
    // The rows for manufacturer, addresses and subnet mask are collapsed separately, so showing
    // GridAnalyze alone does not reveal them.
    Collapse({GridAnalyze, GridAnalyzeNotConnectedError, GridAnalyzeLinkSpeedError,
              AnalyzeManufacturerStackPanel, AnalyzeLocalIpStackPanel,
              AnalyzeLocalSubnetmaskStackPanel, AnalyzePublicIpStackPanel,
              ConnectedDetailsIpAddressBorder, ConnectedDetailsInboundNotSupportedTextBlock,
              AnalyzeWifiDirect, RectangleProgressConnectedDashboard, PoligonDashboardArrow,
              ConnectedUnkownErrorMessageWrongNetwork});
    // Some pairs start with one side hidden: SettingPageAccentColorsUsable stays while its
    // opposite is collapsed, and the processed networks show their value instead of the infinity
    // text. Code that shows one side has to hide the other itself.
    Collapse({SettingsColorChangeRestartRequired, SettingsEnableLiveTileUnspecifiedErrorTextBlock,
              PerformanceProcessedNetworksInfinityTextBlock, SettingPageAccentColorsNotUsable,
              FeedbackButtonStackPanel, ResetFilterButton, radioButtonTW, toggleSwitchTW});

    // The dashboard's arrow and its ring.
    PoligonDashboardArrow->SetPoints({{0.0, 0.0}, {12.0, 0.0}, {6.0, 8.0}});
    PoligonDashboardArrow->SetMargin({12.0, 0.0, 0.0, 0.0});
    DashboardPercentagePath->SetStrokeThickness(6.0);
    DashboardPercentagePath->SetOpacity(0.6);

    // Comes last, when each field points to an element in its start state. Run earlier, it could
    // meet fields not yet set, and any handler attached by then could be called by the start
    // values assigned above.
    Connect();
}

} // namespace Tolvane
