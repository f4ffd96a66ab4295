import QtQuick
import QtQuick.Controls

ElementBase {
    id: root
    kind: "ProgressRing"
    contentImplicitWidth: ring.implicitWidth
    contentImplicitHeight: ring.implicitHeight

    BusyIndicator {
        id: ring
        anchors.centerIn: parent
        running: root.element ? root.element.IsActive : false
    }
}
