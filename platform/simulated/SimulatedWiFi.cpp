/*
 * Plays a scenario behind the platform's Wi-Fi, radio and network information interfaces. One
 * SimulatedWorld holds the changing state of adapters and radios; the Sim classes are thin handles
 * that keep a world pointer, most with an index, and forward calls to it. Scan and Connect wait on
 * the world's scheduler, then change an adapter's report or connection, which the profile, LAN
 * identifier and host name queries read. Handles find their entry by position, so the two vectors
 * must keep their order and size after construction. A world must be built through Create, which
 * supplies the network adapters those queries use.
 */
#include "platform/simulated/SimulatedWiFi.h"

#include "platform/Platform.h"
#include "platform/PlatformError.h"

#include <algorithm>
#include <utility>

namespace platform::simulated {

namespace {

using std::chrono::milliseconds;

// Waiting before the profile is read lets a lookup overlap with other simulated work, such as a
// connection that changes in the meantime.
constexpr milliseconds kProfileLookup{20};

// Compares the UTF-8 bytes of both passwords. A null credential counts as an empty password, so it
// matches only when the rule expects an empty one.
bool SamePassword(const std::shared_ptr<const PasswordCredential>& credential,
                  const QString& expected) {
    const Secret wanted(expected);
    if (!credential) {
        return wanted.IsEmpty();
    }
    const auto given = credential->Password.Utf8();
    const auto want = wanted.Utf8();
    // The form with both end iterators also compares the lengths, so a password that is merely the
    // beginning of the expected one does not match, and a longer one is not read past the end.
    return std::equal(given.begin(), given.end(), want.begin(), want.end());
}

// Tells whether a network needs a password when no connect rule covers it. Open and OWE networks
// need none, and a network without security settings is treated as open.
bool IsSecured(const WiFiAvailableNetwork& network) {
    if (!network.SecuritySettings) {
        return false;
    }
    const auto auth = network.SecuritySettings->NetworkAuthenticationType;
    return auth != NetworkAuthenticationType::None &&
           auth != NetworkAuthenticationType::Open80211 && auth != NetworkAuthenticationType::Owe;
}

// Maps a scripted outcome to the status the caller sees. Throw has no status of its own: Connect
// raises its exception before it gets here, and the shared fallback merely keeps the switch
// complete.
WiFiConnectionStatus StatusOf(ConnectOutcome outcome) {
    switch (outcome) {
    case ConnectOutcome::Success:
        return WiFiConnectionStatus::Success;
    case ConnectOutcome::AccessRevoked:
        return WiFiConnectionStatus::AccessRevoked;
    case ConnectOutcome::InvalidCredential:
        return WiFiConnectionStatus::InvalidCredential;
    case ConnectOutcome::NetworkNotAvailable:
        return WiFiConnectionStatus::NetworkNotAvailable;
    case ConnectOutcome::Timeout:
        return WiFiConnectionStatus::Timeout;
    case ConnectOutcome::UnsupportedAuthenticationProtocol:
        return WiFiConnectionStatus::UnsupportedAuthenticationProtocol;
    case ConnectOutcome::UnspecifiedFailure:
    case ConnectOutcome::Throw:
        break;
    }
    return WiFiConnectionStatus::UnspecifiedFailure;
}

// Turns the colon form into raw bytes, one per octet read as hexadecimal: "0A:1B:FF" becomes 10,
// 27, 255. An octet that does not parse becomes 0, because the result of the conversion is not
// checked.
std::vector<std::uint8_t> BssidBytes(const QString& bssid) {
    std::vector<std::uint8_t> bytes;
    for (const QString& octet : bssid.split(QLatin1Char(':'))) {
        bytes.push_back(static_cast<std::uint8_t>(octet.toUInt(nullptr, 16)));
    }
    return bytes;
}

// Sort key for HostNames: IPv4 first, then other addresses, and link-local IPv6 ones (the fe80
// prefix, in either case) last.
int AddressRank(const ScenarioAddress& address) {
    if (address.type == HostNameType::Ipv4) {
        return 0;
    }
    return address.address.startsWith(QLatin1String("fe80"), Qt::CaseInsensitive) ? 2 : 1;
}

// The network adapter that profiles and host names refer to. The world owns these objects, so they
// hold it weakly; a shared pointer back would form a cycle and the world would never be freed.
// Code that keeps a profile can therefore outlive the world, and each use has to lock the pointer
// first.
class SimNetworkAdapter final : public NetworkAdapter {
public:
    SimNetworkAdapter(std::weak_ptr<SimulatedWorld> world, std::size_t adapter, QUuid id)
        : world_(std::move(world)), adapter_(adapter), id_(id) {}

    QUuid NetworkAdapterId() const override { return id_; }
    std::uint32_t IanaInterfaceType() const override { return kIanaInterfaceTypeIeee80211; }
    std::uint64_t InboundMaxBitsPerSecond() const override { return LinkSpeed(); }
    std::uint64_t OutboundMaxBitsPerSecond() const override { return LinkSpeed(); }

    QCoro::Task<std::shared_ptr<const ConnectionProfile>> GetConnectedProfileAsync() override {
        // The local shared pointer keeps the world alive across the wait, and with it this object,
        // whose index is read again afterwards.
        const std::shared_ptr<SimulatedWorld> world = world_.lock();
        if (!world) {
            throw PlatformError("the simulated adapter is gone");
        }
        co_await world->Clock().Delay(kProfileLookup);
        // The connection is looked up after the wait, so a change during those 20 ms is already
        // reflected. The result is null when the adapter is absent or disconnected.
        co_return world->ProfileOf(adapter_);
    }

private:
    // Serves both directions with the one speed of the current connection. It gives 0 rather than
    // an error when there is no connection or the world is gone.
    std::uint64_t LinkSpeed() const {
        const std::shared_ptr<SimulatedWorld> world = world_.lock();
        if (!world) {
            return 0;
        }
        const auto& state = world->AdapterStates().at(adapter_);
        return state.connected ? state.connected->linkSpeedBitsPerSecond : 0;
    }

    std::weak_ptr<SimulatedWorld> world_;
    std::size_t adapter_;
    QUuid id_;
};

// An opened adapter. It shares ownership of the world, which does not point back to it, so no
// cycle arises. All state stays in the world: two handles to the same adapter see the same report
// and the same connection.
class SimWiFiAdapter final : public WiFiAdapter {
public:
    SimWiFiAdapter(std::shared_ptr<SimulatedWorld> world, std::size_t adapter)
        : world_(std::move(world)), adapter_(adapter) {}

    QString DeviceId() const override { return world_->AdapterStates().at(adapter_).config.id; }
    QCoro::Task<> ScanAsync() override { return world_->Scan(adapter_); }
    std::shared_ptr<const WiFiNetworkReport> NetworkReport() const override {
        return world_->ReportOf(adapter_);
    }
    std::shared_ptr<platform::NetworkAdapter> NetworkAdapter() const override {
        return world_->NetworkAdapterOf(adapter_);
    }

protected:
    QCoro::Task<WiFiConnectionResult> Connect(WiFiConnectionRequest request) override {
        return world_->Connect(adapter_, std::move(request));
    }

private:
    std::shared_ptr<SimulatedWorld> world_;
    std::size_t adapter_;
};

class SimWiFiAdapters final : public WiFiAdapters {
public:
    explicit SimWiFiAdapters(std::shared_ptr<SimulatedWorld> world) : world_(std::move(world)) {}

    QCoro::Task<WiFiAccessStatus> RequestAccessAsync() override {
        co_return world_->Scenario().wifiAccess;
    }

    // Absent adapters are left out, while disabled ones are still listed with their enabled flag
    // false.
    QCoro::Task<std::vector<DeviceInformation>> FindAllAsync() override {
        if (world_->EnumerationFails()) {
            throw PlatformError("the simulated adapter enumeration fails");
        }
        std::vector<DeviceInformation> devices;
        for (const auto& adapter : world_->AdapterStates()) {
            if (adapter.present) {
                devices.push_back({adapter.config.id, adapter.config.name, adapter.enabled});
            }
        }
        co_return devices;
    }

    // Three results are possible: a handle, an exception when the adapter is set to fail on
    // opening, or null when the id is unknown. An absent adapter also gives null, even if opening
    // it would fail, because presence is tested first.
    QCoro::Task<std::shared_ptr<WiFiAdapter>> FromIdAsync(QString deviceId) override {
        auto& adapters = world_->AdapterStates();
        for (std::size_t i = 0; i < adapters.size(); ++i) {
            if (adapters[i].present && adapters[i].config.id == deviceId) {
                if (adapters[i].openFails) {
                    throw PlatformError("the simulated adapter cannot be opened");
                }
                co_return std::make_shared<SimWiFiAdapter>(world_, i);
            }
        }
        co_return std::shared_ptr<WiFiAdapter>();
    }

private:
    std::shared_ptr<SimulatedWorld> world_;
};

// An opened radio. Its properties are read from the world on every call, so a handle obtained
// earlier shows a switch made by a scan or through another handle.
class SimRadio final : public Radio {
public:
    SimRadio(std::shared_ptr<SimulatedWorld> world, std::size_t radio)
        : world_(std::move(world)), radio_(radio) {}

    QString Id() const override { return Entry().config.id; }
    QString Name() const override { return Entry().config.name; }
    RadioKind Kind() const override { return Entry().config.kind; }
    RadioState State() const override { return Entry().state; }
    QCoro::Task<RadioAccessStatus> SetStateAsync(RadioState state) override {
        return world_->SwitchRadio(radio_, state);
    }

private:
    const SimulatedWorld::RadioEntry& Entry() const { return world_->RadioEntries().at(radio_); }

    std::shared_ptr<SimulatedWorld> world_;
    std::size_t radio_;
};

class SimRadios final : public Radios {
public:
    explicit SimRadios(std::shared_ptr<SimulatedWorld> world) : world_(std::move(world)) {}

    QCoro::Task<RadioAccessStatus> RequestAccessAsync() override {
        co_return world_->Scenario().radioAccess;
    }

    QCoro::Task<std::vector<DeviceInformation>> FindAllAsync() override {
        std::vector<DeviceInformation> devices;
        for (std::size_t i = 0; i < world_->RadioEntries().size(); ++i) {
            if (Present(i)) {
                const auto& entry = world_->RadioEntries()[i];
                devices.push_back({entry.config.id, entry.config.name, true});
            }
        }
        co_return devices;
    }

    // Works like the adapter lookup: null for an unknown id or a radio whose adapter is absent, an
    // exception when opening is scripted to fail.
    QCoro::Task<std::shared_ptr<Radio>> FromIdAsync(QString deviceId) override {
        for (std::size_t i = 0; i < world_->RadioEntries().size(); ++i) {
            const auto& entry = world_->RadioEntries()[i];
            if (Present(i) && entry.config.id == deviceId) {
                if (entry.openFails) {
                    throw PlatformError("the simulated radio cannot be opened");
                }
                co_return std::make_shared<SimRadio>(world_, i);
            }
        }
        co_return std::shared_ptr<Radio>();
    }

    // Returns a handle for each visible radio without consulting openFails, which takes effect
    // only when a radio is opened by id.
    QCoro::Task<std::vector<std::shared_ptr<Radio>>> GetRadiosAsync() override {
        std::vector<std::shared_ptr<Radio>> radios;
        for (std::size_t i = 0; i < world_->RadioEntries().size(); ++i) {
            if (Present(i)) {
                radios.push_back(std::make_shared<SimRadio>(world_, i));
            }
        }
        co_return radios;
    }

private:
    // A radio that belongs to an adapter appears and disappears with it. The additional radios
    // have no adapter and are visible at all times.
    bool Present(std::size_t radio) const {
        const auto& entry = world_->RadioEntries().at(radio);
        return !entry.adapter || world_->AdapterStates().at(*entry.adapter).present;
    }

    std::shared_ptr<SimulatedWorld> world_;
};

class SimNetworkInformation final : public NetworkInformation {
public:
    explicit SimNetworkInformation(std::shared_ptr<SimulatedWorld> world)
        : world_(std::move(world)) {}

    QCoro::Task<std::vector<LanIdentifier>> GetLanIdentifiers() override {
        co_return world_->LanIdentifiers();
    }
    QCoro::Task<std::vector<HostName>> GetHostNames() override { co_return world_->HostNames(); }
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> GetInternetConnectionProfile() override {
        co_return world_->InternetProfile();
    }

private:
    std::shared_ptr<SimulatedWorld> world_;
};

} // namespace

// Construction takes two steps because the network adapters need a weak pointer to the world, and
// that can only be made once a shared pointer owns it. Without the second step networkAdapter
// would be unset, yet NetworkAdapterIdOf and LanIdentifiers dereference it unchecked.
std::shared_ptr<SimulatedWorld> SimulatedWorld::Create(std::shared_ptr<Scheduler> scheduler,
                                                       ScanScenario scenario) {
    std::shared_ptr<SimulatedWorld> world(
        new SimulatedWorld(std::move(scheduler), std::move(scenario)));
    for (std::size_t i = 0; i < world->adapters_.size(); ++i) {
        AdapterState& adapter = world->adapters_[i];
        adapter.networkAdapter = std::make_shared<SimNetworkAdapter>(
            world, i, NetworkAdapterIdFor(adapter.config.interfaceName));
    }
    return world;
}

// Copies the starting values out of the scenario into separate state, so that playing it leaves
// the configuration as it was read. The start time is taken from the scheduler_ member since the
// parameter has already been moved from; scheduler_ must therefore be declared before start_.
SimulatedWorld::SimulatedWorld(std::shared_ptr<Scheduler> scheduler, ScanScenario scenario)
    : scheduler_(std::move(scheduler)), scenario_(std::move(scenario)), start_(scheduler_->Now()) {
    for (const ScenarioAdapter& config : scenario_.adapters) {
        AdapterState state;
        state.config = config;
        state.present = config.present;
        state.enabled = config.enabled;
        state.openFails = config.openFails;
        state.connected = config.connected;
        // Both sizes are read before their vector grows, so each is the index of the entry about
        // to be added. With two adapters and one additional radio, radios 0 and 1 belong to
        // adapters 0 and 1, and radio 2 stands alone.
        state.radio = radios_.size();
        radios_.push_back(
            {config.radio, config.radio.state, config.radio.openFails, adapters_.size()});
        adapters_.push_back(std::move(state));
    }
    for (const ScenarioRadio& radio : scenario_.radios) {
        radios_.push_back({radio, radio.state, radio.openFails, std::nullopt});
    }
}

std::shared_ptr<WiFiAdapters> SimulatedWorld::Adapters() {
    return std::make_shared<SimWiFiAdapters>(shared_from_this());
}

std::shared_ptr<platform::Radios> SimulatedWorld::Radios() {
    return std::make_shared<SimRadios>(shared_from_this());
}

std::shared_ptr<NetworkInformation> SimulatedWorld::Information() {
    return std::make_shared<SimNetworkInformation>(shared_from_this());
}

void SimulatedWorld::InstallInto(Platform& platform) {
    platform.wifiAdapters = Adapters();
    platform.radios = Radios();
    platform.networkInformation = Information();
}

// Returns the first adapter with this id, or null. The pointer refers into adapters_, so it stays
// valid only while that vector is not resized.
SimulatedWorld::AdapterState* SimulatedWorld::FindAdapter(const QString& adapterId) {
    for (AdapterState& adapter : adapters_) {
        if (adapter.config.id == adapterId) {
            return &adapter;
        }
    }
    return nullptr;
}

const SimulatedWorld::AdapterState* SimulatedWorld::FindAdapter(const QString& adapterId) const {
    for (const AdapterState& adapter : adapters_) {
        if (adapter.config.id == adapterId) {
            return &adapter;
        }
    }
    return nullptr;
}

// Unknown ids are ignored. The connection is kept while the adapter is absent; the queries merely
// skip it, so it shows again when the adapter returns. A scan that is already waiting notices the
// removal when its delay ends.
void SimulatedWorld::SetAdapterPresent(const QString& adapterId, bool present) {
    if (AdapterState* adapter = FindAdapter(adapterId)) {
        adapter->present = present;
    }
}

// An empty optional disconnects the adapter. The change lasts until a scan with its own connected
// entry or a successful connect attempt replaces it.
void SimulatedWorld::SetConnected(const QString& adapterId,
                                  std::optional<ScenarioConnection> connection) {
    if (AdapterState* adapter = FindAdapter(adapterId)) {
        adapter->connected = std::move(connection);
    }
}

// Replaces the earlier additional identifiers instead of adding to them. LanIdentifiers lists them
// ahead of the adapter's own, and does so even while the adapter is disconnected.
void SimulatedWorld::SetExtraLanIdentifiers(const QString& adapterId,
                                            std::vector<LanIdentifier> identifiers) {
    if (AdapterState* adapter = FindAdapter(adapterId)) {
        adapter->extraLanIdentifiers = std::move(identifiers);
    }
}

std::optional<RadioState> SimulatedWorld::RadioStateOf(const QString& radioId) const {
    for (const RadioEntry& radio : radios_) {
        if (radio.config.id == radioId) {
            return radio.state;
        }
    }
    return std::nullopt;
}

// Includes requests that failed, as Scan counts before it checks anything. An unknown id gives 0,
// the same as an adapter that was not scanned yet.
std::size_t SimulatedWorld::ScanRequestCount(const QString& adapterId) const {
    const AdapterState* adapter = FindAdapter(adapterId);
    return adapter ? adapter->scanRequests : 0;
}

QUuid SimulatedWorld::NetworkAdapterIdOf(const QString& adapterId) const {
    const AdapterState* adapter = FindAdapter(adapterId);
    return adapter ? adapter->networkAdapter->NetworkAdapterId() : QUuid();
}

// Moves to the next scan, or applies the end rule after the last one. With three scans, Loop plays
// 0, 1, 2, 0 and Hold plays 0, 1, 2, 2; Stop leaves the index at 2 and sets the flag that makes
// later requests fail.
void SimulatedWorld::AdvanceTimeline(AdapterState& adapter) {
    const std::size_t count = adapter.config.scans.size();
    // Adding on the left instead of subtracting from count keeps the unsigned arithmetic from
    // wrapping when the list is empty.
    if (adapter.nextScan + 1 < count) {
        ++adapter.nextScan;
        return;
    }
    switch (adapter.config.end) {
    case TimelineEnd::Loop:
        adapter.nextScan = 0;
        break;
    case TimelineEnd::Hold:
        break;
    case TimelineEnd::Stop:
        adapter.stopped = true;
        break;
    }
}

std::vector<WiFiAvailableNetwork>
SimulatedWorld::Aged(const std::vector<WiFiAvailableNetwork>& networks) const {
    // access points keep running while the scenario plays
    const auto elapsed = std::chrono::milliseconds(start_.msecsTo(scheduler_->Now()));
    // The copy leaves the scenario's uptimes untouched. Adding to the originals would count the
    // elapsed time again each time a scan is repeated. A network scripted with one hour of uptime
    // reads one hour and 90 seconds when scanned 90 seconds after the start.
    std::vector<WiFiAvailableNetwork> aged = networks;
    for (WiFiAvailableNetwork& network : aged) {
        network.Uptime += std::chrono::duration_cast<TimeSpan>(elapsed);
    }
    return aged;
}

// Plays one timeline entry for an adapter. Requests refused because the adapter is absent, its
// radio is off or the timeline is over do not use up an entry; every other path advances exactly
// once, whether it ends in a report or an error.
QCoro::Task<> SimulatedWorld::Scan(std::size_t index) {
    // Keeps the world alive while the coroutine is suspended, since the caller may drop its handle
    // before the delay ends. The references taken below depend on it.
    const std::shared_ptr<SimulatedWorld> self = shared_from_this();
    AdapterState& adapter = adapters_.at(index);
    ++adapter.scanRequests;
    if (!adapter.present) {
        throw PlatformError("the simulated adapter is gone");
    }
    if (radios_.at(adapter.radio).state != RadioState::On) {
        throw PlatformError("the simulated radio is off");
    }
    if (adapter.stopped || adapter.config.scans.empty()) {
        co_await scheduler_->Delay(milliseconds(adapter.config.scanDurationMs));
        throw PlatformError("the simulated adapter finds nothing any more");
    }
    // This reference still means the current entry after AdvanceTimeline, which changes the index
    // but not the list.
    const ScenarioScan& scan = adapter.config.scans.at(adapter.nextScan);
    if (scan.radio) {
        radios_.at(adapter.radio).state = *scan.radio;
        if (*scan.radio != RadioState::On) {
            // The entry is used up although no scan took place. Otherwise, once the radio was
            // switched on again, the next request would replay the same entry and switch it
            // straight off.
            AdvanceTimeline(adapter);
            throw PlatformError("the simulated radio went off");
        }
    }
    const milliseconds duration(scan.durationMs.value_or(adapter.config.scanDurationMs));
    // A scan that is too long fails at the limit instead of running its full length, and its
    // connection change and networks are dropped. A duration equal to the limit still completes.
    if (duration > kScanTimeout) {
        co_await scheduler_->Delay(kScanTimeout);
        AdvanceTimeline(adapter);
        throw PlatformTimeout("the simulated scan took too long");
    }
    co_await scheduler_->Delay(duration);
    AdvanceTimeline(adapter);
    // Checked again because the adapter may have been removed or its radio switched off during the
    // delay.
    if (!adapter.present || radios_.at(adapter.radio).state != RadioState::On) {
        throw PlatformError("the simulated adapter stopped during the scan");
    }
    // The outer optional says whether the entry mentions the connection at all; the inner one may
    // be empty and then disconnects. This comes before the result is examined, so failed and stale
    // scans change the connection too.
    if (scan.connected) {
        adapter.connected = *scan.connected;
    }
    if (scan.result == ScanResult::Fail) {
        throw PlatformError("the simulated scan failed");
    }
    // Succeeds without touching the report, so the caller finds the old one with its old
    // timestamp.
    if (scan.result == ScanResult::Stale) {
        co_return;
    }
    QDateTime timestamp = scheduler_->Now();
    // a new scan is always later than the one before, even without time passing in between
    if (adapter.lastTimestamp.isValid() && timestamp <= adapter.lastTimestamp) {
        timestamp = adapter.lastTimestamp.addMSecs(1);
    }
    // Storing the adjusted time matters when several scans fall on one instant T: they get T, T +
    // 1 ms and T + 2 ms. Storing the clock's time would give the third the same stamp as the
    // second.
    adapter.lastTimestamp = timestamp;
    // A new object is put in place rather than the old one edited, so code still holding the
    // previous report keeps it unchanged.
    adapter.report = std::make_shared<const WiFiNetworkReport>(
        WiFiNetworkReport{timestamp, Aged(scan.networks)});
}

std::shared_ptr<const WiFiNetworkReport> SimulatedWorld::ReportOf(std::size_t adapter) const {
    return adapters_.at(adapter).report;
}

std::shared_ptr<NetworkAdapter> SimulatedWorld::NetworkAdapterOf(std::size_t adapter) const {
    return adapters_.at(adapter).networkAdapter;
}

// Builds a fresh profile from the current connection. It is a snapshot: later connection changes
// do not reach it, except through its network adapter, which reads the link speed live.
std::shared_ptr<const ConnectionProfile> SimulatedWorld::ProfileOf(std::size_t index) const {
    const AdapterState& adapter = adapters_.at(index);
    if (!adapter.present || !adapter.connected) {
        return nullptr;
    }
    const ScenarioConnection& connection = *adapter.connected;
    auto profile = std::make_shared<ConnectionProfile>();
    profile->ProfileName = connection.profileName;
    profile->WlanConnectionProfileDetails = WlanConnectionProfileDetails{connection.ssid};
    profile->NetworkSecuritySettings = connection.security;
    profile->NetworkAdapter = adapter.networkAdapter;
    profile->connectivityLevel = connection.connectivity;
    profile->connectionCost = connection.cost;
    return profile;
}

std::vector<LanIdentifier> SimulatedWorld::LanIdentifiers() const {
    std::vector<LanIdentifier> identifiers;
    for (const AdapterState& adapter : adapters_) {
        if (!adapter.present) {
            continue;
        }
        identifiers.insert(identifiers.end(), adapter.extraLanIdentifiers.begin(),
                           adapter.extraLanIdentifiers.end());
        // When the scenario hides the access point, the identifier is left out while the profile
        // still carries the SSID.
        if (adapter.connected && adapter.connected->lanIdentifier) {
            LanIdentifier identifier;
            identifier.NetworkAdapterId = adapter.networkAdapter->NetworkAdapterId();
            identifier.InfrastructureId =
                LanIdentifierData{0, BssidBytes(adapter.connected->bssid)};
            identifiers.push_back(std::move(identifier));
        }
    }
    return identifiers;
}

std::vector<HostName> SimulatedWorld::HostNames() const {
    std::vector<HostName> names;
    for (const AdapterState& adapter : adapters_) {
        if (!adapter.present || !adapter.connected) {
            continue;
        }
        // Sorting a copy keeps the connection's own order. The sort is stable, so addresses of
        // equal rank stay as the scenario lists them: link-local, IPv4, global becomes IPv4,
        // global, link-local. Adapters are not mixed; each one's addresses follow those of the
        // adapter before it.
        std::vector<ScenarioAddress> addresses = adapter.connected->addresses;
        std::stable_sort(addresses.begin(), addresses.end(),
                         [](const ScenarioAddress& a, const ScenarioAddress& b) {
                             return AddressRank(a) < AddressRank(b);
                         });
        for (const ScenarioAddress& address : addresses) {
            names.push_back(HostName{address.type, address.address,
                                     IPInformation{adapter.networkAdapter, address.prefixLength}});
        }
    }
    return names;
}

// The first adapter in scenario order with full or constrained internet access wins. Connections
// with any other level are passed over, and null means that none qualifies.
std::shared_ptr<const ConnectionProfile> SimulatedWorld::InternetProfile() const {
    for (std::size_t i = 0; i < adapters_.size(); ++i) {
        const AdapterState& adapter = adapters_[i];
        if (adapter.present && adapter.connected &&
            (adapter.connected->connectivity == NetworkConnectivityLevel::InternetAccess ||
             adapter.connected->connectivity ==
                 NetworkConnectivityLevel::ConstrainedInternetAccess)) {
            return ProfileOf(i);
        }
    }
    return nullptr;
}

// Ends an attempt according to the first matching rule, or by a simple password check when no rule
// matches. The request is taken by value, so it lives in the coroutine and the reference to its
// network survives the delay.
QCoro::Task<WiFiConnectionResult> SimulatedWorld::Connect(std::size_t index,
                                                          WiFiConnectionRequest request) {
    const std::shared_ptr<SimulatedWorld> self = shared_from_this();
    AdapterState& adapter = adapters_.at(index);
    const WiFiAvailableNetwork& network = request.Network;
    // An empty SSID marks a hidden network; the name typed by the user then stands in for it, both
    // in rule matching and in the resulting connection.
    const bool hidden = network.Ssid.isEmpty();
    const QString ssid = hidden ? request.Ssid.value_or(QString()) : network.Ssid;
    // Rules hold the BSSID in upper case and are compared exactly, so the request's must be
    // brought to the same form.
    const QString bssid = network.Bssid.value_or(QString()).toUpper();

    // Recorded before any check, so refused and failing attempts appear as well. Only the presence
    // and emptiness of the password are noted, not its text.
    connectCalls_.push_back(ConnectCall{
        adapter.config.id, network.Bssid, network.Ssid, request.Kind, request.Credential != nullptr,
        request.Credential && request.Credential->Password.IsEmpty(), request.Ssid});

    if (!adapter.present) {
        throw PlatformError("the simulated adapter is gone");
    }
    if (radios_.at(adapter.radio).state != RadioState::On) {
        co_return WiFiConnectionResult{WiFiConnectionStatus::NetworkNotAvailable};
    }

    const ConnectRule* rule = nullptr;
    // A criterion the rule leaves out matches everything, and the first match wins. A rule with
    // neither SSID nor BSSID catches every network, so more specific rules have to precede it.
    for (const ConnectRule& candidate : adapter.config.connect) {
        const bool ssidMatches = !candidate.ssid || *candidate.ssid == ssid;
        const bool bssidMatches = !candidate.bssid || *candidate.bssid == bssid;
        if (ssidMatches && bssidMatches) {
            rule = &candidate;
            break;
        }
    }

    const milliseconds delay(rule ? rule->delayMs : 1500);
    // Unlike a scan, an attempt that takes too long ends in a status and not an exception. The
    // rule's password and outcome are not looked at.
    if (delay > kConnectTimeout) {
        co_await scheduler_->Delay(kConnectTimeout);
        co_return WiFiConnectionResult{WiFiConnectionStatus::Timeout};
    }
    co_await scheduler_->Delay(delay);

    // A hidden network without a typed name cannot be found, whatever outcome a matching rule
    // gives.
    if (hidden && ssid.isEmpty()) {
        co_return WiFiConnectionResult{WiFiConnectionStatus::NetworkNotAvailable};
    }
    ConnectOutcome outcome = ConnectOutcome::Success;
    if (rule) {
        // The password is judged before the outcome: with a password and the outcome Timeout, a
        // wrong password gives InvalidCredential and the right one Timeout. A rule without a
        // password ignores the credential, even on a secured network.
        outcome = rule->password && !SamePassword(request.Credential, *rule->password)
                      ? ConnectOutcome::InvalidCredential
                      : rule->outcome;
    } else if (IsSecured(network) &&
               (!request.Credential || request.Credential->Password.IsEmpty())) {
        // Without a rule, a secured network rejects only a missing or empty password; any other
        // text is accepted.
        outcome = ConnectOutcome::InvalidCredential;
    }
    if (outcome == ConnectOutcome::Throw) {
        throw PlatformError("the simulated connect call failed");
    }
    // Other outcomes leave the existing connection in place.
    if (outcome == ConnectOutcome::Success) {
        ScenarioConnection connection;
        if (rule && rule->connection) {
            connection = *rule->connection;
        } else {
            // Fields not set here keep their defaults, so a derived connection has internet access
            // and reveals its access point.
            connection.bssid = bssid;
            connection.ssid = ssid;
            connection.profileName = ssid;
            connection.security = network.SecuritySettings;
            connection.cost =
                ConnectionCost{NetworkCostType::Unrestricted, false, false, false, false};
            // Addresses and link speed carry over from the previous connection. Coming from a
            // disconnected state, the adapter gets one fixed IPv4 address and a speed of 0.
            if (adapter.connected) {
                connection.addresses = adapter.connected->addresses;
                connection.linkSpeedBitsPerSecond = adapter.connected->linkSpeedBitsPerSecond;
            } else {
                connection.addresses = {{HostNameType::Ipv4, QStringLiteral("192.168.1.57"), 24}};
            }
        }
        adapter.connected = std::move(connection);
    }
    co_return WiFiConnectionResult{StatusOf(outcome)};
}

// Refusals are returned as a status at once, without the delay and without being recorded. A
// disabled radio cannot be switched back on this way.
QCoro::Task<RadioAccessStatus> SimulatedWorld::SwitchRadio(std::size_t index, RadioState state) {
    const std::shared_ptr<SimulatedWorld> self = shared_from_this();
    if (scenario_.radioAccess != RadioAccessStatus::Allowed) {
        co_return scenario_.radioAccess;
    }
    RadioEntry& radio = radios_.at(index);
    if (radio.state == RadioState::Disabled) {
        co_return RadioAccessStatus::DeniedBySystem;
    }
    co_await scheduler_->Delay(milliseconds(50));
    // Takes effect after the delay, so a scan running meanwhile sees the old state until then and
    // fails at its final check if the radio has gone off.
    radio.state = state;
    // Logs each completed request, including one that sets the state the radio already had.
    radioSwitches_.push_back(radio.config.id);
    co_return RadioAccessStatus::Allowed;
}

} // namespace platform::simulated
