#pragma once

#include <QtCore/qnamespace.h>
#include <cstdint>

namespace platform {

// The keys the page reacts to, numbered as the app's key handling has always numbered them:
// letters and digits by their character code, the number pad from 96, gamepad buttons from
// 195. Keyboard keys and gamepad buttons arrive in one stream of these values.
enum class VirtualKey : std::int32_t {
    None = 0,
    Back = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Number0 = 48,
    Number1 = 49,
    Number2 = 50,
    Number3 = 51,
    Number4 = 52,
    Number5 = 53,
    Number6 = 54,
    Number7 = 55,
    Number8 = 56,
    Number9 = 57,
    A = 65,
    B = 66,
    C = 67,
    D = 68,
    E = 69,
    F = 70,
    G = 71,
    H = 72,
    I = 73,
    J = 74,
    K = 75,
    L = 76,
    M = 77,
    N = 78,
    O = 79,
    P = 80,
    Q = 81,
    R = 82,
    S = 83,
    T = 84,
    U = 85,
    V = 86,
    W = 87,
    X = 88,
    Y = 89,
    Z = 90,
    NumberPad0 = 96,
    NumberPad1 = 97,
    NumberPad2 = 98,
    NumberPad3 = 99,
    NumberPad4 = 100,
    NumberPad5 = 101,
    NumberPad6 = 102,
    NumberPad7 = 103,
    NumberPad8 = 104,
    NumberPad9 = 105,
    NavigationView = 136,
    NavigationMenu = 137,
    NavigationUp = 138,
    NavigationDown = 139,
    NavigationLeft = 140,
    NavigationRight = 141,
    NavigationAccept = 142,
    NavigationCancel = 143,
    GoBack = 166,
    GamepadA = 195,
    GamepadB = 196,
    GamepadX = 197,
    GamepadY = 198,
    GamepadRightShoulder = 199,
    GamepadLeftShoulder = 200,
    GamepadLeftTrigger = 201,
    GamepadRightTrigger = 202,
    GamepadDPadUp = 203,
    GamepadDPadDown = 204,
    GamepadDPadLeft = 205,
    GamepadDPadRight = 206,
    GamepadMenu = 207,
    GamepadView = 208,
};

// A key event of Qt (its Qt::Key and keyboard modifiers) as a VirtualKey. Keys pressed with
// Ctrl, Alt or Meta give None: those combinations belong to the desktop and to text editing,
// never to the page's one-letter shortcuts. Keys the page has no use for give None too. The
// desktop's "go back" gestures, Alt+Left and the keyboard's own back key, give GoBack.
VirtualKey VirtualKeyFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace platform
