import QtQuick
import QtQuick.Controls.Universal
import Tolvane.Elements
import "Check.js" as Check

// A text block. Its text is always plain text: names of networks, vendors and addresses come
// from outside and must never be read as markup. Runs given as children follow the text.
ElementBase {
    id: root
    kind: "TextBlock"

    // The text is icon glyphs (drawn with the icon font).
    property bool iconFont: false
    property string textStyle: iconFont ? "icon" : "body"
    property bool wrap: false
    property color defaultColor: Universal.foreground
    default property alias inlines: line.data

    contentImplicitWidth: wrap ? Math.min(line.implicitWidth, 480) : line.implicitWidth
    contentImplicitHeight: wrap ? label.implicitHeight : line.implicitHeight

    Flow {
        id: line
        width: root.body.width
        spacing: 0
        Text {
            id: label
            width: root.wrap ? root.body.width : implicitWidth
            visible: text !== "" || line.children.length === 1
            text: !root.element ? "" : root.iconFont ? IconFont.glyphs(root.element.Text) : root.element.Text
            textFormat: Text.PlainText
            wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
            color: root.element && root.element.Foreground !== undefined ? root.element.Foreground : root.defaultColor
            font.family: root.iconFont ? IconFont.family : Qt.application.font.family
            font.pixelSize: root.element && !isNaN(root.element.FontSize) ? root.element.FontSize : Check.fontSize(root.textStyle)
            font.weight: root.element && root.element.FontWeight !== 400 ? root.element.FontWeight : (root.textStyle === "header" || root.textStyle === "subtitle" ? Font.DemiBold : Font.Normal)
            font.italic: root.element ? root.element.FontStyle === 2 : false
            horizontalAlignment: !root.element ? Text.AlignLeft : root.element.TextAlignment === 0 ? Text.AlignHCenter : root.element.TextAlignment === 2 ? Text.AlignRight : Text.AlignLeft
        }
    }
}
