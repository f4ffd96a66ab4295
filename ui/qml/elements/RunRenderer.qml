import QtQuick
import QtQuick.Controls.Universal
import Tolvane.Elements
import "Check.js" as Check

// A run of text inside a text block or a link; plain text, like every text from outside.
Text {
    id: root
    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    readonly property string kind: "Run"
    property string textStyle: "body"
    property color defaultColor: Universal.foreground
    // As a text block's: the coloured block under it and the contrast kept against it.
    property color backdrop: "transparent"
    property real minimumContrast: 0
    // A run that may grow long (an address from the install folder) wraps within the width it is
    // given instead of reaching past it.
    property bool wrap: false
    // The width of the text on one line, whatever width the run got (its implicit width follows
    // the wrapping).
    readonly property real naturalWidth: Math.ceil(natural.advanceWidth) + 1

    TextMetrics {
        id: natural
        font: root.font
        text: root.text
    }
    readonly property color givenColor: element && element.Foreground !== undefined ? element.Foreground : defaultColor

    text: element ? element.Text : ""
    textFormat: Text.PlainText
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    color: minimumContrast > 0 && backdrop.a > 0 ? Contrast.ensure(givenColor, backdrop, minimumContrast) : givenColor
    font.pixelSize: Check.fontSize(textStyle)
    font.weight: element ? element.FontWeight : Font.Normal

    Component.onCompleted: Check.verify(root, kind)
}
