import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Tolvane.Elements
import "../elements"
import "../elements/Check.js" as Check

// The connected network at the head of the list, in the shape of a list row.
GridRenderer {
    objectName: "StackPanelConnectedNetwork"

    StackPanelRenderer {
        objectName: "StackPanelConnectedNetworkMargin"
        width: parent.width
        BorderRenderer {
            id: block
            objectName: "BorderBackgroundConnectedNetwork"
            Layout.fillWidth: true
            readableContent: true
            defaultBackground: Universal.chromeMediumLowColor
            ColumnLayout {
                x: 12
                width: parent.width - 24
                spacing: 2
                StaticText {
                    key: "Network.Connected"
                    textStyle: "caption"
                    Layout.topMargin: 8
                }
                RowLayout {
                    spacing: 6
                    TextBlockRenderer {
                        objectName: "ConnectedSignalBars"
                        iconFont: true
                    }
                    TextBlockRenderer {
                        objectName: "ConnectedSsid"
                        textStyle: "subtitle"
                    }
                    TextBlockRenderer {
                        objectName: "ConnectedIsNotSecure"
                        backdrop: block.shownBackground
                        minimumContrast: 3
                        iconFont: true
                    }
                    GridRenderer {
                        objectName: "ConnectedSimpleNetworkEncryptionMargin"
                        TextBlockRenderer {
                            objectName: "ConnectedSimpleNetworkEncryption"
                            backdrop: block.shownBackground
                            minimumContrast: 4.5
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    ColumnDefinitionRenderer {
                        objectName: "ConnectedProgressBarGridWidth"
                        implicitHeight: 24
                        ProgressBarRenderer {
                            id: signalBar
                            objectName: "ConnectedRssiPercent"
                            backdrop: block.shownBackground
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        // The signal on its bar, placed and coloured as in every row.
                        TextBlockRenderer {
                            id: signalText
                            objectName: "ConnectedRssiTextMargin"
                            readonly property bool onFill: Check.signalTextOnFill(signalBar.filled, naturalWidth)
                            x: Check.signalTextX(signalBar.filled, naturalWidth, signalBar.width)
                            Universal.foreground: Contrast.readableOn(onFill ? signalBar.fill : signalBar.track)
                            anchors.verticalCenter: parent.verticalCenter
                            textStyle: "caption"
                            RunRenderer {
                                objectName: "ConnectedRssiText"
                                textStyle: "caption"
                            }
                            StaticText {
                                key: "Row.DbmUnit"
                                textStyle: "caption"
                            }
                        }
                    }
                    ColumnDefinitionRenderer {
                        objectName: "ConnectedRightSpaceOfPregressBar"
                        implicitHeight: 1
                    }
                }
                TextBlockRenderer {
                    objectName: "ConnectedBssid"
                    Layout.fillWidth: true
                    textStyle: "caption"
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    StaticText {
                        key: "Row.Channel"
                        textStyle: "caption"
                    }
                    RunRenderer {
                        objectName: "ConnectedChannelNumber"
                        textStyle: "caption"
                    }
                    RunRenderer {
                        objectName: "ConnectedChannelFrequency"
                        textStyle: "caption"
                    }
                    StaticText {
                        key: "Row.GigahertzUnit"
                        textStyle: "caption"
                    }
                }
                StackPanelRenderer {
                    objectName: "ConnectedAdvanced"
                    Layout.fillWidth: true
                    Flow {
                        Layout.fillWidth: true
                        spacing: 6
                        TextBlockRenderer {
                            objectName: "ConnectedAdvancedIcon"
                            backdrop: block.shownBackground
                            minimumContrast: 3
                            iconFont: true
                            textStyle: "body"
                        }
                        RunRenderer {
                            objectName: "ConnectedAdvancedText"
                            backdrop: block.shownBackground
                            minimumContrast: 4.5
                            textStyle: "caption"
                        }
                        RunRenderer {
                            objectName: "ConnectedUptimeString"
                            textStyle: "caption"
                        }
                        RunRenderer {
                            objectName: "ConnectedPhyKind"
                            textStyle: "caption"
                        }
                    }
                }
                RowLayout {
                    Layout.bottomMargin: 8
                    spacing: 12
                    StackPanelRenderer {
                        objectName: "ConnectedWifiDirect"
                        StaticText {
                            key: "Row.WiFiDirect"
                            textStyle: "caption"
                        }
                    }
                    StackPanelRenderer {
                        objectName: "ConnectedAdHoc"
                        StaticText {
                            key: "Row.AdHoc"
                            textStyle: "caption"
                        }
                    }
                }
            }
        }
    }
}
