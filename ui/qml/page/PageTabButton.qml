import QtQuick
import QtQuick.Layouts
import "../elements"

// A tab button of the tab bar: a flat button holding its icon, its caption and its underline.
// The button is as wide as what it draws, so that a press anywhere on a tab reaches it.
ButtonRenderer {
    id: tab
    property alias name: tab.objectName
    default property alias parts: column.data
    flat: true
    ColumnLayout {
        id: column
        spacing: 2
    }
}
