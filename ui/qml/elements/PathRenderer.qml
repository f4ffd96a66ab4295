import QtQuick
import QtQuick.Shapes
import QtQuick.Controls.Universal

// A figure given as path markup by its element.
ElementBase {
    id: root
    kind: "Path"

    Shape {
        ShapePath {
            strokeWidth: root.element ? root.element.StrokeThickness : 1
            strokeColor: root.element && root.element.Stroke !== undefined ? root.element.Stroke : Universal.accent
            fillColor: root.element && root.element.Fill !== undefined ? root.element.Fill : "transparent"
            capStyle: ShapePath.FlatCap
            PathSvg {
                path: root.element ? root.element.Data : ""
            }
        }
    }
}
