import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A slider over the element's range, in its steps; its value tip shows while dragged.
ElementBase {
    id: root
    kind: "Slider"
    contentImplicitWidth: column.implicitWidth
    contentImplicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.body.width
        Text {
            visible: text !== ""
            text: root.element ? root.element.Header : ""
            textFormat: Text.PlainText
            color: Universal.foreground
        }
        Slider {
            id: control
            width: parent.width
            from: root.element ? root.element.Minimum : 0
            to: root.element ? root.element.Maximum : 1
            stepSize: root.element ? root.element.StepFrequency : 0
            snapMode: stepSize > 0 ? Slider.SnapAlways : Slider.NoSnap
            value: root.element ? root.element.Value : 0
            enabled: root.element ? root.element.IsEnabled : true
            onMoved: root.element.ReportValue(value)
            // After a drag the element's (possibly corrected) value is shown again.
            onPressedChanged: if (!pressed)
                value = Qt.binding(() => root.element ? root.element.Value : 0)
            ToolTip.visible: pressed && root.element && root.element.IsThumbToolTipEnabled
            // In the interface language's digits, as every other number on the page.
            ToolTip.text: (Math.round(value * 100) / 100).toLocaleString(Qt.locale(), 'g', 15)
        }
    }
    FocusLink {
        control: control
        element: root.element
    }
}
