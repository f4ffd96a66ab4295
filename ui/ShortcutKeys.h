#pragma once

#include "platform/VirtualKey.h"

namespace Tolvane {

// What a key (or gamepad button) asks the page to do.
enum class ShortcutAction {
    None,
    ShowAnalyzeTab,
    ShowChannelTab,
    ShowNetworkTab,
    ShowLearnMenu,
    ToggleGraphView,
    ToggleFiltersPane,
    ToggleFeedbackPane,
    ToggleRegionPane,
    ToggleSettingsPane,
    ToggleAboutPane,
    ToggleShortcutsPane,
    OpenConnectForm,
    ToggleBand,
    Sort,
    ToggleDetails,
    ToggleRatingPane,
    FadeGraphs,
    GraphColors,
    MarkBetterChannel,
    ShowNetworkCount,
    GraphLabelSsid,
    GraphLabelBssid,
    GraphLabelNone,
    GraphLabelChannelFrequency,
    DashboardMode,
    Buzzer,
    NextTab,
    PreviousTab,
    MinimizeRatingPane,
};

// What the screen offers at the moment of the key press: a key works only when the control it
// stands for can be seen (or, for a pane, its close button), so a shortcut never runs a command
// that the screen does not offer.
struct ShortcutState {
    // One of the text boxes (SSID filter, connect SSID, password) has the focus: keys are text.
    bool textInputFocused = false;
    // The tab buttons take pointer input (the selected one does not).
    bool analyzeButtonTakesInput = false;
    bool channelsButtonTakesInput = false;
    bool networksButtonTakesInput = false;
    bool viewButtonVisible = false;
    bool filterButtonOrCloseVisible = false;
    bool feedbackButtonOrCloseVisible = false;
    bool regionButtonOrCloseVisible = false;
    bool settingsButtonOrCloseVisible = false;
    bool aboutButtonOrCloseVisible = false;
    bool shortcutsButtonOrCloseVisible = false;
    bool connectButtonVisible = false;
    bool bandButtonVisible = false;
    bool sortButtonVisible = false;
    bool detailsButtonVisible = false;
    // The rating pane is shown and its inner part takes pointer input.
    bool ratingPaneUsable = false;
    bool networkIdButtonVisible = false;
    bool channelFrequencyItemVisible = false;
    bool dashboardModeButtonVisible = false;
    bool buzzerButtonVisibleAndEnabled = false;
    // The rating pane is shown and collapsed (its minimise label at full opacity).
    bool ratingPaneShownAndCollapsed = false;
};

// The page's shortcut table.
ShortcutAction ShortcutFor(platform::VirtualKey key, const ShortcutState& state);

} // namespace Tolvane
