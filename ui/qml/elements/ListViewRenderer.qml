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

    ListView {
        id: list
        readonly property Item renderer: root
        anchors.fill: parent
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
