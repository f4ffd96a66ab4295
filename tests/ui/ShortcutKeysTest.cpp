/*
 * Checks which action a keyboard or gamepad key leads to, given what the screen offers at that
 * moment. ShortcutFor receives a key and a ShortcutState, a set of flags about buttons, panes and
 * text focus, and returns a ShortcutAction. The tab functions build typical states, Typing and
 * ExpandedRatingPane change one flag of such a state, and the table at the end pairs them with
 * keys and expected actions. One parameterised test runs all the rows, so a new shortcut needs new
 * rows and perhaps a new flag, but no new test body.
 */
#include "ui/ShortcutKeys.h"

#include <gtest/gtest.h>

namespace {

using platform::VirtualKey;
using Tolvane::ShortcutAction;
using Tolvane::ShortcutFor;
using Tolvane::ShortcutState;

// What the screen offers on each tab with no pane open (the buttons of the tab's command bar,
// the pane buttons, the tab buttons other than the selected one).
ShortcutState AnalyzeTab() {
    // Flags not named here keep their defaults, and rows that expect None depend on that: 1 does
    // nothing on this tab only if analyzeButtonTakesInput starts as false.
    ShortcutState s;
    s.channelsButtonTakesInput = true;
    s.networksButtonTakesInput = true;
    s.feedbackButtonOrCloseVisible = true;
    s.regionButtonOrCloseVisible = true;
    s.settingsButtonOrCloseVisible = true;
    s.aboutButtonOrCloseVisible = true;
    s.shortcutsButtonOrCloseVisible = true;
    s.dashboardModeButtonVisible = true;
    s.buzzerButtonVisibleAndEnabled = true;
    // Both other tabs inherit this flag, since neither clears it.
    s.channelFrequencyItemVisible = true;
    return s;
}

ShortcutState ChannelTab() {
    // Starting from the analyze tab means that a flag added there also reaches this tab and the
    // network tab. Clear it here if this tab does not offer the thing.
    ShortcutState s = AnalyzeTab();
    // The selected tab's own button takes no input, so these two flags swap values compared with
    // the analyze tab.
    s.analyzeButtonTakesInput = true;
    s.channelsButtonTakesInput = false;
    s.dashboardModeButtonVisible = false;
    s.buzzerButtonVisibleAndEnabled = false;
    s.filterButtonOrCloseVisible = true;
    s.bandButtonVisible = true;
    s.viewButtonVisible = true;
    s.networkIdButtonVisible = true;
    // Two flags describe the rating pane because the keys differ: R and GamepadX are expected to
    // toggle it, whereas GamepadY is expected to minimize it in the collapsed state set here.
    s.ratingPaneUsable = true;
    s.ratingPaneShownAndCollapsed = true;
    return s;
}

ShortcutState NetworkTab() {
    ShortcutState s = AnalyzeTab();
    s.analyzeButtonTakesInput = true;
    // Only the button of the selected tab is switched off; the channels button keeps the true it
    // got from AnalyzeTab, so 2 can still lead away from here.
    s.networksButtonTakesInput = false;
    s.dashboardModeButtonVisible = false;
    s.buzzerButtonVisibleAndEnabled = false;
    s.filterButtonOrCloseVisible = true;
    s.detailsButtonVisible = true;
    s.connectButtonVisible = true;
    s.sortButtonVisible = true;
    return s;
}

struct KeyCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits, as GoogleTest requires.
    const char* name;
    VirtualKey key;
    ShortcutState state;
    ShortcutAction expected;
};

class ShortcutForTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ShortcutForTest, ActsOnlyOnWhatTheScreenOffers) {
    // The key and the state are the only inputs set up, so a row can be added, moved or removed
    // without touching the others.
    const KeyCase& c = GetParam();
    EXPECT_EQ(ShortcutFor(c.key, c.state), c.expected);
}

// Takes the state by value and returns the changed copy, so it can wrap any tab's state inside a
// table row.
ShortcutState Typing(ShortcutState s) {
    s.textInputFocused = true;
    return s;
}

ShortcutState ExpandedRatingPane(ShortcutState s) {
    // Clears only the collapsed flag and leaves ratingPaneUsable on, which describes a pane that
    // is open rather than absent. GamepadMenu must then do nothing.
    s.ratingPaneShownAndCollapsed = false;
    return s;
}

// Many keys appear twice, once where they act and once where they must not: G toggles the graph
// view on the channel tab and gives None on the network tab. The typing rows work the same way.
// Number4 opens the learn menu on the network tab, and the same state with text focus gives None,
// so the focus alone makes the difference. A failing row shows up under a name such as
// Table/ShortcutForTest.ActsOnlyOnWhatTheScreenOffers/TypingF.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortcutForTest,
    testing::Values(
        // The selected tab's button takes no input: its number key does nothing.
        KeyCase{"OneOnAnalyzeTab", VirtualKey::Number1, AnalyzeTab(), ShortcutAction::None},
        KeyCase{"OneOnChannelTab", VirtualKey::Number1, ChannelTab(),
                ShortcutAction::ShowAnalyzeTab},
        KeyCase{"PadTwoOnAnalyzeTab", VirtualKey::NumberPad2, AnalyzeTab(),
                ShortcutAction::ShowChannelTab},
        KeyCase{"ThreeOnNetworkTab", VirtualKey::Number3, NetworkTab(), ShortcutAction::None},
        KeyCase{"FourAlwaysShowsLearn", VirtualKey::Number4, NetworkTab(),
                ShortcutAction::ShowLearnMenu},
        // F works where the filter button or the filter pane's close button is shown.
        KeyCase{"FOnAnalyzeTab", VirtualKey::F, AnalyzeTab(), ShortcutAction::None},
        KeyCase{"FOnNetworkTab", VirtualKey::F, NetworkTab(), ShortcutAction::ToggleFiltersPane},
        KeyCase{"GOnChannelTab", VirtualKey::G, ChannelTab(), ShortcutAction::ToggleGraphView},
        KeyCase{"GOnNetworkTab", VirtualKey::G, NetworkTab(), ShortcutAction::None},
        KeyCase{"QFeedback", VirtualKey::Q, AnalyzeTab(), ShortcutAction::ToggleFeedbackPane},
        KeyCase{"WRegion", VirtualKey::W, AnalyzeTab(), ShortcutAction::ToggleRegionPane},
        KeyCase{"ESettings", VirtualKey::E, AnalyzeTab(), ShortcutAction::ToggleSettingsPane},
        KeyCase{"AAbout", VirtualKey::A, AnalyzeTab(), ShortcutAction::ToggleAboutPane},
        KeyCase{"HShortcuts", VirtualKey::H, AnalyzeTab(), ShortcutAction::ToggleShortcutsPane},
        KeyCase{"CConnect", VirtualKey::C, NetworkTab(), ShortcutAction::OpenConnectForm},
        KeyCase{"COnChannelTab", VirtualKey::C, ChannelTab(), ShortcutAction::None},
        KeyCase{"BBand", VirtualKey::B, ChannelTab(), ShortcutAction::ToggleBand},
        KeyCase{"SSort", VirtualKey::S, NetworkTab(), ShortcutAction::Sort},
        KeyCase{"DDetails", VirtualKey::D, NetworkTab(), ShortcutAction::ToggleDetails},
        KeyCase{"RRatingPane", VirtualKey::R, ChannelTab(), ShortcutAction::ToggleRatingPane},
        KeyCase{"GamepadXRatingPane", VirtualKey::GamepadX, ChannelTab(),
                ShortcutAction::ToggleRatingPane},
        KeyCase{"GamepadViewOnAnalyzeTab", VirtualKey::GamepadView, AnalyzeTab(),
                ShortcutAction::None},
        KeyCase{"XFade", VirtualKey::X, ChannelTab(), ShortcutAction::FadeGraphs},
        KeyCase{"VColors", VirtualKey::V, ChannelTab(), ShortcutAction::GraphColors},
        KeyCase{"OBetterChannel", VirtualKey::O, ChannelTab(), ShortcutAction::MarkBetterChannel},
        KeyCase{"ICount", VirtualKey::I, ChannelTab(), ShortcutAction::ShowNetworkCount},
        KeyCase{"NSsid", VirtualKey::N, ChannelTab(), ShortcutAction::GraphLabelSsid},
        KeyCase{"MBssid", VirtualKey::M, ChannelTab(), ShortcutAction::GraphLabelBssid},
        KeyCase{"JNone", VirtualKey::J, ChannelTab(), ShortcutAction::GraphLabelNone},
        KeyCase{"XOnNetworkTab", VirtualKey::X, NetworkTab(), ShortcutAction::None},
        // K follows its menu item's own visibility, not the graph menu button's.
        KeyCase{"KOnAnalyzeTab", VirtualKey::K, AnalyzeTab(),
                ShortcutAction::GraphLabelChannelFrequency},
        KeyCase{"LDashboardMode", VirtualKey::L, AnalyzeTab(), ShortcutAction::DashboardMode},
        KeyCase{"TBuzzer", VirtualKey::T, AnalyzeTab(), ShortcutAction::Buzzer},
        KeyCase{"TOnChannelTab", VirtualKey::T, ChannelTab(), ShortcutAction::None},
        KeyCase{"RightShoulder", VirtualKey::GamepadRightShoulder, AnalyzeTab(),
                ShortcutAction::NextTab},
        KeyCase{"LeftShoulder", VirtualKey::GamepadLeftShoulder, NetworkTab(),
                ShortcutAction::PreviousTab},
        KeyCase{"GamepadYCollapsedPane", VirtualKey::GamepadY, ChannelTab(),
                ShortcutAction::MinimizeRatingPane},
        KeyCase{"GamepadMenuExpandedPane", VirtualKey::GamepadMenu,
                ExpandedRatingPane(ChannelTab()), ShortcutAction::None},
        KeyCase{"UnlistedKey", VirtualKey::P, ChannelTab(), ShortcutAction::None},
        // Typing in a text box never runs a shortcut, whatever the key.
        KeyCase{"TypingF", VirtualKey::F, Typing(NetworkTab()), ShortcutAction::None},
        KeyCase{"TypingFour", VirtualKey::Number4, Typing(NetworkTab()), ShortcutAction::None},
        KeyCase{"TypingShoulder", VirtualKey::GamepadRightShoulder, Typing(NetworkTab()),
                ShortcutAction::None}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
