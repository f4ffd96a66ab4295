import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A message dialog over the page, inside the app's window (drawn and answered with or without a
// window manager). It dims and blocks the page behind it; its texts are plain text, as they may
// quote an SSID or a web reply. Keys reach it through handleKey: the service takes every key
// from the window while a dialog is shown, so the page behind it gets none.
Item {
    id: dialog
    required property QtObject outcome
    required property string contentText
    required property string titleText
    required property var commandLabels
    required property int defaultIndex
    required property int cancelIndex
    property int current: defaultIndex >= 0 ? defaultIndex : 0
    // The page's theme: the dialog hangs off the window, outside the page's items.
    property bool darkTheme: false
    Universal.theme: darkTheme ? Universal.Dark : Universal.Light

    z: 1000000

    function finish(index) {
        outcome.Finish(index);
    }
    function focusButton(index) {
        if (buttons.count === 0)
            return;
        current = (index + buttons.count) % buttons.count;
        buttons.itemAt(current).forceActiveFocus(Qt.TabFocusReason);
    }
    function start() {
        focusButton(current);
    }
    function handleKey(key) {
        switch (key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (defaultIndex >= 0)
                finish(defaultIndex);
            else if (buttons.count > 0)
                finish(current);
            break;
        case Qt.Key_Escape:
        case Qt.Key_Back:
            finish(cancelIndex);
            break;
        case Qt.Key_Space:
        case Qt.Key_Select:
            if (buttons.count > 0)
                finish(current);
            break;
        case Qt.Key_Tab:
        case Qt.Key_Right:
        case Qt.Key_Down:
            focusButton(current + 1);
            break;
        case Qt.Key_Backtab:
        case Qt.Key_Left:
        case Qt.Key_Up:
            focusButton(current - 1);
            break;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.4
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
    Rectangle {
        id: box
        objectName: "messageDialogBox"
        readonly property real padding: 24
        readonly property real textWidth: Math.max(0, Math.min(Math.max(titleNatural.implicitWidth, contentNatural.implicitWidth, row.implicitWidth, 272), 520, dialog.width - 2 * padding - 32))
        anchors.centerIn: parent
        width: textWidth + 2 * padding
        height: Math.min(column.implicitHeight + 2 * padding, dialog.height - 32)
        color: Universal.chromeMediumLowColor
        border.color: Universal.accent
        border.width: 1

        // The texts' unwrapped widths: a wrapped label's own implicit width moves with the
        // width it is given, which loops when one word (a long path) is wider than the box.
        Text {
            id: titleNatural
            visible: false
            text: title.text
            font: title.font
            textFormat: Text.PlainText
        }
        Text {
            id: contentNatural
            visible: false
            text: content.text
            font: content.font
            textFormat: Text.PlainText
        }

        Flickable {
            x: box.padding
            y: box.padding
            width: box.textWidth
            height: box.height - 2 * box.padding
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: box.textWidth
                spacing: 16
                Label {
                    id: title
                    objectName: "messageDialogTitle"
                    width: parent.width
                    text: dialog.titleText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 20
                    wrapMode: Text.Wrap
                    visible: text.length > 0
                }
                Label {
                    id: content
                    objectName: "messageDialogContent"
                    width: parent.width
                    text: dialog.contentText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                }
                Row {
                    id: row
                    anchors.right: parent.right
                    spacing: 8
                    Repeater {
                        id: buttons
                        model: dialog.commandLabels
                        Button {
                            required property int index
                            required property string modelData
                            objectName: "messageDialogButton" + index
                            text: modelData
                            highlighted: index === dialog.defaultIndex
                            onClicked: dialog.finish(index)
                            // The button that Space presses, marked whether or not the window
                            // has the input focus (without a window manager it may have none).
                            Rectangle {
                                anchors.fill: parent
                                color: "transparent"
                                border.width: 2
                                border.color: Universal.foreground
                                visible: index === dialog.current
                            }
                        }
                    }
                }
            }
        }
    }
}
