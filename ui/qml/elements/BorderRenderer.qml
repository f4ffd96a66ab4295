import QtQuick
import QtQuick.Controls.Universal
import Tolvane.Elements
import "Check.js" as Check

// A frame around its child, with a background and a border of its own thickness per side.
// A tap on it is told to its element. A block whose colour the scheme chooses (`readableContent`)
// gives its content the theme whose text stands out on that colour, light or dark, whatever the
// page's own theme is.
ElementBase {
    id: root
    kind: "Border"
    readonly property vector4d thickness: element ? element.BorderThickness : Qt.vector4d(0, 0, 0, 0)
    readonly property color borderColor: element && element.BorderBrush !== undefined ? element.BorderBrush : "transparent"
    default property alias child: inner.data
    // The background when the element sets none.
    property color defaultBackground: "transparent"
    property bool readableContent: false
    readonly property color shownBackground: root.element && root.element.Background !== undefined ? root.element.Background : root.defaultBackground
    contentImplicitWidth: Check.largestImplicit(inner.children, true) + thickness.x + thickness.z
    contentImplicitHeight: Check.largestImplicit(inner.children, false) + thickness.y + thickness.w

    Rectangle {
        anchors.fill: parent
        color: root.shownBackground
    }
    Rectangle {
        x: 0
        y: 0
        width: root.thickness.x
        height: parent.height
        color: root.borderColor
    }
    Rectangle {
        x: 0
        y: 0
        width: parent.width
        height: root.thickness.y
        color: root.borderColor
    }
    Rectangle {
        x: parent.width - width
        y: 0
        width: root.thickness.z
        height: parent.height
        color: root.borderColor
    }
    Rectangle {
        x: 0
        y: parent.height - height
        width: parent.width
        height: root.thickness.w
        color: root.borderColor
    }
    Item {
        id: inner
        Universal.theme: !root.readableContent ? root.Universal.theme : Contrast.wantsLightText(root.shownBackground) ? Universal.Dark : Universal.Light
        x: root.thickness.x
        y: root.thickness.y
        width: root.body.width - root.thickness.x - root.thickness.z
        height: root.body.height - root.thickness.y - root.thickness.w
    }
    TapHandler {
        onTapped: root.element.ReportTapped()
    }
}
