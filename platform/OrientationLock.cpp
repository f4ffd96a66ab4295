#include "platform/OrientationLock.h"

namespace platform {

std::shared_ptr<OrientationLock> FindOrientationLock() {
    // Neither the X11 protocols nor any Wayland protocol a desktop offers lets a client set the
    // screen's rotation: the compositor or the display settings own it.
    return nullptr;
}

} // namespace platform
