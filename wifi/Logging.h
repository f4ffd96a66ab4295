#pragma once

#include "platform/Logging.h"

// The Wi-Fi engine's log category; the engine logs through platform::LogFailure like every layer.
namespace Connectivity::WiFi {

Q_DECLARE_LOGGING_CATEGORY(lcWiFi) // tolvane.wifi: the scan engine, the model, connecting

} // namespace Connectivity::WiFi
