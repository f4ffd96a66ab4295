#include "platform/linux/NetworkManagerWiFi.h"

#include "platform/Logging.h"
#include "platform/PlatformError.h"
#include "platform/linux/InformationElements.h"
#include "platform/linux/NetworkManagerDevice.h"
#include "platform/linux/SecurityTranslator.h"
#include "platform/linux/SignalQuality.h"

#include <QDBusObjectPath>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <ctime>
#include <net/if.h>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>
#include <set>

namespace platform {

namespace {
constexpr const char* kDevicesUnreachable = "NetworkManager's Wi-Fi devices could not be listed";
} // namespace

namespace {

using namespace std::chrono_literals;

// Used against two ages: the kernel's own age of an entry in MergeWithKernelView, and the gap
// between LastSeen and LastScan in RefreshReport. Both tests are strict, so an entry exactly 10000
// ms old is kept.
constexpr qint64 kStaleMs = 10000;
// The longest pause between two looks at LastScan, in case a change signal is lost.
constexpr std::chrono::milliseconds kPollSlice{1000};
// Without LastScan (NetworkManager before 1.12) a requested scan is taken as done after this.
constexpr std::chrono::milliseconds kScanSettleWithoutLastScan{3000};

// Milliseconds since boot, including time spent suspended, for comparison with LastScan. If the
// clock cannot be read, ReportTimestamp falls back to the current time.
std::optional<qint64> BoottimeMs() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return std::nullopt;
    }
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// A thin handle that owns both the backend and the device's state, so either outlives the caller's
// other references. Adapters opened for the same id share one state, so a scan through one of them
// also updates the report the others return.
class NetworkManagerAdapter final : public WiFiAdapter {
public:
    NetworkManagerAdapter(std::shared_ptr<NetworkManagerWiFi> owner,
                          std::shared_ptr<NetworkManagerWiFi::DeviceState> state)
        : owner_(std::move(owner)), state_(std::move(state)) {}

    QString DeviceId() const override { return state_->id; }
    QCoro::Task<> ScanAsync() override { return owner_->Scan(state_); }
    // Null until a first RefreshReport for this device has succeeded.
    std::shared_ptr<const WiFiNetworkReport> NetworkReport() const override {
        return state_->report;
    }
    std::shared_ptr<platform::NetworkAdapter> NetworkAdapter() const override {
        return state_->networkAdapter;
    }

protected:
    QCoro::Task<WiFiConnectionResult> Connect(WiFiConnectionRequest request) override {
        return owner_->Connect(state_, std::move(request));
    }

private:
    std::shared_ptr<NetworkManagerWiFi> owner_;
    std::shared_ptr<NetworkManagerWiFi::DeviceState> state_;
};

} // namespace

// ---- translations ---------------------------------------------------------------------------

std::vector<WiFiAvailableNetwork> MergeWithKernelView(std::vector<WiFiAvailableNetwork> entries,
                                                      const std::vector<Nl80211Bss>& kernel) {
    if (kernel.empty()) {
        return entries;
    }
    std::map<MacAddress, const Nl80211Bss*> byBssid;
    for (const Nl80211Bss& bss : kernel) {
        byBssid[bss.bssid] = &bss;
    }
    std::vector<WiFiAvailableNetwork> merged;
    merged.reserve(entries.size());
    for (WiFiAvailableNetwork& entry : entries) {
        const auto mac = entry.Bssid ? ParseMac(*entry.Bssid) : std::nullopt;
        const auto found = mac ? byBssid.find(*mac) : byBssid.end();
        if (found == byBssid.end()) {
            continue; // no longer in the kernel's cache: out of range
        }
        const Nl80211Bss& bss = *found->second;
        if (!bss.associated && bss.seenMsAgo && *bss.seenMsAgo > kStaleMs) {
            continue;
        }
        const WiFiAvailableNetwork kernelView = ToAvailableNetwork(bss);
        if (bss.signalDbm || bss.signalPercentage) {
            entry.NetworkRssiInDecibelMilliwatts = kernelView.NetworkRssiInDecibelMilliwatts;
            entry.SignalBars = kernelView.SignalBars;
        }
        entry.BeaconInterval = kernelView.BeaconInterval;
        entry.Uptime = kernelView.Uptime;
        entry.IsWiFiDirect = kernelView.IsWiFiDirect;
        if (!bss.informationElements.isEmpty()) {
            entry.PhyKind = kernelView.PhyKind;
            entry.ChannelWidthInMegahertz = kernelView.ChannelWidthInMegahertz;
            entry.SecondaryChannelOffset = kernelView.SecondaryChannelOffset;
            entry.SecuritySettings = kernelView.SecuritySettings;
        }
        if (bss.capability != 0) {
            entry.NetworkKind = kernelView.NetworkKind;
        }
        if (entry.ChannelCenterFrequencyInKilohertz == 0) {
            entry.ChannelCenterFrequencyInKilohertz = kernelView.ChannelCenterFrequencyInKilohertz;
        }
        merged.push_back(std::move(entry));
    }
    return merged;
}

// ---- the backend ----------------------------------------------------------------------------

std::shared_ptr<NetworkManagerWiFi> NetworkManagerWiFi::Create(NetworkManagerOptions options) {
    // Registered before the backend exists, so that no call can be made without the D-Bus types.
    // The object must be held by a shared_ptr because its coroutines call shared_from_this.
    dbus::RegisterTypes();
    return std::shared_ptr<NetworkManagerWiFi>(new NetworkManagerWiFi(std::move(options)));
}

// service_ is built from options_, as the parameter has already been moved from. options_ must
// therefore stay declared before service_ in the class, since members are initialised in
// declaration order.
NetworkManagerWiFi::NetworkManagerWiFi(NetworkManagerOptions options)
    : options_(std::move(options)), service_{options_.bus ? *options_.bus
                                                          : QDBusConnection::systemBus(),
                                             options_.service, options_.callTimeout} {}

NetworkManagerWiFi::~NetworkManagerWiFi() = default;

QCoro::Task<bool> NetworkManagerWiFi::HasWiFiDevice() {
    auto owned = dbus::NameHasOwner(service_);
    if (!co_await std::move(owned)) {
        co_return false;
    }
    try {
        const std::vector<Device> devices = co_await WiFiDevices();
        co_return !devices.empty();
    } catch (const std::exception&) {
        LogFailure(lcNetworkManager(), QtDebugMsg, "the Wi-Fi devices could not be listed",
                   CurrentFailure());
        co_return false;
    }
}

QCoro::Task<WiFiAccessStatus> NetworkManagerWiFi::RequestAccessAsync() {
    const auto self = shared_from_this();
    const dbus::Deadline deadline(kAccessRequestTimeout);
    auto owned = dbus::NameHasOwner(service_);
    if (!co_await std::move(owned)) {
        co_return WiFiAccessStatus::Unspecified;
    }
    auto pendingReply = dbus::Call(service_, nm::kManagerPath, nm::kManager,
                                   QStringLiteral("GetPermissions"), {}, deadline.Left());
    const QDBusMessage reply = co_await std::move(pendingReply);
    if (dbus::IsError(reply) || reply.arguments().isEmpty()) {
        co_return WiFiAccessStatus::Unspecified;
    }
    const auto permissions = dbus::AsStringMap(reply.arguments().constFirst());
    if (!permissions) {
        co_return WiFiAccessStatus::Unspecified;
    }
    // "auth" means polkit will ask the user when it matters; only a plain "no" is a denial.
    if (permissions->value(QStringLiteral("org.freedesktop.NetworkManager.network-control")) ==
        QLatin1String("no")) {
        co_return WiFiAccessStatus::DeniedBySystem;
    }
    co_return WiFiAccessStatus::Allowed;
}

QCoro::Task<std::vector<NetworkManagerWiFi::Device>> NetworkManagerWiFi::WiFiDevices() {
    const dbus::Deadline deadline(std::min(kEnumerationTimeout, options_.callTimeout));
    auto pendingReply = dbus::Call(service_, nm::kManagerPath, nm::kManager,
                                   QStringLiteral("GetDevices"), {}, deadline.Left());
    const QDBusMessage reply = co_await std::move(pendingReply);
    if (dbus::IsError(reply) || reply.arguments().isEmpty()) {
        throw PlatformError("NetworkManager did not list its devices.");
    }
    std::vector<Device> devices;
    for (const QString& path : dbus::AsObjectPaths(reply.arguments().constFirst())) {
        if (deadline.Expired()) {
            throw PlatformTimeout("NetworkManager took too long to list its devices.");
        }
        auto pendingDevice = dbus::GetAll(service_, path, nm::kDevice, deadline.Left());
        const QVariantMap device = co_await std::move(pendingDevice);
        if (dbus::AsUInt(device.value(QStringLiteral("DeviceType"))) != nm::kDeviceTypeWiFi) {
            continue;
        }
        auto pendingWireless = dbus::GetAll(service_, path, nm::kWireless, deadline.Left());
        const QVariantMap wireless = co_await std::move(pendingWireless);
        if (auto entry = DeviceFromProperties(path, device, wireless)) {
            devices.push_back(std::move(*entry));
        }
    }
    AssignDeviceIds(devices);
    std::sort(devices.begin(), devices.end(),
              [](const Device& a, const Device& b) { return a.interfaceName < b.interfaceName; });
    co_return devices;
}

QCoro::Task<std::optional<std::vector<NetworkManagerWiFi::Device>>>
NetworkManagerWiFi::ReachDevices() {
    std::optional<std::vector<Device>> devices;
    try {
        devices = co_await WiFiDevices();
        LogRecovered(lcNetworkManager(), kDevicesUnreachable);
    } catch (const std::exception&) {
        LogFailure(lcNetworkManager(), QtWarningMsg, kDevicesUnreachable, CurrentFailure());
        devices.reset();
    }
    if (devices && devices->empty() && away_ && !lastDevices_.empty()) {
        // Back, but its devices are not listed yet: they have not left the machine.
        const QDateTime now = options_.now();
        if (!backSince_) {
            backSince_ = now;
        }
        if (backSince_->msecsTo(now) < options_.restartGrace.count()) {
            NoteProblem(kNetworkManagerStarting, kNetworkManagerStartingKey);
            co_return std::nullopt;
        }
    }
    if (devices) {
        away_ = false;
        backSince_.reset();
        lastDevices_ = *devices;
        NoteProblem(QString());
        co_return devices;
    }
    away_ = true;
    backSince_.reset();
    auto pendingRunning = dbus::NameHasOwner(service_);
    const bool running = co_await std::move(pendingRunning);
    if (running) {
        NoteProblem(kNetworkManagerNotAnswering, kNetworkManagerNotAnsweringKey);
    } else {
        NoteProblem(kNetworkManagerNotRunning, kNetworkManagerNotRunningKey);
    }
    co_return std::nullopt;
}

void NetworkManagerWiFi::NoteProblem(const QString& problem, const QString& key) {
    if (options_.status) {
        options_.status->SetProblem(problem, key);
    }
}

// Throws only if the listing fails and no devices are remembered from before; a reachable service
// without Wi-Fi devices gives an empty list.
QCoro::Task<std::vector<DeviceInformation>> NetworkManagerWiFi::FindAllAsync() {
    const auto self = shared_from_this();
    const auto reached = co_await ReachDevices();
    if (!reached && lastDevices_.empty()) {
        throw PlatformError("NetworkManager did not list its devices.");
    }
    // While NetworkManager is away the adapters it listed last stay listed: they have not left
    // the machine, and a scan through them fails until it is back.
    const std::vector<Device>& devices = reached ? *reached : lastDevices_;
    // No co_await follows, so lastDevices_ cannot be replaced by another resumed call on this
    // thread while the loop reads it by reference.
    std::vector<DeviceInformation> list;
    for (const Device& device : devices) {
        // Gives "wlan0 (ath9k)" with a driver and plain "wlan0" without one.
        const QString name = device.driver.isEmpty() ? device.interfaceName
                                                     : device.interfaceName + QStringLiteral(" (") +
                                                           device.driver + QLatin1Char(')');
        list.push_back(DeviceInformation{device.id, name, device.managed});
    }
    co_return list;
}

// Finds or creates the state for an id. The path is updated on each call, because object paths can
// change when NetworkManager restarts; adapters opened earlier hold the same state and so follow
// to the new path.
std::shared_ptr<NetworkManagerWiFi::DeviceState>
NetworkManagerWiFi::StateFor(const Device& device) {
    auto& state = states_[device.id];
    if (!state) {
        state = std::make_shared<DeviceState>();
        state->id = device.id;
    }
    state->path = device.path;
    // The network adapter is built for one interface name and is replaced when that name changes.
    // This test must come before the new name is stored below. The adapter gets weak pointers
    // because the state owns it, and a strong one back would form a cycle that is not freed.
    if (!state->networkAdapter || state->interfaceName != device.interfaceName) {
        state->networkAdapter = std::make_shared<NetworkManagerNetworkAdapter>(
            weak_from_this(), std::weak_ptr<DeviceState>(state), device.interfaceName);
    }
    state->interfaceName = device.interfaceName;
    return state;
}

QCoro::Task<std::shared_ptr<WiFiAdapter>> NetworkManagerWiFi::FromIdAsync(QString deviceId) {
    const auto self = shared_from_this();
    const auto reached = co_await ReachDevices();
    if (!reached) {
        co_return {}; // cannot be opened until NetworkManager is back
    }
    const std::vector<Device>& devices = *reached;
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&deviceId](const Device& d) { return d.id == deviceId; });
    if (found == devices.end()) {
        co_return {};
    }
    auto state = StateFor(*found);
    // A device scans on its own too: a freshly opened adapter shows its latest scan.
    auto pendingLastScan = LastScan(state->path);
    const auto lastScan = co_await std::move(pendingLastScan);
    if (lastScan && *lastScan >= 0 && (!state->report || state->reportScan != lastScan)) {
        try {
            auto refresh = RefreshReport(state, lastScan);
            co_await std::move(refresh);
        } catch (const std::exception&) {
            // keeps the previous report; the next scan tries again
            LogFailure(lcNetworkManager(), QtDebugMsg,
                       "the access points of an opened device could not be read", CurrentFailure());
        }
    }
    co_return std::make_shared<NetworkManagerAdapter>(self, state);
}

QCoro::Task<std::optional<qint64>> NetworkManagerWiFi::LastScan(QString devicePath) {
    auto pendingValue = dbus::Get(service_, devicePath, nm::kWireless, QStringLiteral("LastScan"));
    const auto value = co_await std::move(pendingValue);
    co_return value ? dbus::AsInt64(*value) : std::nullopt;
}

QCoro::Task<> NetworkManagerWiFi::Scan(std::shared_ptr<DeviceState> state) {
    const auto self = shared_from_this();
    const dbus::Deadline deadline(options_.scanTimeout);
    const QString path = state->path;
    auto pendingDeviceState =
        dbus::Get(service_, path, nm::kDevice, QStringLiteral("State"), deadline.Left());
    const auto deviceState = co_await std::move(pendingDeviceState);
    if (!deviceState) {
        throw PlatformError("The Wi-Fi device is gone.");
    }
    const quint32 current = dbus::AsUInt(*deviceState).value_or(0);
    if (current == nm::kDeviceStateUnavailable || current <= nm::kDeviceStateUnmanaged) {
        throw PlatformError("The Wi-Fi device cannot scan now (its radio is off or it is not "
                            "managed).");
    }

    // Subscribed before the request, so that a quick scan cannot finish unseen.
    dbus::SignalRelay changes;
    changes.Subscribe(service_, path, nm::kProperties, QStringLiteral("PropertiesChanged"));
    changes.Subscribe(service_, path, nm::kWireless, QStringLiteral("PropertiesChanged"));
    auto pendingBefore = LastScan(path);
    const auto before = co_await std::move(pendingBefore);

    const QVariantList noOptions{QVariant::fromValue(QVariantMap{})};
    auto pendingReply = dbus::Call(service_, path, nm::kWireless, QStringLiteral("RequestScan"),
                                   noOptions, deadline.Left());
    const QDBusMessage reply = co_await std::move(pendingReply);
    if (dbus::IsError(reply)) {
        const QString error = reply.errorName();
        if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            error == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
            error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            throw PlatformError("NetworkManager cannot scan with this device.");
        }
        // Refused because a scan is under way, was made a moment ago, or is not ours to ask
        // for: the next scan the device makes will do.
    }

    if (!before) {
        const auto settle = std::min(kScanSettleWithoutLastScan, deadline.Left());
        co_await QCoro::sleepFor(settle);
        auto refresh = RefreshReport(state, std::nullopt);
        co_await std::move(refresh);
        co_return;
    }
    while (!deadline.Expired()) {
        auto pendingNow = LastScan(path);
        const auto now = co_await std::move(pendingNow);
        if (now && *now >= 0 && *now != *before) {
            auto refresh2 = RefreshReport(state, now);
            co_await std::move(refresh2);
            co_return;
        }
        bool stopped = false;
        if (!now) {
            auto owned = dbus::NameHasOwner(service_);
            stopped = !co_await std::move(owned);
        }
        if (stopped) {
            NoteProblem(kNetworkManagerNotRunning, kNetworkManagerNotRunningKey);
            throw PlatformError("NetworkManager stopped during the scan.");
        }
        co_await changes.Next(std::min(kPollSlice, deadline.Left()));
    }
    throw PlatformTimeout("The Wi-Fi device did not finish a scan in time.");
}

QCoro::Task<> NetworkManagerWiFi::RefreshReport(std::shared_ptr<DeviceState> state,
                                                std::optional<qint64> lastScan) {
    const QString path = state->path;
    auto pendingReply =
        dbus::Call(service_, path, nm::kWireless, QStringLiteral("GetAllAccessPoints"), {});
    QDBusMessage reply = co_await std::move(pendingReply);
    std::vector<QString> paths;
    if (!dbus::IsError(reply) && !reply.arguments().isEmpty()) {
        paths = dbus::AsObjectPaths(reply.arguments().constFirst());
    } else {
        auto pendingList = dbus::Get(service_, path, nm::kWireless, QStringLiteral("AccessPoints"));
        const auto list = co_await std::move(pendingList);
        if (!list) {
            throw PlatformError("NetworkManager did not list the access points.");
        }
        paths = dbus::AsObjectPaths(*list);
    }

    // Asked for all at once: a dense building has hundreds.
    std::vector<QCoro::Task<QVariantMap>> pending;
    pending.reserve(paths.size());
    for (const QString& ap : paths) {
        pending.push_back(dbus::GetAll(service_, ap, nm::kAccessPoint));
    }
    std::vector<WiFiAvailableNetwork> entries;
    entries.reserve(paths.size());
    for (auto& task : pending) {
        const QVariantMap properties = co_await task;
        if (properties.isEmpty()) {
            continue; // gone between the list and the read
        }
        if (lastScan) {
            const auto lastSeen = dbus::AsInt64(properties.value(QStringLiteral("LastSeen")));
            if (lastSeen && *lastSeen >= 0 && *lastSeen * 1000 < *lastScan - kStaleMs) {
                continue;
            }
        }
        entries.push_back(NetworkFromAccessPoint(properties));
    }

    if (options_.nl80211 && !state->interfaceName.isEmpty()) {
        const int ifindex =
            static_cast<int>(if_nametoindex(state->interfaceName.toUtf8().constData()));
        if (ifindex > 0) {
            const auto nl80211 = options_.nl80211;
            // The future is made in a statement of its own: GCC 12 destroys the captures of a
            // lambda that is a temporary of a co_await expression twice.
            auto kernelFuture = QtConcurrent::run([nl80211, ifindex]() {
                try {
                    std::vector<Nl80211Bss> list = nl80211->ScanDump(ifindex);
                    LogRecovered(lcNl80211(), kKernelScanListUnreadable);
                    return list;
                } catch (const std::exception&) {
                    LogFailure(lcNl80211(), QtDebugMsg, kKernelScanListUnreadable,
                               CurrentFailure());
                    return std::vector<Nl80211Bss>{};
                }
            });
            const auto kernel = co_await kernelFuture;
            entries = MergeWithKernelView(std::move(entries), kernel);
        }
    }

    const QDateTime previous = state->report ? state->report->Timestamp : QDateTime();
    auto report = std::make_shared<WiFiNetworkReport>();
    report->Timestamp = ReportTimestamp(lastScan, previous);
    report->AvailableNetworks = std::move(entries);
    state->report = std::move(report);
    state->reportScan = lastScan;
}

QDateTime NetworkManagerWiFi::ReportTimestamp(std::optional<qint64> lastScanMs,
                                              const QDateTime& previous) const {
    const QDateTime now = options_.now();
    QDateTime stamp = now;
    // LastScan is on the boot clock: the report carries the time the scan ended.
    if (lastScanMs) {
        if (const auto boot = BoottimeMs()) {
            // With the boot clock at 500000 and LastScan at 497000 the age is 3000, so the stamp
            // is three seconds before now. An age of zero or less, or of an hour or more, is not
            // used and the stamp stays at now.
            const qint64 age = *boot - *lastScanMs;
            if (age > 0 && age < qint64{3600} * 1000) {
                stamp = now.addMSecs(-age);
            }
        }
    }
    // If the previous report is stamped 5.000 s and this one works out at 5.000 s or earlier, it
    // becomes 5.001 s.
    if (previous.isValid() && stamp <= previous) {
        stamp = previous.addMSecs(1); // a new scan always reads as newer than the last
    }
    return stamp;
}

QCoro::Task<bool> NetworkManagerWiFi::SetWirelessEnabled(bool enabled) {
    const auto self = shared_from_this();
    auto set = dbus::Set(service_, nm::kManagerPath, nm::kManager,
                         QStringLiteral("WirelessEnabled"), QVariant(enabled));
    co_return co_await std::move(set);
}

} // namespace platform
