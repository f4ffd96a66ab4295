import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts

// The command bar at the bottom of the page; its buttons sit on the right, as commands do.
ElementBase {
    id: root
    kind: "CommandBar"
    readonly property bool isCommandBar: true
    readonly property int labelPosition: element ? element.DefaultLabelPosition : 0
    default property alias buttons: row.data

    contentImplicitHeight: row.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: root.element && root.element.Background !== undefined ? root.element.Background : Universal.chromeMediumColor
    }
    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
        Item {
            Layout.fillWidth: true
        }
    }
}
