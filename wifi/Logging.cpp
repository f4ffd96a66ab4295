#include "wifi/Logging.h"

namespace Connectivity::WiFi {

Q_LOGGING_CATEGORY(lcWiFi, "tolvane.wifi", QtWarningMsg)

} // namespace Connectivity::WiFi
