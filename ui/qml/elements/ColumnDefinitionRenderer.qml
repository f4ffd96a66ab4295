import QtQuick
import QtQuick.Layouts
import "Check.js" as Check

// A column of a row layout: as wide as its element says, or the room the other columns leave.
// What it holds is given as children.
Item {
    id: root
    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    readonly property string kind: "ColumnDefinition"
    readonly property real columnWidth: element ? element.Width : -1

    Layout.fillWidth: columnWidth < 0
    Layout.preferredWidth: columnWidth < 0 ? -1 : columnWidth
    Layout.minimumWidth: columnWidth < 0 ? 0 : columnWidth
    Layout.maximumWidth: columnWidth < 0 ? Infinity : columnWidth
    implicitHeight: childrenRect.height

    Component.onCompleted: Check.verify(root, kind)
}
