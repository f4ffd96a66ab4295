#pragma once

#include "platform/Subscribers.h"
#include "platform/VirtualKey.h"

#include <optional>

namespace platform {

// The game controllers attached to the machine. Their buttons arrive as VirtualKey values
// (GamepadA, GamepadX, GamepadView, the shoulders and so on) on the UI thread, in the same form
// as keyboard keys, so the page handles both with one key table.
class Gamepads {
public:
    virtual ~Gamepads() = default;

    // How many gamepads are connected, or nothing when this machine cannot list them at all
    // (the page then leaves its gamepad hints as they are).
    virtual std::optional<int> Count() const = 0;

    Subscribers<VirtualKey> ButtonPressed;
};

} // namespace platform
