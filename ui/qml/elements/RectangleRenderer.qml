import QtQuick
import Tolvane.Elements

ElementBase {
    id: root
    kind: "Rectangle"
    // The markup's colour while the element has no fill of its own.
    property color defaultFill: "transparent"
    // On a coloured block: the block's colour; the fill, with the element's opacity folded in,
    // keeps 3:1 against it.
    property color backdrop: "transparent"
    readonly property real elementOpacity: element && element.Opacity !== undefined ? element.Opacity : 1
    readonly property color givenFill: root.element && root.element.Fill !== undefined ? root.element.Fill : root.defaultFill
    opacity: backdrop.a > 0 ? 1 : elementOpacity
    Rectangle {
        anchors.fill: parent
        color: root.backdrop.a > 0 ? Contrast.ensure(Qt.rgba(root.givenFill.r, root.givenFill.g, root.givenFill.b, root.givenFill.a * root.elementOpacity), root.backdrop, 3) : root.givenFill
        border.width: root.element && root.element.Stroke !== undefined ? root.element.StrokeThickness : 0
        border.color: root.element && root.element.Stroke !== undefined ? root.element.Stroke : "transparent"
        radius: root.element ? root.element.RadiusX : 0
    }
}
