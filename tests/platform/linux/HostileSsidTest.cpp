// Names from the air as anyone nearby can send them, through both Linux backends: each must
// come out as text that shows as itself and leaves what surrounds it alone.
#include "platform/linux/HostileSsids.h"
#include "platform/linux/NetworkManagerWiFi.h"
#include "platform/linux/Nl80211Scan.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

using hostile::HostileSsid;
using hostile::kCases;
using platform::WiFiAvailableNetwork;

class HostileSsidTest : public ::testing::TestWithParam<HostileSsid> {};

TEST_P(HostileSsidTest, NetworkManagerGivesTheShownText) {
    const HostileSsid& c = GetParam();
    QVariantMap properties;
    properties.insert(QStringLiteral("Ssid"), c.bytes);
    properties.insert(QStringLiteral("HwAddress"), QStringLiteral("02:00:00:00:00:01"));
    const WiFiAvailableNetwork network = platform::NetworkFromAccessPoint(properties);
    EXPECT_EQ(network.Ssid, c.shown);
}

TEST_P(HostileSsidTest, TheKernelsViewGivesTheShownText) {
    const HostileSsid& c = GetParam();
    platform::Nl80211Bss bss;
    bss.bssid = {0x02, 0, 0, 0, 0, 0x01};
    bss.frequencyMhz = 2412;
    bss.capability = 0x0001;
    // The SSID element: id 0, its length, the name.
    bss.informationElements =
        QByteArray(1, '\0') +
        QByteArray(1, static_cast<char>(std::min<qsizetype>(c.bytes.size(), 255))) +
        c.bytes.left(255);
    const WiFiAvailableNetwork network = platform::ToAvailableNetwork(bss);
    EXPECT_EQ(network.Ssid, c.air.value_or(c.shown));
}

INSTANTIATE_TEST_SUITE_P(, HostileSsidTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
