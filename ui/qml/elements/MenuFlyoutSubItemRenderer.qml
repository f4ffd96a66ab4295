import QtQuick
import QtQuick.Controls
import "Check.js" as Check

// A menu entry that opens its own menu of the items given as children.
Menu {
    id: root
    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    readonly property string kind: "MenuFlyoutSubItem"

    title: element ? element.Text : ""
    enabled: element ? element.IsEnabled : true

    Component.onCompleted: Check.verify(root, kind)
}
