import QtQuick
import QtQuick.Controls

ElementBase {
    id: root
    kind: "PasswordBox"
    contentImplicitWidth: control.implicitWidth
    contentImplicitHeight: control.implicitHeight

    TextField {
        id: control
        anchors.fill: parent
        echoMode: TextInput.Password
        text: root.element ? root.element.Password : ""
        placeholderText: root.element ? root.element.PlaceholderText : ""
        enabled: root.element ? root.element.IsEnabled : true
        onTextEdited: root.element.ReportPassword(text)
        Keys.onPressed: event => {
            if (root.element.ReportKeyDown(event.key, event.modifiers))
                event.accepted = true;
        }
    }
    FocusLink {
        control: control
        element: root.element
    }
}
