import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Tolvane.Elements
import "Check.js" as Check

// A menu entry with an optional icon; a toggle entry shows a check mark.
MenuItem {
    id: root
    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    property string kind: "MenuFlyoutItem"
    readonly property bool marked: element && element.IsChecked !== undefined && element.IsChecked

    visible: element ? element.Visibility === 0 : true
    height: visible ? implicitHeight : 0
    enabled: element ? element.IsEnabled : true
    // Also where the platform offers no hover effects: the tool tip follows the pointer.
    hoverEnabled: true
    text: element ? element.Text : ""
    contentItem: Row {
        spacing: 12
        Text {
            width: 20
            text: root.marked ? IconFont.glyphs("\ue73e") : root.element ? IconFont.glyphs(root.element.IconGlyph) : ""
            textFormat: Text.PlainText
            font.family: IconFont.family
            font.pixelSize: 18
            color: Universal.foreground
        }
        Text {
            text: root.text
            textFormat: Text.PlainText
            color: Universal.foreground
            opacity: root.enabled ? 1 : 0.4
        }
    }
    onTriggered: element.ReportClick()
    // The menu's keyboard moves the highlight, not the focus.
    ElementToolTip {
        menu: root.menu
        text: root.element ? root.element.ToolTip : ""
        shown: root.visible && (root.hovered || root.highlighted)
    }

    Component.onCompleted: Check.verify(root, kind)
}
