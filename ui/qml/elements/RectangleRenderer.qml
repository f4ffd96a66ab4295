import QtQuick

ElementBase {
    id: root
    kind: "Rectangle"
    // The markup's colour while the element has no fill of its own.
    property color defaultFill: "transparent"
    Rectangle {
        anchors.fill: parent
        color: root.element && root.element.Fill !== undefined ? root.element.Fill : root.defaultFill
        border.width: root.element && root.element.Stroke !== undefined ? root.element.StrokeThickness : 0
        border.color: root.element && root.element.Stroke !== undefined ? root.element.Stroke : "transparent"
        radius: root.element ? root.element.RadiusX : 0
    }
}
