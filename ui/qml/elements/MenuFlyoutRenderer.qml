import QtQuick
import QtQuick.Controls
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

    readonly property bool shown: element ? element.IsOpen : false
    onShownChanged: place()
    onClosed: if (element)
        element.ReportClosed()

    Component.onCompleted: {
        if (element || count > 0)
            Check.verify(root, kind);
    }
}
