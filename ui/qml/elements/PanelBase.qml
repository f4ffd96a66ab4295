import QtQuick
import QtQuick.Controls.Universal
import Tolvane.Elements

// What the panels share: their background and the shapes code draws into them, painted over
// the background and under the markup's children. Drawings may reach past the panel's edges.
ElementBase {
    id: root
    property real drawingOverflow: 256
    // How far above the panel its drawing may reach.
    property real drawingOverflowTop: drawingOverflow

    Rectangle {
        anchors.fill: parent
        visible: root.element && root.element.Background !== undefined
        color: visible ? root.element.Background : "transparent"
    }
    Loader {
        active: root.element && root.element.ChildCount > 0
        x: -root.drawingOverflow
        y: -root.drawingOverflowTop
        width: root.body.width + 2 * root.drawingOverflow
        height: root.body.height + root.drawingOverflowTop + root.drawingOverflow
        sourceComponent: ShapePainter {
            panel: root.element
            overflow: root.drawingOverflow
            overflowTop: root.drawingOverflowTop
            defaultForeground: Universal.foreground
        }
    }
    // A panel that takes no pointer input keeps it from everything it holds: a press would
    // otherwise reach a button inside it, which handles its own input alone (the rating pane's
    // button while the pane has no rating to show).
    MouseArea {
        anchors.fill: parent
        z: 2
        enabled: !!root.element && root.element.IsHitTestVisible === false
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
