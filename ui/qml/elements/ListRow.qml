import QtQuick
import QtQuick.Controls.Universal

// The frame of a row of a ListViewRenderer: a press selects the row (if its list selects), the
// selected row is highlighted. The row's content is given as children.
Item {
    id: row
    required property int index
    readonly property bool selected: ListView.view && ListView.view.currentIndex === index
    default property alias content: frame.data

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: frame.childrenRect.height

    Rectangle {
        anchors.fill: parent
        visible: row.selected
        color: Universal.baseLowColor
    }
    // The keyboard's row, while the keyboard is in the list.
    Rectangle {
        anchors.fill: parent
        visible: row.ListView.view && row.ListView.view.renderer.keyRowShown && row.ListView.view.renderer.keyIndex === row.index
        color: "transparent"
        border.width: 2
        border.color: Universal.foreground
        z: 1
    }
    Item {
        id: frame
        width: parent.width
        height: childrenRect.height
    }
    TapHandler {
        onTapped: row.ListView.view.renderer.select(row.index)
    }
}
