import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts

// One line of the shortcuts pane: the key, then what it does.
RowLayout {
    property string key
    default property alias what: place.data
    Layout.fillWidth: true
    spacing: 12
    Text {
        Layout.preferredWidth: 96
        text: parent.key
        textFormat: Text.PlainText
        font.family: "monospace"
        color: Universal.accent
    }
    Item {
        id: place
        Layout.fillWidth: true
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
    }
}
