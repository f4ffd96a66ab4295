import QtQuick
import QtQuick.Controls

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
