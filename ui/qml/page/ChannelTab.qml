import QtQuick
import "../elements"

// The "channel" tab's page: the area the channel graph's curves are drawn into (by code). The
// curves layer lies on the graph's bottom line, with the strip of channel numbers under it; its
// drawing reaches up over the whole graph. Beside it lies the window's edge, so little room is
// kept there: the software renderer clears and paints the whole painted area at each change.
PivotItemRenderer {
    id: page
    objectName: "ChannelGridLines"
    GridRenderer {
        objectName: "GridParabolas"
        y: Math.max(0, parent.height - height)
        width: parent.width
        height: 24
        drawingOverflow: 24
        drawingOverflowTop: Math.max(256, parent.height + 64)
    }
}
