import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A vertically scrolling area over a column of its children. It reports where it is scrolled
// to and scrolls when the page asks. With focus engagement on, the gamepad meets the area as
// one stop (see the element), drawn with the keyboard's focus frame.
ElementBase {
    id: root
    kind: "ScrollViewer"
    default property alias items: column.data
    property real spacing: 0
    contentImplicitHeight: column.implicitHeight
    contentImplicitWidth: column.implicitWidth

    // For the window's gamepad navigation: whether the pad must engage the area to get in,
    // whether it is in, and the area's own stop.
    readonly property bool engagementRequired: !!element && element.IsFocusEngagementEnabled && !element.IsFocusEngaged
    readonly property bool focusEngaged: !!element && element.IsFocusEngaged
    readonly property Item engagementStop: stop

    // Before the scrolled content in the focus order (engaging moves on to the first control
    // inside), over it on screen (its frame shows), and it takes no pointer input. Only the
    // gamepad comes here; its A engages the area.
    Item {
        id: stop
        anchors.fill: parent
        z: 1
        readonly property bool visualFocus: activeFocus
    }
    // Whether the item lies in the scrolled content.
    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === flick.contentItem)
                return true;
        }
        return false;
    }
    function engage() {
        if (!element || !element.IsFocusEngagementEnabled)
            return;
        const first = stop.nextItemInFocusChain(true);
        if (!first || !holds(first))
            return;
        first.forceActiveFocus(Qt.TabFocusReason);
        if (first.activeFocus)
            element.ReportFocusEngaged(true);
    }
    // Disengaged by the page while inside: back to the stop. The focus leaving the area in
    // another way (a click, Tab) ends the engagement.
    onFocusEngagedChanged: {
        const inside = holds(Window.activeFocusItem);
        if (!focusEngaged && inside && element && element.IsFocusEngagementEnabled)
            stop.forceActiveFocus(Qt.TabFocusReason);
    }
    readonly property Item focusItem: Window.activeFocusItem
    onFocusItemChanged: {
        if (focusEngaged && focusItem && !holds(focusItem))
            element.ReportFocusEngaged(false);
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight
        interactive: root.element ? root.element.IsHitTestVisible : true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
        }
        onContentYChanged: root.element.ReportOffsets(contentX, contentY)
        ColumnLayout {
            id: column
            width: flick.width
            spacing: root.spacing
        }
    }
    // The element's request signals begin with a capital, which QML handlers cannot name.
    property QtObject connected: null
    onElementChanged: {
        if (connected)
            connected.ViewChangeRequested.disconnect(scrollTo);
        connected = element;
        if (element)
            element.ViewChangeRequested.connect(scrollTo);
    }
    function scrollTo(horizontal, vertical) {
        if (!isNaN(vertical))
            flick.contentY = Math.min(vertical, Math.max(0, flick.contentHeight - flick.height));
    }
    FocusLink {
        control: stop
        element: root.element
    }
}
