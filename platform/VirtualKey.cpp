/*
 * Translates a Qt key press into the app's key numbering, testing the Alt+Left gesture first, then
 * rejecting other Ctrl, Alt and Meta combinations, then computing digits and letters by offset and
 * looking up the rest.
 */
#include "platform/VirtualKey.h"

namespace platform {

VirtualKey VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Shift is kept in the mask so that Alt+Shift+Left is no back gesture; the keypad flag is left
    // out so that it cannot spoil the match.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
    if (qtKey == Qt::Key_Left && held == Qt::AltModifier) {
        return VirtualKey::GoBack;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return VirtualKey::None;
    }
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // Both digit ranges are contiguous: 7 gives 48 + 7 = 55, or 96 + 7 = 103 on the keypad.
        const int base = keypad ? static_cast<int>(VirtualKey::NumberPad0)
                                : static_cast<int>(VirtualKey::Number0);
        return static_cast<VirtualKey>(base + (qtKey - Qt::Key_0));
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<VirtualKey>(static_cast<int>(VirtualKey::A) + (qtKey - Qt::Key_A));
    }
    switch (qtKey) {
    case Qt::Key_Escape:
        return VirtualKey::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VirtualKey::Enter;
    case Qt::Key_Space:
        return VirtualKey::Space;
    case Qt::Key_Tab:
        return VirtualKey::Tab;
    case Qt::Key_Backspace:
        return VirtualKey::Back;
    case Qt::Key_Left:
        return VirtualKey::Left;
    case Qt::Key_Right:
        return VirtualKey::Right;
    case Qt::Key_Up:
        return VirtualKey::Up;
    case Qt::Key_Down:
        return VirtualKey::Down;
    case Qt::Key_Back:
        return VirtualKey::GoBack;
    default:
        return VirtualKey::None;
    }
}

} // namespace platform
