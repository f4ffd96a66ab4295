import QtQuick
import QtQuick.Controls

// A list of rows of the element's list model. `rowDelegate` makes each row (a ListRow reading
// the row's values as model roles). A press on a row asks the element to select it (it decides
// whether the list selects at all); the selected row is highlighted.
ElementBase {
    id: root
    kind: "ListView"
    property alias rowDelegate: list.delegate
    property real spacing: 0
    // Inside a scrolling area, the list is as tall as its rows and does not scroll itself.
    property bool fitContent: false

    contentImplicitHeight: fitContent ? list.contentHeight : 200

    // Only the rows in sight are made, however long the list: inside a scrolling area the list
    // view covers just the part of the rows the area shows, and follows its scrolling.
    property Item scroller: null
    property real windowTop: 0
    property real windowHeight: 0

    function findScroller() {
        for (let p = root.parent; p; p = p.parent) {
            if (p.contentItem !== undefined && p.flicking !== undefined)
                return p;
        }
        return null;
    }
    function updateWindow() {
        if (!fitContent || !scroller) {
            windowTop = 0;
            windowHeight = body.height;
            return;
        }
        const offset = body.mapToItem(scroller.contentItem, 0, 0).y;
        const top = Math.min(Math.max(0, scroller.contentY - offset), body.height);
        const bottom = Math.min(body.height, scroller.contentY + scroller.height - offset);
        windowTop = top;
        windowHeight = Math.max(0, bottom - top);
        list.contentY = list.originY + top;
    }
    Component.onCompleted: {
        scroller = fitContent ? findScroller() : null;
        updateWindow();
    }
    onYChanged: updateWindow()
    Connections {
        target: root.body
        function onHeightChanged() {
            root.updateWindow();
        }
    }
    Connections {
        target: root.scroller
        function onContentYChanged() {
            root.updateWindow();
        }
        function onHeightChanged() {
            root.updateWindow();
        }
    }

    ListView {
        id: list
        readonly property Item renderer: root
        x: 0
        width: parent.width
        y: root.fitContent ? root.windowTop : 0
        height: root.fitContent ? root.windowHeight : parent.height
        onOriginYChanged: if (root.fitContent) root.updateWindow()
        model: root.element ? root.element.ItemsSource : null
        interactive: !root.fitContent
        clip: !root.fitContent
        spacing: root.spacing
        currentIndex: root.element ? root.element.SelectedIndex : -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        // The keyboard chooses rows as a press does: Tab reaches a list that selects, the arrows
        // move the keyboard's row (and the choice with it, where the selection follows the
        // focus), Space or Enter chooses it, and that row is brought into sight.
        activeFocusOnTab: root.element ? root.element.SelectionMode !== 0 : false
        Keys.onUpPressed: root.step(-1)
        Keys.onDownPressed: root.step(1)
        Keys.onSpacePressed: root.choose()
        Keys.onReturnPressed: root.choose()
        Keys.onEnterPressed: root.choose()
        onActiveFocusChanged: if (activeFocus && root.keyIndex < 0) root.keyIndex = currentIndex
        // A list view makes its first row current when rows arrive; the element decides.
        onCountChanged: {
            const wanted = root.element ? root.element.SelectedIndex : -1;
            if (currentIndex !== wanted)
                currentIndex = Qt.binding(() => root.element ? root.element.SelectedIndex : -1);
        }
    }

    function select(index) {
        if (element)
            element.ReportSelection(index);
    }

    // The row the keyboard is on; -1 before the keyboard has been in the list.
    property int keyIndex: -1
    readonly property bool keyRowShown: list.activeFocus

    function step(delta) {
        if (!element || list.count === 0)
            return;
        const from = keyIndex >= 0 && keyIndex < list.count ? keyIndex : (delta > 0 ? -1 : list.count);
        keyIndex = Math.max(0, Math.min(list.count - 1, from + delta));
        reveal(keyIndex);
        if (element.SingleSelectionFollowsFocus)
            select(keyIndex);
    }
    function choose() {
        if (keyIndex >= 0 && keyIndex < list.count)
            select(keyIndex);
    }

    // Scrolls the list, or the area it lies in, just far enough to show the row.
    function reveal(index) {
        if (!fitContent || !scroller) {
            list.positionViewAtIndex(index, ListView.Contain);
            return;
        }
        const item = list.itemAtIndex(index);
        const rowHeight = item ? item.height : body.height / Math.max(1, list.count);
        const rowTop = item ? item.y - list.originY : rowHeight * index;
        const top = body.mapToItem(scroller.contentItem, 0, 0).y + rowTop;
        if (top < scroller.contentY)
            scroller.contentY = top;
        else if (top + rowHeight > scroller.contentY + scroller.height)
            scroller.contentY = top + rowHeight - scroller.height;
    }

    FocusLink {
        control: list
        element: root.element
    }
}
