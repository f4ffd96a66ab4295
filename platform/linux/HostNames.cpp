/*
 * Lists the machine's IP addresses as host names, finds the interfaces that carry a default route,
 * and derives an interface's IANA type from sysfs. CurrentHostNames reads the addresses from the
 * system and hands them to ToHostNames, together with a function that finds or creates the adapter
 * for an interface name. Sorting and route parsing work on data passed in, apart from the
 * functions that read it from the system.
 */
#include "platform/linux/HostNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {

namespace {

constexpr std::uint32_t kIanaOther = 1;
constexpr std::uint32_t kIanaLoopback = 24;
constexpr std::uint32_t kIanaTunnel = 131;

// Gives none for a null address, which getifaddrs reports for some interfaces, and for families
// other than IPv4 and IPv6, such as the link-layer entries Linux lists.
std::optional<QHostAddress> AddressOf(const sockaddr* address) {
    if (!address) {
        return std::nullopt;
    }
    if (address->sa_family == AF_INET) {
        return QHostAddress(address);
    }
    if (address->sa_family == AF_INET6) {
        QHostAddress result(address);
        result.setScopeId(QString()); // the text form carries no "%interface"
        return result;
    }
    return std::nullopt;
}

bool IsLinkLocal(const QHostAddress& address) {
    return address.isLinkLocal();
}

} // namespace

std::optional<std::uint8_t> PrefixLengthOfMask(const QHostAddress& mask) {
    QByteArray bytes;
    if (mask.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 value = mask.toIPv4Address();
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.append(static_cast<char>((value >> shift) & 0xFF));
        }
    } else if (mask.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR value = mask.toIPv6Address();
        bytes = QByteArray(reinterpret_cast<const char*>(value.c), 16);
    } else {
        return std::nullopt;
    }
    int length = 0;
    bool ended = false;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        for (int bit = 7; bit >= 0; --bit) {
            const bool one = (byte >> bit) & 1;
            if (one && ended) {
                return std::nullopt; // a one after a zero: not a prefix
            }
            if (one) {
                ++length;
            } else {
                ended = true;
            }
        }
    }
    return static_cast<std::uint8_t>(length);
}

// The system reports one entry per address, so an interface with several addresses appears several
// times. A failed query gives an empty list, just as when no address is found.
std::vector<InterfaceAddress> ReadInterfaceAddresses() {
    std::vector<InterfaceAddress> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return result;
    }
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!(entry->ifa_flags & IFF_UP)) {
            continue;
        }
        const auto address = AddressOf(entry->ifa_addr);
        if (!address) {
            continue;
        }
        InterfaceAddress item;
        item.interfaceName = QString::fromUtf8(entry->ifa_name ? entry->ifa_name : "");
        // The lookup gives 0 when the interface has disappeared since the list was made; the entry
        // is kept and sorts first.
        item.interfaceIndex = entry->ifa_name ? if_nametoindex(entry->ifa_name) : 0;
        item.address = *address;
        // Without a readable mask, prefixLength keeps its initial value.
        if (const auto mask = AddressOf(entry->ifa_netmask)) {
            item.prefixLength = PrefixLengthOfMask(*mask);
        }
        item.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0 || address->isLoopback();
        result.push_back(std::move(item));
    }
    // The items hold copies of names and addresses, so nothing in the result points into the freed
    // list.
    freeifaddrs(list);
    return result;
}

std::vector<HostName> ToHostNames(std::vector<InterfaceAddress> addresses,
                                  const AdapterForInterface& adapterFor) {
    std::erase_if(addresses, [](const InterfaceAddress& a) { return a.loopback; });
    const auto rank = [](const InterfaceAddress& a) {
        const int family = a.address.protocol() == QAbstractSocket::IPv4Protocol ? 0 : 1;
        return family * 2 + (IsLinkLocal(a.address) ? 1 : 0);
    };
    // The interface index decides before the rank, which keeps the addresses of an interface
    // together; the stable sort leaves equal ones in the order they came in.
    std::stable_sort(addresses.begin(), addresses.end(),
                     [&rank](const InterfaceAddress& a, const InterfaceAddress& b) {
                         if (a.interfaceIndex != b.interfaceIndex) {
                             return a.interfaceIndex < b.interfaceIndex;
                         }
                         return rank(a) < rank(b);
                     });
    std::vector<HostName> names;
    names.reserve(addresses.size());
    for (const InterfaceAddress& a : addresses) {
        HostName name;
        name.Type = a.address.protocol() == QAbstractSocket::IPv4Protocol ? HostNameType::Ipv4
                                                                          : HostNameType::Ipv6;
        name.CanonicalName = a.address.toString();
        // The function is called once per address, so it must return the same adapter for a
        // repeated name if the addresses are to share one. An empty function gives a null adapter.
        name.IPInformation =
            IPInformation{adapterFor ? adapterFor(a.interfaceName) : nullptr, a.prefixLength};
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<QString> ParseDefaultRouteInterfaces(const QByteArray& ipv4Routes,
                                                 const QByteArray& ipv6Routes) {
    std::vector<QString> interfaces;
    // Names are kept once, in order of first appearance, so interfaces with an IPv4 default route
    // come before those with only an IPv6 one.
    const auto add = [&interfaces](const QByteArray& name) {
        const QString text = QString::fromUtf8(name);
        if (!text.isEmpty() &&
            std::find(interfaces.begin(), interfaces.end(), text) == interfaces.end()) {
            interfaces.push_back(text);
        }
    };
    // "Iface Destination Gateway Flags ...": destination 0 with the gateway flag.
    for (const QByteArray& line : ipv4Routes.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        // Flags are hexadecimal. The heading line fails to parse as a number and short lines leave
        // ok false, so both are skipped before fields[1] is read.
        const uint flags = fields.size() > 3 ? fields[3].toUInt(&ok, 16) : 0;
        // The bit tested says that the route is up, so a default route without a gateway, as on a
        // point-to-point link, counts too.
        if (ok && fields[1] == "00000000" && (flags & 0x1) != 0) { // RTF_UP
            add(fields[0]);
        }
    }
    // "destination prefix source prefix next-hop metric refs use flags iface": ::/0.
    for (const QByteArray& line : ipv6Routes.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The address is written as 32 hex digits without colons, and the prefix length as two.
        // "lo" is left out because Linux can list default entries on it that lead nowhere.
        if (fields.size() >= 10 && fields[0] == QByteArray(32, '0') && fields[1] == "00" &&
            fields[9] != "lo") {
            add(fields[9]);
        }
    }
    return interfaces;
}

std::vector<QString> DefaultRouteInterfaces() {
    // A file that can't be opened reads as empty, so a system without IPv6 still yields its IPv4
    // routes.
    const auto read = [](const char* path) {
        QFile file(QString::fromLatin1(path));
        return file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray();
    };
    return ParseDefaultRouteInterfaces(read("/proc/net/route"), read("/proc/net/ipv6_route"));
}

std::uint32_t IanaInterfaceTypeOf(const QString& interfaceName, const QString& sysfsRoot) {
    // The name becomes part of a path; refusing slashes and a leading dot keeps names such as ".."
    // from leading out of sysfsRoot.
    if (interfaceName.isEmpty() || interfaceName.contains(QLatin1Char('/')) ||
        interfaceName.startsWith(QLatin1Char('.'))) {
        return kIanaOther;
    }
    const QDir device(sysfsRoot + QLatin1Char('/') + interfaceName);
    // Tested before the type file, because Wi-Fi interfaces normally report type 1 there, the same
    // as Ethernet.
    if (QFileInfo::exists(device.filePath(QStringLiteral("wireless"))) ||
        QFileInfo::exists(device.filePath(QStringLiteral("phy80211")))) {
        return kIanaInterfaceTypeIeee80211;
    }
    QFile typeFile(device.filePath(QStringLiteral("type")));
    if (!typeFile.open(QIODevice::ReadOnly)) {
        return kIanaOther;
    }
    bool ok = false;
    const int arpType = QString::fromLatin1(typeFile.read(16)).trimmed().toInt(&ok);
    if (!ok) {
        return kIanaOther;
    }
    switch (arpType) {
    case 1: // ARPHRD_ETHER
        return kIanaInterfaceTypeEthernet;
    case 772: // ARPHRD_LOOPBACK
        return kIanaLoopback;
    case 768:   // ARPHRD_TUNNEL
    case 769:   // ARPHRD_TUNNEL6
    case 776:   // ARPHRD_SIT
    case 778:   // ARPHRD_IPGRE
    case 65534: // ARPHRD_NONE (tun, WireGuard)
        return kIanaTunnel;
    default:
        return kIanaOther;
    }
}

InterfaceNetworkAdapter::InterfaceNetworkAdapter(const QString& interfaceName,
                                                 std::uint32_t ianaType)
    : id_(NetworkAdapterIdFor(interfaceName)), ianaType_(ianaType) {}

QCoro::Task<std::shared_ptr<const ConnectionProfile>>
InterfaceNetworkAdapter::GetConnectedProfileAsync() {
    // An adapter made from an interface name knows only its id and type, so it has no profile to
    // report.
    co_return {};
}

// The map is taken by value: adapters passed in are reused, and new ones are added only to this
// copy. They are shared among an interface's addresses within one call, but the caller's map
// doesn't gain them.
std::vector<HostName> CurrentHostNames(std::map<QString, std::shared_ptr<NetworkAdapter>> known) {
    return ToHostNames(ReadInterfaceAddresses(), [&known](const QString& name) {
        // Indexing inserts a null entry for an unknown name, which is then filled in; a null
        // adapter passed in is replaced the same way.
        auto& adapter = known[name];
        if (!adapter) {
            adapter = std::make_shared<InterfaceNetworkAdapter>(name, IanaInterfaceTypeOf(name));
        }
        return adapter;
    });
}

} // namespace platform
