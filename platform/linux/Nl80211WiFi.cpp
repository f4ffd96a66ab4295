/*
 * Serves Wi-Fi adapters, scan reports and connection profiles from blocking nl80211 calls, which
 * run on QtConcurrent workers while coroutines await their futures. FromIdAsync makes or finds one
 * State for each interface id; the adapters handed out for that id share it, and Scan replaces the
 * report in it. ProfileOf combines the scan cache, the interface addresses and the default routes,
 * and stores the station's bit rates in the State's network adapter. HostNames and InternetProfile
 * look only at States that already exist, so an interface counts there as Wi-Fi only after
 * FromIdAsync has opened it.
 */
#include "platform/linux/Nl80211WiFi.h"

#include "platform/Logging.h"
#include "platform/PlatformError.h"
#include "platform/linux/HostNames.h"
#include "platform/linux/InformationElements.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstring>
#include <linux/ethtool.h>
#include <linux/nl80211.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <qcoro/qcorofuture.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

// What one interface id shares between states_, its adapters and a running scan. The report is
// const and replaced as a whole, so a reader that holds the previous one keeps an unchanged
// snapshot.
struct Nl80211WiFi::State {
    Interface interface;
    std::shared_ptr<const WiFiNetworkReport> report;
    std::shared_ptr<NetworkAdapter> networkAdapter;
};

namespace {

// Held by State, which states_ of the backend holds in turn, so its own pointers to both are weak:
// strong ones would close a cycle and nothing would be freed. The id comes from the interface
// name, which is why StateFor makes a new object after a rename.
class KernelNetworkAdapter final : public NetworkAdapter {
public:
    KernelNetworkAdapter(std::weak_ptr<Nl80211WiFi> owner, std::weak_ptr<Nl80211WiFi::State> state,
                         const QString& name)
        : owner_(std::move(owner)), state_(std::move(state)), id_(NetworkAdapterIdFor(name)) {}

    QUuid NetworkAdapterId() const override { return id_; }
    std::uint32_t IanaInterfaceType() const override { return kIanaInterfaceTypeIeee80211; }
    // Both rates are 0 until ProfileOf has read them once; after that they keep the last values
    // read, even when a later read fails.
    std::uint64_t InboundMaxBitsPerSecond() const override { return rx_; }
    std::uint64_t OutboundMaxBitsPerSecond() const override { return tx_; }
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> GetConnectedProfileAsync() override {
        // The locked pointers live in the coroutine frame and keep both objects alive across the
        // await. If either is already gone the answer is no profile, not an error.
        const auto owner = owner_.lock();
        const auto state = state_.lock();
        if (!owner || !state) {
            co_return std::shared_ptr<const ConnectionProfile>{};
        }
        auto profileOf = owner->ProfileOf(state);
        co_return co_await std::move(profileOf);
    }
    void SetRates(std::uint64_t rx, std::uint64_t tx) {
        rx_ = rx;
        tx_ = tx;
    }

private:
    std::weak_ptr<Nl80211WiFi> owner_;
    std::weak_ptr<Nl80211WiFi::State> state_;
    QUuid id_;
    std::uint64_t rx_ = 0;
    std::uint64_t tx_ = 0;
};

// Strong pointers here: an adapter in the caller's hands keeps the backend alive. This makes no
// cycle, as State has no pointer back to its adapters.
class KernelAdapter final : public WiFiAdapter {
public:
    KernelAdapter(std::shared_ptr<Nl80211WiFi> owner, std::shared_ptr<Nl80211WiFi::State> state)
        : owner_(std::move(owner)), state_(std::move(state)) {}

    QString DeviceId() const override { return state_->interface.id; }
    QCoro::Task<> ScanAsync() override { return owner_->Scan(state_); }
    // Null until a dump has succeeded, either in FromIdAsync or at the end of a scan.
    std::shared_ptr<const WiFiNetworkReport> NetworkReport() const override {
        return state_->report;
    }
    std::shared_ptr<platform::NetworkAdapter> NetworkAdapter() const override {
        return state_->networkAdapter;
    }

protected:
    QCoro::Task<WiFiConnectionResult> Connect(WiFiConnectionRequest) override {
        // Joining a network takes a supplicant; without NetworkManager there is none to ask.
        co_return WiFiConnectionResult{WiFiConnectionStatus::UnspecifiedFailure};
    }

private:
    std::shared_ptr<Nl80211WiFi> owner_;
    std::shared_ptr<Nl80211WiFi::State> state_;
};

class KernelInformation final : public NetworkInformation {
public:
    explicit KernelInformation(std::shared_ptr<Nl80211WiFi> owner) : owner_(std::move(owner)) {}
    QCoro::Task<std::vector<LanIdentifier>> GetLanIdentifiers() override {
        return owner_->LanIdentifiers();
    }
    QCoro::Task<std::vector<HostName>> GetHostNames() override { return owner_->HostNames(); }
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> GetInternetConnectionProfile() override {
        return owner_->InternetProfile();
    }

private:
    std::shared_ptr<Nl80211WiFi> owner_;
};

// The last part of the driver link's target: a link that ends in "drivers/iwlwifi" gives
// "iwlwifi". An interface without such a link, as virtual ones are, gives an empty string.
QString DriverOf(const QString& sysfsNetRoot, const QString& name) {
    const QFileInfo link(sysfsNetRoot + QLatin1Char('/') + name + QStringLiteral("/device/driver"));
    return link.isSymLink() ? QFileInfo(link.symLinkTarget()).fileName() : QString();
}

// The pointer refers into the caller's list and is valid only as long as that list lives
// unchanged. Null when no entry is associated.
const Nl80211Bss* Associated(const std::vector<Nl80211Bss>& list) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [](const Nl80211Bss& bss) { return bss.associated; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

QString AdapterIdFor(const QString& interfaceName, const std::optional<MacAddress>& permanent) {
    // An address of six zero bytes counts as none, since interfaces that report it would otherwise
    // all get the same id. With 02:00:00:aa:bb:cc the id is "wifi:02:00:00:aa:bb:cc"; with zeros
    // or nothing, wlan0 gives "wifi:wlan0".
    const bool usable =
        permanent && std::any_of(permanent->begin(), permanent->end(), [](auto b) { return b; });
    return QStringLiteral("wifi:") + (usable ? FormatMac(*permanent) : interfaceName);
}

// Asks the driver through the ethtool ioctl. A failure of any step gives nullopt, which makes
// AdapterIdFor fall back to the name.
std::optional<MacAddress> PermanentAddressOf(const QString& interfaceName) {
    const QByteArray name = interfaceName.toUtf8();
    // IFNAMSIZ is 16 and includes the terminating zero, so 15 bytes of UTF-8 are the most that
    // fit. The zeroed ifreq then leaves the copied name terminated.
    if (name.isEmpty() || name.size() >= IFNAMSIZ) {
        return std::nullopt;
    }
    // The socket is only a handle for the ioctl; nothing is sent through it.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::nullopt;
    }
    constexpr std::size_t kMaxAddressLength = 32; // the kernel's MAX_ADDR_LEN
    // The request is a header with the address bytes right behind it, so one buffer holds both;
    // alignas makes the cast to the header type valid.
    alignas(ethtool_perm_addr) std::uint8_t buffer[sizeof(ethtool_perm_addr) + kMaxAddressLength]{};
    auto* request = reinterpret_cast<ethtool_perm_addr*>(buffer);
    request->cmd = ETHTOOL_GPERMADDR;
    // Going in, size is the room for the address; coming back, it is the length the kernel wrote.
    // That is why the check below compares it with 6.
    request->size = kMaxAddressLength;
    ifreq ifr{};
    std::memcpy(ifr.ifr_name, name.constData(), static_cast<std::size_t>(name.size()));
    ifr.ifr_data = reinterpret_cast<char*>(buffer);
    const int result = ioctl(fd, SIOCETHTOOL, &ifr);
    close(fd);
    if (result != 0 || request->size != 6) {
        return std::nullopt;
    }
    MacAddress mac{};
    std::memcpy(mac.data(), buffer + sizeof(ethtool_perm_addr), mac.size());
    return mac;
}

// The constructor is private, so std::make_shared cannot reach it. The object must be owned by a
// shared_ptr because its methods call shared_from_this.
std::shared_ptr<Nl80211WiFi> Nl80211WiFi::Create(Nl80211WiFiOptions options) {
    return std::shared_ptr<Nl80211WiFi>(new Nl80211WiFi(std::move(options)));
}

// Without an Nl80211 in the options the real one is used, so the other methods need no null check.
Nl80211WiFi::Nl80211WiFi(Nl80211WiFiOptions options) : options_(std::move(options)) {
    if (!options_.nl80211) {
        options_.nl80211 = std::make_shared<Nl80211>();
    }
}

std::shared_ptr<NetworkInformation> Nl80211WiFi::Information() {
    return std::make_shared<KernelInformation>(shared_from_this());
}

QCoro::Task<WiFiAccessStatus> Nl80211WiFi::RequestAccessAsync() {
    const auto nl80211 = options_.nl80211;
    // The future is made in a statement of its own: GCC 12 destroys the captures of a
    // lambda that is a temporary of a co_await expression twice.
    auto availableFuture = QtConcurrent::run([nl80211] { return nl80211->Available(); });
    const bool available = co_await availableFuture;
    co_return available ? WiFiAccessStatus::Allowed : WiFiAccessStatus::Unspecified;
}

// Lists the interfaces on a worker. The lambda captures copies and not this, so the worker does
// not touch the backend's members.
QCoro::Task<std::vector<Nl80211WiFi::Interface>> Nl80211WiFi::StationInterfaces() {
    const auto nl80211 = options_.nl80211;
    const QString root = options_.sysfsNetRoot;
    struct Listing {
        std::vector<Interface> interfaces;
        // A failure on the worker comes back as text and is thrown as PlatformError in the
        // awaiting coroutine, so it does not depend on how QFuture carries other exceptions.
        std::optional<std::string> error;
    };
    auto listingFuture = QtConcurrent::run([nl80211, root]() {
        Listing result;
        try {
            for (const Nl80211Interface& found : nl80211->Interfaces()) {
                // Access points, monitors and other interface types are not adapters here.
                if (found.type != NL80211_IFTYPE_STATION) {
                    continue;
                }
                // The address and driver lookups make system calls of their own, so they stay on
                // the worker too.
                result.interfaces.push_back(
                    Interface{AdapterIdFor(found.name, PermanentAddressOf(found.name)), found.name,
                              DriverOf(root, found.name), found.ifindex});
            }
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        return result;
    });
    const Listing listing = co_await listingFuture;
    if (listing.error) {
        throw PlatformError(*listing.error);
    }
    co_return listing.interfaces;
}

QCoro::Task<std::vector<DeviceInformation>> Nl80211WiFi::FindAllAsync() {
    // Holds the backend until the coroutine ends, as in the other coroutines here: the caller may
    // drop its last pointer while this one is suspended.
    const auto self = shared_from_this();
    const std::vector<Interface> interfaces = co_await StationInterfaces();
    std::vector<DeviceInformation> list;
    for (const Interface& interface : interfaces) {
        // The display name, such as "wlan0 (iwlwifi)", or just "wlan0" when the driver is unknown.
        const QString name = interface.driver.isEmpty() ? interface.name
                                                        : interface.name + QStringLiteral(" (") +
                                                              interface.driver + QLatin1Char(')');
        list.push_back(DeviceInformation{interface.id, name, true});
    }
    co_return list;
}

// Finds or creates the State of an id. Opening the same id again gives the same State, so its
// adapters see one another's scans.
std::shared_ptr<Nl80211WiFi::State> Nl80211WiFi::StateFor(const Interface& interface) {
    auto& state = states_[interface.id];
    if (!state) {
        state = std::make_shared<State>();
    }
    // An id made from a permanent address survives a rename, say from wlan0 to wlp2s0, but the
    // network adapter's id does not. The comparison needs the old name, so it comes before the
    // assignment below.
    if (!state->networkAdapter || state->interface.name != interface.name) {
        state->networkAdapter = std::make_shared<KernelNetworkAdapter>(
            weak_from_this(), std::weak_ptr<State>(state), interface.name);
    }
    // Refreshed on every call, since the name and ifindex can differ from those of the last time
    // while the id stays the same.
    state->interface = interface;
    return state;
}

// The scan cache as the kernel gives it, stale entries included. Only PublishReport drops those,
// so ProfileOf and LanIdentifiers find the associated BSS even when it was last seen long ago.
QCoro::Task<std::vector<Nl80211Bss>> Nl80211WiFi::Dump(int ifindex) {
    const auto nl80211 = options_.nl80211;
    struct Result {
        std::vector<Nl80211Bss> list;
        std::optional<std::string> error;
    };
    auto resultFuture = QtConcurrent::run([nl80211, ifindex]() {
        Result dumped;
        try {
            dumped.list = nl80211->ScanDump(ifindex);
        } catch (const std::exception& error) {
            dumped.error = error.what();
        }
        return dumped;
    });
    const Result result = co_await resultFuture;
    if (result.error) {
        throw PlatformError(*result.error);
    }
    co_return result.list;
}

void Nl80211WiFi::PublishReport(State& state, const std::vector<Nl80211Bss>& list) {
    std::vector<WiFiAvailableNetwork> entries;
    for (const Nl80211Bss& bss : DropStale(list)) {
        entries.push_back(ToAvailableNetwork(bss));
    }
    QDateTime stamp = options_.now();
    // Keeps timestamps strictly increasing for each State. If the last report is from 12:00:00.000
    // and the clock was set back to 11:59, the new one gets 12:00:00.001.
    if (state.report && stamp <= state.report->Timestamp) {
        stamp = state.report->Timestamp.addMSecs(1); // a new scan always reads as newer
    }
    auto report = std::make_shared<WiFiNetworkReport>();
    report->Timestamp = stamp;
    report->AvailableNetworks = std::move(entries);
    state.report = std::move(report);
}

// The interfaces are listed afresh, so an id that is no longer present gives a null adapter and
// not an exception.
QCoro::Task<std::shared_ptr<WiFiAdapter>> Nl80211WiFi::FromIdAsync(QString deviceId) {
    const auto self = shared_from_this();
    const std::vector<Interface> interfaces = co_await StationInterfaces();
    const auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                    [&deviceId](const Interface& i) { return i.id == deviceId; });
    if (found == interfaces.end()) {
        co_return std::shared_ptr<WiFiAdapter>{};
    }
    auto state = StateFor(*found);
    // A report from an earlier opening is kept; only a State without one reads the cache here.
    if (!state->report) {
        // What the kernel already knows stands as the first report.
        try {
            const std::vector<Nl80211Bss> list = co_await Dump(state->interface.ifindex);
            PublishReport(*state, list);
        } catch (const std::exception&) {
            // no report yet; the first scan makes one
            LogFailure(lcNl80211(), QtDebugMsg, kKernelScanListUnreadable, CurrentFailure());
        }
    }
    co_return std::make_shared<KernelAdapter>(self, state);
}

// Triggers a scan or waits for someone else's, then publishes the cache. The State is taken by
// value so that the coroutine frame owns it while suspended.
QCoro::Task<> Nl80211WiFi::Scan(std::shared_ptr<State> state) {
    const auto self = shared_from_this();
    const auto nl80211 = options_.nl80211;
    const int ifindex = state->interface.ifindex;
    const auto timeout = options_.scanTimeout;
    struct Outcome {
        ScanTriggerResult result = ScanTriggerResult::TimedOut;
        // Remembers that the trigger was refused, because result is then overwritten by the
        // outcome of the wait.
        bool permitted = true;
        std::optional<std::string> error;
    };
    auto outcomeFuture = QtConcurrent::run([nl80211, ifindex, timeout]() {
        Outcome scanned;
        try {
            const auto start = std::chrono::steady_clock::now();
            scanned.result = nl80211->TriggerScan(ifindex, timeout);
            if (scanned.result == ScanTriggerResult::NotPermitted) {
                // Others may scan: wpa_supplicant and iwd do, now and then.
                scanned.permitted = false;
                // The wait gets only what the trigger left of the timeout: of 10000 ms, 40 ms
                // spent leave 9960. The lower bound of 1 ms keeps the wait from getting zero or a
                // negative time.
                const auto left = timeout - std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - start);
                scanned.result = nl80211->WaitForScanResults(
                    ifindex, std::max(left, std::chrono::milliseconds{1}));
            }
        } catch (const std::exception& error) {
            scanned.error = error.what();
        }
        return scanned;
    });
    const Outcome outcome = co_await outcomeFuture;
    if (outcome.error) {
        throw PlatformError(*outcome.error);
    }
    switch (outcome.result) {
    case ScanTriggerResult::Completed:
        break;
    case ScanTriggerResult::Aborted:
        throw PlatformError("The kernel aborted the scan.");
    // NotPermitted can arrive here only from the wait, as a refused trigger's result has been
    // replaced. With permission, a timeout is reported as such; without it, the missing permission
    // is named as the reason.
    case ScanTriggerResult::NotPermitted:
    case ScanTriggerResult::TimedOut:
        if (!outcome.permitted) {
            // Plain words instead of an empty list: the user can do something about it.
            if (options_.status) {
                options_.status->SetProblem(Nl80211ScanPermissionProblem(),
                                            kNl80211ScanPermissionProblemKey);
            }
            throw PlatformError(Nl80211ScanPermissionProblem().toStdString());
        }
        throw PlatformTimeout("The Wi-Fi interface did not finish a scan in time.");
    }
    // A finished scan clears the problem, even if this process may not start scans and another
    // program ran it.
    if (options_.status) {
        options_.status->SetProblem(QString());
    }
    // Read only after the scan has ended, so the report holds its results. If the dump throws, the
    // previous report stays.
    const std::vector<Nl80211Bss> list = co_await Dump(ifindex);
    PublishReport(*state, list);
}

// Null when the interface has no associated BSS or no usable address. Failing to read the scan
// cache throws, while failing to read the bit rates does not.
QCoro::Task<std::shared_ptr<const ConnectionProfile>>
Nl80211WiFi::ProfileOf(std::shared_ptr<State> state) {
    const auto self = shared_from_this();
    const QString name = state->interface.name;
    const std::vector<Nl80211Bss> list = co_await Dump(state->interface.ifindex);
    const Nl80211Bss* bss = Associated(list);
    if (!bss) {
        co_return std::shared_ptr<const ConnectionProfile>{};
    }
    // Associated but without an address yet is not a connection.
    const std::vector<InterfaceAddress> addresses = ReadInterfaceAddresses();
    // Link-local addresses do not count: an interface can give itself one, such as fe80::1,
    // without any network configuration.
    const bool hasAddress =
        std::any_of(addresses.begin(), addresses.end(), [&name](const InterfaceAddress& a) {
            return a.interfaceName == name && !a.address.isLinkLocal();
        });
    if (!hasAddress) {
        co_return std::shared_ptr<const ConnectionProfile>{};
    }
    const WiFiAvailableNetwork entry = ToAvailableNetwork(*bss);
    auto profile = std::make_shared<ConnectionProfile>();
    profile->ProfileName = entry.Ssid;
    profile->WlanConnectionProfileDetails = WlanConnectionProfileDetails{entry.Ssid};
    profile->NetworkSecuritySettings = entry.SecuritySettings;
    const std::vector<QString> routes = DefaultRouteInterfaces();
    // Without a connectivity check here, the default route is the sign of internet access.
    profile->connectivityLevel = std::find(routes.begin(), routes.end(), name) != routes.end()
                                     ? NetworkConnectivityLevel::InternetAccess
                                     : NetworkConnectivityLevel::LocalAccess;
    profile->connectionCost = ConnectionCost{};

    const auto nl80211 = options_.nl80211;
    const int ifindex = state->interface.ifindex;
    // A copy for the worker, which then needs neither the list nor the pointer into it.
    const MacAddress station = bss->bssid;
    auto ratesFuture = QtConcurrent::run([nl80211, ifindex, station]() {
        try {
            auto rates = nl80211->Station(ifindex, station);
            LogRecovered(lcNl80211(), kStationRatesUnreadable);
            return rates;
        } catch (const std::exception&) {
            LogFailure(lcNl80211(), QtDebugMsg, kStationRatesUnreadable, CurrentFailure());
            return std::optional<StationRates>{};
        }
    });
    const auto rates = co_await ratesFuture;
    // State holds the adapter by its base type, which has no way to set rates. Without new rates
    // the old ones stay.
    auto* adapter = dynamic_cast<KernelNetworkAdapter*>(state->networkAdapter.get());
    if (adapter && rates) {
        adapter->SetRates(rates->rxBitsPerSecond, rates->txBitsPerSecond);
    }
    // The profile shares the State's object, so rates read by a later call also show in profiles
    // handed out before.
    profile->NetworkAdapter = state->networkAdapter;
    co_return profile;
}

// Works from a fresh interface list and needs no State. One failed dump throws and gives up the
// whole list.
QCoro::Task<std::vector<LanIdentifier>> Nl80211WiFi::LanIdentifiers() {
    const auto self = shared_from_this();
    const std::vector<Interface> interfaces = co_await StationInterfaces();
    std::vector<LanIdentifier> identifiers;
    for (const Interface& interface : interfaces) {
        const std::vector<Nl80211Bss> list = co_await Dump(interface.ifindex);
        if (const Nl80211Bss* bss = Associated(list)) {
            LanIdentifier identifier;
            // Made from the name just as in KernelNetworkAdapter, so a caller can match the two
            // ids.
            identifier.NetworkAdapterId = NetworkAdapterIdFor(interface.name);
            // The infrastructure id is the six raw bytes of the BSSID.
            identifier.InfrastructureId =
                LanIdentifierData{0, {bss->bssid.begin(), bss->bssid.end()}};
            identifiers.push_back(std::move(identifier));
        }
    }
    co_return identifiers;
}

QCoro::Task<std::vector<HostName>> Nl80211WiFi::HostNames() {
    const auto self = shared_from_this();
    std::map<QString, std::shared_ptr<NetworkAdapter>> adapters;
    // Keyed by interface name instead of id, so that host names can be matched to the adapter
    // objects already handed out.
    for (const auto& [id, state] : states_) {
        adapters[state->interface.name] = state->networkAdapter;
    }
    co_return CurrentHostNames(std::move(adapters));
}

// The first default route decides; without one there is no internet profile.
QCoro::Task<std::shared_ptr<const ConnectionProfile>> Nl80211WiFi::InternetProfile() {
    const auto self = shared_from_this();
    const std::vector<QString> routes = DefaultRouteInterfaces();
    if (routes.empty()) {
        co_return std::shared_ptr<const ConnectionProfile>{};
    }
    const QString& name = routes.front();
    for (const auto& [id, state] : states_) {
        if (state->interface.name == name) {
            // ProfileOf gets its own copy of the pointer, and the co_return leaves the loop, so no
            // iterator into states_ is used after the suspension.
            auto profileOf = ProfileOf(state);
            co_return co_await std::move(profileOf);
        }
    }
    // A wired or other connection: nothing is known about its cost here.
    auto profile = std::make_shared<ConnectionProfile>();
    profile->ProfileName = name;
    profile->connectivityLevel = NetworkConnectivityLevel::InternetAccess;
    profile->connectionCost = ConnectionCost{};
    profile->NetworkAdapter =
        std::make_shared<InterfaceNetworkAdapter>(name, IanaInterfaceTypeOf(name));
    co_return profile;
}

} // namespace platform
