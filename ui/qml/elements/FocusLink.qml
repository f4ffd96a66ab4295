import QtQuick

// Ties a control's keyboard focus to its element: the element learns when the control gets or
// loses the focus (and whether by keyboard), and a focus request of the page moves the focus.
Item {
    id: link
    property Item control
    property QtObject element

    width: 0
    height: 0

    Connections {
        target: link.control
        function onActiveFocusChanged() {
            if (link.element)
                link.element.ReportFocus(link.control.activeFocus, link.control.focusReason === Qt.TabFocusReason || link.control.focusReason === Qt.BacktabFocusReason);
        }
    }

    // The element's signals begin with a capital, which QML handlers cannot name.
    property QtObject connected: null
    onElementChanged: {
        if (connected)
            connected.FocusRequested.disconnect(focusNow);
        connected = element;
        if (element)
            element.FocusRequested.connect(focusNow);
    }
    // A move for a key is framed as the keyboard's focus is, and never lands on a control that
    // is not on screen (inside a collapsed panel): the focus then stays where it was.
    function focusNow(byKeyboard) {
        if (!control)
            return;
        if (!byKeyboard)
            control.forceActiveFocus(Qt.OtherFocusReason);
        else if (control.visible && control.enabled)
            control.forceActiveFocus(Qt.TabFocusReason);
    }
}
