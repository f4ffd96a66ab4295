#include "wifi/ConnectedNetworkData.h"
#include "wifi/Logging.h"

#include <QFuture>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <qcoro/qcorofuture.h>

namespace Connectivity::WiFi {

namespace {
constexpr const char* kHostNamesUnreadable = "the host names of the adapters could not be read";
} // namespace

ConnectedNetworkData::ConnectedNetworkData(
    std::shared_ptr<platform::NetworkInformation> information)
    : information_(std::move(information)) {}

std::uint8_t ConnectedNetworkData::GetSubnetPart(std::uint8_t n) {
    // Needed above 8: a shift by 9 would leave 0x7F, as the set bits begin to drop out of the low
    // byte. Below that the shift does the work: for n = 3, 0xFF00 >> 3 is 0x1FE0 and its low byte
    // is 0xE0, 224.
    if (n >= 8) {
        return 255;
    }
    return static_cast<std::uint8_t>((0xFF00U >> n) & 0xFFU);
}

QString ConnectedNetworkData::ResolveDns(const platform::HostName& hostName) {
    // The host name is one of this machine's own addresses, so its canonical name is the
    // address text itself; nothing has to be asked of a resolver.
    if (hostName.Type != platform::HostNameType::Ipv4 &&
        hostName.Type != platform::HostNameType::Ipv6) {
        return {};
    }
    return hostName.CanonicalName;
}

QString ConnectedNetworkData::ResolveSubnet(const platform::HostName& hostName) {
    if (!hostName.IPInformation || !hostName.IPInformation->PrefixLength) {
        return {};
    }
    int bits = *hostName.IPInformation->PrefixLength;
    QStringList octets;
    for (int i = 0; i < 4; ++i) {
        if (bits > 8) {
            octets.append(QStringLiteral("255"));
            bits -= 8;
        } else {
            octets.append(QString::number(GetSubnetPart(static_cast<std::uint8_t>(bits))));
            bits = 0;
        }
    }
    return octets.join(u'.');
}

QCoro::Task<std::optional<ConnectedNetworkData::Addresses>>
ConnectedNetworkData::Refresh(std::shared_ptr<const platform::ConnectionProfile> profile) const {
    if (!information_ || !profile || !profile->NetworkAdapter) {
        co_return std::nullopt;
    }
    std::vector<platform::HostName> hostNames;
    try {
        hostNames = co_await information_->GetHostNames();
        platform::LogRecovered(lcWiFi(), kHostNamesUnreadable);
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtDebugMsg, kHostNamesUnreadable,
                             platform::CurrentFailure());
        co_return std::nullopt;
    }
    const QUuid adapterId = profile->NetworkAdapter->NetworkAdapterId();
    for (const platform::HostName& hostName : hostNames) {
        if (!hostName.IPInformation || !hostName.IPInformation->NetworkAdapter ||
            hostName.IPInformation->NetworkAdapter->NetworkAdapterId() != adapterId) {
            continue;
        }
        // The worker gets a copy without the adapter object: it touches nothing shared.
        platform::HostName plain;
        plain.Type = hostName.Type;
        plain.CanonicalName = hostName.CanonicalName;
        plain.IPInformation =
            platform::IPInformation{nullptr, hostName.IPInformation->PrefixLength};
        QFuture<Addresses> step = QtConcurrent::run([plain] {
            Addresses addresses{QString(""), QString("")};
            addresses[0] = ResolveDns(plain);
            if (plain.Type == platform::HostNameType::Ipv4) {
                addresses[1] = ResolveSubnet(plain);
            }
            return addresses;
        });
        co_return co_await step;
    }
    co_return std::nullopt;
}

QString ConnectedNetworkData::BssidOf(const QUuid& adapterId,
                                      const std::vector<platform::LanIdentifier>& identifiers) {
    for (const platform::LanIdentifier& identifier : identifiers) {
        if (identifier.NetworkAdapterId != adapterId || !identifier.InfrastructureId ||
            identifier.InfrastructureId->Value.size() != 6) {
            continue;
        }
        QString bssid;
        for (const std::uint8_t byte : identifier.InfrastructureId->Value) {
            if (!bssid.isEmpty()) {
                bssid += QLatin1Char(':');
            }
            // The field width of 2 with '0' as fill keeps the leading zero, so byte 0x0A becomes
            // "0A" and the text of six bytes always has 17 characters.
            bssid += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        }
        return bssid;
    }
    return QString();
}

} // namespace Connectivity::WiFi
