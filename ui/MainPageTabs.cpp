/*
 * Decides what the page shows: one of three tabs, or one of six side panes over it. Tab buttons
 * and pivot both lead to ShowTab, which records the tab and has changeButtonView hide everything
 * and show that tab's parts. While a pane is open the view is left alone; the closing handlers of
 * the settings and shortcuts panes rebuild it. ShowGridChooser also moves the back-request
 * handlers as tabs change, relying on paneIsOpen, which Border_Tapped flips. The remaining methods
 * set margins by window width, tint hovered tabs and show controls that depend on a keyboard or
 * gamepad.
 */
#include "ui/MainPage.h"

#include "platform/Gamepad.h"
#include "platform/KeyboardCapabilities.h"
#include "platform/Platform.h"

#include <cmath>

// Tabs, side panes, the layout by window width, the rating-pane toggle, the Learn menu, and the
// detection of a keyboard and a gamepad.

namespace Tolvane {

using platform::Thickness;
using platform::Visibility;
using platform::ui::Element;
using platform::ui::FocusState;
using platform::ui::HorizontalAlignment;

namespace {

const QString kAnalyze = QStringLiteral("analyze");
const QString kChannel = QStringLiteral("channel");
const QString kNetwork = QStringLiteral("network");

// Collapsed elements give up their space as well. The pointers are used untested, so the list must
// hold controls that exist.
void SetVisible(std::initializer_list<platform::ui::FrameworkElement*> elements, bool visible) {
    for (platform::ui::FrameworkElement* element : elements) {
        element->SetVisibility(visible ? Visibility::Visible : Visibility::Collapsed);
    }
}

} // namespace

// ---- Tabs ----

QString MainPage::TabKindOfPivotIndex(int index) {
    // The pivot positions 0, 1 and 2 are also written out in MainPivot_SelectionChanged and
    // ShowGridChooser, so a new or moved tab needs all three changed. An index such as -1, with
    // nothing selected, gives an empty kind, which the caller ignores.
    switch (index) {
    case 0:
        return kAnalyze;
    case 1:
        return kChannel;
    case 2:
        return kNetwork;
    default:
        return QString();
    }
}

void MainPage::ShowTab(const QString& kind) {
    // Set before changeButtonView, which shows whatever tab this names. With a pane open the view
    // stays as it is, and the new tab appears when the view is next rebuilt after the pane has
    // closed.
    tabKind = kind;
    tabPressed = true;
    changeButtonView();
    // A size change noted while a tab was hidden is dealt with when that tab is opened: with
    // graphSizeChanged set on the network tab, going to the channel tab refreshes. The test
    // follows the view change, so with no pane open the grid is already visible while Refresh
    // runs. The flags are not cleared here.
    const bool stale = (kind == kAnalyze && dashboardSizeChanged) ||
                       (kind == kNetwork && networksSizeChanged) ||
                       (kind == kChannel && (!firstStartDone || graphSizeChanged));
    if (stale) {
        Refresh();
    }
}

void MainPage::ButtonAnalyze_Click(Element* /*sender*/,
                                   const platform::ui::RoutedEventArgs& /*e*/) {
    ShowTab(kAnalyze);
}

void MainPage::ButtonChannels_Click(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    ShowTab(kChannel);
}

void MainPage::ButtonNetworks_Click(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    ShowTab(kNetwork);
}

void MainPage::MainPivot_SelectionChanged(Element* /*sender*/,
                                          const platform::ui::SelectionChangedEventArgs& /*e*/) {
    const QString kind = TabKindOfPivotIndex(MainPivot->SelectedIndex());
    if (!launched) {
        // Too early to switch: the pivot goes back to the tab that is shown, so that it and the
        // tab buttons agree.
        const int shown = tabKind == kAnalyze ? 0 : tabKind == kChannel ? 1 : 2;
        // If this raises the event once more, the pivot by then stands on the shown tab, so the
        // second pass changes nothing. A tabKind other than the first two counts as the network
        // tab.
        MainPivot->SetSelectedIndex(shown);
        return;
    }
    if (!kind.isEmpty()) {
        ShowTab(kind);
    }
}

bool MainPage::AnyPaneOpen() const {
    // The same six panes are listed in CloseAllPanes and OpenPane. One left out here would let
    // changeButtonView bring the tab's buttons back while that pane is open.
    for (const platform::ui::SplitView* pane :
         {SplitViewFaqFeedback, SplitViewAbout, SplitViewFilters, SplitViewShortcuts,
          SplitViewSettings, SplitViewLocation}) {
        if (pane->IsPaneOpen()) {
            return true;
        }
    }
    return false;
}

void MainPage::changeButtonView() {
    // OpenPane has hidden the tab's buttons and shown the pane's own close button; rebuilding now
    // would undo that.
    if (AnyPaneOpen()) {
        return;
    }
    // Clear first, then light up one tab. The other way round, HideGrids would hide the grid just
    // shown.
    HideGrids();
    ShowGridChooser();
    SetStatusBarColor(false);
}

void MainPage::HideGrids() {
    SetStandardButtonBackground();
    SetVisible({GridAnalizePage, GridNetworks, GridChannelPane, ChannelStackPanelLinesAll}, false);
    HideAppButtons();
}

void MainPage::HideAppButtons() {
    // The panes' close buttons are not in this list: OpenPane shows them after this call, and the
    // closing handlers of settings and shortcuts hide theirs.
    SetVisible({appBarButtonShowMoreData, appBarButtonBand, appBarButtonView,
                appBarButtonDashboardMode, appBarButtonBuzzer, appBarButtonSort, appBarButtonFilter,
                appBarButtonNetworkId, appBarButtonDashboardHelp, appBarButtonConnect},
               false);
}

void MainPage::ShowGridChooser() {
    const platform::Brush selected = GetBrushFromResource(QStringLiteral("TabsForegroundColor"));
    const Thickness underline{0, 0, 0, 2};
    const bool connectFormShown = GridConnectToNetwork->Visibility() == Visibility::Visible;
    if (tabKind == kAnalyze) {
        // When the tab was chosen by its button, this moves the pivot, whose event enters ShowTab
        // again with the same kind. That inner pass finds the pivot already in place, and the
        // outer one then sets the same values once more.
        MainPivot->SetSelectedIndex(0);
        GridAnalizePage->SetVisibility(Visibility::Visible);
        for (platform::ui::TextBlock* text :
             {TextblockIconAnalyzeTransparent, TextblockIconAnalyze, TextblockTextAnalyze}) {
            text->SetForeground(selected);
        }
        ButtonAnalyzeBorder->SetBorderThickness(underline);
        // The selected tab takes no pointer input, so it gets neither a tap nor the hover tint.
        ButtonAnalyze->SetIsHitTestVisible(false);
    } else if (tabKind == kChannel) {
        MainPivot->SetSelectedIndex(1);
        SetVisible({GridChannelPane, ChannelStackPanelLinesAll}, true);
        for (platform::ui::TextBlock* text : {TextblockIconChannels, TextblockTextChannels}) {
            text->SetForeground(selected);
        }
        ButtonChannelsBorder->SetBorderThickness(underline);
        ButtonChannels->SetIsHitTestVisible(false);
    } else if (tabKind == kNetwork) {
        MainPivot->SetSelectedIndex(2);
        GridNetworks->SetVisibility(Visibility::Visible);
        for (platform::ui::TextBlock* text : {TextblockIconNetworks, TextblockTextNetworks}) {
            text->SetForeground(selected);
        }
        ButtonNetworksBorder->SetBorderThickness(underline);
        ButtonNetworks->SetIsHitTestVisible(false);
    }

    // The back request goes to the rating pane only while it is expanded on the channel tab,
    // and to the connect form only while it is shown on the network tab.
    if ((tabKind == kAnalyze || tabKind == kNetwork) && paneIsOpen && backButtonRequestedRating) {
        UnregisterRatingPaneBackHandler();
    }
    // paneIsOpen outlives a change of tab. Leaving the channel tab with the pane expanded drops
    // the handler above, and coming back registers it again here. The backButtonRequested flags
    // keep a handler from being registered twice when this method runs again.
    if (tabKind == kChannel && paneIsOpen && !backButtonRequestedRating) {
        RegisterRatingPaneBackHandler();
    }
    if (tabKind == kNetwork && connectFormShown && !backButtonRequestedConnect) {
        RegisterConnectBackHandler();
    }
    if ((tabKind == kAnalyze || tabKind == kChannel) && connectFormShown &&
        backButtonRequestedConnect) {
        UnregisterConnectBackHandler();
    }

    ShowAppButtons();
}

void MainPage::ShowAppButtons() {
    if (tabKind == kAnalyze) {
        SetVisible({appBarButtonDashboardHelp, appBarButtonDashboardMode, appBarButtonBuzzer},
                   true);
    } else if (tabKind == kChannel) {
        SetVisible({appBarButtonFilter, appBarButtonBand, appBarButtonView, appBarButtonNetworkId},
                   true);
    } else if (tabKind == kNetwork) {
        SetVisible({appBarButtonFilter, appBarButtonShowMoreData, appBarButtonConnect}, true);
        SetVisible({appBarButtonSort}, !appSettings->IsAutoSorting());
    }
}

// ---- Panes ----

void MainPage::CloseAllPanes(const QString& splitViewPage) {
    const std::pair<const char*, platform::ui::SplitView*> panes[] = {
        {"feedback", SplitViewFaqFeedback}, {"about", SplitViewAbout},
        {"filters", SplitViewFilters},      {"shortcuts", SplitViewShortcuts},
        {"settings", SplitViewSettings},    {"location", SplitViewLocation}};
    for (const auto& [name, pane] : panes) {
        // The name given is the pane to spare; a name that fits none closes whichever is open.
        if (pane->IsPaneOpen() && splitViewPage != QLatin1String(name)) {
            pane->SetIsPaneOpen(false);
        }
    }
}

void MainPage::OpenPane(const QString& name) {
    struct PaneParts {
        const char* name;
        platform::ui::SplitView* pane;
        platform::ui::AppBarButton* closeButton;
        platform::ui::FrameworkElement* focus;
    };
    const PaneParts panes[] = {
        {"feedback", SplitViewFaqFeedback, appBarButtonCloseFaqFeedbackPane, nullptr},
        {"about", SplitViewAbout, appBarButtonCloseAboutPane, nullptr},
        {"filters", SplitViewFilters, appBarButtonCloseFilterPane, filtersButtonProgrammaticFocus},
        {"shortcuts", SplitViewShortcuts, appBarButtonCloseShortcutsPane,
         ShortcutsButtonProgrammaticFocus},
        {"settings", SplitViewSettings, appBarButtonCloseSettingsPane,
         settingsButtonProgrammaticFocus},
        {"location", SplitViewLocation, appBarButtonCloseRegionPane, nullptr}};
    for (const PaneParts& parts : panes) {
        if (name != QLatin1String(parts.name)) {
            continue;
        }
        // The order matters. Closing the settings or shortcuts pane runs changeButtonView, and
        // while the new pane is not yet open that brings the tab's buttons back. HideAppButtons
        // therefore comes later, and the pane's close button is shown after it.
        CloseAllPanes(name);
        parts.pane->SetIsPaneOpen(true);
        HideAppButtons();
        parts.closeButton->SetVisibility(Visibility::Visible);
        if (parts.focus != nullptr) {
            parts.focus->Focus(FocusState::Programmatic);
        }
        SetStatusBarColor(true);
    }
}

void MainPage::FeedbackButton_Click(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    OpenPane(QStringLiteral("feedback"));
}

void MainPage::RegionButton_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    OpenPane(QStringLiteral("location"));
}

void MainPage::ShortcutsButton_Click(Element* /*sender*/,
                                     const platform::ui::RoutedEventArgs& /*e*/) {
    OpenPane(QStringLiteral("shortcuts"));
}

void MainPage::SettingsButton_Click(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    OpenPane(QStringLiteral("settings"));
}

void MainPage::AboutButton_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    OpenPane(QStringLiteral("about"));
}

void MainPage::appBarButtonFilter_Click(Element* /*sender*/,
                                        const platform::ui::RoutedEventArgs& /*e*/) {
    OpenPane(QStringLiteral("filters"));
}

void MainPage::appBarButtonCloseShortcutsPane_Click(Element* /*sender*/,
                                                    const platform::ui::RoutedEventArgs& /*e*/) {
    // Closes the pane and no more: focus, buttons and view are put right in
    // SplitViewShortcuts_PaneClosed, which also serves a close made by CloseAllPanes or
    // IsKeyboardConnected.
    SplitViewShortcuts->SetIsPaneOpen(false);
}

void MainPage::appBarButtonCloseSettingsPane_Click(Element* /*sender*/,
                                                   const platform::ui::RoutedEventArgs& /*e*/) {
    SplitViewSettings->SetIsPaneOpen(false);
}

void MainPage::SplitViewSettings_PaneClosed(Element* /*sender*/,
                                            const platform::ui::RoutedEventArgs& /*e*/) {
    settingsButtonProgrammaticFocusClose->Focus(FocusState::Programmatic);
    // Relies on the pane already reporting itself closed, as changeButtonView returns early
    // otherwise. If another pane has been opened by now, that early return is wanted and leaves
    // its buttons alone.
    changeButtonView();
    appBarButtonCloseSettingsPane->SetVisibility(Visibility::Collapsed);
}

void MainPage::SplitViewShortcuts_PaneClosed(Element* /*sender*/,
                                             const platform::ui::RoutedEventArgs& /*e*/) {
    ShortcutsButtonProgrammaticFocusClose->Focus(FocusState::Programmatic);
    changeButtonView();
    appBarButtonCloseShortcutsPane->SetVisibility(Visibility::Collapsed);
}

void MainPage::ButtonCanvasOpacity_Tapped(Element* /*sender*/,
                                          platform::ui::TappedRoutedEventArgs& /*e*/) {
    if (!InitWiFiAdapterProgress->IsActive()) {
        GridOptions->SetVisibility(Visibility::Collapsed);
    }
    GridIssues->SetVisibility(Visibility::Collapsed);
    SplitViewLocation->SetIsPaneOpen(false);
    appBarButtonCloseIssuePage->SetVisibility(Visibility::Collapsed);
    // Called directly and not through changeButtonView, so an open pane does not hold the tab's
    // view back.
    ShowGridChooser();
    // The casts give the braced list one element type, without which the loop could not deduce it.
    for (platform::ui::Control* button : {static_cast<platform::ui::Control*>(RegionButton),
                                          static_cast<platform::ui::Control*>(ShortcutsButton),
                                          static_cast<platform::ui::Control*>(SettingsButton),
                                          static_cast<platform::ui::Control*>(FeedbackButton),
                                          static_cast<platform::ui::Control*>(AboutButton)}) {
        button->SetIsEnabled(true);
    }
    // The window manager's frame has no back button of the app's to hide.
    UnregisterIssuePageBackHandler();
}

// ---- Layout by width ----

void MainPage::SetTabAlignment() {
    // Exactly 720 counts as wide. Margins are left, top, right, bottom: a wide window gets 24 at
    // the sides, and StackpanelNetworks and ChannelPaneRatingStackpanel have 24 below at either
    // width. The maximum of 672 is 720 less two such sides.
    const bool wide = WindowWidth() >= 720.0;
    const Thickness sides = wide ? Thickness{24, 0, 24, 0} : Thickness{0, 0, 0, 0};
    const Thickness sidesAndBottom = wide ? Thickness{24, 0, 24, 24} : Thickness{0, 0, 0, 24};
    TabsStackpanel->SetHorizontalAlignment(wide ? HorizontalAlignment::Left
                                                : HorizontalAlignment::Center);
    TabsStackpanel->SetMargin(wide ? Thickness{36, 0, 0, 0} : Thickness{0, 0, 0, 0});
    ListViewNetworksExcellent->SetMaxWidth(wide ? 672.0 : 720.0);
    for (platform::ui::FrameworkElement* element :
         {static_cast<platform::ui::FrameworkElement*>(GridAnalyzeNotConnected),
          static_cast<platform::ui::FrameworkElement*>(GridAnalyzeNotConnectedError),
          static_cast<platform::ui::FrameworkElement*>(GridAnalyzeLinkSpeedError),
          static_cast<platform::ui::FrameworkElement*>(GridDashboardMargins),
          static_cast<platform::ui::FrameworkElement*>(GridAnalyze),
          static_cast<platform::ui::FrameworkElement*>(StackPanelConnectedNetworkMargin),
          static_cast<platform::ui::FrameworkElement*>(GridConnectToNetworkBorder)}) {
        element->SetMargin(sides);
    }
    StackpanelNetworks->SetMargin(sidesAndBottom);
    ChannelPaneRatingStackpanel->SetMargin(sidesAndBottom);
    CommandBarBottom->SetDefaultLabelPosition(
        wide ? platform::ui::CommandBarDefaultLabelPosition::Right
             : platform::ui::CommandBarDefaultLabelPosition::Bottom);
}

// ---- Rating pane toggle ----

void MainPage::Border_Tapped(Element* /*sender*/, platform::ui::TappedRoutedEventArgs& /*e*/) {
    // Runs before paneIsOpen changes, so the flag still holds the state being left.
    PaneAnimation();
    if (!paneIsOpen) {
        paneButtonTextBlock->SetText(QString(QChar(0xE011)));
        testSV->SetIsHitTestVisible(true);
        paneMinimzeButtonTextBlock->SetOpacity(0.2);
        // Goes back to where the pane was scrolled when it was last collapsed. std::nullopt leaves
        // the horizontal offset and the zoom as they are.
        testSV->ChangeView(std::nullopt, lastverticalOffsetPosition, std::nullopt);
        paneIsOpen = true;
        testSV->SetIsFocusEngagementEnabled(true);
        if (!backButtonRequestedRating) {
            RegisterRatingPaneBackHandler();
        }
    } else {
        // Whether the keyboard focus is inside the pane, before collapsing changes anything.
        bool focusInPane = false;
        for (const platform::ui::FrameworkElement* element :
             {static_cast<const platform::ui::FrameworkElement*>(testSV),
              static_cast<const platform::ui::FrameworkElement*>(ListViewChannelsAll),
              static_cast<const platform::ui::FrameworkElement*>(ListViewChannelsRecommended)}) {
            focusInPane = focusInPane || element->FocusState() != FocusState::Unfocused;
        }
        paneButtonTextBlock->SetText(QString(QChar(0xE010)));
        testSV->SetIsHitTestVisible(false);
        paneMinimzeButtonTextBlock->SetOpacity(1.0);
        // Read before the view is sent to the top, or 0 would be remembered. Scrolled to 340, the
        // pane stores 340, goes to 0 and returns to 340 at the next opening.
        lastverticalOffsetPosition = testSV->VerticalOffset();
        testSV->ChangeView(std::nullopt, 0.0, std::nullopt);
        paneIsOpen = false;
        testSV->SetIsFocusEngagementEnabled(false);
        // The focus follows the pane only when the user was in it: a collapse the page makes
        // while another tab is shown (the rating became unavailable) must not pull the focus
        // out of, say, the password box.
        if (tabKind == kChannel && focusInPane) {
            ButtonChannels->Focus(FocusState::Programmatic);
        }
        // There may be nothing to unregister: if another tab is shown, ShowGridChooser has dropped
        // the handler already.
        if (backButtonRequestedRating) {
            UnregisterRatingPaneBackHandler();
        }
    }
}

// ---- Learn menu and hover ----

void MainPage::ButtonLearn_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    platform::ui::MenuFlyout* menu = LearnTabStackpanelVisible->AttachedFlyout();
    if (menu != nullptr) {
        menu->ShowAt(LearnTabStackpanelVisible);
        // Remembered so that CloseLearnFlyout acts only after the menu has been shown; without an
        // attached menu the flag stays as it was.
        learnFlyoutIsOpen = true;
    }
}

void MainPage::CloseLearnFlyout() {
    if (!learnFlyoutIsOpen) {
        return;
    }
    if (platform::ui::MenuFlyout* menu = LearnTabStackpanelVisible->AttachedFlyout()) {
        menu->Hide();
    }
    learnFlyoutIsOpen = false;
}

// The tabs' foreground as a tint: painted solid it hid the hovered tab's icon and caption, which
// are drawn in that very colour when the tab is selected.
platform::Brush MainPage::TabHoverBrush() const {
    const platform::Brush tabs = GetBrushFromResource(QStringLiteral("TabsForegroundColor"));
    platform::Color tint = tabs ? tabs->Color : platform::Color{};
    // An alpha of 255 with an opacity of 0.2, say, gives 51. The opacity has to lie between 0 and
    // 1, or the result would not fit the 8 bits.
    tint.A = static_cast<std::uint8_t>(std::lround(tint.A * kTabHoverOpacity));
    return platform::MakeBrush(tint);
}

void MainPage::ButtonLearn_PointerEntered(Element* /*sender*/,
                                          platform::ui::PointerRoutedEventArgs& /*e*/) {
    ButtonLearn->SetBackground(TabHoverBrush());
}

void MainPage::ButtonNetworks_PointerEntered(Element* /*sender*/,
                                             platform::ui::PointerRoutedEventArgs& /*e*/) {
    ButtonNetworks->SetBackground(TabHoverBrush());
}

void MainPage::ButtonChannels_PointerEntered(Element* /*sender*/,
                                             platform::ui::PointerRoutedEventArgs& /*e*/) {
    ButtonChannels->SetBackground(TabHoverBrush());
}

void MainPage::ButtonAnalyze_PointerEntered(Element* /*sender*/,
                                            platform::ui::PointerRoutedEventArgs& /*e*/) {
    ButtonAnalyze->SetBackground(TabHoverBrush());
}

void MainPage::ButtonLearn_PointerExited(Element* /*sender*/,
                                         platform::ui::PointerRoutedEventArgs& /*e*/) {
    ButtonLearn->SetBackground(platform::MakeBrush(platform::Color{0, 0, 0, 0}));
}

void MainPage::ButtonNetworks_PointerExited(Element* /*sender*/,
                                            platform::ui::PointerRoutedEventArgs& /*e*/) {
    ButtonNetworks->SetBackground(platform::MakeBrush(platform::Color{0, 0, 0, 0}));
}

void MainPage::ButtonChannels_PointerExited(Element* /*sender*/,
                                            platform::ui::PointerRoutedEventArgs& /*e*/) {
    ButtonChannels->SetBackground(platform::MakeBrush(platform::Color{0, 0, 0, 0}));
}

void MainPage::ButtonAnalyze_PointerExited(Element* /*sender*/,
                                           platform::ui::PointerRoutedEventArgs& /*e*/) {
    ButtonAnalyze->SetBackground(platform::MakeBrush(platform::Color{0, 0, 0, 0}));
}

// ---- Keyboard and gamepad presence ----

void MainPage::IsKeyboardConnected() {
    // Without a keyboard service a keyboard is taken to be there, so the shortcuts stay within
    // reach.
    const bool present = !platform_.keyboard || platform_.keyboard->KeyboardPresent();
    if (present) {
        // Tested before the button is made visible. The focus moves only when the button is about
        // to reappear; repeated calls with a keyboard attached leave the focus where the user has
        // it.
        if (ShortcutsButton->Visibility() == Visibility::Collapsed) {
            ButtonAnalyze->Focus(FocusState::Programmatic);
        }
        ShortcutsButton->SetVisibility(Visibility::Visible);
    } else {
        ShortcutsButton->SetVisibility(Visibility::Collapsed);
        if (SplitViewShortcuts->IsPaneOpen()) {
            // Closing the pane also leads to SplitViewShortcuts_PaneClosed, which rebuilds the
            // tab's view.
            SplitViewShortcuts->SetIsPaneOpen(false);
        }
    }
}

void MainPage::IsGamepadConnected() {
    const std::optional<int> count =
        platform_.gamepads ? platform_.gamepads->Count() : std::optional<int>();
    // No count is not the same as a count of 0: with no service or no answer the icons stay as
    // they are, while 0 hides them.
    if (!count) {
        return;
    }
    if (*count > 0) {
        if (paneGamePadIconTextBlock->Visibility() == Visibility::Collapsed) {
            ButtonAnalyze->Focus(FocusState::Programmatic);
        }
        SetVisible({paneGamePadIconTextBlock, paneMinimizeGamePadIconTextBlock}, true);
        paneMinimzeButtonTextBlock->SetMargin(Thickness{0, 2, 0, 0});
    } else {
        SetVisible({paneGamePadIconTextBlock, paneMinimizeGamePadIconTextBlock}, false);
        paneMinimzeButtonTextBlock->SetMargin(Thickness{0, 0, 0, 0});
    }
}

} // namespace Tolvane
