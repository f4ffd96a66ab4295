import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A vertically scrolling area over a column of its children. It reports where it is scrolled
// to and scrolls when the page asks.
ElementBase {
    id: root
    kind: "ScrollViewer"
    default property alias items: column.data
    property real spacing: 0
    contentImplicitHeight: column.implicitHeight
    contentImplicitWidth: column.implicitWidth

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
        control: flick
        element: root.element
    }
}
