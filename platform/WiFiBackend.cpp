/*
 * Turns the backend selector text into a choice and, as a separate step, loads a scan scenario and
 * installs the simulated world built from it into the platform. Parsing opens no file, so a wrong
 * scenario path shows up only at installation.
 */
#include "platform/WiFiBackend.h"

#include "platform/Platform.h"
#include "platform/simulated/ScanScenario.h"
#include "platform/simulated/SimulatedWiFi.h"

namespace platform {

WiFiBackendChoice ParseWiFiBackendSelector(const QString& selector) {
    const QString text = selector.trimmed();
    if (text.isEmpty() || text == QLatin1String("auto")) {
        return {WiFiBackendChoice::Kind::Automatic, {}};
    }
    if (text == QLatin1String("networkmanager")) {
        return {WiFiBackendChoice::Kind::NetworkManager, {}};
    }
    if (text == QLatin1String("nl80211")) {
        return {WiFiBackendChoice::Kind::Nl80211, {}};
    }
    if (text == QLatin1String("simulated")) {
        return {WiFiBackendChoice::Kind::Simulated, {}};
    }
    // The size test sends a bare "simulated:" to the error below, while "simulated:/tmp/a.json"
    // gives the path "/tmp/a.json". Matching is case-sensitive, so "Simulated" is refused as well.
    const QLatin1String prefix("simulated:");
    if (text.startsWith(prefix) && text.size() > prefix.size()) {
        return {WiFiBackendChoice::Kind::Simulated, text.mid(prefix.size())};
    }
    // The quoted text is cut to 200 characters to keep the message short.
    throw WiFiBackendError(
        QStringLiteral("TOLVANE_WIFI=\"%1\" is not a known Wi-Fi backend (expected auto, "
                       "networkmanager, nl80211, simulated or simulated:PATH)")
            .arg(text.left(200))
            .toStdString());
}

void InstallSimulatedWiFi(Platform& platform, const QString& scenarioPath) {
    const QString path = scenarioPath.isEmpty() ? simulated::kDefaultScenarioPath : scenarioPath;
    auto world =
        simulated::SimulatedWorld::Create(platform.scheduler, simulated::LoadScanScenario(path));
    world->InstallInto(platform);
}

} // namespace platform
