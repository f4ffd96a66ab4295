/*
 * Turns SDL's controller events into VirtualKey presses. The constructor starts SDL's controller
 * subsystem and a timer whose ticks run Poll, which opens and closes pads, raises ButtonPressed
 * and picks the next interval. The map of open pads is the shared state: it gives Count its answer
 * and Poll its pace. If SDL does not start, there is no timer and Count has no value.
 */
#include "platform/SdlGamepads.h"

#include <SDL.h>
#include <map>

namespace platform {

// Owns the open handles: each is closed once, on removal or in the destructor. The key is the
// instance id, which stays with a pad while it is connected, unlike a device index.
struct SdlGamepads::Controllers {
    std::map<SDL_JoystickID, SDL_GameController*> byId;
};

SdlGamepads::SdlGamepads(Scheduler& scheduler) : controllers_(std::make_unique<Controllers>()) {
    // The app handles its own signals; controllers are read without any SDL window, so events
    // must not wait for an SDL window to have focus.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The hints are set before this because SDL looks at the signal hint while it starts.
    available_ = SDL_Init(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) {
        return;
    }
    // Pads present at start arrive as "device added" events on the first poll.
    timer_ = scheduler.CreateTimer();
    timer_->SetInterval(kPlugPollInterval);
    timer_->Tick = [this] { Poll(); };
    timer_->Start();
}

SdlGamepads::~SdlGamepads() {
    // The tick calls into this object, so it is stopped first; the pads are then closed while
    // their subsystem is still up. There is no timer when SDL failed to start.
    if (timer_) {
        timer_->Stop();
    }
    for (const auto& [id, controller] : controllers_->byId) {
        SDL_GameControllerClose(controller);
    }
    if (available_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

std::optional<int> SdlGamepads::Count() const {
    // No value means that controllers cannot be read at all; 0 means that none is open.
    if (!available_) {
        return std::nullopt;
    }
    return static_cast<int>(controllers_->byId.size());
}

VirtualKey SdlGamepads::KeyForButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        return VirtualKey::GamepadA;
    case SDL_CONTROLLER_BUTTON_B:
        return VirtualKey::GamepadB;
    case SDL_CONTROLLER_BUTTON_X:
        return VirtualKey::GamepadX;
    case SDL_CONTROLLER_BUTTON_Y:
        return VirtualKey::GamepadY;
    case SDL_CONTROLLER_BUTTON_BACK:
        return VirtualKey::GamepadView;
    case SDL_CONTROLLER_BUTTON_START:
        return VirtualKey::GamepadMenu;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return VirtualKey::GamepadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return VirtualKey::GamepadRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return VirtualKey::GamepadDPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return VirtualKey::GamepadDPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return VirtualKey::GamepadDPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return VirtualKey::GamepadDPadRight;
    default:
        return VirtualKey::None;
    }
}

void SdlGamepads::Poll() {
    SDL_Event event;
    // Empties the queue on each tick, so several presses between two ticks are all raised, in
    // order.
    while (SDL_PollEvent(&event) == 1) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // For this event "which" is a device index, not an instance id.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                if (!controllers_->byId.emplace(id, controller).second) {
                    SDL_GameControllerClose(controller); // already open: drop the extra ref
                }
            }
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here "which" is the instance id, the map's key. An id that was never stored, as when
            // opening failed, is passed over.
            const auto found = controllers_->byId.find(event.cdevice.which);
            if (found != controllers_->byId.end()) {
                SDL_GameControllerClose(found->second);
                controllers_->byId.erase(found);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN: {
            const VirtualKey key = KeyForButton(event.cbutton.button);
            if (key != VirtualKey::None) {
                ButtonPressed.Raise(key);
            }
            break;
        }
        default:
            break;
        }
    }
    // Set after the queue is empty, so it reflects every plug and unplug of this tick: the first
    // pad opened takes the interval from 500 ms to 33 ms, and the last one removed takes it back.
    timer_->SetInterval(controllers_->byId.empty() ? kPlugPollInterval : kPollInterval);
}

} // namespace platform
