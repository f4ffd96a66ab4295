import QtQuick
import "Check.js" as Check

// A grid: its children lie over each other in one cell and size it by the largest of them.
PanelBase {
    id: root
    kind: "Grid"
    default property alias cell: cell.data
    contentImplicitWidth: Check.largestImplicit(cell.children, true)
    contentImplicitHeight: Check.largestImplicit(cell.children, false)

    Item {
        id: cell
        width: root.body.width
        height: root.body.height
    }
}
