#include "wifi/Logging.h"

namespace Connectivity::WiFi {

Q_LOGGING_CATEGORY(lcWiFi, "tolvane.wifi")

} // namespace Connectivity::WiFi
