import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// The connect form above the network list: the chosen network's name, the password, whether to
// reconnect by itself, and the connect button.
GridRenderer {
    objectName: "GridConnectToNetwork"

    GridRenderer {
        objectName: "GridConnectToNetworkBorder"
        width: parent.width
        BorderRenderer {
            objectName: "BorderBackgroundConnectToNetwork"
            width: parent.width
            defaultBackground: Universal.chromeMediumLowColor
            ColumnLayout {
                x: 12
                y: 8
                width: parent.width - 24
                spacing: 6
                TextBoxRenderer {
                    objectName: "TextBoxConnectToNetworkSsid"
                    Layout.fillWidth: true
                }
                BorderRenderer {
                    objectName: "BorderSpaceforSsidError"
                    Layout.fillWidth: true
                    implicitHeight: 4
                }
                PasswordBoxRenderer {
                    objectName: "PasswordBoxConnectToNetworkPassword"
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    CheckBoxRenderer {
                        objectName: "CheckBoxConnectToNetworkReconnect"
                        Layout.fillWidth: true
                    }
                    GridRenderer {
                        objectName: "GridConnectToNetworkButtonSpace"
                        ButtonRenderer {
                            objectName: "ButtonConnectToNetworkConnect"
                        }
                    }
                }
            }
        }
    }
}
