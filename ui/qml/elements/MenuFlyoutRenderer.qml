import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Tolvane.Elements
import "Check.js" as Check

// A pop-up menu. It opens and closes with its element; a close by the user is told back.
Menu {
    id: root
    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    readonly property string kind: "MenuFlyout"
    // Where the menu opens.
    property Item anchor

    function place() {
        if (element && element.IsOpen && !opened)
            popup(anchor ? anchor : parent, 0, anchor ? anchor.height : 0);
        else if (element && !element.IsOpen && opened)
            close();
    }

    // The entry that opens a sub-menu: the sub-menu's icon beside its title, as the other
    // entries draw theirs.
    delegate: MenuItem {
        id: entry
        readonly property QtObject subElement: subMenu && subMenu.element ? subMenu.element : null
        hoverEnabled: true
        contentItem: Row {
            spacing: 12
            Text {
                width: 20
                text: entry.subElement ? IconFont.glyphs(entry.subElement.IconGlyph) : ""
                textFormat: Text.PlainText
                font.family: IconFont.family
                font.pixelSize: 18
                color: Universal.foreground
            }
            Text {
                text: entry.text
                textFormat: Text.PlainText
                color: Universal.foreground
                opacity: entry.enabled ? 1 : 0.4
            }
        }
        // Not while its sub-menu is open: that stands where the tip would.
        ElementToolTip {
            menu: entry.menu
            text: entry.subElement ? entry.subElement.ToolTip : ""
            shown: entry.visible && (entry.hovered || entry.highlighted) && !(entry.subMenu && entry.subMenu.opened)
        }
    }

    readonly property bool shown: element ? element.IsOpen : false
    onShownChanged: place()
    onClosed: if (element)
        element.ReportClosed()

    Component.onCompleted: {
        if (element || count > 0)
            Check.verify(root, kind);
    }
}
