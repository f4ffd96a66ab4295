/*
 * Tracks whether the display is held active and counts the calls, including refused ones. A
 * refusal throws before the state changes.
 */
#pragma once

#include "platform/DisplayRequest.h"
#include "platform/PlatformError.h"

namespace fakes {

// A display request that counts what it is asked and refuses when told to.
class FakeDisplayRequest final : public platform::DisplayRequest {
public:
    QCoro::Task<> RequestActive() override {
        ++activations;
        if (refuseActive) {
            throw platform::PlatformError("refused");
        }
        active = true;
        co_return;
    }
    QCoro::Task<> RequestRelease() override {
        ++releases;
        if (refuseRelease) {
            throw platform::PlatformError("refused");
        }
        active = false;
        co_return;
    }
    // Ignores refuseRelease, so this way of releasing succeeds even while RequestRelease is
    // refused.
    void ReleaseNow() override {
        ++releases;
        active = false;
    }

    // A flag, not a count: one release ends any number of activations.
    bool active = false;
    bool refuseActive = false;
    bool refuseRelease = false;
    int activations = 0;
    int releases = 0;
};

} // namespace fakes
