#pragma once

#include "platform/DeviceInformation.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

// Radios (rfkill switches on Linux): access, list, kind, state, switching on.
namespace platform {

enum class RadioAccessStatus : std::int32_t {
    Unspecified = 0,
    Allowed = 1,
    DeniedByUser = 2,
    DeniedBySystem = 3,
};

enum class RadioKind : std::int32_t {
    Other = 0,
    WiFi = 1,
    MobileBroadband = 2,
    Bluetooth = 3,
    FM = 4,
};

enum class RadioState : std::int32_t {
    Unknown = 0,
    On = 1,
    Off = 2,      // switched off in software; the app can switch it on
    Disabled = 3, // switched off by hardware or firmware; the app cannot
};

// Time bounds kept by every implementation; running out throws PlatformTimeout, except for
// RequestAccessAsync, which answers Unspecified.
inline constexpr std::chrono::milliseconds kRadioAccessTimeout{5000};
inline constexpr std::chrono::milliseconds kRadioEnumerationTimeout{5000};
inline constexpr std::chrono::milliseconds kRadioSetStateTimeout{10000};

// One radio. There is one Wi-Fi radio per Wi-Fi adapter (per wiphy on Linux): several switches
// of one device are folded into its state, so that radios and adapters can be counted alike.
class Radio {
public:
    virtual ~Radio() = default;

    virtual QString Id() const = 0;
    virtual QString Name() const = 0;
    virtual RadioKind Kind() const = 0;
    // The state now; cheap, never blocks.
    virtual RadioState State() const = 0;
    // Switches the radio. Bounded by kRadioSetStateTimeout; throws PlatformError on failure.
    virtual QCoro::Task<RadioAccessStatus> SetStateAsync(RadioState state) = 0;
};

class Radios {
public:
    virtual ~Radios() = default;

    // Whether the app may read and switch radios. Bounded by kRadioAccessTimeout.
    virtual QCoro::Task<RadioAccessStatus> RequestAccessAsync() = 0;
    // The radio devices present, in a stable order. Throws PlatformError on failure.
    virtual QCoro::Task<std::vector<DeviceInformation>> FindAllAsync() = 0;
    // Opens a radio by its device id; null when it does not exist. Throws on failure.
    virtual QCoro::Task<std::shared_ptr<Radio>> FromIdAsync(QString deviceId) = 0;
    // Every radio, in the order of FindAllAsync. Throws PlatformError on failure.
    virtual QCoro::Task<std::vector<std::shared_ptr<Radio>>> GetRadiosAsync() = 0;
};

} // namespace platform
