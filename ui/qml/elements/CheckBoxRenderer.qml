import QtQuick
import QtQuick.Controls

ElementBase {
    id: root
    kind: "CheckBox"
    contentImplicitWidth: control.implicitWidth
    contentImplicitHeight: control.implicitHeight

    CheckBox {
        id: control
        anchors.fill: parent
        // The element owns the state: a press asks it to flip, and the box shows it.
        checkable: false
        checked: root.element ? root.element.IsChecked : false
        enabled: root.element ? root.element.IsEnabled : true
        text: root.element ? root.element.Content : ""
        onClicked: root.element.ReportClick()
    }
    FocusLink {
        control: control
        element: root.element
    }
}
