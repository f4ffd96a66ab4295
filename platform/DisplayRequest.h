#pragma once

#include <qcoro/qcorotask.h>

namespace platform {

// Keeps the display from dimming and locking while the app asks for it. One request object can
// be activated and released again and again; both may fail (they throw PlatformError), and an
// active request is given up when the object goes.
class DisplayRequest {
public:
    virtual ~DisplayRequest() = default;

    virtual QCoro::Task<> RequestActive() = 0;
    virtual QCoro::Task<> RequestRelease() = 0;
    // Gives up an active request without waiting for the answer (suspension, exit).
    virtual void ReleaseNow() = 0;
};

} // namespace platform
