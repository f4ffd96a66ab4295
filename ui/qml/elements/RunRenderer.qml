import QtQuick
import QtQuick.Controls.Universal
import "Check.js" as Check

// A run of text inside a text block or a link; plain text, like every text from outside.
Text {
    id: root
    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    readonly property string kind: "Run"
    property string textStyle: "body"
    property color defaultColor: Universal.foreground

    text: element ? element.Text : ""
    textFormat: Text.PlainText
    color: element && element.Foreground !== undefined ? element.Foreground : defaultColor
    font.pixelSize: Check.fontSize(textStyle)
    font.weight: element ? element.FontWeight : Font.Normal

    Component.onCompleted: Check.verify(root, kind)
}
