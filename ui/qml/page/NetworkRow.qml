import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Tolvane.Elements
import "../elements"
import "../elements/Check.js" as Check

// The network-row template: one access point of the network list, showing the row's
// properties (the model's roles). Every text is plain text: network names,
// addresses and vendor names come from outside. Every text is aligned explicitly, so that a
// right-to-left name keeps to its column like any other instead of jumping to the far edge.
ListRow {
    id: row
    // The row's values, as the list hands them over.
    required property var model
    readonly property bool shownAdvanced: model.IsAdvanced === 0
    // The icon of a full signal with the spaces the model puts after every row's icon.
    readonly property string shownFullSignal: "\uec3f  "
    readonly property color starColor: model.StarColor !== undefined ? model.StarColor : Universal.foreground

    ColumnLayout {
        width: parent.width
        spacing: 2

        // The name line: signal bars, name, open-network mark, short security label.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 6
            // One icon's width, with or without an icon: a row too weak for one keeps its name
            // in the column of every other name.
            Text {
                id: signalBars
                objectName: "RowSignalBars"
                Layout.preferredWidth: fullSignal.implicitWidth
                Layout.minimumWidth: fullSignal.implicitWidth
                Layout.maximumWidth: fullSignal.implicitWidth
                Text {
                    id: fullSignal
                    visible: false
                    text: IconFont.glyphs(row.shownFullSignal)
                    textFormat: Text.PlainText
                    font: signalBars.font
                }
                text: IconFont.glyphs(row.model.SignalBarsString)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font.family: IconFont.family
                font.pixelSize: 18
                color: Universal.foreground
            }
            Text {
                objectName: "RowSsid"
                Layout.fillWidth: true
                text: row.model.Ssid
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Universal.foreground
            }
            Text {
                visible: row.model.IsNotSecure === 0
                text: IconFont.glyphs("\ue7ba")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font.family: IconFont.family
                font.pixelSize: 16
                color: row.starColor
            }
            Item {
                implicitWidth: encryption.implicitWidth + row.model.SimpleNetworkEncryptionMargin.x + row.model.SimpleNetworkEncryptionMargin.z
                implicitHeight: encryption.implicitHeight
                Text {
                    id: encryption
                    x: row.model.SimpleNetworkEncryptionMargin.x
                    y: row.model.SimpleNetworkEncryptionMargin.y
                    visible: row.model.SimpleNetworkEncryptionVisible === 0
                    text: row.model.SimpleNetworkEncryption
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: row.starColor
                }
            }
        }

        // The signal bar in its column, the signal on the bar, the out-of-range text.
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Item {
                Layout.preferredWidth: row.model.ProgressBarGridWidth
                Layout.maximumWidth: row.model.ProgressBarGridWidth
                implicitHeight: 24
                ProgressBar {
                    id: signalBar
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.model.ProgressBarWidth
                    from: 0
                    to: 100
                    value: row.model.NetworkRssiInPercentage
                    // Tall enough that the signal drawn on it lies on the bar alone, and opaque,
                    // so that its colours are the ones the text is read against.
                    readonly property color fill: row.model.ProgressbarColor !== undefined ? row.model.ProgressbarColor : Universal.accent
                    readonly property color track: Qt.tint(Universal.background, Universal.baseLowColor)
                    readonly property real filled: visualPosition * width
                    background: Rectangle {
                        implicitHeight: 16
                        color: signalBar.track
                    }
                    contentItem: Item {
                        implicitHeight: 16
                        Rectangle {
                            width: signalBar.filled
                            height: parent.height
                            color: signalBar.fill
                        }
                    }
                }
                // The signal, inside the filled part at its end while it fits there, else just
                // past it on the empty part; in the colour that reads on what is behind it.
                Text {
                    objectName: "RowSignalText"
                    readonly property bool onFill: Check.signalTextOnFill(signalBar.filled, implicitWidth)
                    x: Check.signalTextX(signalBar.filled, implicitWidth, signalBar.width)
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.model.IsNotOutOfRange === 0
                    text: row.model.NetworkRssiInDecibelMilliwatts + strings.get("Row.DbmUnit")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 12
                    color: Contrast.readableOn(onFill ? signalBar.fill : signalBar.track)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.model.IsOutOfRange === 0
                    text: row.model.OutOfRangeText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 12
                    color: row.model.OutOfRangeColor !== undefined ? row.model.OutOfRangeColor : Universal.foreground
                }
            }
            Item {
                Layout.preferredWidth: row.model.RightSpaceOfPregressBar
                implicitHeight: 1
            }
            Item {
                Layout.fillWidth: true
            }
        }

        // The address and the vendor, shown with the details.
        Text {
            Layout.fillWidth: true
            visible: row.shownAdvanced
            text: row.model.Bssid + "  " + row.model.Manufacturer
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Universal.baseMediumColor
        }

        // The channel and its centre frequency.
        Text {
            Layout.fillWidth: true
            text: strings.get("Row.Channel") + " " + row.model.ChannelNumber + "  (" + row.model.ChannelCenterFrequencyInGigahertz + " " + strings.get("Row.GigahertzUnit") + ")"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 12
            color: Universal.baseMediumColor
        }

        // The details: security, uptime and radio standard.
        RowLayout {
            Layout.fillWidth: true
            visible: row.shownAdvanced
            spacing: 6
            Text {
                text: IconFont.glyphs(row.model.SecurityIcon)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font.family: IconFont.family
                font.pixelSize: 14
                color: row.starColor
            }
            Text {
                text: row.model.SecurityString
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 12
                color: Universal.foreground
            }
            Text {
                text: IconFont.glyphs("\ue9d9")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font.family: IconFont.family
                font.pixelSize: 14
                color: row.starColor
            }
            Text {
                Layout.fillWidth: true
                text: row.model.UptimeString + "  " + row.model.PhyKind
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font.pixelSize: 12
                color: Universal.foreground
            }
        }

        // Marks of special networks.
        RowLayout {
            spacing: 12
            Layout.bottomMargin: 8
            StaticText {
                visible: row.model.IsWiFiDirect === 0
                key: "Row.WiFiDirect"
                textStyle: "caption"
            }
            StaticText {
                visible: row.model.IsAdHoc === 0
                key: "Row.AdHoc"
                textStyle: "caption"
            }
        }
    }
}
