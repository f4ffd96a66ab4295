#pragma once

#include "platform/Connectivity.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace Connectivity::WiFi {

// The local address and subnet mask of the adapter that carries a connection, read from the
// machine's host names. Holds no state besides the platform it reads.
class ConnectedNetworkData {
public:
    using Addresses = std::array<QString, 2>; // address text, subnet mask text

    explicit ConnectedNetworkData(std::shared_ptr<platform::NetworkInformation> information);

    // The first host name of the profile's adapter gives the result; none when the adapter has
    // no host name or the host names cannot be read.
    QCoro::Task<std::optional<Addresses>>
    Refresh(std::shared_ptr<const platform::ConnectionProfile> profile) const;

    // The BSSID (upper-case colon form) of the first six-byte infrastructure id listed for the
    // adapter, "" when there is none. One adapter can be listed more than once; joining the
    // entries would give a text that matches no access point.
    static QString BssidOf(const QUuid& adapterId,
                           const std::vector<platform::LanIdentifier>& identifiers);
    // The address text of an IP host name; "" for any other kind.
    static QString ResolveDns(const platform::HostName& hostName);
    // The dotted-decimal mask of the host name's prefix length, or "" without one.
    static QString ResolveSubnet(const platform::HostName& hostName);
    // One octet of a mask with its n highest bits set (n of 8 or more gives 255).
    static std::uint8_t GetSubnetPart(std::uint8_t n);

private:
    std::shared_ptr<platform::NetworkInformation> information_;
};

} // namespace Connectivity::WiFi
