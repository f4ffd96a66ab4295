/*
 * Checks how raw Linux network data becomes host names: netmasks into prefix lengths, interface
 * addresses into an ordered list, the kernel's route tables into interface names, and sysfs type
 * files into IANA interface types. Each test builds its own input in memory or in a temporary
 * directory, so the results do not depend on the machine's network. Input that cannot be read
 * gives an empty or default result, not an error.
 */
#include "platform/linux/HostNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(HostNamesTest, PrefixLengthFromMask) {
    for (int length = 0; length <= 32; ++length) {
        // Length 0 is set apart because shifting a 32-bit value by 32 is undefined in C++. Length
        // 24 shifts by 8 and gives 0xFFFFFF00.
        const quint32 mask = length == 0 ? 0 : ~quint32{0} << (32 - length);
        EXPECT_EQ(PrefixLengthOfMask(QHostAddress(mask)), length) << length;
    }
    EXPECT_EQ(PrefixLengthOfMask(QHostAddress(QStringLiteral("ffff:ffff:ffff:ffff::"))), 64);
    EXPECT_EQ(PrefixLengthOfMask(QHostAddress(QStringLiteral("255.0.255.0"))), std::nullopt);
    EXPECT_EQ(PrefixLengthOfMask(QHostAddress()), std::nullopt);
}

TEST(HostNamesTest, FixedOrderWithoutLoopbackAndWithTheInterfacesAdapter) {
    const auto address = [](const char* name, unsigned index, const char* text,
                            std::optional<std::uint8_t> prefix, bool loopback = false) {
        return InterfaceAddress{QString::fromLatin1(name), index,
                                QHostAddress(QString::fromLatin1(text)), prefix, loopback};
    };
    // In the kernel's order: interfaces mixed, IPv6 before IPv4, link-local first.
    std::vector<InterfaceAddress> addresses = {
        address("wlan0", 3, "fe80::1", 64),      address("lo", 1, "127.0.0.1", 8, true),
        address("wlan0", 3, "2001:db8::5", 64),  address("eth0", 2, "10.0.0.7", 24),
        address("wlan0", 3, "192.168.1.20", 24), address("wlan0", 3, "192.168.7.1", std::nullopt),
    };
    // Records each name an adapter is asked for, so that the last check can show that loopback is
    // dropped before its adapter is built.
    std::vector<QString> asked;
    const auto names = ToHostNames(addresses, [&asked](const QString& name) {
        asked.push_back(name);
        return std::make_shared<InterfaceNetworkAdapter>(name, kIanaInterfaceTypeEthernet);
    });
    std::vector<QString> order;
    order.reserve(names.size());
    for (const HostName& name : names) {
        order.push_back(name.CanonicalName);
    }
    EXPECT_EQ(order,
              (std::vector<QString>{QStringLiteral("10.0.0.7"), QStringLiteral("192.168.1.20"),
                                    QStringLiteral("192.168.7.1"), QStringLiteral("2001:db8::5"),
                                    QStringLiteral("fe80::1")}));
    EXPECT_EQ(names[1].Type, HostNameType::Ipv4);
    EXPECT_EQ(names[3].Type, HostNameType::Ipv6);
    ASSERT_TRUE(names[1].IPInformation.has_value());
    EXPECT_EQ(names[1].IPInformation->PrefixLength, 24);
    // An address without a known prefix keeps its place in the list; only the length is left
    // empty.
    EXPECT_FALSE(names[2].IPInformation->PrefixLength.has_value());
    EXPECT_EQ(names[1].IPInformation->NetworkAdapter->NetworkAdapterId(),
              NetworkAdapterIdFor(QStringLiteral("wlan0")));
    EXPECT_EQ(std::count(asked.begin(), asked.end(), QStringLiteral("lo")), 0);
}

TEST(HostNamesTest, DefaultRoutesFromTheKernelsTables) {
    const QByteArray ipv4 =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        "wlan0\t0001A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n"
        "eth9\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"; // not up
    // Only wlan0's link-local route has a prefix length other than zero (hex 40, 64 bits), so it
    // is no default route. The lo row has prefix 0, but its flags lack the lowest bit, which marks
    // a route as up.
    const QByteArray ipv6 =
        "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000001 00000000 00000001 wlan0\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 00000400 00000002 00000000 00000003 usb0\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n";
    // IPv4 results come before IPv6 ones. The eth9 route must stay out even though its metric of
    // 100 beats wlan0's 600.
    EXPECT_EQ(ParseDefaultRouteInterfaces(ipv4, ipv6),
              (std::vector<QString>{QStringLiteral("wlan0"), QStringLiteral("usb0")}));
    EXPECT_TRUE(ParseDefaultRouteInterfaces("garbage\n\n\t", "x y").empty());
}

TEST(HostNamesTest, InterfaceTypeFromSysfs) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto make = [&root](const char* name, const char* type, bool wireless) {
        QDir().mkpath(root.filePath(QString::fromLatin1(name)));
        QFile file(root.filePath(QString::fromLatin1(name) + QStringLiteral("/type")));
        // A fatal assertion needs a void function and leaves only this lambda, not the test around
        // it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(type);
        if (wireless) {
            // Type 1 is the same for wlan0 and eth0; this directory alone tells them apart.
            QDir().mkpath(root.filePath(QString::fromLatin1(name) + QStringLiteral("/wireless")));
        }
    };
    make("wlan0", "1\n", true);
    make("eth0", "1\n", false);
    make("lo", "772\n", false);
    make("wg0", "65534\n", false);
    EXPECT_EQ(IanaInterfaceTypeOf(QStringLiteral("wlan0"), root.path()),
              kIanaInterfaceTypeIeee80211);
    EXPECT_EQ(IanaInterfaceTypeOf(QStringLiteral("eth0"), root.path()), kIanaInterfaceTypeEthernet);
    EXPECT_EQ(IanaInterfaceTypeOf(QStringLiteral("lo"), root.path()), 24u);
    EXPECT_EQ(IanaInterfaceTypeOf(QStringLiteral("wg0"), root.path()), 131u);
    // An interface without a type file, or a name with a path in it, gets the fallback type 1.
    EXPECT_EQ(IanaInterfaceTypeOf(QStringLiteral("missing"), root.path()), 1u);
    EXPECT_EQ(IanaInterfaceTypeOf(QStringLiteral("../wlan0"), root.path()), 1u);
}
