import QtQuick
import QtQuick.Layouts
import "../elements"

// A tab button of the tab bar: a flat button holding its icon, its caption and its underline.
ButtonRenderer {
    id: tab
    property alias name: tab.objectName
    default property alias parts: column.data
    flat: true
    ColumnLayout {
        id: column
        width: 88
        spacing: 2
    }
}
