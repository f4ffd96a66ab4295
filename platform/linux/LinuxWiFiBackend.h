#pragma once

#include "platform/WiFiBackend.h"
#include "platform/WiFiBackendStatus.h"

#include <QString>

// Which Wi-Fi the app uses at start-up: NetworkManager (with the kernel's details) when it runs
// and has a Wi-Fi device, else the kernel's nl80211 when there is a wireless interface, else
// the simulated building, so that the app shows a living picture on any machine.
// TOLVANE_WIFI=networkmanager|nl80211|simulated[:PATH] overrides the choice.
namespace platform {

struct Platform;

struct WiFiProbe {
    bool networkManagerWithWiFi = false; // on the system bus, with at least one Wi-Fi device
    bool nl80211 = false;                // the kernel offers nl80211
    bool wirelessInterface = false;      // the kernel has a wireless network interface
};

enum class WiFiBackendKind { NetworkManager, Nl80211, Simulated };

struct WiFiBackendDecision {
    WiFiBackendKind kind = WiFiBackendKind::Simulated;
    bool nl80211Details = false; // NetworkManager's list enriched with the kernel's view
    QString scenarioPath;        // simulated only; "" is the built-in building
    QString description;         // for the user, as the status and about texts show it
    SimulatedReason simulated = SimulatedReason::None; // why the building plays, when it does
    // NetworkManager alone says nothing of a channel's width; nl80211's elements and the
    // scenarios do.
    bool ReadsChannelWidths() const {
        return kind != WiFiBackendKind::NetworkManager || nl80211Details;
    }
};

WiFiBackendDecision DecideWiFiBackend(const WiFiBackendChoice& choice, const WiFiProbe& probe);

// What this machine offers; blocks for at most a few seconds (a D-Bus round trip).
WiFiProbe ProbeWiFi();
bool HasWirelessInterface(const QString& sysfsNetRoot = QStringLiteral("/sys/class/net"));

// Chooses and puts the Wi-Fi adapters, the radios, the network information and the backend
// status into the platform (its scheduler must be set). Throws what InstallSimulatedWiFi
// throws for a broken scenario file.
void InstallWiFiBackend(Platform& platform, const WiFiBackendChoice& choice);

} // namespace platform
