import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// The "network" tab: the connect form, the connected network's header and the list of networks.
GridRenderer {
    objectName: "GridNetworks"

    ScrollViewerRenderer {
        objectName: "ScrollViewerNetworks"
        width: parent.width
        height: parent.height

        StackPanelRenderer {
            objectName: "StackpanelNetworks"
            Layout.fillWidth: true
            Layout.maximumWidth: 720
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            ConnectedHeader {
                Layout.fillWidth: true
            }

            TextBlockRenderer {
                objectName: "AvailableNetworksTextBlock"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                textStyle: "header"
            }
            ListViewRenderer {
                objectName: "ListViewNetworksExcellent"
                Layout.fillWidth: true
                fitContent: true
                rowDelegate: NetworkRow {
                }
            }
        }
    }

    ConnectForm {
        width: parent.width
    }
}
