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

    FocusLink {
        control: list
        element: root.element
    }
}
