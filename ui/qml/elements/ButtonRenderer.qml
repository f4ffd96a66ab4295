import QtQuick
import "Check.js" as Check
import QtQuick.Controls
import QtQuick.Controls.Universal
import Tolvane.Elements

// A push button. Its content is the element's text, or the items given as children (the tab
// buttons show an icon, a caption and an underline).
ElementBase {
    id: root
    kind: "Button"
    default property alias custom: customContent.data
    property bool flat: false
    // On a coloured block: the block's colour. The label then takes the colour that reads on the
    // button as it is drawn over the block.
    property color backdrop: "transparent"

    contentImplicitWidth: button.implicitWidth
    contentImplicitHeight: button.implicitHeight

    Button {
        id: button
        anchors.fill: parent
        flat: root.flat
        enabled: root.element ? root.element.IsEnabled : true
        hoverEnabled: true
        text: root.element ? root.element.Content : ""
        contentItem: customContent.children.length > 0 ? customContent : label
        background: Rectangle {
            id: face
            visible: root.element && root.element.Background !== undefined || !root.flat
            color: root.element && root.element.Background !== undefined ? root.element.Background : (button.down ? Universal.baseMediumLowColor : Universal.baseLowColor)
        }
        onClicked: root.element.ReportClick()
        onHoveredChanged: hovered ? root.element.ReportPointerEntered() : root.element.ReportPointerExited()
    }
    Item {
        id: customContent
        implicitWidth: Check.largestImplicit(children, true)
        implicitHeight: Check.largestImplicit(children, false)
    }
    Text {
        id: label
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: root.element && root.element.Foreground !== undefined ? root.element.Foreground : root.backdrop.a > 0 ? Contrast.readableOn(face.visible ? Qt.tint(root.backdrop, face.color) : root.backdrop) : Universal.foreground
        // Dimmed while the button takes no press, as a command-bar button is.
        opacity: button.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    FocusLink {
        control: button
        element: root.element
    }
}
