import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// An on/off switch under its header, with the text of its state beside it.
ElementBase {
    id: root
    kind: "ToggleSwitch"
    contentImplicitWidth: column.implicitWidth
    contentImplicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.body.width
        spacing: 4
        Text {
            visible: text !== ""
            width: parent.width
            text: root.element ? root.element.Header : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Universal.foreground
        }
        Switch {
            id: control
            // The element owns the state: a press asks it to flip, and the switch shows it.
            checkable: false
            checked: root.element ? root.element.IsOn : false
            enabled: root.element ? root.element.IsEnabled : true
            text: !root.element ? "" : root.element.IsOn ? root.element.OnContent : root.element.OffContent
            onClicked: root.element.ReportToggle()
        }
    }
    FocusLink {
        control: control
        element: root.element
    }
}
