#pragma once

#include "platform/Connectivity.h"
#include "platform/WiFi.h"
#include "platform/WiFiBackendStatus.h"
#include "platform/linux/DBusCalls.h"
#include "platform/linux/Nl80211Scan.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QUuid>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Wi-Fi through NetworkManager on the system bus: its Wi-Fi devices are the adapters, its
// access points the scan entries (enriched with the kernel's view where nl80211 is there), its
// active connection the connected profile, and connecting is adding and activating a
// connection. Every call is bounded; every reply is read as outside input.
namespace platform {

struct NetworkManagerOptions {
    // The system bus when unset; tests hand in a private bus.
    std::optional<QDBusConnection> bus;
    QString service = QStringLiteral("org.freedesktop.NetworkManager");
    std::chrono::milliseconds callTimeout{5000};
    std::chrono::milliseconds scanTimeout = kScanTimeout;
    std::chrono::milliseconds connectTimeout = kConnectTimeout;
    // The kernel's view for signal in dBm, TSF, beacon interval and elements; null: none.
    std::shared_ptr<const Nl80211> nl80211;
    // Wall clock with the local offset.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Where the backend says that NetworkManager is away or not answering; null: nowhere.
    std::shared_ptr<WiFiBackendStatus> status;
    // A NetworkManager that has just come back may take this long to list its devices again;
    // until then the devices it listed before stay listed (by the clock of now).
    std::chrono::milliseconds restartGrace{10000};
};

// What the backend's status says while NetworkManager cannot be reached.
inline const QString kNetworkManagerNotRunning = QStringLiteral("NetworkManager is not running");
inline const QString kNetworkManagerNotAnswering =
    QStringLiteral("NetworkManager is not answering");
inline const QString kNetworkManagerStarting = QStringLiteral("NetworkManager is starting");
// The string resources that tell the same in the user's language.
inline const QString kNetworkManagerNotRunningKey =
    QStringLiteral("WiFiBackendNetworkManagerNotRunning");
inline const QString kNetworkManagerNotAnsweringKey =
    QStringLiteral("WiFiBackendNetworkManagerNotAnswering");
inline const QString kNetworkManagerStartingKey =
    QStringLiteral("WiFiBackendNetworkManagerStarting");

class NetworkManagerWiFi final : public WiFiAdapters,
                                 public std::enable_shared_from_this<NetworkManagerWiFi> {
public:
    static std::shared_ptr<NetworkManagerWiFi> Create(NetworkManagerOptions options);
    ~NetworkManagerWiFi() override;

    // NetworkManager is on the bus and lists at least one Wi-Fi device.
    QCoro::Task<bool> HasWiFiDevice();

    QCoro::Task<WiFiAccessStatus> RequestAccessAsync() override;
    QCoro::Task<std::vector<DeviceInformation>> FindAllAsync() override;
    QCoro::Task<std::shared_ptr<WiFiAdapter>> FromIdAsync(QString deviceId) override;

    // Switches Wi-Fi on or off for every device (WirelessEnabled); true when NetworkManager
    // took it.
    QCoro::Task<bool> SetWirelessEnabled(bool enabled);

    // Connection facts of the machine as NetworkManager sees them.
    std::shared_ptr<NetworkInformation> Information();

    struct Device; // one Wi-Fi device as seen through the bus
    struct DeviceState;

    // Internal, for the adapter and network-adapter objects.
    QCoro::Task<> Scan(std::shared_ptr<DeviceState> state);
    QCoro::Task<WiFiConnectionResult> Connect(std::shared_ptr<DeviceState> state,
                                              WiFiConnectionRequest request);
    QCoro::Task<std::shared_ptr<const ConnectionProfile>>
    ProfileOf(std::shared_ptr<DeviceState> state);
    QCoro::Task<std::vector<LanIdentifier>> LanIdentifiers();
    QCoro::Task<std::vector<HostName>> HostNames();
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> InternetProfile();

private:
    explicit NetworkManagerWiFi(NetworkManagerOptions options);

    QCoro::Task<std::vector<Device>> WiFiDevices();
    // The devices as NetworkManager lists them now, or none when it is away or does not
    // answer; either way the status says so.
    QCoro::Task<std::optional<std::vector<Device>>> ReachDevices();
    void NoteProblem(const QString& problem, const QString& key = {});
    std::shared_ptr<DeviceState> StateFor(const Device& device);
    QCoro::Task<> RefreshReport(std::shared_ptr<DeviceState> state, std::optional<qint64> lastScan);
    QCoro::Task<std::optional<qint64>> LastScan(QString devicePath);
    QCoro::Task<std::optional<QString>> FindAccessPoint(QString devicePath, QString bssid,
                                                        QByteArray* ssidBytes);
    // A saved connection of NetworkManager's, with its settings as GetSettings gives them.
    struct SavedConnection {
        QString path;
        dbus::Settings settings;
    };
    // A saved Wi-Fi connection for this name; with keyManagement, only one of that security
    // ("" for an open network).
    QCoro::Task<std::optional<SavedConnection>>
    FindSavedConnection(QByteArray ssid, std::optional<QString> keyManagement,
                        dbus::Deadline deadline);
    // The connection's settings with its stored secrets in them; none when they cannot be read.
    QCoro::Task<std::optional<dbus::Settings>> WithStoredSecrets(SavedConnection saved,
                                                                 dbus::Deadline deadline);
    // Replaces a saved connection's settings: Update2 with these flags, or the older Update
    // (which writes to disk) where NetworkManager lacks Update2; the error reply or an empty one.
    QCoro::Task<QDBusMessage> UpdateSaved(QString path, dbus::Settings settings, quint32 flags,
                                          std::chrono::milliseconds timeout,
                                          bool* usedUpdate2 = nullptr);
    QCoro::Task<WiFiConnectionResult> AwaitActivation(QString activePath, QString devicePath,
                                                      bool withPassword, dbus::Deadline deadline);
    QDateTime ReportTimestamp(std::optional<qint64> lastScanMs, const QDateTime& previous) const;

    NetworkManagerOptions options_;
    dbus::Service service_;
    std::map<QString, std::shared_ptr<DeviceState>> states_; // by device id
    // The devices of the last listing that worked: NetworkManager may stop and come back (with
    // other object paths), and the adapters the app knows should outlast that.
    std::vector<Device> lastDevices_;
    // Set while NetworkManager is away; then, once it answers again, when it first did.
    bool away_ = false;
    std::optional<QDateTime> backSince_;
    std::shared_ptr<NetworkInformation> information_;
};

// ---- translations of NetworkManager's values, free of I/O ----------------------------------

// One scan entry from an access point's properties (org.freedesktop.NetworkManager.AccessPoint).
WiFiAvailableNetwork NetworkFromAccessPoint(const QVariantMap& properties);

// Puts the kernel's view into NetworkManager's entries, by BSSID: signal in dBm, bars, TSF,
// beacon interval, radio standard, width, kind, Wi-Fi Direct and the security read from the
// elements. Entries the kernel last saw more than 10 s ago are dropped, as are those it does
// not know when its list is not empty (they have left the kernel's cache).
std::vector<WiFiAvailableNetwork> MergeWithKernelView(std::vector<WiFiAvailableNetwork> entries,
                                                      const std::vector<Nl80211Bss>& kernel);

// NetworkManager's connectivity (NMConnectivityState) of the device's IPv4 and IPv6 sides, the
// better of the two; UNKNOWN (checks switched off) counts as internet access when the device
// carries the default route.
NetworkConnectivityLevel ConnectivityFromNetworkManager(std::optional<quint32> ip4,
                                                        std::optional<quint32> ip6,
                                                        bool carriesDefaultRoute);

// NetworkManager's Metered (NMMetered) as the connection cost: metered (known or guessed) is
// paid by volume, not metered is unrestricted, unknown stays unknown.
ConnectionCost CostFromMetered(quint32 metered);

// The outcome of a failed activation from its reasons: the active connection's
// (NMActiveConnectionStateReason) and the device's (NMDeviceStateReason).
WiFiConnectionStatus StatusFromNetworkManager(std::optional<quint32> activeReason,
                                              std::optional<quint32> deviceReason,
                                              bool withPassword);
// The outcome of a call NetworkManager refused, by its D-Bus error name.
WiFiConnectionStatus StatusFromDBusError(const QString& errorName);

// Whether the app can join a network of this security by itself (no 802.1X credentials).
bool CanJoin(const std::optional<NetworkSecuritySettings>& security);

// The settings of a new connection. The password is put in only as NetworkManager needs it.
dbus::Settings ConnectionSettingsFor(const QByteArray& ssid,
                                     const std::optional<NetworkSecuritySettings>& security,
                                     const Secret* password, bool hidden,
                                     WiFiReconnectionKind kind);

} // namespace platform
