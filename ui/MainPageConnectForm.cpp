#include "ui/MainPage.h"

// The handlers of the connect form. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::appBarButtonConnect_Click(Element* /*sender*/,
                                         const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: opens or closes the connect form.
}

void MainPage::ListViewNetworksExcellent_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    // Pending: fills the connect form from the chosen network row, or clears it.
}

void MainPage::TextBoxConnectToNetworkSsid_TextChanged(Element* /*sender*/,
                                                       const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: enables the password, reconnect and connect inputs while an SSID is typed.
}

void MainPage::TextBoxConnectToNetworkSsid_KeyDown(Element* /*sender*/,
                                                   platform::ui::KeyRoutedEventArgs& /*e*/) {
    // Pending: Enter connects, or moves to the password box.
}

void MainPage::PasswordBoxConnectToNetworkPassword_KeyDown(
    Element* /*sender*/, platform::ui::KeyRoutedEventArgs& /*e*/) {
    // Pending: Enter connects.
}

void MainPage::CheckBoxConnectToNetworkReconnect_Unchecked(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: forgets the chosen network in the reconnect list.
}

void MainPage::ButtonConnectToNetworkConnect_Click(Element* /*sender*/,
                                                   const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: connects to the chosen network and closes the form.
}

} // namespace Tolvane
