/*
 * Checks how the address and subnet mask of the connected network are found. The static helpers
 * are tested alone: a prefix length becomes a dotted mask. The fixture then runs Refresh against a
 * fake list of host names and two fake adapters, where the first entry on the profile's adapter
 * decides the result, and a lookup without a match gives nullopt.
 */
#include "wifi/ConnectedNetworkData.h"
#include "fakes/FakeConnectivity.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace {

using Connectivity::WiFi::ConnectedNetworkData;
using fakes::MakeHostName;
using platform::HostNameType;
using platform::NetworkConnectivityLevel;

// Computes the mask by another route, as one 32-bit number: prefix 20 gives 0xFFFFF000, read from
// the top octet down as 255.255.240.0. Prefix 0 is handled apart because shifting a 32-bit value
// by 32 is undefined.
QString MaskOracle(int prefix) {
    const std::uint32_t mask = prefix == 0 ? 0U : 0xFFFFFFFFU << (32 - prefix);
    QStringList octets;
    for (int shift = 24; shift >= 0; shift -= 8) {
        octets.append(QString::number((mask >> shift) & 0xFFU));
    }
    return octets.join('.');
}

TEST(ConnectedNetworkDataTest, SubnetMasksForEveryPrefixLength) {
    for (int prefix = 0; prefix <= 32; ++prefix) {
        const platform::HostName hostName = MakeHostName(HostNameType::Ipv4, "10.0.0.1", nullptr,
                                                         static_cast<std::uint8_t>(prefix));
        EXPECT_EQ(ConnectedNetworkData::ResolveSubnet(hostName), MaskOracle(prefix)) << prefix;
    }
    // Fixed texts back up MaskOracle, so a mistake shared by both calculations would still show.
    const auto mask = [](std::uint8_t prefix) {
        return ConnectedNetworkData::ResolveSubnet(
            MakeHostName(HostNameType::Ipv4, "10.0.0.1", nullptr, prefix));
    };
    EXPECT_EQ(mask(24), "255.255.255.0");
    EXPECT_EQ(mask(20), "255.255.240.0");
    EXPECT_EQ(mask(9), "255.128.0.0");
    EXPECT_EQ(mask(32), "255.255.255.255");
    EXPECT_EQ(mask(0), "0.0.0.0");

    EXPECT_EQ(ConnectedNetworkData::ResolveSubnet(
                  MakeHostName(HostNameType::Ipv4, "10.0.0.1", nullptr, std::nullopt)),
              "");
    platform::HostName noInformation;
    noInformation.Type = HostNameType::Ipv4;
    EXPECT_EQ(ConnectedNetworkData::ResolveSubnet(noInformation), "");
}

// The argument is the number of leading one bits in an octet: 3 gives 128 + 64 + 32 = 224. From 8
// on the result stays at 255.
TEST(ConnectedNetworkDataTest, SubnetParts) {
    const std::uint8_t expected[] = {0, 128, 192, 224, 240, 248, 252, 254, 255, 255};
    for (std::uint8_t n = 0; n < 10; ++n) {
        EXPECT_EQ(ConnectedNetworkData::GetSubnetPart(n), expected[n]) << int(n);
    }
}

class ConnectedNetworkDataRefreshTest : public ::testing::Test {
protected:
    std::optional<ConnectedNetworkData::Addresses>
    Refresh(std::shared_ptr<const platform::ConnectionProfile> profile) {
        // waitFor runs the event loop until the coroutine ends. The temporary ConnectedNetworkData
        // lives until the end of this statement, so it outlasts the coroutine.
        return QCoro::waitFor(ConnectedNetworkData(information).Refresh(std::move(profile)));
    }

    std::shared_ptr<fakes::FakeNetworkAdapter> wifi =
        std::make_shared<fakes::FakeNetworkAdapter>("wlp2s0");
    std::shared_ptr<fakes::FakeNetworkAdapter> wired =
        std::make_shared<fakes::FakeNetworkAdapter>("enp0s31f6", 6);
    std::shared_ptr<fakes::FakeNetworkInformation> information =
        std::make_shared<fakes::FakeNetworkInformation>();
    // Must be declared after wifi, because members are initialised in order of declaration and the
    // profile takes that adapter.
    std::shared_ptr<platform::ConnectionProfile> profile =
        fakes::MakeProfile("Home", wifi, NetworkConnectivityLevel::InternetAccess);
};

// The entry without an adapter and the one on the wired adapter are passed over, although they
// come first.
TEST_F(ConnectedNetworkDataRefreshTest, TakesTheFirstAddressOfTheProfilesAdapter) {
    platform::HostName domain;
    domain.CanonicalName = "laptop.local";
    information->hostNames = {
        domain,
        MakeHostName(HostNameType::Ipv4, "192.168.178.40", wired, 24),
        MakeHostName(HostNameType::Ipv4, "10.1.2.3", wifi, 20),
        MakeHostName(HostNameType::Ipv6, "2001:db8::5", wifi, 64),
    };
    EXPECT_EQ(Refresh(profile), (ConnectedNetworkData::Addresses{"10.1.2.3", "255.255.240.0"}));
}

// The search does not go on to the IPv4 entry, and the IPv6 prefix of 64 is not turned into a
// mask.
TEST_F(ConnectedNetworkDataRefreshTest, AnIpv6AddressFirstHasNoMask) {
    information->hostNames = {
        MakeHostName(HostNameType::Ipv6, "2001:db8::5", wifi, 64),
        MakeHostName(HostNameType::Ipv4, "10.1.2.3", wifi, 20),
    };
    EXPECT_EQ(Refresh(profile), (ConnectedNetworkData::Addresses{"2001:db8::5", ""}));
}

TEST_F(ConnectedNetworkDataRefreshTest, NoAddressOfTheAdapterGivesNone) {
    platform::HostName withoutInformation;
    withoutInformation.Type = HostNameType::Ipv4;
    withoutInformation.CanonicalName = "10.9.9.9";
    information->hostNames = {withoutInformation,
                              MakeHostName(HostNameType::Ipv4, "10.9.9.8", nullptr, 24),
                              MakeHostName(HostNameType::Ipv4, "192.168.178.40", wired, 24)};
    EXPECT_EQ(Refresh(profile), std::nullopt);

    // A matching address is now in the list, so the missing profile or adapter alone accounts for
    // the empty results.
    information->hostNames = {MakeHostName(HostNameType::Ipv4, "10.1.2.3", wifi, 24)};
    EXPECT_EQ(Refresh(nullptr), std::nullopt);
    EXPECT_EQ(Refresh(fakes::MakeProfile("Home", nullptr, NetworkConnectivityLevel::None)),
              std::nullopt);

    // The address and profile would match here, so nullopt comes from the failing lookup, which
    // must not reach the caller as an exception.
    information->fail = true;
    EXPECT_EQ(Refresh(profile), std::nullopt);
}

} // namespace
