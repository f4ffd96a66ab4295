import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import "../elements"

// A thin bar over the tabs while the networks shown are not the machine's live ones (the
// simulated building plays, or the Wi-Fi backend is away): what is so, why, and what to do.
// Warning colours of the style's own palette, dark text on light and light on dark.
GridRenderer {
    id: notice
    objectName: "GridBackendNotice"
    readonly property bool dark: Universal.theme === Universal.Dark
    readonly property color ink: dark ? "#ffffff" : "#000000"

    Rectangle {
        width: parent.width
        height: column.implicitHeight
        color: notice.dark ? "#433519" : "#fff4ce"
    }
    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
        TextBlockRenderer {
            objectName: "TextBlockBackendNotice"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 4
            Layout.bottomMargin: detail.visible ? 0 : 4
            wrap: true
            textStyle: "header"
            defaultColor: notice.ink
        }
        TextBlockRenderer {
            id: detail
            objectName: "TextBlockBackendNoticeDetail"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 4
            wrap: true
            textStyle: "caption"
            defaultColor: notice.ink
        }
    }
}
