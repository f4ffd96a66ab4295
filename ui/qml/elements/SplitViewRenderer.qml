import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts

// A side pane over the page, from the right edge, holding a scrolling column of its children.
// It lies over the room it is given (the page above the command bar, so the bar with the pane's
// Close button always takes input), opens and closes with its element, and closes itself on a
// press beside it, as overlay panes do; that close is told back, so the element's PaneClosed
// tells every close. It is an item of the page rather than a popup: a popup's modal layer
// would cover the whole window, command bar included.
ElementBase {
    id: root
    kind: "SplitView"
    default property alias paneItems: column.data
    anchors.fill: parent

    readonly property bool paneOpen: element ? element.IsPaneOpen : false
    readonly property alias paneItem: pane
    // An open pane lies over the other panes that are closing.
    z: paneOpen ? 2 : 1

    MouseArea {
        objectName: "lightDismissArea"
        anchors.fill: parent
        enabled: root.paneOpen
        acceptedButtons: Qt.AllButtons
        onPressed: root.element.ReportPaneClosed()
    }

    Rectangle {
        id: pane
        y: root.margin.y
        width: Math.min(root.element ? root.element.OpenPaneLength : 320, root.width)
        height: Math.max(0, root.height - y)
        x: root.paneOpen ? root.width - width : root.width
        visible: root.paneOpen || slide.running
        clip: true
        color: root.element && root.element.PaneBackground !== undefined ? root.element.PaneBackground : Universal.chromeMediumLowColor

        Behavior on x {
            NumberAnimation {
                id: slide
                duration: 160
                easing.type: Easing.OutCubic
            }
        }
        // Presses on the pane's own blank parts stay in the pane.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
        // The pane's edge, so it stands apart from the page in either theme.
        Rectangle {
            width: 1
            height: parent.height
            color: Universal.baseLowColor
        }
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
}
