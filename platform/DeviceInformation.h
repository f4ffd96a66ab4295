#pragma once

#include <QString>

namespace platform {

// One device of an enumeration (Wi-Fi adapters or radios), as listed by the platform.
struct DeviceInformation {
    // Stable across restarts of the app, the machine and the network service: the app stores
    // adapter ids in its settings and finds the same adapter by them later.
    QString Id;
    // For the user: shown in dialogs and the adapter choice, always as plain text.
    QString Name;
    // The device exists and the platform manages it. A Wi-Fi adapter whose radio is merely
    // switched off is still enabled; that case belongs to the radio state.
    bool IsEnabled = true;
};

} // namespace platform
