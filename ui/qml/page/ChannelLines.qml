import QtQuick
import QtQuick.Layouts
import "../elements"

// The channel graph's scale (dBm lines and labels, drawn by code), kept still while the pages
// swipe.
StackPanelRenderer {
    objectName: "ChannelStackPanelLinesAll"
    StackPanelRenderer {
        objectName: "ChannelStackPanelLines"
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
