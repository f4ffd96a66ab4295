import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Tolvane.Elements

ElementBase {
    id: root
    kind: "ProgressBar"
    contentImplicitWidth: bar.implicitWidth
    contentImplicitHeight: bar.implicitHeight
    // On a coloured block: the block's colour; the filled part keeps 3:1 against it.
    property color backdrop: "transparent"
    readonly property color givenFill: root.element && root.element.Foreground !== undefined ? root.element.Foreground : Universal.accent

    ProgressBar {
        id: bar
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        from: root.element ? root.element.Minimum : 0
        to: root.element ? root.element.Maximum : 100
        value: root.element ? root.element.Value : 0
        indeterminate: root.element ? root.element.IsIndeterminate : false
        Universal.accent: root.backdrop.a > 0 ? Contrast.ensure(root.givenFill, root.backdrop, 3) : root.givenFill
    }
}
