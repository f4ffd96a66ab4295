/*
 * Picks the Wi-Fi source at start-up and wires it into the platform. InstallWiFiBackend gathers a
 * probe as far as the choice needs one, hands both to DecideWiFiBackend, which does no I/O, and
 * builds the objects for the resulting kind. One status object is shared between the platform and
 * the real backend, so it is created before either backend. The probe's own backend objects are
 * temporary, and the installed ones are built anew.
 */
#include "platform/linux/LinuxWiFiBackend.h"

#include "platform/Platform.h"
#include "platform/WiFiBackendStatus.h"
#include "platform/linux/NetworkManagerWiFi.h"
#include "platform/linux/Nl80211WiFi.h"
#include "platform/linux/Rfkill.h"

#include <QDir>
#include <QFileInfo>
#include <qcoro/qcorotask.h>

namespace platform {

namespace {

using namespace std::chrono_literals;

// Start-up waits this long at most for NetworkManager to answer.
constexpr std::chrono::milliseconds kProbeCallTimeout = 1500ms;

const QString kChosen = QStringLiteral(" (chosen by TOLVANE_WIFI)");

QString NetworkManagerText(bool details) {
    return details ? QStringLiteral("NetworkManager with nl80211 details")
                   : QStringLiteral("NetworkManager");
}

// A coroutine of its own rather than a capturing coroutine lambda, whose captures would have
// to outlive every call.
QCoro::Task<bool> EnableWireless(std::weak_ptr<NetworkManagerWiFi> weak) {
    // The lock is held in the coroutine frame, so the backend stays alive until the awaited call
    // has finished.
    const auto backend = weak.lock();
    if (!backend) {
        co_return false;
    }
    co_return co_await backend->SetWirelessEnabled(true);
}

} // namespace

// An explicit choice wins without being checked against the probe: a chosen NetworkManager is
// returned even when the probe did not find it. The probe then only settles whether nl80211
// details are added. Only the automatic choice leaves the switch and is decided by what was found.
WiFiBackendDecision DecideWiFiBackend(const WiFiBackendChoice& choice, const WiFiProbe& probe) {
    WiFiBackendDecision decision;
    switch (choice.kind) {
    case WiFiBackendChoice::Kind::NetworkManager:
        decision.kind = WiFiBackendKind::NetworkManager;
        decision.nl80211Details = probe.nl80211;
        decision.description = NetworkManagerText(probe.nl80211) + kChosen;
        return decision;
    case WiFiBackendChoice::Kind::Nl80211:
        decision.kind = WiFiBackendKind::Nl80211;
        decision.description = QStringLiteral("the kernel's nl80211") + kChosen;
        return decision;
    case WiFiBackendChoice::Kind::Simulated:
        decision.kind = WiFiBackendKind::Simulated;
        decision.simulated = SimulatedReason::Chosen;
        decision.scenarioPath = choice.scenarioPath;
        // Only the file name is shown: a path of /tmp/office.json gives "simulated scenario
        // office.json" plus the suffix, while scenarioPath keeps the full path.
        decision.description =
            (choice.scenarioPath.isEmpty() ? QStringLiteral("simulated building")
                                           : QStringLiteral("simulated scenario ") +
                                                 QFileInfo(choice.scenarioPath).fileName()) +
            kChosen;
        return decision;
    case WiFiBackendChoice::Kind::Automatic:
        break;
    }
    // The order is the preference. With NetworkManager absent, nl80211 alone is not enough: a
    // kernel that offers it but has no wireless interface falls through to the simulation.
    if (probe.networkManagerWithWiFi) {
        decision.kind = WiFiBackendKind::NetworkManager;
        decision.nl80211Details = probe.nl80211;
        decision.description = NetworkManagerText(probe.nl80211);
    } else if (probe.nl80211 && probe.wirelessInterface) {
        decision.kind = WiFiBackendKind::Nl80211;
        decision.description = QStringLiteral("the kernel's nl80211 (no NetworkManager)");
    } else {
        decision.kind = WiFiBackendKind::Simulated;
        decision.simulated = SimulatedReason::NoWiFiFound;
        decision.description = QStringLiteral("simulated building (no Wi-Fi adapter found)");
    }
    return decision;
}

bool HasWirelessInterface(const QString& sysfsNetRoot) {
    const QDir root(sysfsNetRoot);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        // Either entry marks the interface as wireless, and the first match ends the search. A
        // root that is missing or empty gives no names and so false.
        if (QFileInfo::exists(root.filePath(name + QStringLiteral("/wireless"))) ||
            QFileInfo::exists(root.filePath(name + QStringLiteral("/phy80211")))) {
            return true;
        }
    }
    return false;
}

// Runs on the calling thread and returns only when all answers are in; waitFor blocks until the
// coroutine ends.
WiFiProbe ProbeWiFi() {
    WiFiProbe probe;
    probe.nl80211 = Nl80211(kProbeCallTimeout).Available();
    probe.wirelessInterface = HasWirelessInterface();
    NetworkManagerOptions options;
    options.callTimeout = kProbeCallTimeout;
    const auto networkManager = NetworkManagerWiFi::Create(options);
    // Never throws: every failure reads as "not there".
    probe.networkManagerWithWiFi = QCoro::waitFor(networkManager->HasWiFiDevice());
    return probe;
}

void InstallWiFiBackend(Platform& platform, const WiFiBackendChoice& choice) {
    // Stays all false for a chosen nl80211 or simulation, whose decisions do not read it.
    WiFiProbe probe;
    if (choice.kind == WiFiBackendChoice::Kind::Automatic) {
        probe = ProbeWiFi();
    } else if (choice.kind == WiFiBackendChoice::Kind::NetworkManager) {
        probe.nl80211 = Nl80211(kProbeCallTimeout).Available();
    }
    const WiFiBackendDecision decision = DecideWiFiBackend(choice, probe);
    auto status = std::make_shared<WiFiBackendStatus>(decision.description, decision.simulated);
    status->SetReadsChannelWidths(decision.ReadsChannelWidths());

    switch (decision.kind) {
    case WiFiBackendKind::Simulated:
        InstallSimulatedWiFi(platform, decision.scenarioPath);
        break;
    case WiFiBackendKind::NetworkManager: {
        NetworkManagerOptions options;
        options.status = status;
        if (decision.nl80211Details) {
            // Built without the short probe timeout, which is meant for start-up only.
            options.nl80211 = std::make_shared<Nl80211>();
        }
        const auto networkManager = NetworkManagerWiFi::Create(options);
        RfkillRadios::Options radios;
        // The weak pointer keeps this callback from extending the backend's life; once the backend
        // is gone, the call yields false.
        radios.enableWireless = [weak = std::weak_ptr<NetworkManagerWiFi>(networkManager)]() {
            return EnableWireless(weak);
        };
        platform.wifiAdapters = networkManager;
        platform.networkInformation = networkManager->Information();
        platform.radios = RfkillRadios::Create(radios);
        break;
    }
    case WiFiBackendKind::Nl80211: {
        Nl80211WiFiOptions options;
        options.status = status;
        const auto kernel = Nl80211WiFi::Create(options);
        platform.wifiAdapters = kernel;
        platform.networkInformation = kernel->Information();
        // Default options: no enableWireless callback is set here, as there is no NetworkManager
        // to ask.
        platform.radios = RfkillRadios::Create({});
        break;
    }
    }
    // Set last, so when InstallSimulatedWiFi throws, the platform's previous status is left in
    // place.
    platform.wifiBackend = std::move(status);
}

} // namespace platform
