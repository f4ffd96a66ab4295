#include "ui/MainPage.h"

// The handlers of theme and language. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::ThemeComboBox_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    // Pending: asks to restart with the chosen theme.
}

void MainPage::LanguageComboBox_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    // Pending: asks to restart with the chosen language.
}

} // namespace Tolvane
