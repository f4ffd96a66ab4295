#pragma once

#include "platform/Connectivity.h"
#include "platform/Radio.h"
#include "platform/Scheduler.h"
#include "platform/WiFi.h"
#include "platform/simulated/ScanScenario.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
struct Platform;
}

// The simulated Wi-Fi backend: adapters, radios and the connected network played from a
// scenario, with every wait on the Scheduler (so that tests run it on virtual time). Each scan
// request of an adapter consumes the next scan of its timeline.
namespace platform::simulated {

// What a connect attempt asked for, as recorded for tests (never the password itself).
struct ConnectCall {
    QString adapterId;
    std::optional<QString> bssid;
    QString entrySsid;
    WiFiReconnectionKind kind = WiFiReconnectionKind::Automatic;
    bool withCredential = false;
    bool emptyPassword = false;
    std::optional<QString> ssid;
};

class SimulatedWorld : public std::enable_shared_from_this<SimulatedWorld> {
public:
    static std::shared_ptr<SimulatedWorld> Create(std::shared_ptr<Scheduler> scheduler,
                                                  ScanScenario scenario);

    std::shared_ptr<WiFiAdapters> Adapters();
    std::shared_ptr<platform::Radios> Radios();
    std::shared_ptr<NetworkInformation> Information();

    // Puts the three interfaces into the platform.
    void InstallInto(Platform& platform);

    // Controls for tests and for scripted changes beyond the file.
    void SetAdapterPresent(const QString& adapterId, bool present);
    void SetEnumerationFails(bool fails) { enumerationFails_ = fails; }
    void SetConnected(const QString& adapterId, std::optional<ScenarioConnection> connection);
    // Further LAN identifiers of an adapter, listed before its own.
    void SetExtraLanIdentifiers(const QString& adapterId, std::vector<LanIdentifier> identifiers);

    std::optional<RadioState> RadioStateOf(const QString& radioId) const;
    std::size_t ScanRequestCount(const QString& adapterId) const;
    const std::vector<ConnectCall>& ConnectCalls() const { return connectCalls_; }
    const std::vector<QString>& RadioSwitches() const { return radioSwitches_; }
    QUuid NetworkAdapterIdOf(const QString& adapterId) const;

    // Internal: used by the interface objects.
    struct AdapterState;
    struct RadioEntry;
    QCoro::Task<> Scan(std::size_t adapter);
    std::shared_ptr<const WiFiNetworkReport> ReportOf(std::size_t adapter) const;
    std::shared_ptr<NetworkAdapter> NetworkAdapterOf(std::size_t adapter) const;
    std::shared_ptr<const ConnectionProfile> ProfileOf(std::size_t adapter) const;
    QCoro::Task<WiFiConnectionResult> Connect(std::size_t adapter, WiFiConnectionRequest request);
    QCoro::Task<RadioAccessStatus> SwitchRadio(std::size_t radio, RadioState state);
    const ScanScenario& Scenario() const { return scenario_; }
    std::vector<AdapterState>& AdapterStates() { return adapters_; }
    std::vector<RadioEntry>& RadioEntries() { return radios_; }
    bool EnumerationFails() const { return enumerationFails_; }
    std::vector<LanIdentifier> LanIdentifiers() const;
    std::vector<HostName> HostNames() const;
    std::shared_ptr<const ConnectionProfile> InternetProfile() const;
    Scheduler& Clock() { return *scheduler_; }

    struct AdapterState {
        ScenarioAdapter config;
        bool present = true;
        bool enabled = true;
        bool openFails = false;
        std::size_t nextScan = 0;
        bool stopped = false;
        std::size_t scanRequests = 0;
        std::size_t radio = 0; // index into the radios
        std::shared_ptr<const WiFiNetworkReport> report;
        std::optional<ScenarioConnection> connected;
        std::shared_ptr<NetworkAdapter> networkAdapter;
        std::vector<LanIdentifier> extraLanIdentifiers;
        QDateTime lastTimestamp;
    };

    struct RadioEntry {
        ScenarioRadio config;
        RadioState state = RadioState::On;
        bool openFails = false;
        std::optional<std::size_t> adapter; // the adapter this radio belongs to
    };

private:
    SimulatedWorld(std::shared_ptr<Scheduler> scheduler, ScanScenario scenario);
    AdapterState* FindAdapter(const QString& adapterId);
    const AdapterState* FindAdapter(const QString& adapterId) const;
    void AdvanceTimeline(AdapterState& adapter);
    std::vector<WiFiAvailableNetwork> Aged(const std::vector<WiFiAvailableNetwork>& networks) const;

    std::shared_ptr<Scheduler> scheduler_;
    ScanScenario scenario_;
    std::vector<AdapterState> adapters_;
    std::vector<RadioEntry> radios_;
    QDateTime start_;
    bool enumerationFails_ = false;
    std::vector<ConnectCall> connectCalls_;
    std::vector<QString> radioSwitches_;
};

} // namespace platform::simulated
