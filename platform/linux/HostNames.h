#pragma once

#include "platform/Connectivity.h"

#include <QHostAddress>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The machine's addresses, from getifaddrs, as the host names the app reads.
namespace platform {

struct InterfaceAddress {
    QString interfaceName;
    unsigned interfaceIndex = 0;
    QHostAddress address;                     // without scope
    std::optional<std::uint8_t> prefixLength; // none when the mask is not a prefix
    bool loopback = false;
};

// Every IPv4 and IPv6 address of every interface that is up, in the kernel's order.
std::vector<InterfaceAddress> ReadInterfaceAddresses();

// The prefix length of a network mask; none for a mask whose ones are not contiguous.
std::optional<std::uint8_t> PrefixLengthOfMask(const QHostAddress& mask);

using AdapterForInterface = std::function<std::shared_ptr<NetworkAdapter>(const QString& name)>;

// Host names in a fixed order: interfaces by kernel index; per interface IPv4 before IPv6;
// per family global addresses before link-local ones, then the kernel's order. Loopback is
// left out. adapterFor gives the adapter object of an interface (may give null).
std::vector<HostName> ToHostNames(std::vector<InterfaceAddress> addresses,
                                  const AdapterForInterface& adapterFor);

// The interfaces that carry a default route, from the kernel's routing tables as
// /proc/net/route and /proc/net/ipv6_route print them.
std::vector<QString> ParseDefaultRouteInterfaces(const QByteArray& ipv4Routes,
                                                 const QByteArray& ipv6Routes);
std::vector<QString> DefaultRouteInterfaces();

// The IANA ifType of an interface from sysfs (root normally /sys/class/net): 71 for Wi-Fi,
// 6 for Ethernet, 24 for loopback, 131 for tunnels, 1 (other) when unknown.
std::uint32_t IanaInterfaceTypeOf(const QString& interfaceName,
                                  const QString& sysfsRoot = QStringLiteral("/sys/class/net"));

// A network interface known only by its name: no link speeds, no connection of its own.
class InterfaceNetworkAdapter final : public NetworkAdapter {
public:
    InterfaceNetworkAdapter(const QString& interfaceName, std::uint32_t ianaType);

    QUuid NetworkAdapterId() const override { return id_; }
    std::uint32_t IanaInterfaceType() const override { return ianaType_; }
    std::uint64_t InboundMaxBitsPerSecond() const override { return 0; }
    std::uint64_t OutboundMaxBitsPerSecond() const override { return 0; }
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> GetConnectedProfileAsync() override;

private:
    QUuid id_;
    std::uint32_t ianaType_;
};

// The host names of this machine now. Interfaces in `known` keep their adapter objects (a Wi-Fi
// device's, with its link speeds); any other interface gets an InterfaceNetworkAdapter.
std::vector<HostName> CurrentHostNames(std::map<QString, std::shared_ptr<NetworkAdapter>> known);

} // namespace platform
