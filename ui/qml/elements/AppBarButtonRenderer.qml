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

    readonly property int labelPosition: {
        for (let item = parent; item; item = item.parent) {
            if (item.isCommandBar)
                return item.labelPosition;
        }
        return 0;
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
        implicitWidth: Math.max(68, contentItem.implicitWidth + 16)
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
                text: root.element ? IconFont.glyphs(root.element.IconGlyph) : ""
                textFormat: Text.PlainText
                font.family: IconFont.family
                font.pixelSize: 20
                color: root.foreground
                opacity: button.enabled ? 1 : 0.4
            }
            Text {
                visible: root.labelPosition !== 2
                text: root.element ? root.element.Label : ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.foreground
                opacity: button.enabled ? 1 : 0.4
            }
        }
        onClicked: {
            root.element.ReportClick();
            root.clicked();
        }
    }
    MenuFlyoutRenderer {
        id: menu
        element: root.element ? root.element.Flyout : null
        anchor: button
    }
    default property alias menuItems: menu.contentData
    FocusLink {
        control: button
        element: root.element
    }
}
