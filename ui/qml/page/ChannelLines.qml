import QtQuick
import QtQuick.Layouts
import "../elements"

// The channel graph's scale (dBm lines and labels, drawn by code), kept still while the pages
// swipe. It starts where the graph's area does, 96 px down, under the tabs.
StackPanelRenderer {
    objectName: "ChannelStackPanelLinesAll"
    StackPanelRenderer {
        objectName: "ChannelStackPanelLines"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 96
    }
}
