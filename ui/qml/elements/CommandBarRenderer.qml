import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts

// The command bar at the bottom of the page; its buttons sit on the right, as commands do. When
// the window is too narrow for the buttons with their labels they show their icons alone, and
// when it is too narrow even for that the last ones move into the menu of a "…" button at the
// right end, so that every command stays in reach.
ElementBase {
    id: root
    kind: "CommandBar"
    readonly property bool isCommandBar: true
    readonly property int labelPosition: plan.compact ? 2 : element ? element.DefaultLabelPosition : 0
    default property alias buttons: row.data
    // The width of a button showing its icon alone, and of the "…" button.
    readonly property real narrowButtonWidth: 48
    readonly property alias moreButton: more

    contentImplicitHeight: Math.max(row.implicitHeight, more.implicitHeight)

    readonly property var commandButtons: {
        const list = [];
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].isAppBarButton)
                list.push(row.children[i]);
        }
        return list;
    }
    // The buttons the page shows, whether they show their labels, and how many of them fit on
    // the bar (the rest go into the menu).
    readonly property var plan: {
        const wanted = commandButtons.filter(b => b.wanted);
        let wide = 0;
        for (const b of wanted)
            wide += b.wideWidth;
        if (wide <= width)
            return { wanted: wanted, compact: false, fitting: wanted.length };
        if (wanted.length * narrowButtonWidth <= width)
            return { wanted: wanted, compact: true, fitting: wanted.length };
        return { wanted: wanted, compact: true, fitting: Math.max(0, Math.floor((width - narrowButtonWidth) / narrowButtonWidth)) };
    }
    readonly property var overflowButtons: plan.wanted.slice(plan.fitting)

    function isOverflowed(button) {
        return overflowButtons.indexOf(button) >= 0;
    }

    Rectangle {
        anchors.fill: parent
        color: root.element && root.element.Background !== undefined ? root.element.Background : Universal.chromeMediumColor
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.rightMargin: more.visible ? more.width : 0
        spacing: 0
        Item {
            Layout.fillWidth: true
        }
    }
    ToolButton {
        id: more
        objectName: "CommandBarMoreButton"
        visible: root.overflowButtons.length > 0
        anchors.right: parent.right
        height: parent.height
        width: root.narrowButtonWidth
        focusPolicy: Qt.StrongFocus
        text: "\u2026"
        font.pixelSize: 20
        onClicked: {
            while (overflowMenu.count > 0)
                overflowMenu.takeItem(0).destroy();
            for (const b of root.overflowButtons)
                overflowMenu.addItem(overflowItem.createObject(overflowMenu, { button: b }));
            overflowMenu.open();
        }
    }
    // Above the "…" button, its right edge on the bar's, however many items it holds.
    Menu {
        id: overflowMenu
        objectName: "CommandBarMoreMenu"
        parent: more
        x: more.width - width
        y: -height
    }
    Component {
        id: overflowItem
        MenuItem {
            property Item button
            text: button && button.element ? button.element.Label : ""
            enabled: button && button.element ? button.element.IsEnabled : false
            onTriggered: button.activate()
        }
    }
}
