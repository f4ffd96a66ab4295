#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// What a platform call throws when it fails or runs into its time bound. Callers of the platform
// layer catch this (and std::exception in general) and fall back to their defined behaviour.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A platform wait that ran out of time. Every wait in the layer is bounded, so a device or
// service that never answers ends in this instead of stalling the caller for good.
class PlatformTimeout : public PlatformError {
public:
    using PlatformError::PlatformError;
};

} // namespace platform
