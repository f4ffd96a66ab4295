import QtQuick
import "Check.js" as Check

// What every renderer of a visible element shares. It finds its element by its own objectName
// (or is given one), follows the element's own visibility and opacity, sizes itself by the
// element's requested size plus its margins (negative margins let it reach over its
// neighbours), places its content by the horizontal alignment, reports the size the content
// got back to the element, and shows the element's tool tip while the pointer rests on it or the
// keyboard has brought the focus to it.
Item {
    id: root

    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    // The element kind this renderer is written for.
    property string kind: ""
    // The size the content asks for when the element requests none.
    property real contentImplicitWidth: 0
    property real contentImplicitHeight: 0
    // The size the element asks for is a wish, not a must: the renderer keeps its content in
    // the room its parent gives it (a size the page computes from the whole window would
    // otherwise reach past the card it sits on, or under its neighbours).
    property bool fitToRoom: false

    default property alias content: body.data
    readonly property alias body: body

    readonly property vector4d margin: element && element.Margin !== undefined ? element.Margin : Qt.vector4d(0, 0, 0, 0)
    readonly property real requestedWidth: element && element.Width !== undefined ? element.Width : NaN
    readonly property real requestedHeight: element && element.Height !== undefined ? element.Height : NaN
    readonly property real maxWidth: element && element.MaxWidth !== undefined ? element.MaxWidth : Infinity

    visible: !element || element.Visibility === undefined || element.Visibility === 0
    opacity: element && element.Opacity !== undefined ? element.Opacity : 1

    implicitWidth: Math.max(0, Math.min(isNaN(requestedWidth) ? contentImplicitWidth : requestedWidth, maxWidth) + margin.x + margin.z)
    implicitHeight: Math.max(0, (isNaN(requestedHeight) ? contentImplicitHeight : requestedHeight) + margin.y + margin.w)

    Item {
        id: body
        readonly property real room: root.width - root.margin.x - root.margin.z
        readonly property int alignment: root.element && root.element.HorizontalAlignment !== undefined ? root.element.HorizontalAlignment : 3
        width: Math.max(0, Math.min(isNaN(root.requestedWidth) ? (alignment === 3 ? room : Math.min(room, root.contentImplicitWidth)) : root.fitToRoom ? Math.min(root.requestedWidth, room) : root.requestedWidth, root.maxWidth))
        height: Math.max(0, isNaN(root.requestedHeight) ? root.height - root.margin.y - root.margin.w : root.fitToRoom ? Math.min(root.requestedHeight, root.height - root.margin.y - root.margin.w) : root.requestedHeight)
        x: root.margin.x + (alignment === 1 ? (room - width) / 2 : alignment === 2 ? room - width : 0)
        y: root.margin.y
        onWidthChanged: root.report()
        onHeightChanged: root.report()
    }

    // Over the content, so that it sees the pointer before the controls below take it; a hover
    // handler takes nothing from them. Made only for an element that has a tool tip.
    Loader {
        anchors.fill: parent
        z: 1
        active: !!root.element && root.element.ToolTip !== undefined && root.element.ToolTip !== ""
        sourceComponent: Item {
            HoverHandler {
                id: pointer
            }
            ElementToolTip {
                text: root.element ? root.element.ToolTip : ""
                // FocusState 2: the keyboard brought the focus.
                shown: root.visible && (pointer.hovered || root.element.FocusState === 2)
            }
        }
    }

    function report() {
        if (element && element.ReportActualSize)
            element.ReportActualSize(body.width, body.height);
    }

    Component.onCompleted: {
        Check.verify(root, kind);
        report();
    }
}
