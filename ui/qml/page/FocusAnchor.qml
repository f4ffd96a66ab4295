import QtQuick
import "../elements"

// A button that only takes the keyboard focus where the page moves it (at a pane's start and
// end); it shows nothing.
ButtonRenderer {
    flat: true
    opacity: 0
    implicitHeight: 1
}
