/*
 * Turns one key press and a snapshot of the screen into the action to run. Nothing here touches
 * the page: ShortcutFor reads only its two arguments and returns a value, so the caller has to
 * fill in ShortcutState afresh for the press and carry out the result. Focus in a text box is
 * tested first, then the key picks a case, and When turns a case whose control is not on offer
 * into None.
 */
#include "ui/ShortcutKeys.h"

namespace Tolvane {

using platform::VirtualKey;

namespace {

// A caller cannot tell a key without a shortcut from one whose control is hidden: both come out as
// None.
ShortcutAction When(bool condition, ShortcutAction action) {
    return condition ? action : ShortcutAction::None;
}

} // namespace

ShortcutAction ShortcutFor(VirtualKey key, const ShortcutState& s) {
    // Stands before the switch, so it also holds back the gamepad buttons and the cases that have
    // no condition of their own.
    if (s.textInputFocused) {
        return ShortcutAction::None;
    }
    switch (key) {
    case VirtualKey::Number1:
    case VirtualKey::NumberPad1:
        // The selected tab's button takes no input, so pressing 1 while that tab is already
        // selected gives None.
        return When(s.analyzeButtonTakesInput, ShortcutAction::ShowAnalyzeTab);
    case VirtualKey::Number2:
    case VirtualKey::NumberPad2:
        return When(s.channelsButtonTakesInput, ShortcutAction::ShowChannelTab);
    case VirtualKey::Number3:
    case VirtualKey::NumberPad3:
        return When(s.networksButtonTakesInput, ShortcutAction::ShowNetworkTab);
    case VirtualKey::Number4:
    case VirtualKey::NumberPad4:
        // Needs no flag, unlike the other three digits: only text focus stops it.
        return ShortcutAction::ShowLearnMenu;
    case VirtualKey::G:
        return When(s.viewButtonVisible, ShortcutAction::ToggleGraphView);
    case VirtualKey::F:
        return When(s.filterButtonOrCloseVisible, ShortcutAction::ToggleFiltersPane);
    case VirtualKey::Q:
        return When(s.feedbackButtonOrCloseVisible, ShortcutAction::ToggleFeedbackPane);
    case VirtualKey::W:
        return When(s.regionButtonOrCloseVisible, ShortcutAction::ToggleRegionPane);
    case VirtualKey::E:
        return When(s.settingsButtonOrCloseVisible, ShortcutAction::ToggleSettingsPane);
    case VirtualKey::A:
        return When(s.aboutButtonOrCloseVisible, ShortcutAction::ToggleAboutPane);
    case VirtualKey::H:
        return When(s.shortcutsButtonOrCloseVisible, ShortcutAction::ToggleShortcutsPane);
    case VirtualKey::C:
        return When(s.connectButtonVisible, ShortcutAction::OpenConnectForm);
    case VirtualKey::B:
        return When(s.bandButtonVisible, ShortcutAction::ToggleBand);
    case VirtualKey::S:
        return When(s.sortButtonVisible, ShortcutAction::Sort);
    case VirtualKey::D:
        return When(s.detailsButtonVisible, ShortcutAction::ToggleDetails);
    // The keyboard key and the three controller keys share one condition, so they stay
    // interchangeable.
    case VirtualKey::R:
    case VirtualKey::GamepadX:
    case VirtualKey::GamepadView:
    case VirtualKey::NavigationView:
        return When(s.ratingPaneUsable, ShortcutAction::ToggleRatingPane);
    // This case and the six after it, up to J, hang on the same flag; K has one of its own, so it
    // can be off while they work.
    case VirtualKey::X:
        return When(s.networkIdButtonVisible, ShortcutAction::FadeGraphs);
    case VirtualKey::V:
        return When(s.networkIdButtonVisible, ShortcutAction::GraphColors);
    case VirtualKey::O:
        return When(s.networkIdButtonVisible, ShortcutAction::MarkBetterChannel);
    case VirtualKey::I:
        return When(s.networkIdButtonVisible, ShortcutAction::ShowNetworkCount);
    case VirtualKey::N:
        return When(s.networkIdButtonVisible, ShortcutAction::GraphLabelSsid);
    case VirtualKey::M:
        return When(s.networkIdButtonVisible, ShortcutAction::GraphLabelBssid);
    case VirtualKey::J:
        return When(s.networkIdButtonVisible, ShortcutAction::GraphLabelNone);
    case VirtualKey::K:
        return When(s.channelFrequencyItemVisible, ShortcutAction::GraphLabelChannelFrequency);
    case VirtualKey::L:
        return When(s.dashboardModeButtonVisible, ShortcutAction::DashboardMode);
    case VirtualKey::T:
        return When(s.buzzerButtonVisibleAndEnabled, ShortcutAction::Buzzer);
    // The state does not say which tab is selected, so what comes after the last tab or before the
    // first is left to the caller.
    case VirtualKey::GamepadRightShoulder:
        return ShortcutAction::NextTab;
    case VirtualKey::GamepadLeftShoulder:
        return ShortcutAction::PreviousTab;
    case VirtualKey::GamepadY:
    case VirtualKey::GamepadMenu:
    case VirtualKey::NavigationMenu:
        // Tests a different flag from the R case, so one of the two actions can be on offer
        // without the other.
        return When(s.ratingPaneShownAndCollapsed, ShortcutAction::MinimizeRatingPane);
    // GamepadA, GamepadB and the D-pad, which the dialog service listens to, have no case above
    // and end here.
    default:
        return ShortcutAction::None;
    }
}

} // namespace Tolvane
