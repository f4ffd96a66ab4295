/*
 * Turns NetworkManager's D-Bus properties into connection profiles, LAN identifiers and host
 * names. ProfileOf does the main work: it reads a device, then its active connection, then its
 * access point, and maps the raw numbers through ConnectivityFromNetworkManager and
 * CostFromMetered. An adapter's GetConnectedProfileAsync leads there, and so does InternetProfile
 * when the primary connection runs over a Wi-Fi device. Per-device state is shared: ProfileOf
 * reads the state's last scan report and writes link rates to its adapter, which the finished
 * profile then points to. The coroutines of NetworkManagerWiFi hold a shared pointer to their own
 * object while they run, so it must be owned by a std::shared_ptr.
 */
#include "platform/Logging.h"
#include "platform/PlatformError.h"
#include "platform/linux/HostNames.h"
#include "platform/linux/InformationElements.h"
#include "platform/linux/NetworkManagerDevice.h"
#include "platform/linux/NetworkManagerWiFi.h"
#include "platform/linux/SecurityTranslator.h"

#include <QtConcurrent/QtConcurrentRun>
#include <net/if.h>
#include <qcoro/qcorofuture.h>

// The connected network as NetworkManager knows it: the profile of a device's active
// connection, the access point each device is associated with, the machine's addresses and the
// connection that carries internet traffic.
namespace platform {

namespace {

// Forwards each query to the manager and holds it by shared pointer, so a caller may keep this
// object after dropping its own reference to the manager. The forwarding methods are plain
// functions that hand back the manager's task, not coroutines.
class NetworkManagerInformation final : public NetworkInformation {
public:
    explicit NetworkManagerInformation(std::shared_ptr<NetworkManagerWiFi> owner)
        : owner_(std::move(owner)) {}

    QCoro::Task<std::vector<LanIdentifier>> GetLanIdentifiers() override {
        return owner_->LanIdentifiers();
    }
    QCoro::Task<std::vector<HostName>> GetHostNames() override { return owner_->HostNames(); }
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> GetInternetConnectionProfile() override {
        return owner_->InternetProfile();
    }

private:
    std::shared_ptr<NetworkManagerWiFi> owner_;
};

// NMConnectivityState
constexpr quint32 kConnectivityUnknown = 0;
constexpr quint32 kConnectivityNone = 1;
constexpr quint32 kConnectivityPortal = 2;
constexpr quint32 kConnectivityLimited = 3;
constexpr quint32 kConnectivityFull = 4;

// Maps one state number to a level. The default route matters only for 0 and for numbers not
// listed here: state 1 with the default route is still LocalAccess, while state 0 with it is
// InternetAccess.
NetworkConnectivityLevel LevelOf(quint32 state, bool carriesDefaultRoute) {
    switch (state) {
    case kConnectivityFull:
        return NetworkConnectivityLevel::InternetAccess;
    case kConnectivityPortal:
        return NetworkConnectivityLevel::ConstrainedInternetAccess;
    case kConnectivityLimited:
    case kConnectivityNone:
        // The device is connected (its connection is active), so it reaches its own network.
        return NetworkConnectivityLevel::LocalAccess;
    case kConnectivityUnknown:
    default:
        // Checking is switched off, as on many systems: the default route is the best sign.
        return carriesDefaultRoute ? NetworkConnectivityLevel::InternetAccess
                                   : NetworkConnectivityLevel::LocalAccess;
    }
}

} // namespace

// Takes the better of the two address families, so one working family is enough: ip4 = 4 and ip6 =
// 1 give InternetAccess. std::max compares the enumerators by value, so the result depends on
// better levels having larger values.
NetworkConnectivityLevel ConnectivityFromNetworkManager(std::optional<quint32> ip4,
                                                        std::optional<quint32> ip6,
                                                        bool carriesDefaultRoute) {
    // With neither value present, both families would count as None although the connection is up,
    // so the pair is treated as unknown and the default route decides.
    if (!ip4 && !ip6) {
        return LevelOf(kConnectivityUnknown, carriesDefaultRoute);
    }
    const auto level = [carriesDefaultRoute](std::optional<quint32> state) {
        // An absent family differs from state 0: absent adds nothing to the maximum, while 0 still
        // goes through the default route.
        return state ? LevelOf(*state, carriesDefaultRoute) : NetworkConnectivityLevel::None;
    };
    return std::max(level(ip4), level(ip6));
}

// Guesses count as much as definite answers. Callers pass 0 when the property is missing, which
// ends up as Unknown.
ConnectionCost CostFromMetered(quint32 metered) {
    ConnectionCost cost;
    switch (metered) {
    case 1: // YES
    case 3: // GUESS_YES (a phone's hotspot, say)
        cost.NetworkCostType = NetworkCostType::Variable;
        break;
    case 2: // NO
    case 4: // GUESS_NO
        cost.NetworkCostType = NetworkCostType::Unrestricted;
        break;
    default:
        cost.NetworkCostType = NetworkCostType::Unknown;
        break;
    }
    return cost;
}

// Both references are weak because profiles hand the adapter out, and a caller who keeps one must
// not keep the manager or the device state alive. The id comes from the same function that
// LanIdentifiers uses, so the two can be matched.
NetworkManagerNetworkAdapter::NetworkManagerNetworkAdapter(
    std::weak_ptr<NetworkManagerWiFi> owner, std::weak_ptr<NetworkManagerWiFi::DeviceState> state,
    const QString& interfaceName)
    : owner_(std::move(owner)), state_(std::move(state)), id_(NetworkAdapterIdFor(interfaceName)) {}

QCoro::Task<std::shared_ptr<const ConnectionProfile>>
NetworkManagerNetworkAdapter::GetConnectedProfileAsync() {
    // The locked pointers live in the coroutine frame, which keeps both objects alive until
    // ProfileOf finishes. If either is already gone the result is a null profile, not an
    // exception.
    const auto owner = owner_.lock();
    const auto state = state_.lock();
    if (!owner || !state) {
        co_return {};
    }
    auto profileOf = owner->ProfileOf(state);
    co_return co_await std::move(profileOf);
}

std::shared_ptr<NetworkInformation> NetworkManagerWiFi::Information() {
    return std::make_shared<NetworkManagerInformation>(shared_from_this());
}

// Gives null when the device is not fully connected and throws when the device cannot be read at
// all. Later failures, such as unreadable settings, an unknown access point or missing rates, only
// make the profile less detailed.
QCoro::Task<std::shared_ptr<const ConnectionProfile>>
NetworkManagerWiFi::ProfileOf(std::shared_ptr<DeviceState> state) {
    // A coroutine frame does not own the object behind "this", and members are used after each
    // suspension. Without this copy the object could be destroyed while a reply is pending.
    const auto self = shared_from_this();
    // One time budget covers the whole chain of D-Bus calls: each gets only what the earlier ones
    // left, so a slow first reply shortens the later waits.
    const dbus::Deadline deadline(kConnectedProfileTimeout);
    const QString path = state->path;
    auto pendingDevice = dbus::GetAll(service_, path, nm::kDevice, deadline.Left());
    const QVariantMap device = co_await std::move(pendingDevice);
    // An empty map stands for a failed read. The deadline tells the two causes apart: if it has
    // run out the failure is reported as a timeout, otherwise as a missing device.
    if (device.isEmpty()) {
        if (deadline.Expired()) {
            throw PlatformTimeout("NetworkManager did not describe the device in time.");
        }
        throw PlatformError("The Wi-Fi device is gone.");
    }
    // Only a connection that is fully up is a connection: before that it has no address yet.
    if (dbus::AsUInt(device.value(QStringLiteral("State"))) != nm::kDeviceStateActivated) {
        co_return {};
    }
    const auto activePath = dbus::AsObjectPath(device.value(QStringLiteral("ActiveConnection")));
    if (!activePath) {
        co_return {};
    }
    auto pendingActive = dbus::GetAll(service_, *activePath, nm::kActive, deadline.Left());
    const QVariantMap active = co_await std::move(pendingActive);
    // The active connection has its own state and is read in a later call, so it may have changed
    // since the device was read. A missing State compares unequal as well and gives null.
    if (dbus::AsUInt(active.value(QStringLiteral("State"))) != nm::kActiveActivated) {
        co_return {};
    }
    auto pendingWireless = dbus::GetAll(service_, path, nm::kWireless, deadline.Left());
    const QVariantMap wireless = co_await std::move(pendingWireless);
    const auto apPath = dbus::AsObjectPath(wireless.value(QStringLiteral("ActiveAccessPoint")));
    // Awaited in statements of their own: GCC 12 loses temporaries of a co_await inside a
    // conditional expression or a range-for head.
    QVariantMap accessPoint;
    if (apPath) {
        auto pendingAccessPoint =
            dbus::GetAll(service_, *apPath, nm::kAccessPoint, deadline.Left());
        accessPoint = co_await std::move(pendingAccessPoint);
    }

    auto profile = std::make_shared<ConnectionProfile>();
    profile->ProfileName = dbus::AsString(active.value(QStringLiteral("Id"))).value_or(QString());

    // The name the connection is for; the access point's when the settings cannot be read.
    QByteArray ssid;
    if (const auto connection = dbus::AsObjectPath(active.value(QStringLiteral("Connection")))) {
        auto pendingReply = dbus::Call(service_, *connection, nm::kConnection,
                                       QStringLiteral("GetSettings"), {}, deadline.Left());
        const QDBusMessage reply = co_await std::move(pendingReply);
        if (!dbus::IsError(reply) && !reply.arguments().isEmpty()) {
            if (const auto settings = dbus::AsSettings(reply.arguments().constFirst())) {
                // A profile without a wireless group yields an empty inner map and so an empty
                // name, which leads to the access point fallback below.
                ssid = dbus::AsBytes(settings->value(QStringLiteral("802-11-wireless"))
                                         .value(QStringLiteral("ssid")))
                           .value_or(QByteArray());
            }
        }
    }
    if (ssid.isEmpty()) {
        ssid = dbus::AsBytes(accessPoint.value(QStringLiteral("Ssid"))).value_or(QByteArray());
    }
    // The limit counts raw bytes, so the cut has to come before decoding.
    profile->WlanConnectionProfileDetails =
        WlanConnectionProfileDetails{ie::DecodeSsid(ssid.left(ie::kMaxSsidLength))};

    // Security as the scan entry of the same access point reads, so that the two compare.
    std::optional<MacAddress> bssid;
    // An address that is missing or does not parse leaves bssid empty, which skips both the scan
    // lookup and the station rates below.
    if (const auto text = dbus::AsString(accessPoint.value(QStringLiteral("HwAddress")))) {
        bssid = ParseMac(*text);
    }
    if (bssid && state->report && state->report->AvailableNetworks) {
        for (const WiFiAvailableNetwork& entry : *state->report->AvailableNetworks) {
            // Compares parsed addresses, not text. An entry whose address does not parse gives an
            // empty optional and cannot match, because bssid is known to be set here.
            if (entry.Bssid && ParseMac(*entry.Bssid) == bssid) {
                profile->NetworkSecuritySettings = entry.SecuritySettings;
                break;
            }
        }
    }
    // Reached when there is no scan report, when the access point is not in it, or when its entry
    // has no security settings.
    if (!profile->NetworkSecuritySettings && !accessPoint.isEmpty()) {
        profile->NetworkSecuritySettings = NetworkFromAccessPoint(accessPoint).SecuritySettings;
    }

    // IPv4 and IPv6 have separate flags, and carrying the default route of either one is enough.
    const bool defaultRoute =
        dbus::AsBool(active.value(QStringLiteral("Default"))).value_or(false) ||
        dbus::AsBool(active.value(QStringLiteral("Default6"))).value_or(false);
    std::optional<quint32> ip4 = dbus::AsUInt(device.value(QStringLiteral("Ip4Connectivity")));
    std::optional<quint32> ip6 = dbus::AsUInt(device.value(QStringLiteral("Ip6Connectivity")));
    if (!ip4 && !ip6) {
        // Before per-device values existed, only the machine's overall state was known.
        auto pendingGlobal = dbus::Get(service_, nm::kManagerPath, nm::kManager,
                                       QStringLiteral("Connectivity"), deadline.Left());
        if (const auto global = co_await std::move(pendingGlobal)) {
            // The overall state goes into ip4 alone. With ip6 still empty it decides the level by
            // itself; if this read fails too, both stay empty and the default route decides.
            ip4 = dbus::AsUInt(*global);
        }
    }
    profile->connectivityLevel = ConnectivityFromNetworkManager(ip4, ip6, defaultRoute);
    profile->connectionCost =
        CostFromMetered(dbus::AsUInt(device.value(QStringLiteral("Metered"))).value_or(0));

    // Link speeds: the kernel gives both directions; NetworkManager only the transmit rate.
    const std::uint64_t bitrate =
        std::uint64_t{dbus::AsUInt(wireless.value(QStringLiteral("Bitrate"))).value_or(0)} * 1000;
    std::uint64_t rx = bitrate;
    std::uint64_t tx = bitrate;
    if (options_.nl80211 && bssid) {
        const int ifindex =
            static_cast<int>(if_nametoindex(state->interfaceName.toUtf8().constData()));
        // if_nametoindex returns 0 when no interface has that name, for example after the device
        // was unplugged.
        if (ifindex > 0) {
            const auto nl80211 = options_.nl80211;
            const MacAddress station = *bssid;
            // The future is made in a statement of its own: GCC 12 destroys the captures of a
            // lambda that is a temporary of a co_await expression twice.
            auto ratesFuture = QtConcurrent::run([nl80211, ifindex, station]() {
                try {
                    auto rates = nl80211->Station(ifindex, station);
                    LogRecovered(lcNl80211(), kStationRatesUnreadable);
                    return rates;
                } catch (const std::exception&) {
                    // A failure becomes an empty result, so the profile is still delivered with
                    // the Bitrate figures.
                    LogFailure(lcNl80211(), QtDebugMsg, kStationRatesUnreadable, CurrentFailure());
                    return std::optional<StationRates>{};
                }
            });
            const auto rates = co_await ratesFuture;
            if (rates) {
                // A rate of 0 means no figure for that direction. With rx = 0 and tx =
                // 866,700,000, only tx is replaced and rx keeps the Bitrate value.
                rx = rates->rxBitsPerSecond ? rates->rxBitsPerSecond : rx;
                tx = rates->txBitsPerSecond ? rates->txBitsPerSecond : tx;
            }
        }
    }
    if (state->networkAdapter) {
        // The adapter is shared, so earlier profiles that point to the same one see the new rates
        // too.
        state->networkAdapter->SetRates(rx, tx);
    }
    profile->NetworkAdapter = state->networkAdapter;
    co_return profile;
}

// Devices without an access point, or whose access point address cannot be read or parsed, are
// left out, so the list can be shorter than the list of devices, or empty.
QCoro::Task<std::vector<LanIdentifier>> NetworkManagerWiFi::LanIdentifiers() {
    const auto self = shared_from_this();
    std::vector<LanIdentifier> identifiers;
    const std::vector<Device> devices = co_await WiFiDevices();
    for (const Device& device : devices) {
        auto pendingAp =
            dbus::Get(service_, device.path, nm::kWireless, QStringLiteral("ActiveAccessPoint"));
        const auto ap = co_await std::move(pendingAp);
        const auto apPath = ap ? dbus::AsObjectPath(*ap) : std::nullopt;
        if (!apPath) {
            continue;
        }
        auto pendingAddress =
            dbus::Get(service_, *apPath, nm::kAccessPoint, QStringLiteral("HwAddress"));
        const auto address = co_await std::move(pendingAddress);
        const auto mac =
            address ? ParseMac(dbus::AsString(*address).value_or(QString())) : std::nullopt;
        if (!mac) {
            continue;
        }
        LanIdentifier identifier;
        identifier.NetworkAdapterId = NetworkAdapterIdFor(device.interfaceName);
        identifier.InfrastructureId = LanIdentifierData{0, {mac->begin(), mac->end()}};
        identifiers.push_back(std::move(identifier));
    }
    co_return identifiers;
}

// Makes no D-Bus call: it collects the adapters already held in states_, keyed by interface name
// and not by the key of states_, and passes them on to be matched with the machine's addresses.
QCoro::Task<std::vector<HostName>> NetworkManagerWiFi::HostNames() {
    const auto self = shared_from_this();
    std::map<QString, std::shared_ptr<NetworkAdapter>> adapters;
    for (const auto& [id, state] : states_) {
        if (state->networkAdapter) {
            adapters[state->interfaceName] = state->networkAdapter;
        }
    }
    co_return CurrentHostNames(std::move(adapters));
}

// Gives null when there is no primary connection or it lists no device. Otherwise only the first
// listed device is described.
QCoro::Task<std::shared_ptr<const ConnectionProfile>> NetworkManagerWiFi::InternetProfile() {
    const auto self = shared_from_this();
    const dbus::Deadline deadline(kNetworkInformationTimeout);
    auto pendingPrimary = dbus::Get(service_, nm::kManagerPath, nm::kManager,
                                    QStringLiteral("PrimaryConnection"), deadline.Left());
    const auto primary = co_await std::move(pendingPrimary);
    const auto activePath = primary ? dbus::AsObjectPath(*primary) : std::nullopt;
    if (!activePath) {
        co_return {};
    }
    auto pendingActive = dbus::GetAll(service_, *activePath, nm::kActive, deadline.Left());
    const QVariantMap active = co_await std::move(pendingActive);
    const std::vector<QString> devices =
        dbus::AsObjectPaths(active.value(QStringLiteral("Devices")));
    if (devices.empty()) {
        co_return {};
    }
    // This reference stays valid across the awaits below because the vector is constant and lives
    // in the coroutine frame.
    const QString& devicePath = devices.front();
    auto pendingDevice = dbus::GetAll(service_, devicePath, nm::kDevice, deadline.Left());
    const QVariantMap device = co_await std::move(pendingDevice);

    if (dbus::AsUInt(device.value(QStringLiteral("DeviceType"))) == nm::kDeviceTypeWiFi) {
        const std::vector<Device> wifiDevices = co_await WiFiDevices();
        for (const Device& wifi : wifiDevices) {
            if (wifi.path == devicePath) {
                // ProfileOf starts a deadline of its own, so time already spent here is not
                // deducted. Its null result and its exceptions pass straight through to the
                // caller.
                auto profileOf = ProfileOf(StateFor(wifi));
                co_return co_await std::move(profileOf);
            }
        }
    }
    // Serves other device types, and a Wi-Fi device that WiFiDevices does not list. If the device
    // could not be read, the profile still has its name, an Unknown cost, a level taken from the
    // default route and no adapter.
    auto profile = std::make_shared<ConnectionProfile>();
    profile->ProfileName = dbus::AsString(active.value(QStringLiteral("Id"))).value_or(QString());
    const bool defaultRoute =
        dbus::AsBool(active.value(QStringLiteral("Default"))).value_or(false) ||
        dbus::AsBool(active.value(QStringLiteral("Default6"))).value_or(false);
    profile->connectivityLevel = ConnectivityFromNetworkManager(
        dbus::AsUInt(device.value(QStringLiteral("Ip4Connectivity"))),
        dbus::AsUInt(device.value(QStringLiteral("Ip6Connectivity"))), defaultRoute);
    profile->connectionCost =
        CostFromMetered(dbus::AsUInt(device.value(QStringLiteral("Metered"))).value_or(0));
    // The interface that carries IP traffic can differ from the device's own, as with a modem, so
    // it is preferred; the device's name is used only when it is empty.
    QString interfaceName =
        dbus::AsString(device.value(QStringLiteral("IpInterface"))).value_or(QString());
    if (interfaceName.isEmpty()) {
        interfaceName =
            dbus::AsString(device.value(QStringLiteral("Interface"))).value_or(QString());
    }
    if (!interfaceName.isEmpty()) {
        profile->NetworkAdapter = std::make_shared<InterfaceNetworkAdapter>(
            interfaceName, IanaInterfaceTypeOf(interfaceName));
    }
    co_return profile;
}

} // namespace platform
