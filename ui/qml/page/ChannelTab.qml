import QtQuick
import "../elements"

// The "channel" tab's page: the area the channel graph's curves are drawn into (by code).
PivotItemRenderer {
    objectName: "ChannelGridLines"
    GridRenderer {
        objectName: "GridParabolas"
        width: parent.width
        height: parent.height
    }
}
