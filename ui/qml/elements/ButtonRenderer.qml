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
    // On a coloured block: the block's colour. The face is then the style's shade over the block,
    // no deeper than leaves its label (black or white, whichever reads) 5.5:1, which a small
    // label's strokes still show as 4.5:1 and more.
    property color backdrop: "transparent"
    readonly property color styleFace: button.down ? Universal.baseMediumLowColor : Universal.baseLowColor
    readonly property bool onBlock: backdrop.a > 0 && !(root.element && root.element.Background !== undefined)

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
            color: root.element && root.element.Background !== undefined ? root.element.Background : root.onBlock && !root.flat ? Contrast.shadedFace(root.backdrop, root.styleFace, 5.5) : root.styleFace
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
