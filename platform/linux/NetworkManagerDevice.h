#pragma once

#include "platform/linux/NetworkManagerWiFi.h"

#include <atomic>

// The pieces of the NetworkManager backend that its source files share.
namespace platform {

namespace nm {
inline const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
inline const QString kManager = QStringLiteral("org.freedesktop.NetworkManager");
inline const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
inline const QString kSettings = QStringLiteral("org.freedesktop.NetworkManager.Settings");
inline const QString kConnection =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
inline const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
inline const QString kWireless = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
inline const QString kAccessPoint = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
inline const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
inline const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

inline constexpr quint32 kDeviceTypeWiFi = 2;
inline constexpr quint32 kDeviceStateUnmanaged = 10;
inline constexpr quint32 kDeviceStateUnavailable = 20;
inline constexpr quint32 kDeviceStateActivated = 100;
inline constexpr quint32 kActiveActivated = 2;
inline constexpr quint32 kActiveDeactivated = 4;
} // namespace nm

struct NetworkManagerWiFi::Device {
    QString path;
    QString id;
    QString interfaceName;
    QString driver;
    bool managed = false;
    quint32 state = 0;
    QString permanentAddress;
};

// One Wi-Fi device from its Device and Device.Wireless properties; none for another kind of
// device or one without an interface name.
std::optional<NetworkManagerWiFi::Device>
DeviceFromProperties(const QString& path, const QVariantMap& device, const QVariantMap& wireless);
// Gives each device its stored id (the permanent address where usable and unique, else the
// interface name) and normalises the permanent address.
void AssignDeviceIds(std::vector<NetworkManagerWiFi::Device>& devices);

// The adapter's network interface. Link speeds are taken when the connected profile is read
// (once per scan cycle), so that reading them never blocks.
class NetworkManagerNetworkAdapter final : public NetworkAdapter {
public:
    NetworkManagerNetworkAdapter(std::weak_ptr<NetworkManagerWiFi> owner,
                                 std::weak_ptr<NetworkManagerWiFi::DeviceState> state,
                                 const QString& interfaceName);

    QUuid NetworkAdapterId() const override { return id_; }
    std::uint32_t IanaInterfaceType() const override { return kIanaInterfaceTypeIeee80211; }
    std::uint64_t InboundMaxBitsPerSecond() const override { return rx_; }
    std::uint64_t OutboundMaxBitsPerSecond() const override { return tx_; }
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> GetConnectedProfileAsync() override;

    void SetRates(std::uint64_t rx, std::uint64_t tx) {
        rx_ = rx;
        tx_ = tx;
    }

private:
    std::weak_ptr<NetworkManagerWiFi> owner_;
    std::weak_ptr<NetworkManagerWiFi::DeviceState> state_;
    QUuid id_;
    std::atomic<std::uint64_t> rx_{0};
    std::atomic<std::uint64_t> tx_{0};
};

struct NetworkManagerWiFi::DeviceState {
    QString id;
    QString path;
    QString interfaceName;
    std::shared_ptr<const WiFiNetworkReport> report;
    std::optional<qint64> reportScan; // the LastScan value the report belongs to
    std::shared_ptr<NetworkManagerNetworkAdapter> networkAdapter;
};

} // namespace platform
