import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A link in a text: its content, or the runs given as children, in the accent colour.
ElementBase {
    id: root
    kind: "Hyperlink"
    default property alias inlines: line.data

    contentImplicitWidth: link.implicitWidth
    contentImplicitHeight: link.implicitHeight

    AbstractButton {
        id: link
        anchors.fill: parent
        enabled: root.element ? root.element.IsEnabled : true
        focusPolicy: Qt.StrongFocus
        implicitWidth: line.implicitWidth
        implicitHeight: line.implicitHeight
        contentItem: Row {
            id: line
            Text {
                visible: text !== ""
                text: root.element ? root.element.Content : ""
                textFormat: Text.PlainText
                color: Universal.accent
                font.underline: link.hovered || link.visualFocus
            }
        }
        onClicked: root.element.ReportClick()
        // The arrow keys follow the link's focus neighbours.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Up || event.key === Qt.Key_Down || event.key === Qt.Key_Left || event.key === Qt.Key_Right)
                event.accepted = root.element.ReportArrowKey(event.key);
        }
    }
    FocusLink {
        control: link
        element: root.element
    }
}
