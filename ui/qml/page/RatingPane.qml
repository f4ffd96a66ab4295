import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// The channel rating pane under the graph: the recommended channel, and (expanded) the rating
// of every channel. The page sets its height; the two labels at its top toggle it.
GridRenderer {
    objectName: "GridChannelPane"

    GridRenderer {
        objectName: "GridChannelPaneBlur"
        width: parent.width
        height: parent.height
        Rectangle {
            anchors.fill: parent
            color: Universal.chromeMediumLowColor
        }
    }
    GridRenderer {
        objectName: "GridChannelPaneInner"
        width: parent.width
        height: parent.height
        ColumnLayout {
            x: 12
            width: parent.width - 24
            height: parent.height
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                GridRenderer {
                    objectName: "paneGamePadIconTextBlock"
                    StaticText {
                        key: "Rating.GamepadExpand"
                        textStyle: "caption"
                    }
                }
                BorderRenderer {
                    objectName: "_paneButtonBorder"
                    TextBlockRenderer {
                        objectName: "paneButtonTextBlock"
                        iconFont: true
                    }
                }
                StackPanelRenderer {
                    objectName: "RatingRecommendGrid"
                    Layout.fillWidth: true
                    TextBlockRenderer {
                        objectName: "RatingRecommend"
                        textStyle: "header"
                    }
                    TextBlockRenderer {
                        objectName: "TextBlockRatingRecommendNotConnected"
                        textStyle: "caption"
                    }
                    TextBlockRenderer {
                        objectName: "TextBlockRatingRecommendNotConnectedToThisBand"
                        textStyle: "caption"
                    }
                    ListViewRenderer {
                        objectName: "ListViewChannelsRecommended"
                        Layout.fillWidth: true
                        fitContent: true
                        rowDelegate: ChannelRow {
                            recommended: true
                        }
                    }
                }
                GridRenderer {
                    objectName: "paneMinimizeGamePadIconTextBlock"
                    StaticText {
                        key: "Rating.GamepadMinimize"
                        textStyle: "caption"
                    }
                }
                BorderRenderer {
                    objectName: "_paneMinimzeButtonBorder"
                    TextBlockRenderer {
                        objectName: "paneMinimzeButtonTextBlock"
                        textStyle: "caption"
                    }
                }
            }
            GridRenderer {
                objectName: "RatingPaneChannelBandwidthErrorGrid"
                Layout.fillWidth: true
                TextBlockRenderer {
                    objectName: "RatingPaneChannelBandwidthErrorTextBlock"
                    width: parent.width
                    wrap: true
                    textStyle: "caption"
                    RunRenderer {
                        objectName: "RatingPaneChannelBandwidthErrorText"
                        textStyle: "caption"
                    }
                }
            }
            ScrollViewerRenderer {
                objectName: "testSV"
                Layout.fillWidth: true
                Layout.fillHeight: true
                StackPanelRenderer {
                    objectName: "ChannelPaneRatingStackpanel"
                    Layout.fillWidth: true
                    TextBlockRenderer {
                        objectName: "ChannelPaneRatingAllHeaderTextBlock"
                        textStyle: "header"
                    }
                    ListViewRenderer {
                        objectName: "ListViewChannelsAll"
                        Layout.fillWidth: true
                        fitContent: true
                        rowDelegate: ChannelRow {
                        }
                    }
                }
            }
        }
    }
}
