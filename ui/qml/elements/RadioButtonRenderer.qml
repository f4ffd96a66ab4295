import QtQuick
import QtQuick.Controls

// One choice of a group; the element keeps the group (checking one unchecks the others).
ElementBase {
    id: root
    kind: "RadioButton"
    contentImplicitWidth: control.implicitWidth
    contentImplicitHeight: control.implicitHeight

    RadioButton {
        id: control
        anchors.fill: parent
        checkable: false
        autoExclusive: false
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
