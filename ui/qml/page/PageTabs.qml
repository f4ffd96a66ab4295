import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// The title strip and the tab bar over the top of the page: the three tabs and the Learn menu.
Item {
    id: bar
    implicitHeight: tabs.implicitHeight

    CanvasRenderer {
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
                                iconFont: true
                            }
                            GridRenderer {
                                objectName: "GridIconAnalyzeConnectionError"
                                x: 12
                                y: -4
                                TextBlockRenderer {
                                    objectName: "TextblockIconAnalyzeConnectionErrorIconBackground"
                                    iconFont: true
                                    textStyle: "caption"
                                }
                            }
                        }
                        TextBlockRenderer {
                            objectName: "TextblockTextAnalyze"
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
                            Layout.alignment: Qt.AlignHCenter
                            iconFont: true
                        }
                        TextBlockRenderer {
                            objectName: "TextblockTextChannels"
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
                            Layout.alignment: Qt.AlignHCenter
                            iconFont: true
                        }
                        TextBlockRenderer {
                            objectName: "TextblockTextNetworks"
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
                                Layout.alignment: Qt.AlignHCenter
                                iconFont: true
                            }
                            TextBlockRenderer {
                                objectName: "TextblockTextLearn"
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
