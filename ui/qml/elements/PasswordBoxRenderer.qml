import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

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
        // The style pales the placeholder of a focused box to 2.8:1 on its white; the unfocused
        // box's shade reads (4.5:1 and more) in both themes, focused or not.
        placeholderTextColor: enabled ? Universal.baseMediumColor : Universal.chromeDisabledLowColor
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
