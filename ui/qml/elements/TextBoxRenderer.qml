import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A one-line text field (always plain text). Keys go to the element first.
ElementBase {
    id: root
    kind: "TextBox"
    contentImplicitWidth: control.implicitWidth
    contentImplicitHeight: control.implicitHeight

    TextField {
        id: control
        anchors.fill: parent
        text: root.element ? root.element.Text : ""
        placeholderText: root.element ? root.element.PlaceholderText : ""
        // The style pales the placeholder of a focused box to 2.8:1 on its white; the unfocused
        // box's shade reads (4.5:1 and more) in both themes, focused or not.
        placeholderTextColor: enabled ? Universal.baseMediumColor : Universal.chromeDisabledLowColor
        readOnly: root.element ? root.element.IsReadOnly : false
        // A read-only box shows a value; Tab passes it by.
        activeFocusOnTab: !readOnly
        enabled: root.element ? root.element.IsEnabled : true
        font.italic: root.element ? root.element.FontStyle === 2 : false
        selectByMouse: true
        onTextEdited: root.element.ReportText(text)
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
