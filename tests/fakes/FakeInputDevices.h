#pragma once

#include "platform/Gamepad.h"
#include "platform/KeyboardCapabilities.h"

#include <optional>
#include <stdexcept>

namespace fakes {

// Gamepads a test plugs in and presses.
class FakeGamepads final : public platform::Gamepads {
public:
    std::optional<int> Count() const override { return count; }
    void Press(platform::VirtualKey key) { ButtonPressed.Raise(key); }

    // nullopt: this machine cannot list gamepads.
    std::optional<int> count = 0;
};

class FakeKeyboardCapabilities final : public platform::KeyboardCapabilities {
public:
    bool KeyboardPresent() const override {
        if (failures > 0) {
            --failures;
            throw std::runtime_error("the keyboard list could not be read");
        }
        return present;
    }

    bool present = true;
    // How many of the next questions fail.
    mutable int failures = 0;
};

} // namespace fakes
