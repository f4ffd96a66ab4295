/*
 * Ties the page's controls to its member functions through Qt connections. Connect walks the
 * table, and each TOLVANE_ON line resolves to one of three Subscribe overloads, picked at compile
 * time by the shape of the signal. The overload connects a lambda that first reports the event
 * through Notify and then calls the handler with the sender and its arguments. The element
 * pointers must be set before Connect runs, since the signals are connected on the objects they
 * point to at that moment.
 */
#include "ui/MainPage.h"

// The wiring table: which handler each event of the markup's elements runs. Every subscription
// is made once, while the markup loads.

namespace Tolvane {

using platform::ui::Element;

// Reports the event to the observer if one is set; otherwise it does nothing. The observer is
// looked up at each event, not when the connection is made, so one installed after Connect still
// hears of later events.
void MainPage::Notify(std::string_view handler, Element* sender) const {
    if (eventObserver_) {
        eventObserver_(handler, sender);
    }
}

// Takes signals without arguments, and hands the handler a default-made RoutedEventArgs so that it
// keeps the usual two-parameter form. Owner is deduced apart from Sender because a pointer to an
// inherited signal has the type of the base class that declares it. With a single type parameter,
// deduction would fail for each element whose Click comes from a base class.
template <typename Owner, typename Sender>
void MainPage::Subscribe(Sender* sender, void (Owner::*signal)(), std::string_view name,
                         void (MainPage::*handler)(Element*,
                                                   const platform::ui::RoutedEventArgs&)) {
    // Passing this as the context object ends the connection when either the sender or the page is
    // destroyed, so the captured raw pointers are not used after that. The name is captured as a
    // view, not a copy, so its characters must live as long as the connection; the string literals
    // made by the macro do.
    connect(sender, signal, this, [this, sender, name, handler] {
        // The observer comes first, so it sees the page as it was before the handler changed
        // anything.
        Notify(name, sender);
        (this->*handler)(sender, platform::ui::RoutedEventArgs{});
    });
}

// Takes signals that carry their arguments by const reference. Args is deduced from both the
// signal and the handler, so a handler written for another argument type fails to compile instead
// of misreading the data.
template <typename Owner, typename Sender, typename Args>
void MainPage::Subscribe(Sender* sender, void (Owner::*signal)(const Args&), std::string_view name,
                         void (MainPage::*handler)(Element*, const Args&)) {
    connect(sender, signal, this, [this, sender, name, handler](const Args& e) {
        Notify(name, sender);
        (this->*handler)(sender, e);
    });
}

// Takes signals that carry a pointer to their arguments. The handler gets a reference to that same
// object, not a copy, so what it writes there is visible to the sender once the signal returns.
// The sender must emit a non-null pointer, because the reference is made from it directly.
template <typename Owner, typename Sender, typename Args>
void MainPage::Subscribe(Sender* sender, void (Owner::*signal)(Args*), std::string_view name,
                         void (MainPage::*handler)(Element*, Args&)) {
    connect(sender, signal, this, [this, sender, name, handler](Args* e) {
        Notify(name, sender);
        (this->*handler)(sender, *e);
    });
}

// One subscription: the element, its event, the handler (named as the page names it).
#define TOLVANE_ON(element, event, handler)                                                        \
    Subscribe(element, &std::remove_pointer_t<decltype(element)>::event, #handler,                 \
              &MainPage::handler)

// Each line expands to one Subscribe call. FeedbackButton with Click and FeedbackButton_Click
// passes the button, the address of its class's Click signal, the text "FeedbackButton_Click" and
// the member function of that name. Renaming a handler therefore also changes the name the
// observer receives. Connect doesn't test _contentLoaded, and Qt adds a new connection for each
// connect with a lambda, so a second call would run the handlers twice per event.
void MainPage::Connect() {
    // Command bar.
    TOLVANE_ON(FeedbackButton, Click, FeedbackButton_Click);
    TOLVANE_ON(RegionButton, Click, RegionButton_Click);
    TOLVANE_ON(ShortcutsButton, Click, ShortcutsButton_Click);
    TOLVANE_ON(SettingsButton, Click, SettingsButton_Click);
    TOLVANE_ON(AboutButton, Click, AboutButton_Click);
    TOLVANE_ON(appBarButtonFilter, Click, appBarButtonFilter_Click);
    TOLVANE_ON(appBarButtonSort, Click, appBarButtonSort_Click);
    TOLVANE_ON(appBarButtonConnect, Click, appBarButtonConnect_Click);
    // This handler and the next two are numbered, not named after their buttons, so this table is
    // the place to see which button runs which: ShowMoreData runs _Click_3, Band the plain one and
    // View _Click_1.
    TOLVANE_ON(appBarButtonShowMoreData, Click, AppBarButton_Click_3);
    TOLVANE_ON(appBarButtonBand, Click, AppBarButton_Click);
    TOLVANE_ON(appBarButtonView, Click, AppBarButton_Click_1);
    TOLVANE_ON(appBarButtonBuzzer, Click, appBarButtonBuzzer_Click);
    TOLVANE_ON(appBarButtonDashboardMode, Click, appBarButtonDashboardMode_Click);
    TOLVANE_ON(appBarButtonCloseIssuePage, Click, appBarButtonCloseIssuePage_Click);
    TOLVANE_ON(appBarButtonCloseRegionPane, Click, appBarButtonCloseRegionPane_Click);
    TOLVANE_ON(appBarButtonCloseFilterPane, Click, appBarButtonCloseFilterPane_Click);
    TOLVANE_ON(appBarButtonCloseShortcutsPane, Click, appBarButtonCloseShortcutsPane_Click);
    TOLVANE_ON(appBarButtonCloseSettingsPane, Click, appBarButtonCloseSettingsPane_Click);
    TOLVANE_ON(appBarButtonCloseFaqFeedbackPane, Click, appBarButtonCloseFaqFeedbackPane_Click);
    TOLVANE_ON(appBarButtonCloseAboutPane, Click, appBarButtonCloseAboutPane_Click);

    // Graph menu of `appBarButtonNetworkId`.
    TOLVANE_ON(appBarButtonNetworkIdMarkBetterChannel, Click,
               appBarButtonNetworkIdMarkBetterChannel_Click);
    TOLVANE_ON(appBarButtonNetworkIdFadeGraphs, Click, appBarButtonNetworkIdFadeGraphs_Click);
    TOLVANE_ON(appBarButtonNetworkIdShowNetworkCount, Click,
               appBarButtonNetworkIdShowNetworkCount_Click);
    TOLVANE_ON(appBarButtonNetworkIdSsid, Click, appBarButtonNetworkIdSsid_Click);
    TOLVANE_ON(appBarButtonNetworkIdBssid, Click, appBarButtonNetworkIdBssid_Click);
    TOLVANE_ON(appBarButtonNetworkIdNone, Click, appBarButtonNetworkIdNone_Click);
    TOLVANE_ON(appBarButtonNetworkIdChannelFrequency, Click,
               appBarButtonNetworkIdChannelFrequency_Click);

    // Graph menu.
    TOLVANE_ON(appBarButtonNetworkIdColors, Click, appBarButtonNetworkIdColors_Click);

    // Page frame.
    TOLVANE_ON(MainPivot, SelectionChanged, MainPivot_SelectionChanged);

    // Side panes.
    TOLVANE_ON(SplitViewSettings, PaneClosed, SplitViewSettings_PaneClosed);
    TOLVANE_ON(SplitViewShortcuts, PaneClosed, SplitViewShortcuts_PaneClosed);
    TOLVANE_ON(SplitViewLocation, PaneClosed, SplitViewLocation_PaneClosed);
    TOLVANE_ON(SplitViewFilters, PaneClosed, SplitViewFilters_PaneClosed);
    TOLVANE_ON(SplitViewFaqFeedback, PaneClosed, SplitViewFaqFeedback_PaneClosed);
    TOLVANE_ON(SplitViewAbout, PaneClosed, SplitViewAbout_PaneClosed);

    // About pane.
    TOLVANE_ON(FaqButton, Click, FaqButton_Click);
    TOLVANE_ON(TutorialsButton, Click, TutorialsButton_Click);
    TOLVANE_ON(ChangelogButton, Click, ChangelogButton_Click);
    // The sender is the hyperlink, although the handler is named after a text block. A handler
    // must go by the element it is given, not by its own name, before it casts the sender.
    TOLVANE_ON(AppWebsiteHyperlink, Click, AppWebsiteTextBlock_Click);
    TOLVANE_ON(MailHyperlink, Click, MailTextBlock_Click);
    TOLVANE_ON(WebsiteYoutubeHyperlink, Click, YoutubeChannelButton_Click);
    TOLVANE_ON(WebsiteHyperlink, Click, WebsiteTextBlock_Click);

    // Feedback pane.
    TOLVANE_ON(RateButton, Click, RateButton_Click);
    TOLVANE_ON(OpenFaqWebsiteHyperlink, Click, OpenFaqWebsiteTextblock_Click);
    TOLVANE_ON(OpenTutorialsWebsiteHyperlink, Click, OpenTutorialsWebsiteTextblock_Click);
    TOLVANE_ON(SendMailHyperlink, Click, SendMailButton_Click);
    TOLVANE_ON(SendFeedbackHyperlink, Click, SendFeedbackButton_Click);

    // Settings pane.
    TOLVANE_ON(ResetButton, Click, ResetButton_Click);
    // Connecting replays nothing: a state or value these controls took before this point reaches
    // no handler, and only later changes do.
    TOLVANE_ON(ListSortingToggleSwitch, Toggled, ListSortingToggleSwitch_Toggled);
    TOLVANE_ON(SimpleEncryptionToggleSwitch, Toggled, SimpleEncryptionToggleSwitch_Toggled);
    TOLVANE_ON(GraphViewToggleSwitch, Toggled, GraphViewToggleSwitch_Toggled);
    TOLVANE_ON(SignalStrengthUpperBorderDbmToZeroToggleSwitch, Toggled,
               SignalStrengthUpperBorderDbmToZeroToggleSwitch_Toggled);
    TOLVANE_ON(EnableLiveTileToggleSwitch, Toggled, EnableLiveTileToggleSwitch_Toggled);
    TOLVANE_ON(OrientationToPortraitToggleSwitch, Toggled,
               OrientationToPortraitToggleSwitch_Toggled);
    TOLVANE_ON(AutoDisplayOffToggleSwitch, Toggled, AutoDisplayOffToggleSwitch_Toggled);
    TOLVANE_ON(MaxOutOfRangeTimeSlider, ValueChanged, MaxOutOfRangeTimeSlider_ValueChanged);
    TOLVANE_ON(MinGraphOpacitySlider, ValueChanged, MinGraphOpacitySlider_ValueChanged);
    TOLVANE_ON(BuzzerVolumeSlider, ValueChanged, BuzzerVolumeSlider_ValueChanged);
    TOLVANE_ON(SignalStrengthLowerBorderValueDbmSlider, ValueChanged,
               SignalStrengthLowerBorderValueDbmSlider_ValueChanged);
    TOLVANE_ON(PerformanceIntervalValueDbmSlider, ValueChanged,
               PerformanceIntervalValueDbmSlider_ValueChanged);
    TOLVANE_ON(PerformanceProcessedNetworksValueDbmSlider, ValueChanged,
               PerformanceProcessedNetworksValueDbmSlider_ValueChanged);
    TOLVANE_ON(RotationComboBox, SelectionChanged, RotationComboBox_SelectionChanged);
    TOLVANE_ON(AdapterComboBox, SelectionChanged, AdapterComboBox_SelectionChanged);
    // The three theme buttons share one handler, so the sender is what tells them apart, for the
    // handler and the observer alike. Only Checked is wired: when the choice moves from one button
    // to another, the handler runs for the newly checked one, and the one that loses its mark runs
    // nothing here.
    TOLVANE_ON(radioButtonAccentColorTheme, Checked, radioButtonColorTheme_Checked);
    TOLVANE_ON(radioButtonAccessibleColorTheme, Checked, radioButtonColorTheme_Checked);
    TOLVANE_ON(radioButtonAppColorTheme, Checked, radioButtonColorTheme_Checked);
    TOLVANE_ON(ThemeComboBox, SelectionChanged, ThemeComboBox_SelectionChanged);
    TOLVANE_ON(LanguageComboBox, SelectionChanged, LanguageComboBox_SelectionChanged);

    // Filters pane.
    TOLVANE_ON(ResetFilterButton, Click, ResetFilterButton_Click);
    TOLVANE_ON(FilterSsidClearButton, Click, FilterSsidClearButton_Click);
    TOLVANE_ON(SaveSettingsToggleSwitch, Toggled, SaveSettingsToggleSwitch_Toggled);
    // The nine filter check boxes share one handler for Checked and, further down, another for
    // Unchecked. The two events are separate signals, so a new check box needs a line in both
    // groups; with one alone, the filter would follow the box in one direction only.
    TOLVANE_ON(FilterLowBandCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterHighBandCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterSecureNetworksCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterOpenNetworksCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterHiddenNetworksCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterHideOutOfRangeNetworksCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterOverlappingOnlyCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterWifiDirectOnlyCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterAdHocOnlyCheckBox, Checked, FilterCheckBox_Checked);
    TOLVANE_ON(FilterLowBandCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterHighBandCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterSecureNetworksCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterOpenNetworksCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterHiddenNetworksCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterHideOutOfRangeNetworksCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterOverlappingOnlyCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterWifiDirectOnlyCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterAdHocOnlyCheckBox, Unchecked, FilterCheckBox_Unchecked);
    TOLVANE_ON(FilterBarsSlider, ValueChanged, FilterBarsSlider_ValueChanged);
    TOLVANE_ON(FilterSsidTextBox, TextChanged, FilterSsidTextBox_TextChanged);
    TOLVANE_ON(FilterSsidTextBox, KeyDown, FilterSsidTextBox_KeyDown);

    // Region pane.
    TOLVANE_ON(radioButtonUS, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonCA, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonEU, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonSW, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonRU, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonJP, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonIN, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonSP, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonIS, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonKO, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonTU, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonAU, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonSA, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonBR, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonNZ, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonBH, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonAll, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonCH, Checked, RadioButton_Checked);
    TOLVANE_ON(radioButtonTW, Checked, RadioButton_Checked);
    // A switch, not one of the radio buttons, so it has its own event and handler.
    TOLVANE_ON(toggleSwitchTW, Toggled, toggleSwitchTW_Toggled);

    // Overlays.
    TOLVANE_ON(ButtonCanvasOpacity, Tapped, ButtonCanvasOpacity_Tapped);

    // Tab bar.
    TOLVANE_ON(ButtonLearn, Click, ButtonLearn_Click);
    TOLVANE_ON(ButtonNetworks, Click, ButtonNetworks_Click);
    TOLVANE_ON(ButtonChannels, Click, ButtonChannels_Click);
    TOLVANE_ON(ButtonAnalyze, Click, ButtonAnalyze_Click);
    // Entering and leaving are separate signals with a handler of their own for each button, so a
    // new tab button takes three lines: Click, PointerEntered and PointerExited.
    TOLVANE_ON(ButtonLearn, PointerEntered, ButtonLearn_PointerEntered);
    TOLVANE_ON(ButtonNetworks, PointerEntered, ButtonNetworks_PointerEntered);
    TOLVANE_ON(ButtonChannels, PointerEntered, ButtonChannels_PointerEntered);
    TOLVANE_ON(ButtonAnalyze, PointerEntered, ButtonAnalyze_PointerEntered);
    TOLVANE_ON(ButtonLearn, PointerExited, ButtonLearn_PointerExited);
    TOLVANE_ON(ButtonNetworks, PointerExited, ButtonNetworks_PointerExited);
    TOLVANE_ON(ButtonChannels, PointerExited, ButtonChannels_PointerExited);
    TOLVANE_ON(ButtonAnalyze, PointerExited, ButtonAnalyze_PointerExited);

    // Learn menu.
    TOLVANE_ON(LearnTabMenuFlyoutItemTutorials, Click, TutorialsButton_Click);
    // Reuses the handler of the About pane's FaqButton, as the line above does for
    // TutorialsButton. Here the sender is a menu item, so those handlers can't assume a button,
    // and a change to them affects both places.
    TOLVANE_ON(LearnTabMenuFlyoutItemFaq, Click, FaqButton_Click);
    // Not the handler of the About pane's YouTube link, which runs YoutubeChannelButton_Click.
    TOLVANE_ON(LearnTabMenuFlyoutItemYoutube, Click, YoutubePlaylistButton_Click);
    TOLVANE_ON(LearnTabMenuFlyoutSubItemResourcesConnect, Click,
               LearnTabMenuFlyoutSubItemResourcesConnect_Click);
    TOLVANE_ON(LearnTabMenuFlyoutSubItemResourcesErrmsg, Click,
               LearnTabMenuFlyoutSubItemResourcesErrmsg_Click);
    TOLVANE_ON(LearnTabMenuFlyoutSubItemResourcesLimitations, Click,
               LearnTabMenuFlyoutSubItemResourcesLimitations_Click);
    TOLVANE_ON(LearnTabMenuFlyoutSubItemResourcesLiveTile, Click,
               LearnTabMenuFlyoutSubItemResourcesLiveTile_Click);
    TOLVANE_ON(LearnTabMenuFlyoutSubItemResourcesSettings, Click,
               LearnTabMenuFlyoutSubItemResourcesSettings_Click);

    // Rating pane.
    TOLVANE_ON(paneMinimzeButtonBorder_, Tapped, BorderLabel_Tapped);
    TOLVANE_ON(paneButtonBorder_, Tapped, Border_Tapped);

    // Network tab.
    TOLVANE_ON(ListViewNetworksExcellent, SelectionChanged,
               ListViewNetworksExcellent_SelectionChanged);

    // Connect form.
    TOLVANE_ON(TextBoxConnectToNetworkSsid, TextChanged, TextBoxConnectToNetworkSsid_TextChanged);
    TOLVANE_ON(TextBoxConnectToNetworkSsid, KeyDown, TextBoxConnectToNetworkSsid_KeyDown);
    TOLVANE_ON(PasswordBoxConnectToNetworkPassword, KeyDown,
               PasswordBoxConnectToNetworkPassword_KeyDown);
    // Only clearing the box runs a handler; ticking it runs none from this table.
    TOLVANE_ON(CheckBoxConnectToNetworkReconnect, Unchecked,
               CheckBoxConnectToNetworkReconnect_Unchecked);
    TOLVANE_ON(ButtonConnectToNetworkConnect, Click, ButtonConnectToNetworkConnect_Click);

    // Analyze tab.
    TOLVANE_ON(ConnectedUnkownErrorMessageButton, Click, ConnectedUnkownErrorMessageButton_Click);
    TOLVANE_ON(LinkSpeedErrorMessageButton, Click, LinkSpeedErrorMessageButton_Click);

    // Set last, so code that runs during the wiring doesn't yet see the mark made here.
    _contentLoaded = true;
}

#undef TOLVANE_ON

} // namespace Tolvane
