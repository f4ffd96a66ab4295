import QtQuick
import QtQuick.Shapes
import QtQuick.Controls.Universal
import Tolvane.Elements

// A figure given as path markup by its element.
ElementBase {
    id: root
    kind: "Path"
    // On a coloured block: the block's colour; the stroke, with the element's opacity folded
    // in, keeps 3:1 against it.
    property color backdrop: "transparent"
    readonly property real elementOpacity: element && element.Opacity !== undefined ? element.Opacity : 1
    readonly property color givenStroke: root.element && root.element.Stroke !== undefined ? root.element.Stroke : root.Universal.accent
    opacity: backdrop.a > 0 ? 1 : elementOpacity

    Shape {
        ShapePath {
            strokeWidth: root.element ? root.element.StrokeThickness : 1
            strokeColor: root.backdrop.a > 0 ? Contrast.ensure(Qt.rgba(root.givenStroke.r, root.givenStroke.g, root.givenStroke.b, root.givenStroke.a * root.elementOpacity), root.backdrop, 3) : root.givenStroke
            fillColor: root.element && root.element.Fill !== undefined ? root.element.Fill : "transparent"
            capStyle: ShapePath.FlatCap
            PathSvg {
                path: root.element ? root.element.Data : ""
            }
        }
    }
}
