#pragma once

#include "platform/Gamepad.h"
#include "platform/Scheduler.h"

#include <memory>

namespace platform {

// Game controllers through SDL's game-controller layer, which knows the button layout of the
// common pads and hot-plugging. SDL's event queue is polled on the UI thread by a timer: at the
// pace of a pressed button while a controller is open, and slowly, for one being plugged in,
// while none is (most desktops have none, and the app may be left open for hours). No SDL
// window or video subsystem is used, and SDL installs no signal handlers.
class SdlGamepads final : public Gamepads {
public:
    static constexpr milliseconds kPollInterval{33};
    static constexpr milliseconds kPlugPollInterval{500};

    explicit SdlGamepads(Scheduler& scheduler);
    ~SdlGamepads() override;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    std::optional<int> Count() const override;

    // The VirtualKey of an SDL game-controller button (SDL_GameControllerButton), None for the
    // buttons the app has no name for.
    static VirtualKey KeyForButton(int sdlButton);

private:
    void Poll();

    bool available_ = false;
    std::unique_ptr<Timer> timer_;
    // The open controllers by joystick instance id (SDL's types stay in the source file).
    struct Controllers;
    std::unique_ptr<Controllers> controllers_;
};

} // namespace platform
