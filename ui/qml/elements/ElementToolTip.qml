import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// An element's tool tip over the item it is declared in, while `shown` holds. It waits as long
// as Qt's widgets wait before theirs (a Qt Quick tool tip would appear at once), keeps inside
// the window, and breaks a long address where it must.
//
// A menu entry's tip (`menu`: the menu the entry lies in) stands beside the menu instead, as
// above its entry it would cover the entry above: right of the menu where the window has room,
// else left of it, else below the entry. Beside means beside every open menu at the entry's
// height too, so that a sub-menu's tip does not cover the menu it was opened from. Its place is
// reckoned inside the window's margins, so the pop-up never has to be pushed back into the
// window, which would move it over the entry.
ToolTip {
    id: tip
    property bool shown: false
    property var menu: null
    readonly property real room: parent ? parent.Window.width - 2 * margins : implicitWidth

    // Where the entry lies in the window, taken as the tip opens.
    property rect entryRect
    readonly property real gap: 4
    readonly property real windowWidth: parent ? parent.Window.width : 0
    readonly property real windowHeight: parent ? parent.Window.height : 0
    // The open menus beside each other at the entry's height, the entry's own among them.
    property real menusLeft
    property real menusRight
    readonly property real roomRight: windowWidth - margins - (menusRight + gap)
    readonly property real roomLeft: menusLeft - gap - margins
    // A side takes the tip when it fits there, wrapped if need be but not into a narrow column.
    readonly property real besideWidth: Math.min(implicitWidth, 240)
    // 0 over the item (no menu entry), 1 right of the menu, 2 left of it, 3 below the entry.
    readonly property int side: !menu ? 0 : roomRight >= besideWidth ? 1 : roomLeft >= besideWidth ? 2 : 3

    function within(value, low, high) {
        return Math.max(low, Math.min(value, high));
    }

    delay: 700
    margins: 8
    visible: shown && text !== ""
    width: Math.min(implicitWidth, Math.max(0, side === 1 ? roomRight : side === 2 ? roomLeft : room))
    contentItem: Text {
        text: tip.text
        font: tip.font
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        color: tip.Universal.foreground
    }

    onAboutToShow: {
        if (!menu || !menu.background || !parent)
            return;
        entryRect = parent.mapToItem(null, 0, 0, parent.width, parent.height);
        const box = menu.background;
        const menuRect = box.mapToItem(null, 0, 0, box.width, box.height);
        let left = menuRect.x;
        let right = menuRect.x + menuRect.width;
        const half = Math.max(entryRect.height, implicitHeight) / 2;
        const top = entryRect.y + entryRect.height / 2 - half;
        const bottom = top + 2 * half;
        const overlay = parent.Overlay.overlay;
        const own = background ? background.parent : null;
        for (let grown = !!overlay; grown;) {
            grown = false;
            for (let i = 0; i < overlay.children.length; ++i) {
                const other = overlay.children[i];
                if (!other.visible || other === own)
                    continue;
                const r = other.mapToItem(null, 0, 0, other.width, other.height);
                const touches = r.x <= right + 1 && r.x + r.width >= left - 1 && r.y < bottom && r.y + r.height > top;
                if (touches && (r.x < left || r.x + r.width > right)) {
                    left = Math.min(left, r.x);
                    right = Math.max(right, r.x + r.width);
                    grown = true;
                }
            }
        }
        menusLeft = left;
        menusRight = right;
    }

    // In the entry's coordinates, from the window's.
    Binding on x {
        when: tip.side !== 0
        value: {
            const left = tip.side === 1 ? tip.menusRight + tip.gap : tip.side === 2 ? tip.menusLeft - tip.gap - tip.width : tip.within(tip.entryRect.x, tip.margins, tip.windowWidth - tip.margins - tip.width);
            return left - tip.entryRect.x;
        }
    }
    Binding on y {
        when: tip.side !== 0
        value: {
            const lowest = tip.windowHeight - tip.margins - tip.height;
            let top;
            if (tip.side !== 3)
                top = tip.entryRect.y + (tip.entryRect.height - tip.height) / 2;
            else if (tip.entryRect.y + tip.entryRect.height + tip.gap <= lowest)
                top = tip.entryRect.y + tip.entryRect.height + tip.gap;
            else
                // No room below either (an entry at the window's bottom): above it is all
                // that is left.
                top = tip.entryRect.y - tip.gap - tip.height;
            return tip.within(top, tip.margins, lowest) - tip.entryRect.y;
        }
    }
}
