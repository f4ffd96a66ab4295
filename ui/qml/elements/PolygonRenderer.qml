import QtQuick
import QtQuick.Shapes
import QtQuick.Controls.Universal

// A closed figure through its element's points. (A shape path is no item: the theme it follows
// is its renderer's.)
ElementBase {
    id: root
    kind: "Polygon"
    readonly property var points: element ? element.Points : []
    contentImplicitWidth: points.reduce((w, p) => Math.max(w, p.x), 0)
    contentImplicitHeight: points.reduce((h, p) => Math.max(h, p.y), 0)

    Shape {
        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: root.element && root.element.Fill !== undefined ? root.element.Fill : root.Universal.foreground
            startX: root.points.length > 0 ? root.points[0].x : 0
            startY: root.points.length > 0 ? root.points[0].y : 0
            PathPolyline {
                path: root.points.length > 0 ? root.points.concat([root.points[0]]) : []
            }
        }
    }
}
