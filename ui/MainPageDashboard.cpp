#include "ui/MainPage.h"

// The handlers of the connected dashboard. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::appBarButtonDashboardMode_Click(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: switches the dashboard between link speeds and the score.
}

} // namespace Tolvane
