import QtQuick
import QtQuick.Controls
import "Check.js" as Check

MenuSeparator {
    id: root
    property QtObject element: objectName !== "" ? nameScope.find(objectName) : null
    readonly property string kind: "MenuFlyoutSeparator"

    visible: element ? element.Visibility === 0 : true
    height: visible ? implicitHeight : 0

    Component.onCompleted: Check.verify(root, kind)
}
