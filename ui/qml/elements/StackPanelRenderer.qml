import QtQuick
import QtQuick.Layouts

// Children one after the other, down (or across, for a horizontal panel).
PanelBase {
    id: root
    kind: "StackPanel"
    property real spacing: 0
    readonly property bool horizontal: element ? element.Orientation === 1 : false
    default property alias items: layout.data
    contentImplicitWidth: layout.implicitWidth
    contentImplicitHeight: layout.implicitHeight

    GridLayout {
        id: layout
        width: root.body.width
        height: root.body.height
        flow: root.horizontal ? GridLayout.LeftToRight : GridLayout.TopToBottom
        rows: root.horizontal ? 1 : -1
        columns: root.horizontal ? -1 : 1
        rowSpacing: root.spacing
        columnSpacing: root.spacing
    }
}
