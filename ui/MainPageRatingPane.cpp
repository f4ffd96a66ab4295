#include "ui/MainPage.h"

// The handlers of the channel rating pane. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::BorderLabel_Tapped(Element* /*sender*/, platform::ui::TappedRoutedEventArgs& /*e*/) {
    // Pending: minimises or restores the collapsed rating pane.
}

} // namespace Tolvane
