import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// The title strip and the tab bar over the top of the page: the three tabs and the Learn menu.
Item {
    id: bar
    implicitHeight: tabs.implicitHeight
    // The strip's colour as drawn: the scheme's colour, then the chrome's shade over it, each at
    // the strip's opacity over the page. The icons and captions keep their contrast against it,
    // with some to spare: the thin strokes of a small caption never cover a whole pixel, so the
    // drawn text reads paler than its colour (5.5 and 3.5 keep 4.5 and 3 on screen).
    readonly property color stripColor: {
        const opacity = strip.opacity;
        const scheme = strip.element && strip.element.Background !== undefined ? strip.element.Background : Qt.rgba(0, 0, 0, 0);
        const chrome = Universal.chromeMediumColor;
        const under = Qt.tint(Universal.background, Qt.rgba(scheme.r, scheme.g, scheme.b, scheme.a * opacity));
        return Qt.tint(under, Qt.rgba(chrome.r, chrome.g, chrome.b, chrome.a * opacity));
    }

    CanvasRenderer {
        id: strip
        objectName: "TapsCanvasBackground"
        anchors.left: parent.left
        anchors.right: parent.right
        Rectangle {
            anchors.fill: parent
            color: Universal.chromeMediumColor
        }
    }
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0
        GridRenderer {
            objectName: "TabsTitleGrid"
            Layout.fillWidth: true
            TextBlockRenderer {
                objectName: "AppNameTextBlock"
                x: 12
                textStyle: "caption"
            }
        }
        GridRenderer {
            id: tabs
            objectName: "TabsGrid"
            Layout.fillWidth: true
            GridRenderer {
                objectName: "TabsStackpanel"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                RowLayout {
                    spacing: 4
                    PageTabButton {
                        name: "ButtonAnalyze"
                        Item {
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: analyzeIcon.implicitWidth
                            implicitHeight: analyzeIcon.implicitHeight
                            TextBlockRenderer {
                                objectName: "TextblockIconAnalyzeTransparent"
                                iconFont: true
                                opacity: 0.3
                            }
                            TextBlockRenderer {
                                id: analyzeIcon
                                objectName: "TextblockIconAnalyze"
                                backdrop: bar.stripColor
                                minimumContrast: 3.5
                                iconFont: true
                            }
                            GridRenderer {
                                objectName: "GridIconAnalyzeConnectionError"
                                x: 12
                                y: -4
                                TextBlockRenderer {
                                    objectName: "TextblockIconAnalyzeConnectionErrorIconBackground"
                                    backdrop: bar.stripColor
                                    minimumContrast: 3.5
                                    iconFont: true
                                    textStyle: "caption"
                                }
                            }
                        }
                        TextBlockRenderer {
                            objectName: "TextblockTextAnalyze"
                            backdrop: bar.stripColor
                            minimumContrast: 5.5
                            Layout.alignment: Qt.AlignHCenter
                            textStyle: "caption"
                        }
                        BorderRenderer {
                            objectName: "ButtonAnalyzeBorder"
                            Layout.fillWidth: true
                            implicitHeight: 2
                        }
                    }
                    PageTabButton {
                        name: "ButtonChannels"
                        TextBlockRenderer {
                            objectName: "TextblockIconChannels"
                            backdrop: bar.stripColor
                            minimumContrast: 3.5
                            Layout.alignment: Qt.AlignHCenter
                            iconFont: true
                        }
                        TextBlockRenderer {
                            objectName: "TextblockTextChannels"
                            backdrop: bar.stripColor
                            minimumContrast: 5.5
                            Layout.alignment: Qt.AlignHCenter
                            textStyle: "caption"
                        }
                        BorderRenderer {
                            objectName: "ButtonChannelsBorder"
                            Layout.fillWidth: true
                            implicitHeight: 2
                        }
                    }
                    PageTabButton {
                        name: "ButtonNetworks"
                        TextBlockRenderer {
                            objectName: "TextblockIconNetworks"
                            backdrop: bar.stripColor
                            minimumContrast: 3.5
                            Layout.alignment: Qt.AlignHCenter
                            iconFont: true
                        }
                        TextBlockRenderer {
                            objectName: "TextblockTextNetworks"
                            backdrop: bar.stripColor
                            minimumContrast: 5.5
                            Layout.alignment: Qt.AlignHCenter
                            textStyle: "caption"
                        }
                        BorderRenderer {
                            objectName: "ButtonNetworksBorder"
                            Layout.fillWidth: true
                            implicitHeight: 2
                        }
                    }
                    GridRenderer {
                        id: learn
                        objectName: "LearnTabStackpanelVisible"
                        PageTabButton {
                            name: "ButtonLearn"
                            TextBlockRenderer {
                                objectName: "TextblockIconLearn"
                                backdrop: bar.stripColor
                                minimumContrast: 3.5
                                Layout.alignment: Qt.AlignHCenter
                                iconFont: true
                            }
                            TextBlockRenderer {
                                objectName: "TextblockTextLearn"
                                backdrop: bar.stripColor
                                minimumContrast: 5.5
                                Layout.alignment: Qt.AlignHCenter
                                textStyle: "caption"
                            }
                            BorderRenderer {
                                objectName: "ButtonLearnBorder"
                                Layout.fillWidth: true
                                implicitHeight: 2
                            }
                        }
                        LearnMenu {
                            element: learn.element ? learn.element.AttachedFlyout : null
                            anchor: learn
                        }
                    }
                }
            }
        }
    }
}
