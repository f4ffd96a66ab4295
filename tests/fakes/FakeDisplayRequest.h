#pragma once

#include "platform/DisplayRequest.h"
#include "platform/PlatformError.h"
#include "platform/Scheduler.h"

#include <memory>

namespace fakes {

// A display request that counts what it is asked and refuses when told to. Given a scheduler,
// each answer comes after answerDelay on it, as a slow screen saver's does.
class FakeDisplayRequest final : public platform::DisplayRequest {
public:
    QCoro::Task<> RequestActive() override {
        ++activations;
        co_await Answer();
        if (refuseActive) {
            throw platform::PlatformError("refused");
        }
        active = true;
        co_return;
    }
    QCoro::Task<> RequestRelease() override {
        ++releases;
        // As the screen saver's: nothing is released before an inhibit has been answered.
        if (!active) {
            co_return;
        }
        co_await Answer();
        if (refuseRelease) {
            throw platform::PlatformError("refused");
        }
        active = false;
        co_return;
    }
    void ReleaseNow() override {
        ++releases;
        active = false;
    }

    std::shared_ptr<platform::Scheduler> slow;
    platform::milliseconds answerDelay{500};
    // A flag, not a count: one release ends any number of activations.
    bool active = false;
    bool refuseActive = false;
    bool refuseRelease = false;
    int activations = 0;
    int releases = 0;

private:
    QCoro::Task<> Answer() {
        if (slow) {
            auto wait = slow->Delay(answerDelay);
            co_await std::move(wait);
        }
    }
};

} // namespace fakes
