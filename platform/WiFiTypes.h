#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// The values a Wi-Fi scan and a connection report, as the app's logic reads them. The numbering
// of every enumeration is part of the contract: rows, tests and stored data use the numbers.
namespace platform {

using TimeSpan = std::chrono::microseconds;

enum class WiFiPhyKind : std::int32_t {
    Unknown = 0,
    Fhss = 1,
    Dsss = 2,
    IRBaseband = 3,
    Ofdm = 4,
    Hrdsss = 5,
    Erp = 6,
    HT = 7,
    Vht = 8,
    Dmg = 9,
    HE = 10,
};

enum class WiFiNetworkKind : std::int32_t {
    Any = 0,
    Infrastructure = 1,
    Adhoc = 2,
};

enum class NetworkAuthenticationType : std::int32_t {
    None = 0,
    Unknown = 1,
    Open80211 = 2,
    SharedKey80211 = 3,
    Wpa = 4,
    WpaPsk = 5,
    WpaNone = 6,
    Rsna = 7,
    RsnaPsk = 8,
    Ihv = 9,
    Wpa3 = 10,
    Wpa3Sae = 11,
    Owe = 12,
    Wpa3Enterprise = 13,
};

enum class NetworkEncryptionType : std::int32_t {
    None = 0,
    Unknown = 1,
    Wep = 2,
    Wep40 = 3,
    Wep104 = 4,
    Tkip = 5,
    Ccmp = 6,
    WpaUseGroup = 7,
    RsnUseGroup = 8,
    Ihv = 9,
    Gcmp = 10,
    Gcmp256 = 11,
};

enum class NetworkConnectivityLevel : std::int32_t {
    None = 0,
    LocalAccess = 1,
    ConstrainedInternetAccess = 2,
    InternetAccess = 3,
};

struct NetworkSecuritySettings {
    platform::NetworkAuthenticationType NetworkAuthenticationType =
        platform::NetworkAuthenticationType::None;
    platform::NetworkEncryptionType NetworkEncryptionType = platform::NetworkEncryptionType::None;
};

// One access point of a scan report.
struct WiFiAvailableNetwork {
    QString Ssid;                 // "" for a hidden network
    std::optional<QString> Bssid; // "aa:bb:cc:dd:ee:ff", any case; absent when unknown
    double NetworkRssiInDecibelMilliwatts = -100.0;
    std::uint8_t SignalBars = 0;
    std::int32_t ChannelCenterFrequencyInKilohertz = 0; // of the primary 20 MHz channel
    // Operating width: 20, 40, 80, 160 or 320; 0 when the backend could not read it.
    std::int32_t ChannelWidthInMegahertz = 0;
    // Where a 40 MHz channel's secondary half lies: +1 above the primary, -1 below, 0 not said.
    // Only 2.4 GHz needs it; the 5 and 6 GHz plans fix the pairs.
    std::int32_t SecondaryChannelOffset = 0;
    TimeSpan BeaconInterval{0};
    TimeSpan Uptime{0};
    WiFiPhyKind PhyKind = WiFiPhyKind::Unknown;
    WiFiNetworkKind NetworkKind = WiFiNetworkKind::Infrastructure;
    bool IsWiFiDirect = false;
    std::optional<NetworkSecuritySettings> SecuritySettings;
};

// Signal bars of an entry, from its dBm value; the one table every backend uses.
constexpr std::uint8_t SignalBarsFromDbm(double dbm) {
    if (dbm >= -57.0) {
        return 4;
    }
    if (dbm >= -67.0) {
        return 3;
    }
    if (dbm >= -77.0) {
        return 2;
    }
    if (dbm >= -87.0) {
        return 1;
    }
    return 0;
}

// The result of one scan. The timestamp is fixed when the scan completes: reading the same
// report twice gives the same timestamp, a new scan gives a later one.
struct WiFiNetworkReport {
    QDateTime Timestamp;
    std::optional<std::vector<WiFiAvailableNetwork>> AvailableNetworks;
};

} // namespace platform
