import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// The connect form above the network list: the chosen network's name, the password, whether to
// reconnect by itself, and the connect button. The page gives the boxes and the button's space
// widths from the whole window; here they keep to the form's block, and the button is as wide
// as its text, leaving the rest of its line to the check box.
GridRenderer {
    objectName: "GridConnectToNetwork"

    GridRenderer {
        objectName: "GridConnectToNetworkBorder"
        width: parent.width
        BorderRenderer {
            id: block
            objectName: "BorderBackgroundConnectToNetwork"
            width: parent.width
            defaultBackground: Universal.chromeMediumLowColor
            readableContent: true
            Item {
                width: parent.width
                implicitWidth: form.implicitWidth + 24
                implicitHeight: form.implicitHeight + 16
                ColumnLayout {
                    id: form
                    x: 12
                    y: 8
                    width: parent.width - 24
                    spacing: 6
                    TextBoxRenderer {
                        objectName: "TextBoxConnectToNetworkSsid"
                        Layout.fillWidth: true
                        fitToRoom: true
                    }
                    BorderRenderer {
                        objectName: "BorderSpaceforSsidError"
                        Layout.fillWidth: true
                        implicitHeight: 4
                    }
                    PasswordBoxRenderer {
                        objectName: "PasswordBoxConnectToNetworkPassword"
                        Layout.fillWidth: true
                        fitToRoom: true
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        CheckBoxRenderer {
                            objectName: "CheckBoxConnectToNetworkReconnect"
                            Layout.fillWidth: true
                            Layout.minimumWidth: Math.min(implicitWidth, 120)
                            fitToRoom: true
                        }
                        GridRenderer {
                            objectName: "GridConnectToNetworkButtonSpace"
                            Layout.preferredWidth: contentImplicitWidth
                            Layout.maximumWidth: contentImplicitWidth
                            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                            fitToRoom: true
                            ButtonRenderer {
                                objectName: "ButtonConnectToNetworkConnect"
                                backdrop: block.shownBackground
                            }
                        }
                    }
                }
            }
        }
    }
}
