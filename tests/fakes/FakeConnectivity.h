#pragma once

#include "platform/Connectivity.h"
#include "platform/PlatformError.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fakes {

// The members are handed out as copies (std::as_const): a task's co_return of a member by name
// would move it out, and the next call would find it empty.

// A network interface with fixed values; its id is made like the real backends make theirs.
class FakeNetworkAdapter final : public platform::NetworkAdapter {
public:
    // The id is made from the name alone and stays fixed, as does the type, which is Wi-Fi unless
    // the test passes another.
    explicit FakeNetworkAdapter(QString interfaceName,
                                std::uint32_t ianaType = platform::kIanaInterfaceTypeIeee80211)
        : id_(platform::NetworkAdapterIdFor(interfaceName)), ianaType_(ianaType) {}

    QUuid NetworkAdapterId() const override { return id_; }
    std::uint32_t IanaInterfaceType() const override { return ianaType_; }
    std::uint64_t InboundMaxBitsPerSecond() const override { return inbound; }
    std::uint64_t OutboundMaxBitsPerSecond() const override { return outbound; }
    QCoro::Task<std::shared_ptr<const platform::ConnectionProfile>>
    GetConnectedProfileAsync() override {
        co_return std::as_const(connectedProfile);
    }

    std::uint64_t inbound = 0;
    std::uint64_t outbound = 0;
    // Null until a test sets it, and the lookup then hands out null rather than failing.
    std::shared_ptr<const platform::ConnectionProfile> connectedProfile;

private:
    QUuid id_;
    std::uint32_t ianaType_;
};

// Host names, LAN identifiers and the internet profile as a test sets them.
class FakeNetworkInformation final : public platform::NetworkInformation {
public:
    QCoro::Task<std::vector<platform::LanIdentifier>> GetLanIdentifiers() override {
        if (fail) {
            throw platform::PlatformError("lan identifiers unavailable");
        }
        co_return std::as_const(lanIdentifiers);
    }
    QCoro::Task<std::vector<platform::HostName>> GetHostNames() override {
        ++hostNameCalls;
        if (fail) {
            throw platform::PlatformError("host names unavailable");
        }
        co_return std::as_const(hostNames);
    }
    QCoro::Task<std::shared_ptr<const platform::ConnectionProfile>>
    GetInternetConnectionProfile() override {
        if (fail) {
            throw platform::PlatformError("no profile");
        }
        co_return std::as_const(internetProfile);
    }

    std::vector<platform::HostName> hostNames;
    std::vector<platform::LanIdentifier> lanIdentifiers;
    std::shared_ptr<const platform::ConnectionProfile> internetProfile;
    // Shared by all three lookups; they cannot be made to fail one by one.
    bool fail = false;
    int hostNameCalls = 0;
};

// One address of an adapter.
inline platform::HostName MakeHostName(platform::HostNameType type, QString address,
                                       std::shared_ptr<platform::NetworkAdapter> adapter,
                                       std::optional<std::uint8_t> prefixLength) {
    platform::HostName hostName;
    hostName.Type = type;
    hostName.CanonicalName = std::move(address);
    // The prefix length may be missing, for addresses whose network size is unknown.
    hostName.IPInformation = platform::IPInformation{std::move(adapter), prefixLength};
    return hostName;
}

// A Wi-Fi connection profile. Without an ssid the profile has no WLAN details (a wired or
// unknown connection).
inline std::shared_ptr<platform::ConnectionProfile>
MakeProfile(std::optional<QString> ssid, std::shared_ptr<platform::NetworkAdapter> adapter,
            platform::NetworkConnectivityLevel level,
            std::optional<platform::NetworkSecuritySettings> security = std::nullopt) {
    auto profile = std::make_shared<platform::ConnectionProfile>();
    // With an ssid the profile takes the same name: "home" becomes both the profile name and the
    // ssid in the WLAN details.
    profile->ProfileName = ssid.value_or(QStringLiteral("Wired connection 1"));
    // Tests for presence, not content, so an empty ssid still gives a profile with WLAN details.
    if (ssid) {
        profile->WlanConnectionProfileDetails = platform::WlanConnectionProfileDetails{*ssid};
    }
    profile->NetworkSecuritySettings = security;
    profile->NetworkAdapter = std::move(adapter);
    profile->connectivityLevel = level;
    return profile;
}

} // namespace fakes
