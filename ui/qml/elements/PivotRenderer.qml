import QtQuick
import QtQuick.Controls

// Swipeable pages. Above the pages it keeps the 48 pixels a pivot's header row takes, so that
// the page's margins (which push that row out of sight) place the pages as intended. Only a
// swipe of the user is told back to the element; the view follows the element otherwise.
ElementBase {
    id: root
    kind: "Pivot"
    readonly property int headerHeight: 48
    default property alias pages: swipe.contentData
    property bool ready: false

    SwipeView {
        id: swipe
        y: root.headerHeight
        width: root.body.width
        height: root.body.height - root.headerHeight
        clip: true
        // The view is no stop of the Tab chain (its pages' controls are): focused, it hands
        // the focus to its current page, holds the view on it while the page asks for
        // another tab, and never settles between the two.
        focusPolicy: Qt.NoFocus
        activeFocusOnTab: false
        interactive: root.element ? root.element.IsHitTestVisible : true
        // The view may move on its own while it is laid out; only the user's swipe counts.
        onCurrentIndexChanged: {
            if (root.ready && root.element && !contentItem.moving && currentIndex !== root.element.SelectedIndex)
                Qt.callLater(root.follow);
        }
    }
    Connections {
        target: swipe.contentItem
        function onMovementEnded() {
            if (root.element)
                root.element.ReportSelection(swipe.currentIndex);
            root.follow();
        }
    }

    function follow() {
        swipe.currentIndex = Qt.binding(() => root.element ? root.element.SelectedIndex : 0);
    }

    Component.onCompleted: {
        // Bound once the pages exist: an index set before would be cut to the pages so far.
        follow();
        ready = true;
    }
}
