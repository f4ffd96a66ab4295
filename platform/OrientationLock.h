#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// Locks the orientation the app's window takes on a screen that rotates (a tablet's or a phone's
// shell lets an app ask for it). The flags are those of the page's rotation setting: None 0 (the
// window turns with the screen), Landscape 1, Portrait 2, LandscapeFlipped 4, PortraitFlipped 8.
class OrientationLock {
public:
    virtual ~OrientationLock() = default;

    virtual void SetAutoRotationPreferences(std::int32_t orientations) = 0;
};

// The feature test: the session's orientation lock, or null where the platform has none. An X11
// or Wayland desktop gives an app no way to turn or lock the screen (its rotation belongs to the
// user's display settings), so on a desktop the answer is null.
std::shared_ptr<OrientationLock> FindOrientationLock();

} // namespace platform
