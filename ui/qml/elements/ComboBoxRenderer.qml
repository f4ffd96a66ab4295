import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A drop-down list of the element's items. Only a choice of the user reaches the element;
// what the list does on its own (selecting its first item when filled) does not.
ElementBase {
    id: root
    kind: "ComboBox"
    contentImplicitWidth: column.implicitWidth
    contentImplicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.body.width
        spacing: 4
        Text {
            visible: text !== ""
            text: root.element ? root.element.Header : ""
            textFormat: Text.PlainText
            color: Universal.foreground
        }
        ComboBox {
            id: control
            width: Math.min(parent.width, 320)
            model: root.element ? root.element.Items : []
            textRole: "Content"
            currentIndex: root.element ? root.element.SelectedIndex : -1
            enabled: root.element ? root.element.IsEnabled : true
            displayText: currentIndex >= 0 && currentIndex < count && model[currentIndex] ? model[currentIndex].Content : ""
            delegate: ItemDelegate {
                required property var modelData
                required property int index
                width: control.width
                visible: modelData.Visibility === 0
                height: visible ? implicitHeight : 0
                enabled: modelData.IsEnabled
                highlighted: control.highlightedIndex === index
                contentItem: Text {
                    text: modelData.Content
                    textFormat: Text.PlainText
                    color: Universal.foreground
                    opacity: enabled ? 1 : 0.4
                    elide: Text.ElideRight
                }
            }
            onActivated: index => {
                root.element.ReportSelection(index);
                // The element decides: show its selection, whatever the list did.
                currentIndex = Qt.binding(() => root.element ? root.element.SelectedIndex : -1);
            }
            popup.onOpened: root.element.ReportDropDownOpen(true)
            popup.onClosed: root.element.ReportDropDownOpen(false)
            readonly property bool dropDownOpen: root.element ? root.element.IsDropDownOpen : false
            onDropDownOpenChanged: if (!dropDownOpen)
                popup.close()
        }
    }
    FocusLink {
        control: control
        element: root.element
    }
}
