import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Tolvane.Elements

// A progress bar, drawn as a signal bar: an opaque track and its filled part, tall enough that a
// text laid on it lies on the bar alone. On a coloured block (`backdrop`) the filled part keeps
// 3:1 against the block.
ElementBase {
    id: root
    kind: "ProgressBar"
    contentImplicitWidth: bar.implicitWidth
    contentImplicitHeight: bar.implicitHeight

    property color backdrop: "transparent"
    readonly property color givenFill: root.element && root.element.Foreground !== undefined ? root.element.Foreground : Universal.accent
    readonly property color fill: root.backdrop.a > 0 ? Contrast.ensure(root.givenFill, root.backdrop, 3) : root.givenFill
    readonly property color track: Qt.tint(root.backdrop.a > 0 ? root.backdrop : Universal.background, Universal.baseLowColor)
    readonly property real filled: bar.visualPosition * bar.width

    ProgressBar {
        id: bar
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        from: root.element ? root.element.Minimum : 0
        to: root.element ? root.element.Maximum : 100
        value: root.element ? root.element.Value : 0
        indeterminate: root.element ? root.element.IsIndeterminate : false
        background: Rectangle {
            implicitWidth: 100
            implicitHeight: 16
            color: root.track
        }
        contentItem: Item {
            implicitHeight: 16
            Rectangle {
                width: bar.indeterminate ? parent.width : root.filled
                height: parent.height
                color: root.fill
                opacity: bar.indeterminate ? 0.5 : 1
            }
        }
    }
}
