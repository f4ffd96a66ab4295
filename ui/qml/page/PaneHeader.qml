import QtQuick
import QtQuick.Layouts
import "../elements"

// A section header of a pane.
TextBlockRenderer {
    textStyle: "header"
    Layout.fillWidth: true
    Layout.topMargin: 12
}
