/*
 * Turns key presses and gamepad buttons into calls of the page's own click and tap handlers. A
 * gamepad button is wrapped in a key event, so both kinds of input meet in MainPage_KeyDown. Back
 * keys close open panes or raise BackRequested; other keys go to ShortcutFor with a snapshot of
 * the page, and the action it returns picks the handler. Back handlers come and go through the
 * register and unregister methods, which keep their subscription ids in members where 0 means not
 * subscribed. The Handled flag travels back along this path and tells the caller whether the press
 * was used up.
 */
#include "ui/MainPage.h"

// The keyboard shortcuts and gamepad buttons, and the routing of the back request.

namespace Tolvane {

using platform::Visibility;
using platform::ui::FocusState;

namespace {

bool Shown(const platform::ui::FrameworkElement* element) {
    return element->Visibility() == Visibility::Visible;
}

// Every state other than Unfocused counts, however the focus was gained. As in Shown, the element
// must not be null.
bool HasFocus(const platform::ui::FrameworkElement* element) {
    return element->FocusState() != FocusState::Unfocused;
}

} // namespace

// Built anew for each press that is not a back key, so the choice of action rests on the page as
// it stands at that moment.
ShortcutState MainPage::CurrentShortcutState() const {
    ShortcutState s;
    // These are the fields where a key may be text instead of a shortcut. A new input field on the
    // page has to be added here, or ShortcutFor is not told that the user is typing in it.
    s.textInputFocused = HasFocus(FilterSsidTextBox) || HasFocus(TextBoxConnectToNetworkSsid) ||
                         HasFocus(PasswordBoxConnectToNetworkPassword);
    s.analyzeButtonTakesInput = ButtonAnalyze->IsHitTestVisible();
    s.channelsButtonTakesInput = ButtonChannels->IsHitTestVisible();
    s.networksButtonTakesInput = ButtonNetworks->IsHitTestVisible();
    s.viewButtonVisible = Shown(appBarButtonView);
    // Either button will do because one action both opens and closes the pane: with the first test
    // alone, the key could not close a pane whose opening button is hidden. The feedback, region,
    // settings, about and shortcuts pairs below follow the same rule.
    s.filterButtonOrCloseVisible = Shown(appBarButtonFilter) || Shown(appBarButtonCloseFilterPane);
    s.feedbackButtonOrCloseVisible =
        Shown(FeedbackButton) || Shown(appBarButtonCloseFaqFeedbackPane);
    s.regionButtonOrCloseVisible = Shown(RegionButton) || Shown(appBarButtonCloseRegionPane);
    s.settingsButtonOrCloseVisible = Shown(SettingsButton) || Shown(appBarButtonCloseSettingsPane);
    s.aboutButtonOrCloseVisible = Shown(AboutButton) || Shown(appBarButtonCloseAboutPane);
    s.shortcutsButtonOrCloseVisible =
        Shown(ShortcutsButton) || Shown(appBarButtonCloseShortcutsPane);
    s.connectButtonVisible = Shown(appBarButtonConnect);
    s.bandButtonVisible = Shown(appBarButtonBand);
    s.sortButtonVisible = Shown(appBarButtonSort);
    s.detailsButtonVisible = Shown(appBarButtonShowMoreData);
    // A pane on screen whose inner grid ignores hits does not count as usable.
    s.ratingPaneUsable = Shown(GridChannelPane) && GridChannelPaneInner->IsHitTestVisible();
    s.networkIdButtonVisible = Shown(appBarButtonNetworkId);
    s.channelFrequencyItemVisible = Shown(appBarButtonNetworkIdChannelFrequency);
    s.dashboardModeButtonVisible = Shown(appBarButtonDashboardMode);
    s.buzzerButtonVisibleAndEnabled = Shown(appBarButtonBuzzer) && appBarButtonBuzzer->IsEnabled();
    // The text block's opacity doubles as the collapsed flag, and only exactly 1.0 counts: a value
    // of 0.9 reads as not collapsed. Changing that opacity elsewhere changes what this shortcut
    // state reports.
    s.ratingPaneShownAndCollapsed =
        Shown(GridChannelPane) && paneMinimzeButtonTextBlock->Opacity() == 1.0;
    return s;
}

// The pane and the name must belong together, since closing goes by the pointer and opening by the
// name alone. With SplitViewAbout and "settings", a press would open one pane while the next press
// tested the other.
void MainPage::TogglePane(platform::ui::SplitView* pane, const QString& name) {
    if (pane->IsPaneOpen()) {
        pane->SetIsPaneOpen(false);
    } else {
        OpenPane(name);
    }
}

void MainPage::MainPage_KeyDown(platform::ui::KeyRoutedEventArgs& args) {
    // Back keys are taken before ShortcutFor is asked, so they work whatever the snapshot would
    // say, even while a text field has the focus.
    if (args.Key == platform::VirtualKey::Escape || args.Key == platform::VirtualKey::GoBack ||
        args.Key == platform::VirtualKey::GamepadB) {
        // An open side pane takes the back request first, as overlay panes do; its closed
        // handler then restores the tab's commands.
        if (AnyPaneOpen()) {
            CloseAllPanes(QString());
            args.Handled = true;
            return;
        }
        // With no pane open, the subscribed back handlers decide whether the key is used up.
        args.Handled = RaiseBackRequested();
        return;
    }
    const ShortcutAction action = ShortcutFor(args.Key, CurrentShortcutState());
    // Set before the action runs, so a key without an action stays unhandled and
    // Gamepad_ButtonPressed can still use it for navigation.
    args.Handled = action != ShortcutAction::None;
    const platform::ui::RoutedEventArgs e;
    platform::ui::TappedRoutedEventArgs tapped;
    switch (action) {
    case ShortcutAction::None:
        break;
    case ShortcutAction::ShowAnalyzeTab:
        ButtonAnalyze_Click(ButtonAnalyze, e);
        CloseLearnFlyout();
        break;
    case ShortcutAction::ShowChannelTab:
        ButtonChannels_Click(ButtonChannels, e);
        CloseLearnFlyout();
        break;
    case ShortcutAction::ShowNetworkTab:
        ButtonNetworks_Click(ButtonNetworks, e);
        CloseLearnFlyout();
        break;
    case ShortcutAction::ShowLearnMenu:
        CloseLearnFlyout();
        if (!learnFlyoutIsOpen) {
            ButtonLearn_Click(ButtonLearn, e);
        }
        break;
    case ShortcutAction::ToggleGraphView:
        AppBarButton_Click_1(appBarButtonView, e);
        break;
    case ShortcutAction::ToggleFiltersPane:
        TogglePane(SplitViewFilters, QStringLiteral("filters"));
        break;
    case ShortcutAction::ToggleFeedbackPane:
        TogglePane(SplitViewFaqFeedback, QStringLiteral("feedback"));
        break;
    case ShortcutAction::ToggleRegionPane:
        TogglePane(SplitViewLocation, QStringLiteral("location"));
        break;
    case ShortcutAction::ToggleSettingsPane:
        TogglePane(SplitViewSettings, QStringLiteral("settings"));
        break;
    case ShortcutAction::ToggleAboutPane:
        TogglePane(SplitViewAbout, QStringLiteral("about"));
        break;
    case ShortcutAction::ToggleShortcutsPane:
        TogglePane(SplitViewShortcuts, QStringLiteral("shortcuts"));
        break;
    case ShortcutAction::OpenConnectForm:
        appBarButtonConnect_Click(appBarButtonConnect, e);
        break;
    case ShortcutAction::ToggleBand:
        AppBarButton_Click(appBarButtonBand, e);
        break;
    case ShortcutAction::Sort:
        appBarButtonSort_Click(appBarButtonSort, e);
        break;
    case ShortcutAction::ToggleDetails:
        AppBarButton_Click_3(appBarButtonShowMoreData, e);
        break;
    case ShortcutAction::ToggleRatingPane:
        // There is no sender here, nor in CloseRatingPane_BackRequested, so Border_Tapped must not
        // depend on one.
        Border_Tapped(nullptr, tapped);
        break;
    case ShortcutAction::FadeGraphs:
        appBarButtonNetworkIdFadeGraphs_Click(appBarButtonNetworkIdFadeGraphs, e);
        break;
    case ShortcutAction::GraphColors:
        appBarButtonNetworkIdColors_Click(appBarButtonNetworkIdColors, e);
        break;
    case ShortcutAction::MarkBetterChannel:
        appBarButtonNetworkIdMarkBetterChannel_Click(appBarButtonNetworkIdMarkBetterChannel, e);
        break;
    case ShortcutAction::ShowNetworkCount:
        appBarButtonNetworkIdShowNetworkCount_Click(appBarButtonNetworkIdShowNetworkCount, e);
        break;
    case ShortcutAction::GraphLabelSsid:
        appBarButtonNetworkIdSsid_Click(appBarButtonNetworkIdSsid, e);
        break;
    case ShortcutAction::GraphLabelBssid:
        appBarButtonNetworkIdBssid_Click(appBarButtonNetworkIdBssid, e);
        break;
    case ShortcutAction::GraphLabelNone:
        appBarButtonNetworkIdNone_Click(appBarButtonNetworkIdNone, e);
        break;
    case ShortcutAction::GraphLabelChannelFrequency:
        appBarButtonNetworkIdChannelFrequency_Click(appBarButtonNetworkIdChannelFrequency, e);
        break;
    case ShortcutAction::DashboardMode:
        appBarButtonDashboardMode_Click(appBarButtonDashboardMode, e);
        break;
    case ShortcutAction::Buzzer:
        appBarButtonBuzzer_Click(appBarButtonBuzzer, e);
        break;
    case ShortcutAction::NextTab:
        // The tabs go round in a ring: analyze, channel, network, then analyze again. The last
        // branch also takes any other value of tabKind, which leads to the analyze tab.
        if (tabKind == QLatin1String("analyze")) {
            ButtonChannels_Click(ButtonChannels, e);
        } else if (tabKind == QLatin1String("channel")) {
            ButtonNetworks_Click(ButtonNetworks, e);
        } else {
            ButtonAnalyze_Click(ButtonAnalyze, e);
        }
        break;
    case ShortcutAction::PreviousTab:
        // The same ring backwards: from analyze to network, from network to channel, from channel
        // to analyze.
        if (tabKind == QLatin1String("analyze")) {
            ButtonNetworks_Click(ButtonNetworks, e);
        } else if (tabKind == QLatin1String("channel")) {
            ButtonAnalyze_Click(ButtonAnalyze, e);
        } else {
            ButtonChannels_Click(ButtonChannels, e);
        }
        break;
    case ShortcutAction::MinimizeRatingPane:
        BorderLabel_Tapped(nullptr, tapped);
        break;
    }
}

void MainPage::Gamepad_ButtonPressed(platform::VirtualKey button) {
    if (button == platform::VirtualKey::GamepadB) {
        // Leaving an engaged scroll area uses up the press. Without this early return, one press
        // of B would also close a pane or raise the back request.
        for (platform::ui::ScrollViewer* area :
             {ScrollViewerNetworks, ScrollViewerAnalyze, testSV}) {
            if (area->IsFocusEngaged()) {
                area->RemoveFocusEngagement();
                return;
            }
        }
    }
    // From here the button is treated like a key, and shortcuts take precedence over moving the
    // focus.
    platform::ui::KeyRoutedEventArgs e;
    e.Key = button;
    MainPage_KeyDown(e);
    if (e.Handled) {
        return;
    }
    const bool direction = platform::ui::FocusNavigationDirectionOf(button).has_value();
    if (direction) {
        // The focused element gets the first try at a direction. If nothing has the focus, or the
        // move fails, the request goes to the window below.
        platform::ui::FrameworkElement* focused = Names().FocusedElement();
        if (focused != nullptr && focused->MoveFocus(button)) {
            return;
        }
    }
    // Buttons other than A and the directions end here without effect when no shortcut took them.
    if (direction || button == platform::VirtualKey::GamepadA) {
        Window().RequestGamepadNavigation(button);
    }
}

bool MainPage::RaiseBackRequested() {
    BackRequestedEventArgs args;
    BackRequested.Raise(args);
    return args.Handled;
}

// The id is passed by reference, so the caller's member records the subscription. A second call
// while it is nonzero does nothing; otherwise the handler would run twice for one back request.
void MainPage::SubscribeBack(platform::SubscriptionId& subscription,
                             void (MainPage::*handler)(BackRequestedEventArgs&)) {
    if (subscription == 0) {
        subscription = BackRequested.Subscribe(
            [this, handler](BackRequestedEventArgs& e) { (this->*handler)(e); });
    }
}

void MainPage::UnsubscribeBack(platform::SubscriptionId& subscription) {
    if (subscription != 0) {
        BackRequested.Unsubscribe(subscription);
        // Back to 0, so that a repeated call is harmless and a later SubscribeBack subscribes
        // again.
        subscription = 0;
    }
}

// The flag is set even if the subscription already existed, which keeps the two in step. Changing
// one without the other would break that, so both go through this pair of methods.
void MainPage::RegisterRatingPaneBackHandler() {
    SubscribeBack(ratingPaneBackSubscription_, &MainPage::CloseRatingPane_BackRequested);
    backButtonRequestedRating = true;
}

void MainPage::UnregisterRatingPaneBackHandler() {
    UnsubscribeBack(ratingPaneBackSubscription_);
    backButtonRequestedRating = false;
}

void MainPage::RegisterConnectBackHandler() {
    SubscribeBack(connectBackSubscription_, &MainPage::CloseConnect_BackRequested);
    backButtonRequestedConnect = true;
}

void MainPage::UnregisterConnectBackHandler() {
    UnsubscribeBack(connectBackSubscription_);
    backButtonRequestedConnect = false;
}

void MainPage::UnregisterIssuePageBackHandler() {
    UnsubscribeBack(issuePageBackSubscription_);
}

// Runs the same tap handler as the ToggleRatingPane shortcut, then marks the request as handled,
// which RaiseBackRequested reports to the key handler.
void MainPage::CloseRatingPane_BackRequested(BackRequestedEventArgs& e) {
    platform::ui::TappedRoutedEventArgs tapped;
    Border_Tapped(nullptr, tapped);
    e.Handled = true;
}

// Goes through the click handler that the OpenConnectForm shortcut also uses.
void MainPage::CloseConnect_BackRequested(BackRequestedEventArgs& e) {
    appBarButtonConnect_Click(appBarButtonConnect, platform::ui::RoutedEventArgs{});
    e.Handled = true;
}

// Going through the button's click handler keeps its side effects: the timer starts again, and a
// changed app version is stored.
void MainPage::CloseIssuePage_BackRequested(BackRequestedEventArgs& e) {
    appBarButtonCloseIssuePage_Click(appBarButtonCloseIssuePage, platform::ui::RoutedEventArgs{});
    e.Handled = true;
}

} // namespace Tolvane
