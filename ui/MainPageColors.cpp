#include "ui/MainPage.h"

// The handlers of colours. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::appBarButtonNetworkIdColors_Click(Element* /*sender*/,
                                                 const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: switches the graph between more and fewer colours.
}

void MainPage::radioButtonColorTheme_Checked(Element* /*sender*/,
                                             const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: stores the chosen colour scheme and applies it.
}

} // namespace Tolvane
