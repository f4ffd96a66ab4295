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
    // On a coloured block: the block's colour and the contrast the text keeps against it (an
    // icon or large text 3, other text 4.5); a colour the page gives that falls short is moved
    // towards the block's readable foreground.
    property color backdrop: "transparent"
    property real minimumContrast: 0
    readonly property color givenColor: root.element && root.element.Foreground !== undefined ? root.element.Foreground : root.defaultColor
    readonly property color shownColor: minimumContrast > 0 && backdrop.a > 0 ? Contrast.ensure(givenColor, backdrop, minimumContrast) : givenColor
    default property alias inlines: line.data

    // The width the text and its runs ask for, whatever width the text got: the text's own
    // width follows the block's, so the block's request must not depend on it.
    readonly property real naturalWidth: {
        let width = 0;
        for (let i = 0; i < line.children.length; ++i) {
            const child = line.children[i];
            if (child.visible)
                width += child === label ? label.implicitWidth : child.kind === "Run" ? child.naturalWidth : child.width;
        }
        return width;
    }
    contentImplicitWidth: wrap ? Math.min(naturalWidth, 480) : naturalWidth
    contentImplicitHeight: wrap ? label.implicitHeight : line.implicitHeight

    // A wrapping block wraps its runs too: each stays within the block's width.
    Component.onCompleted: {
        if (!wrap)
            return;
        for (let i = 0; i < line.children.length; ++i) {
            const run = line.children[i];
            if (run === label || run.kind !== "Run")
                continue;
            run.wrap = true;
            run.width = Qt.binding(() => Math.min(run.naturalWidth, line.width));
        }
    }

    Flow {
        id: line
        width: root.body.width
        spacing: 0
        Text {
            id: label
            // Never wider than its block: a long name from outside is elided, not drawn
            // over its neighbours.
            width: root.wrap ? root.body.width : Math.min(implicitWidth, root.body.width)
            elide: root.wrap || root.iconFont ? Text.ElideNone : Text.ElideRight
            visible: text !== "" || line.children.length === 1
            text: !root.element ? "" : root.iconFont ? IconFont.glyphs(root.element.Text) : root.element.Text
            textFormat: Text.PlainText
            wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
            color: root.shownColor
            font.family: root.iconFont ? IconFont.family : Qt.application.font.family
            font.pixelSize: root.element && !isNaN(root.element.FontSize) ? root.element.FontSize : Check.fontSize(root.textStyle)
            font.weight: root.element && root.element.FontWeight !== 400 ? root.element.FontWeight : (root.textStyle === "header" || root.textStyle === "subtitle" ? Font.DemiBold : Font.Normal)
            font.italic: root.element ? root.element.FontStyle === 2 : false
            horizontalAlignment: !root.element ? Text.AlignLeft : root.element.TextAlignment === 0 ? Text.AlignHCenter : root.element.TextAlignment === 2 ? Text.AlignRight : Text.AlignLeft
        }
    }
}
