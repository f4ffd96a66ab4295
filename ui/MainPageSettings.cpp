#include "ui/MainPage.h"

// The handlers of the settings pane. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::ResetButton_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: resets every setting and ends the app.
}

void MainPage::ListSortingToggleSwitch_Toggled(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: stores automatic sorting; on sorts once.
}

void MainPage::SimpleEncryptionToggleSwitch_Toggled(Element* /*sender*/,
                                                    const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: stores and applies the short security label.
}

void MainPage::GraphViewToggleSwitch_Toggled(Element* /*sender*/,
                                             const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: stores the trapezoid graph shape and redraws.
}

void MainPage::SignalStrengthUpperBorderDbmToZeroToggleSwitch_Toggled(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: sets the upper signal border to 0 or -10 dBm.
}

void MainPage::EnableLiveTileToggleSwitch_Toggled(Element* /*sender*/,
                                                  const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: stores the live-tile switch and registers or removes the tile's tasks.
}

void MainPage::OrientationToPortraitToggleSwitch_Toggled(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: stores the orientation lock and applies it.
}

void MainPage::AutoDisplayOffToggleSwitch_Toggled(Element* /*sender*/,
                                                  const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: stores keeping the display on and applies it.
}

void MainPage::MaxOutOfRangeTimeSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& /*e*/) {
    // Pending: stores the history length (seconds to minutes).
}

void MainPage::MinGraphOpacitySlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& /*e*/) {
    // Pending: stores the lowest graph opacity and redraws.
}

void MainPage::BuzzerVolumeSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& /*e*/) {
    // Pending: stores the buzzer volume and applies it.
}

void MainPage::SignalStrengthLowerBorderValueDbmSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& /*e*/) {
    // Pending: stores the lower signal border.
}

void MainPage::PerformanceIntervalValueDbmSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& /*e*/) {
    // Pending: stores the refresh interval and sets every timer from it.
}

void MainPage::PerformanceProcessedNetworksValueDbmSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& /*e*/) {
    // Pending: stores the networks processed per channel (with a warning when leaving unlimited).
}

void MainPage::RotationComboBox_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    // Pending: stores the chosen orientation and applies it.
}

void MainPage::AdapterComboBox_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    // Pending: stores the chosen Wi-Fi adapter.
}

} // namespace Tolvane
