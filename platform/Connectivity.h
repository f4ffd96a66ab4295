#pragma once

#include "platform/WiFiTypes.h"

#include <QString>
#include <QUuid>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The connected network as the app reads it: the connection profile, the network adapter that
// carries it, the device's addresses (host names), the LAN identifiers (the access point an
// adapter is associated with) and the cost of the internet connection.
//
// One id space: the NetworkAdapterId of a Wi-Fi adapter's network adapter, of a connection
// profile's adapter, of a host name's IPInformation and of a LAN identifier is the same value
// for the same network interface. Every backend makes it with NetworkAdapterIdFor().
namespace platform {

struct ConnectionProfile;

// Time bounds of the waits below, kept by every implementation. A wait that runs out throws
// PlatformTimeout (platform/PlatformError.h).
inline constexpr std::chrono::milliseconds kConnectedProfileTimeout{5000};
inline constexpr std::chrono::milliseconds kNetworkInformationTimeout{5000};

// The network adapter id of an interface, from its kernel name ("wlp2s0"). A name-based UUID:
// equal for equal names, stable across restarts, never a random value.
QUuid NetworkAdapterIdFor(const QString& interfaceName);

// IANA ifType numbers the app shows.
inline constexpr std::uint32_t kIanaInterfaceTypeEthernet = 6;
inline constexpr std::uint32_t kIanaInterfaceTypeIeee80211 = 71;

// A network interface of the machine.
class NetworkAdapter {
public:
    virtual ~NetworkAdapter() = default;

    virtual QUuid NetworkAdapterId() const = 0;
    virtual std::uint32_t IanaInterfaceType() const = 0;
    // Current link speeds in bits per second, 0 when unknown. Cheap: never blocks.
    virtual std::uint64_t InboundMaxBitsPerSecond() const = 0;
    virtual std::uint64_t OutboundMaxBitsPerSecond() const = 0;

    // The profile of the connection this adapter carries, or null when it carries none (not
    // yet fully connected counts as none). Bounded by kConnectedProfileTimeout; throws
    // PlatformError on failure.
    virtual QCoro::Task<std::shared_ptr<const ConnectionProfile>> GetConnectedProfileAsync() = 0;
};

struct WlanConnectionProfileDetails {
    QString ConnectedSsid; // "" for a network whose name is not known
    QString GetConnectedSsid() const { return ConnectedSsid; }
};

enum class NetworkCostType : std::int32_t {
    Unknown = 0,
    Unrestricted = 1,
    Fixed = 2,
    Variable = 3,
};

struct ConnectionCost {
    platform::NetworkCostType NetworkCostType = platform::NetworkCostType::Unknown;
    bool Roaming = false;
    bool OverDataLimit = false;
    bool ApproachingDataLimit = false;
    bool BackgroundDataUsageRestricted = false;
};

// A snapshot of one connection, taken when it was asked for. Shared as
// shared_ptr<const ConnectionProfile>; it never changes after it was made.
struct ConnectionProfile {
    QString ProfileName;
    // Present for a Wi-Fi connection only; a wired or unknown connection has none, which is
    // the case in which reading the connected SSID "fails".
    std::optional<platform::WlanConnectionProfileDetails> WlanConnectionProfileDetails;
    // The security of the connected access point, translated exactly like the scan entries'
    // SecuritySettings so that the two can be compared. Absent when unknown.
    std::optional<platform::NetworkSecuritySettings> NetworkSecuritySettings;
    // The adapter carrying the connection; may be null.
    std::shared_ptr<platform::NetworkAdapter> NetworkAdapter;
    platform::NetworkConnectivityLevel connectivityLevel = platform::NetworkConnectivityLevel::None;
    std::optional<platform::ConnectionCost> connectionCost;

    bool IsWlanConnectionProfile() const { return WlanConnectionProfileDetails.has_value(); }
    platform::NetworkConnectivityLevel GetNetworkConnectivityLevel() const {
        return connectivityLevel;
    }
    // Absent when the platform knows nothing about the cost.
    std::optional<platform::ConnectionCost> GetConnectionCost() const { return connectionCost; }
};

enum class HostNameType : std::int32_t {
    DomainName = 0,
    Ipv4 = 1,
    Ipv6 = 2,
    Bluetooth = 3,
};

struct IPInformation {
    std::shared_ptr<platform::NetworkAdapter> NetworkAdapter; // may be null
    std::optional<std::uint8_t> PrefixLength;                 // 0-32 (IPv4), 0-128 (IPv6)
};

// One address of the machine.
struct HostName {
    HostNameType Type = HostNameType::DomainName;
    // The address in its standard text form: dotted decimal for IPv4, RFC 5952 for IPv6,
    // without a "%scope" suffix.
    QString CanonicalName;
    std::optional<platform::IPInformation> IPInformation;
};

struct LanIdentifierData {
    std::uint32_t Type = 0;
    std::vector<std::uint8_t> Value;
};

// The access point (infrastructure id: its BSSID, six bytes) an adapter is associated with.
struct LanIdentifier {
    QUuid NetworkAdapterId;
    std::optional<LanIdentifierData> InfrastructureId;
    std::optional<LanIdentifierData> PortId;
};

// Facts about the machine's network connections. Every member is bounded by
// kNetworkInformationTimeout and throws PlatformError on failure.
class NetworkInformation {
public:
    virtual ~NetworkInformation() = default;

    // One entry per associated Wi-Fi interface (an interface that is not associated has no
    // entry or one without an infrastructure id).
    virtual QCoro::Task<std::vector<LanIdentifier>> GetLanIdentifiers() = 0;

    // The machine's addresses in a fixed order: interfaces by kernel interface index; per
    // interface IPv4 before IPv6; per family global addresses before link-local ones, then the
    // kernel's order. Loopback addresses are left out.
    virtual QCoro::Task<std::vector<HostName>> GetHostNames() = 0;

    // The profile of the connection that carries internet traffic (the default route), with
    // its cost; null when there is none.
    virtual QCoro::Task<std::shared_ptr<const ConnectionProfile>>
    GetInternetConnectionProfile() = 0;
};

} // namespace platform
