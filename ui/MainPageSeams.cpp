#include "ui/MainPage.h"

#include "platform/Platform.h"

// Operations of features built later (the dashboard, the settings pane, the live tile, the buzzer,
// the rating reminder) that the page's life and loop already call. Each keeps the page consistent
// and does no more until its feature replaces it.

namespace Tolvane {

using platform::Visibility;

void MainPage::ChangeSliderPerformanceInterval() {
    // The settings pane also shows the value on its slider; the page loop needs the interval.
    const std::int32_t interval = appSettings->IntervalValue();
    delayInMsNormal = interval < 1 ? delayInMsNormalStandardValue : interval * 100;
}

void MainPage::SyncSettingsToControls() {
    // In the order the settings pane and the command bar expect; the others join as their
    // features are built.
    ChangeRatingItemsSource(false);
    ChangeComboBoxTheme();
    ChangeComboBoxLanguageString();
    ChangeComboBoxLanguage();
    ChangeButtonSecondaryAdapter();
    ChangeButtonSaveSettings(false);
}

void MainPage::TimerSignalMeter_Tick() {}
void MainPage::NetworkDetailUpdater(bool /*forceUpdate*/) {}
void MainPage::ConnectedNetworkUpdater() {}
void MainPage::UpdateConnectedTabIcon(bool /*isConnected*/) {}
// No web lookup until the connection's cost is known to allow it.
void MainPage::ChangeButtonSecondaryAdapter() {}

} // namespace Tolvane
