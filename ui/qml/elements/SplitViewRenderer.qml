import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts

// A side pane over the page (a drawer from the right edge) holding a scrolling column of its
// children. It opens and closes with its element; a close by the user (Escape, a click beside
// the pane) is told back, so the element's PaneClosed tells every close.
ElementBase {
    id: root
    kind: "SplitView"
    default property alias paneItems: column.data
    width: 0
    height: 0

    Drawer {
        id: drawer
        edge: Qt.RightEdge
        y: root.margin.y
        width: Math.min(root.element ? root.element.OpenPaneLength : 320, (parent ? parent.width : 320))
        height: (parent ? parent.height : 0) - y
        modal: true
        interactive: false
        // A drawer hangs off the window's overlay, outside the page's items: it takes the page's
        // theme itself.
        Universal.theme: darkTheme ? Universal.Dark : Universal.Light
        background: Rectangle {
            color: root.element && root.element.PaneBackground !== undefined ? root.element.PaneBackground : Universal.chromeMediumLowColor
        }
        onClosed: if (root.element)
            root.element.ReportPaneClosed()

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
            }
            ColumnLayout {
                id: column
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
            }
        }
    }
    readonly property bool paneOpen: element ? element.IsPaneOpen : false
    onPaneOpenChanged: paneOpen ? drawer.open() : drawer.close()
}
