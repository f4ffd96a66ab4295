import QtQuick
import QtQuick.Controls.Universal
import "../elements/Check.js" as Check

// A text of the markup itself (a label around the named elements), from the string resources.
Text {
    property string key
    property string textStyle: "body"
    text: strings.get(key)
    textFormat: Text.PlainText
    color: Universal.foreground
    font.pixelSize: Check.fontSize(textStyle)
}
