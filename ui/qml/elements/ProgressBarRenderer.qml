import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

ElementBase {
    id: root
    kind: "ProgressBar"
    contentImplicitWidth: bar.implicitWidth
    contentImplicitHeight: bar.implicitHeight

    ProgressBar {
        id: bar
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        from: root.element ? root.element.Minimum : 0
        to: root.element ? root.element.Maximum : 100
        value: root.element ? root.element.Value : 0
        indeterminate: root.element ? root.element.IsIndeterminate : false
        Universal.accent: root.element && root.element.Foreground !== undefined ? root.element.Foreground : Universal.accent
    }
}
