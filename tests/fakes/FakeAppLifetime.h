#pragma once

#include "platform/AppLifetime.h"

namespace fakes {

// Records the requests to end the app instead of ending the test run.
class FakeAppLifetime final : public platform::AppLifetime {
public:
    void Exit() override { ++exitRequests; }

    int exitRequests = 0;
};

} // namespace fakes
