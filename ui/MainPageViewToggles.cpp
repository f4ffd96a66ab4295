#include "ui/MainPage.h"

// The handlers of command-bar view toggles. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::appBarButtonSort_Click(Element* /*sender*/,
                                      const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: sorts the list once (disables itself until the sort is served).
}

void MainPage::AppBarButton_Click_3(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: shows more or fewer details.
}

void MainPage::AppBarButton_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: switches the band.
}

void MainPage::AppBarButton_Click_1(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: switches the graph between momentary and over time.
}

void MainPage::appBarButtonBuzzer_Click(Element* /*sender*/,
                                        const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: starts or stops the signal buzzer.
}

void MainPage::appBarButtonNetworkIdMarkBetterChannel_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: marks the better channel in the graph, or stops.
}

void MainPage::appBarButtonNetworkIdFadeGraphs_Click(Element* /*sender*/,
                                                     const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: fades weak graphs, or stops.
}

void MainPage::appBarButtonNetworkIdShowNetworkCount_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: shows the network count per channel, or stops.
}

void MainPage::appBarButtonNetworkIdSsid_Click(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: labels the graphs with SSIDs.
}

void MainPage::appBarButtonNetworkIdBssid_Click(Element* /*sender*/,
                                                const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: labels the graphs with BSSIDs.
}

void MainPage::appBarButtonNetworkIdNone_Click(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: shows no graph labels.
}

void MainPage::appBarButtonNetworkIdChannelFrequency_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: shows channel frequencies, or only numbers.
}

} // namespace Tolvane
