import QtQuick
import QtQuick.Layouts
import "../elements"

// The channel graph's scale (dBm lines and labels, drawn by code), kept still while the pages
// swipe. It starts where the graph's area does, 96 px down, under the tabs. Its lines and labels
// stay inside it, so its painted layer keeps only a rim for the labels' glyphs: every pixel of the
// layer is held in memory.
StackPanelRenderer {
    objectName: "ChannelStackPanelLinesAll"
    StackPanelRenderer {
        objectName: "ChannelStackPanelLines"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 96
        drawingOverflow: 24
    }
}
