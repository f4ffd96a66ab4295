import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// An element's tool tip over the item it is declared in, while `shown` holds. It waits as long
// as Qt's widgets wait before theirs (a Qt Quick tool tip would appear at once), keeps inside
// the window, and breaks a long address where it must.
ToolTip {
    id: tip
    property bool shown: false
    readonly property real room: parent ? parent.Window.width - 2 * margins : implicitWidth

    delay: 700
    margins: 8
    visible: shown && text !== ""
    width: Math.min(implicitWidth, Math.max(0, room))
    contentItem: Text {
        text: tip.text
        font: tip.font
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        color: tip.Universal.foreground
    }
}
