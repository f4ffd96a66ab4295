#include "platform/linux/InformationElements.h"
#include "platform/linux/NetworkManagerDevice.h"
#include "platform/linux/SecurityTranslator.h"
#include "platform/linux/SignalQuality.h"

#include <algorithm>
#include <map>

// The readers of NetworkManager's property maps. They see whatever another process sent: a
// property may be missing or of another type, and then reads as absent.
namespace platform {

namespace {

bool IsUsableAddress(const std::optional<MacAddress>& mac) {
    return mac && std::any_of(mac->begin(), mac->end(), [](std::uint8_t b) { return b != 0; });
}

} // namespace

WiFiAvailableNetwork NetworkFromAccessPoint(const QVariantMap& properties) {
    WiFiAvailableNetwork network;
    network.Ssid = ie::DecodeSsid(dbus::AsBytes(properties.value(QStringLiteral("Ssid")))
                                      .value_or(QByteArray())
                                      .left(static_cast<qsizetype>(ie::kMaxSsidLength)));
    if (const auto text = dbus::AsString(properties.value(QStringLiteral("HwAddress")))) {
        if (const auto mac = ParseMac(*text)) {
            network.Bssid = FormatMac(*mac);
        }
    }
    network.ChannelCenterFrequencyInKilohertz =
        ie::CappedFrequencyMhz(
            dbus::AsUInt(properties.value(QStringLiteral("Frequency"))).value_or(0)) *
        1000;
    const quint32 strength = dbus::AsUInt(properties.value(QStringLiteral("Strength"))).value_or(0);
    network.NetworkRssiInDecibelMilliwatts =
        DbmFromPercentage(static_cast<int>(std::min<quint32>(strength, 100)));
    network.SignalBars = SignalBarsFromDbm(network.NetworkRssiInDecibelMilliwatts);
    switch (dbus::AsUInt(properties.value(QStringLiteral("Mode"))).value_or(0)) {
    case 1:
        network.NetworkKind = WiFiNetworkKind::Adhoc;
        break;
    case 2:
        network.NetworkKind = WiFiNetworkKind::Infrastructure;
        break;
    default:
        network.NetworkKind = WiFiNetworkKind::Any;
        break;
    }
    network.SecuritySettings = TranslateSecurity(SecurityFactsFromNetworkManager(
        dbus::AsUInt(properties.value(QStringLiteral("Flags"))).value_or(0),
        dbus::AsUInt(properties.value(QStringLiteral("WpaFlags"))).value_or(0),
        dbus::AsUInt(properties.value(QStringLiteral("RsnFlags"))).value_or(0)));
    return network;
}

std::optional<NetworkManagerWiFi::Device>
DeviceFromProperties(const QString& path, const QVariantMap& device, const QVariantMap& wireless) {
    // A missing or mistyped DeviceType gives an empty optional, which is unequal to the constant,
    // so such a device is skipped as well.
    if (dbus::AsUInt(device.value(QStringLiteral("DeviceType"))) != nm::kDeviceTypeWiFi) {
        return std::nullopt;
    }
    NetworkManagerWiFi::Device entry;
    entry.path = path;
    entry.interfaceName =
        dbus::AsString(device.value(QStringLiteral("Interface"))).value_or(QString());
    entry.driver = dbus::AsString(device.value(QStringLiteral("Driver"))).value_or(QString());
    entry.managed = dbus::AsBool(device.value(QStringLiteral("Managed"))).value_or(false);
    entry.state = dbus::AsUInt(device.value(QStringLiteral("State"))).value_or(0);
    entry.permanentAddress =
        dbus::AsString(wireless.value(QStringLiteral("PermHwAddress"))).value_or(QString());
    if (entry.interfaceName.isEmpty()) {
        return std::nullopt; // nothing to name it or to find its addresses by
    }
    return entry;
}

void AssignDeviceIds(std::vector<NetworkManagerWiFi::Device>& devices) {
    // Ids must survive reboots and restarts of NetworkManager (they are stored): the permanent
    // address where it is usable and unique, else the interface name.
    std::map<QString, int> seen;
    // Addresses are counted in their reformatted form, not as they were sent. Unusable ones all
    // become empty and share one count, so the next loop must test for empty before it looks at
    // the count.
    for (NetworkManagerWiFi::Device& device : devices) {
        const auto mac = ParseMac(device.permanentAddress);
        device.permanentAddress = IsUsableAddress(mac) ? FormatMac(*mac) : QString();
        ++seen[device.permanentAddress];
    }
    for (NetworkManagerWiFi::Device& device : devices) {
        // Two devices reporting the same permanent address both see a count of 2 and get ids such
        // as "wifi:wlan0" and "wifi:wlan1"; a count of 1 puts the address in the id.
        device.id = !device.permanentAddress.isEmpty() && seen[device.permanentAddress] == 1
                        ? QStringLiteral("wifi:") + device.permanentAddress
                        : QStringLiteral("wifi:") + device.interfaceName;
    }
}

} // namespace platform
