#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace platform {

struct Platform;
class Scheduler;

// Which Wi-Fi backend serves the app, chosen by the environment variable TOLVANE_WIFI:
//   simulated            the built-in scenario
//   simulated:PATH       the scenario file at PATH
//   networkmanager, nl80211, auto (or unset)
struct WiFiBackendChoice {
    enum class Kind { Automatic, Simulated, NetworkManager, Nl80211 };
    Kind kind = Kind::Automatic;
    QString scenarioPath; // Simulated only; "" means the built-in scenario
};

class WiFiBackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a selector text; throws WiFiBackendError naming the text when it is not one of the above.
WiFiBackendChoice ParseWiFiBackendSelector(const QString& selector);

// Puts the simulated Wi-Fi, radio and network-information backends into the platform, playing
// the scenario at path ("" for the built-in one) on the platform's scheduler. Throws
// simulated::ScenarioError with a message naming the file and the problem.
void InstallSimulatedWiFi(Platform& platform, const QString& scenarioPath);

} // namespace platform
