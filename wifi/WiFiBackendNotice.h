#pragma once

#include "platform/Platform.h"

#include <QString>

namespace Connectivity::WiFi {

// What the app tells the user about the Wi-Fi backend while the networks shown are not the
// machine's live ones: the simulated building plays, or the backend cannot be reached. The
// page shows the title and the detail over its tabs; the tile and the tray carry the title of a
// simulation.
struct WiFiBackendNotice {
    QString title;  // "" when there is nothing to say
    QString detail; // why, and what the user can do
    bool simulated = false;

    // From platform.wifiBackend and platform.strings; nothing to say without a backend status.
    static WiFiBackendNotice For(const platform::Platform& platform);
};

} // namespace Connectivity::WiFi
