import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Tolvane.Elements

// A command-bar button: its icon with its label under it or beside it, as the command bar
// says; a button with a menu opens it.
ElementBase {
    id: root
    kind: "AppBarButton"
    // Pressed (after the element heard of it): for what only the markup does with a press.
    signal clicked

    readonly property bool isAppBarButton: true
    readonly property Item commandBar: {
        for (let item = parent; item; item = item.parent) {
            if (item.isCommandBar)
                return item;
        }
        return null;
    }
    readonly property int labelPosition: commandBar ? commandBar.labelPosition : 0
    // The page shows it; the command bar may still move it into its "…" menu.
    readonly property bool wanted: !element || element.Visibility === undefined || element.Visibility === 0
    readonly property bool overflowed: commandBar ? commandBar.isOverflowed(root) : false
    visible: wanted && !overflowed
    // Its width with its label where the page puts labels, whatever the bar shows now.
    readonly property real wideWidth: {
        const beside = commandBar && commandBar.element && commandBar.element.DefaultLabelPosition === 1;
        const content = beside ? icon.implicitWidth + 8 + label.implicitWidth : Math.max(icon.implicitWidth, label.implicitWidth);
        return Math.max(68, content + 16);
    }

    // What a press does, from the button or from the command bar's menu.
    function activate() {
        root.element.ReportClick();
        root.clicked();
    }
    readonly property color foreground: element && element.Foreground !== undefined ? element.Foreground : Universal.foreground

    contentImplicitWidth: button.implicitWidth
    contentImplicitHeight: button.implicitHeight

    ToolButton {
        id: button
        anchors.fill: parent
        enabled: root.element ? root.element.IsEnabled : true
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        // An icon shown alone still says what it does, under the pointer.
        ToolTip.visible: hovered && root.labelPosition === 2 && ToolTip.text !== ""
        ToolTip.text: root.element ? root.element.Label : ""
        implicitWidth: root.labelPosition === 2 ? (root.commandBar ? root.commandBar.narrowButtonWidth : 48) : Math.max(68, contentItem.implicitWidth + 16)
        implicitHeight: contentItem.implicitHeight + 12
        background: Rectangle {
            color: root.element && root.element.Background !== undefined ? root.element.Background : button.down ? Universal.baseMediumLowColor : button.hovered ? Universal.baseLowColor : "transparent"
        }
        contentItem: Grid {
            columns: root.labelPosition === 1 ? 2 : 1
            columnSpacing: 8
            rowSpacing: 2
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            Text {
                id: icon
                text: root.element ? IconFont.glyphs(root.element.IconGlyph) : ""
                textFormat: Text.PlainText
                font.family: IconFont.family
                font.pixelSize: 20
                color: root.foreground
                opacity: button.enabled ? 1 : 0.4
            }
            Text {
                id: label
                visible: root.labelPosition !== 2
                text: root.element ? root.element.Label : ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.foreground
                opacity: button.enabled ? 1 : 0.4
            }
        }
        onClicked: root.activate()
    }
    MenuFlyoutRenderer {
        id: menu
        element: root.element ? root.element.Flyout : null
        anchor: root.overflowed && root.commandBar ? root.commandBar.moreButton : button
    }
    default property alias menuItems: menu.contentData
    FocusLink {
        control: button
        element: root.element
    }
}
