#pragma once

#include "platform/OrientationLock.h"

#include <cstdint>
#include <vector>

namespace fakes {

// An orientation lock that remembers every preference it was given, in order.
class FakeOrientationLock final : public platform::OrientationLock {
public:
    void SetAutoRotationPreferences(std::int32_t orientations) override {
        preferences.push_back(orientations);
    }

    std::vector<std::int32_t> preferences;
};

} // namespace fakes
