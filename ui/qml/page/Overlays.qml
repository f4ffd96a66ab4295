import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// What lies over the tabs at times: the dimming canvas (a tap on it closes the overlays), the
// start-up progress and the issue page.
GridRenderer {
    objectName: "GridOptions"

    CanvasRenderer {
        objectName: "ButtonCanvasOpacity"
        width: parent.width
        height: parent.height
        Rectangle {
            anchors.fill: parent
            color: Universal.background
            opacity: 0.8
        }
    }
    GridRenderer {
        objectName: "GridProgressRing"
        anchors.centerIn: parent
        ColumnLayout {
            spacing: 12
            ProgressRingRenderer {
                objectName: "InitWiFiAdapterProgress"
                Layout.alignment: Qt.AlignHCenter
            }
            TextBlockRenderer {
                objectName: "InitWifiAdapterProgressText"
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
    GridRenderer {
        objectName: "GridIssues"
        anchors.centerIn: parent
        ColumnLayout {
            spacing: 8
            TextBlockRenderer {
                objectName: "PreviewLabelTextBlock"
                textStyle: "subtitle"
            }
            Row {
                spacing: 6
                StaticText {
                    key: "Issues.Version"
                }
                RunRenderer {
                    objectName: "ChangelogVersionTextBlock"
                }
            }
        }
    }
}
