import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// The "analyze" tab: the connected network's dashboard (signal meter, score or link-speed
// circle, the four indicators) and its details, or why nothing is connected.
GridRenderer {
    objectName: "GridAnalizePage"

    ScrollViewerRenderer {
        objectName: "ScrollViewerAnalyze"
        width: parent.width
        height: parent.height
        spacing: 12

        // Not connected.
        StackPanelRenderer {
            objectName: "GridAnalyzeNotConnected"
            Layout.fillWidth: true
            spacing: 8
            StackPanelRenderer {
                objectName: "GridAnalyzeNotConnectedNormal"
                Layout.fillWidth: true
                spacing: 4
                StaticText {
                    key: "Analyze.NotConnected"
                    textStyle: "subtitle"
                }
                TextBlockRenderer {
                    objectName: "ConnectedDisconntectedExplainationTextBlock"
                    Layout.fillWidth: true
                    wrap: true
                }
            }
            StackPanelRenderer {
                objectName: "GridAnalyzeNotConnectedError"
                Layout.fillWidth: true
                spacing: 4
                TextBlockRenderer {
                    objectName: "ConnectedUnkownErrorMessage"
                    Layout.fillWidth: true
                    wrap: true
                    textStyle: "subtitle"
                }
                TextBlockRenderer {
                    objectName: "ConnectedUnkownErrorMessageWrongNetwork"
                    Layout.fillWidth: true
                    wrap: true
                }
                ButtonRenderer {
                    objectName: "ConnectedUnkownErrorMessageButton"
                }
            }
        }

        // The dashboard.
        GridRenderer {
            objectName: "GridDashboardMargins"
            Layout.fillWidth: true
            BorderRenderer {
                id: dashboard
                objectName: "BorderDashboardBackground"
                width: parent.width
                readableContent: true
                // What lies inside the card, 12 pixels in from each side.
                readonly property real room: Math.max(0, width - 24)
                GridRenderer {
                    objectName: "GridDashboardElements"
                    x: 12
                    ColumnLayout {
                        spacing: 10
                        // The signal meter: the full bar, the filled part, the arrow and the dBm,
                        // kept inside the card however wide the page makes the bar.
                        Item {
                            implicitWidth: Math.min(meterFull.implicitWidth, dashboard.room)
                            implicitHeight: 56
                            // The page moves the dBm text by its left margin, from -48 (an empty
                            // meter) to the end of the filled bar minus 100.
                            TextBlockRenderer {
                                objectName: "DashboardSignalStrength"
                                x: 48
                                y: 0
                                // Room for the longest value ("-100 dBm") past the margin.
                                width: Math.max(0, margin.x) + 140
                                textStyle: "subtitle"
                                RunRenderer {
                                    objectName: "DashboardSignalStrengthValue"
                                    textStyle: "subtitle"
                                }
                                StaticText {
                                    key: "Analyze.DbmUnit"
                                    textStyle: "subtitle"
                                }
                            }
                            PolygonRenderer {
                                objectName: "PoligonDashboardArrow"
                                y: 28
                            }
                            RectangleRenderer {
                                id: meterFull
                                objectName: "RectangleProgressConnectedDashboardFull"
                                y: 38
                                width: Math.min(implicitWidth, dashboard.room)
                                fitToRoom: true
                                implicitHeight: 8
                                defaultFill: Universal.baseLowColor
                            }
                            RectangleRenderer {
                                objectName: "RectangleProgressConnectedDashboard"
                                backdrop: dashboard.shownBackground
                                y: 38
                                width: Math.min(implicitWidth, meterFull.width)
                                fitToRoom: true
                                implicitHeight: 8
                                defaultFill: Universal.accent
                            }
                        }
                        // The circle: the score or the link speeds.
                        RowLayout {
                            spacing: 16
                            Item {
                                implicitWidth: 100
                                implicitHeight: 100
                                PathRenderer {
                                    objectName: "DashboardPercentagePath"
                                    backdrop: dashboard.shownBackground
                                    anchors.fill: parent
                                }
                                Row {
                                    anchors.centerIn: parent
                                    RunRenderer {
                                        objectName: "DashboardPercentage"
                                        textStyle: "title"
                                    }
                                    RunRenderer {
                                        objectName: "DashboardCircleModeSign"
                                        textStyle: "subtitle"
                                    }
                                }
                            }
                            ColumnLayout {
                                TextBlockRenderer {
                                    objectName: "ConnectedDashboardCircleDefinition"
                                    textStyle: "header"
                                }
                                RowLayout {
                                    spacing: 12
                                    TextBlockRenderer {
                                        objectName: "DashboardButtonBars"
                                        iconFont: true
                                        backdrop: dashboard.shownBackground
                                        minimumContrast: 3
                                    }
                                    TextBlockRenderer {
                                        objectName: "DashboardButtonInternetAccess"
                                        iconFont: true
                                        backdrop: dashboard.shownBackground
                                        minimumContrast: 3
                                    }
                                    TextBlockRenderer {
                                        objectName: "DashboardButtonSecure"
                                        iconFont: true
                                        backdrop: dashboard.shownBackground
                                        minimumContrast: 3
                                    }
                                    TextBlockRenderer {
                                        objectName: "DashboardButtonOverlapping"
                                        iconFont: true
                                        backdrop: dashboard.shownBackground
                                        minimumContrast: 3
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // Why the link speeds cannot be shown.
        StackPanelRenderer {
            objectName: "GridAnalyzeLinkSpeedError"
            Layout.fillWidth: true
            spacing: 4
            TextBlockRenderer {
                objectName: "ConnectedinkSpeedErrorTextBlock"
                Layout.fillWidth: true
                wrap: true
            }
            TextBlockRenderer {
                objectName: "ConnectedinkSpeedErrorExplainationTextBlock"
                Layout.fillWidth: true
                wrap: true
                textStyle: "caption"
            }
            ButtonRenderer {
                objectName: "LinkSpeedErrorMessageButton"
            }
        }
        TextBlockRenderer {
            objectName: "ConnectedDetailsInboundNotSupportedTextBlock"
            Layout.fillWidth: true
            wrap: true
            textStyle: "caption"
            RunRenderer {
                objectName: "ConnectedDetailsInboundNotSupportedTextBlockErrorMessage"
                textStyle: "caption"
            }
        }

        // The details of the connected network.
        GridRenderer {
            objectName: "GridAnalyze"
            Layout.fillWidth: true
            ColumnLayout {
                width: parent.width
                spacing: 6

                TextBlockRenderer {
                    objectName: "ConnectedDetailsNetworkDetailsTextBlock"
                    textStyle: "header"
                }
                Caption {
                    key: "Analyze.Ssid"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeSsid"
                    textStyle: "subtitle"
                }
                Caption {
                    key: "Analyze.Channel"
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 6
                    TextBlockRenderer {
                        objectName: "AnalyzeChannelNumber"
                    }
                    RunRenderer {
                        objectName: "AnalyzeChannelFrequency"
                    }
                    StaticText {
                        key: "Analyze.GigahertzUnit"
                    }
                    RunRenderer {
                        objectName: "AnalyzeChannelFrequencyRange"
                    }
                    RunRenderer {
                        objectName: "AnalyzeChannelBandwidth"
                    }
                    StaticText {
                        key: "Analyze.MegahertzUnit"
                    }
                }
                RunRenderer {
                    objectName: "ConnectedDetailsBandwidthErrorMessage"
                    Layout.fillWidth: true
                    wrap: true
                    textStyle: "caption"
                    // Empty while the backend reads widths: then it takes no line.
                    visible: text !== ""
                }
                Caption {
                    key: "Analyze.PhyKind"
                }
                TextBlockRenderer {
                    objectName: "AnalyzePhyKind"
                }

                TextBlockRenderer {
                    objectName: "ConnectedDetailsDeviceInfoTextBlock"
                    textStyle: "header"
                }
                Caption {
                    key: "Analyze.Bssid"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeBssid"
                }
                StackPanelRenderer {
                    objectName: "AnalyzeManufacturerStackPanel"
                    Caption {
                        key: "Analyze.Manufacturer"
                    }
                    TextBlockRenderer {
                        objectName: "AnalyzeManufacturer"
                    }
                }

                BorderRenderer {
                    objectName: "ConnectedDetailsIpAddressBorder"
                    Layout.fillWidth: true
                    ColumnLayout {
                        spacing: 6
                        TextBlockRenderer {
                            objectName: "ConnectedDetailsIpAddressTextBlock"
                            textStyle: "header"
                        }
                        StackPanelRenderer {
                            objectName: "AnalyzeLocalIpStackPanel"
                            TextBlockRenderer {
                                objectName: "AnalyzelocalIpLabel"
                                textStyle: "caption"
                            }
                            TextBlockRenderer {
                                objectName: "AnalyzeLocalIp"
                            }
                        }
                        StackPanelRenderer {
                            objectName: "AnalyzeLocalSubnetmaskStackPanel"
                            Caption {
                                key: "Analyze.SubnetMask"
                            }
                            TextBlockRenderer {
                                objectName: "AnalyzeLocalSubnetmask"
                            }
                        }
                        StackPanelRenderer {
                            objectName: "AnalyzePublicIpStackPanel"
                            TextBlockRenderer {
                                objectName: "AnalyzePublicIpLabel"
                                textStyle: "caption"
                            }
                            TextBlockRenderer {
                                objectName: "AnalyzePublicIp"
                            }
                        }
                    }
                }

                TextBlockRenderer {
                    objectName: "ConnectedDetailsSecurityTextBlock"
                    textStyle: "header"
                }
                Caption {
                    key: "Analyze.Authentication"
                }
                Row {
                    spacing: 6
                    RunRenderer {
                        objectName: "AnalyzeAuthentication"
                    }
                    RunRenderer {
                        objectName: "AnaylzeAuthenticationSimple"
                    }
                }
                Caption {
                    key: "Analyze.Encryption"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeEncryption"
                }

                TextBlockRenderer {
                    objectName: "ConnectedDetailsInfrastructureTextBlock"
                    textStyle: "header"
                }
                Caption {
                    key: "Analyze.NetworkKind"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeNetworkKind"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeWifiDirect"
                }
                Caption {
                    key: "Analyze.Connectivity"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeConnectivityLevel"
                }
                Caption {
                    key: "Analyze.Interface"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeIana"
                }

                TextBlockRenderer {
                    objectName: "ConnectedDetailsTimeTextBlock"
                    textStyle: "header"
                }
                Caption {
                    key: "Analyze.Uptime"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeUptime"
                }
                Caption {
                    key: "Analyze.BeaconInterval"
                }
                TextBlockRenderer {
                    objectName: "AnalyzeBeaconInterval"
                }
            }
        }
    }
}
