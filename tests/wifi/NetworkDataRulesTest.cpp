/*
 * Checks how a NetworkData object turns one scanned access point into the values a NetworkItem row
 * displays. Tests fill a WiFiAvailableNetwork through Entry() or set row properties directly, call
 * an Apply method and read the row back. Switches, widths and colours on the NetworkData object
 * are inputs too, so they are set before the call that reads them. The full security text, the bar
 * geometry and the colours are worked out from properties already in the row, so those must be
 * filled in first. Several tests reuse one row to show that a later call replaces the earlier
 * result.
 */
#include "RowsTestSupport.h"

#include "wifi/NetworkItem.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Connectivity::WiFi::NetworkData;
using Connectivity::WiFi::NetworkItem;
using platform::NetworkAuthenticationType;
using platform::NetworkEncryptionType;
using platform::Thickness;
using platform::Visibility;
using platform::WiFiAvailableNetwork;
using namespace std::chrono_literals;

// Gives a fully filled access point, so a test changes just the fields it is about. Expected
// values elsewhere rest on these defaults: the lower-case BSSID shows the conversion to upper
// case, and 42 s is short enough for seconds to appear in the uptime text.
WiFiAvailableNetwork Entry(int kilohertz = 2437000) {
    WiFiAvailableNetwork entry;
    entry.Ssid = "Home";
    entry.Bssid = "aa:bb:cc:dd:ee:0f";
    entry.NetworkRssiInDecibelMilliwatts = -55;
    entry.SignalBars = 3;
    entry.ChannelCenterFrequencyInKilohertz = kilohertz;
    entry.BeaconInterval = 102400us;
    entry.Uptime = 42s;
    entry.PhyKind = platform::WiFiPhyKind::HT;
    entry.SecuritySettings = platform::NetworkSecuritySettings{NetworkAuthenticationType::RsnaPsk,
                                                               NetworkEncryptionType::Ccmp};
    return entry;
}

TEST(NetworkDataRules, SignalLimitsBarsButNotTheGlyph) {
    const auto data = rows_test::MakeNetworkData();
    NetworkItem item;
    auto entry = Entry();
    entry.SignalBars = 7;
    entry.NetworkRssiInDecibelMilliwatts = -70;
    data->ApplySignal(item, entry);
    EXPECT_EQ(item.NetworkRssiInDecibelMilliwatts(), -70);
    // The percentage is the position between -100 and -10 dBm: -70 is 30 dB up a 90 dB span, so
    // one third.
    EXPECT_NEAR(item.NetworkRssiInPercentage(), 100.0 / 3, 1e-9);
    // The stored count is capped at 4 although the entry reports 7; the text below is the
    // full-strength glyph plus two spaces.
    EXPECT_EQ(item.SignalBars(), 4);
    EXPECT_EQ(item.SignalBarsString(), "\uEC3F  ");
}

// The range is the centre frequency plus and minus half of the rounded bandwidth, in GHz with
// three decimals. For 2437000 kHz and 20 MHz that is 2.437 - 0.010 and 2.437 + 0.010. The decimal
// separator comes from the locale given to the NetworkData object, hence the two objects.
TEST(NetworkDataRules, ChannelRangeTextFollowsTheUsersNumberFormat) {
    const auto english = rows_test::MakeNetworkData();
    const auto german = rows_test::MakeNetworkData(rows_test::EnglishTexts(),
                                                   QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        int kilohertz;
        const char* region;
        int channel;
        int bandwidth;
        const char* rounded;
        const char* englishRange;
        const char* germanRange;
        bool lowBand;
    };
    // The two 5210000 rows differ in region alone: "IS" gives channel 0, while bandwidth and range
    // stay as for "EU". In the last row a centre of 0 yields a negative lower end, which is
    // printed as it is and not clamped. At 2437400 kHz the ends 2.4274 and 2.4474 lose their
    // fourth decimal in the text.
    const Case cases[] = {
        {2437000, "EU", 6, 22, "20", "(2.427-2.447)", "(2,427-2,447)", true},
        {5210000, "EU", 42, 82, "80", "(5.170-5.250)", "(5,170-5,250)", false},
        {5210000, "IS", 0, 82, "80", "(5.170-5.250)", "(5,170-5,250)", false},
        {5250000, "All", 50, 162, "160", "(5.170-5.330)", "(5,170-5,330)", false},
        {4915000, "JP", 183, 12, "10", "(4.910-4.920)", "(4,910-4,920)", false},
        // A sub-MHz offset is no channel, but keeps its frequency.
        {2437400, "EU", 6, 22, "20", "(2.427-2.447)", "(2,427-2,447)", true},
        {0, "EU", 0, 22, "20", "(-0.010-0.010)", "(-0,010-0,010)", true},
    };
    for (const auto& c : cases) {
        NetworkItem item;
        const auto entry = Entry(c.kilohertz);
        english->ApplyChannel(item, entry, QString::fromLatin1(c.region));
        EXPECT_DOUBLE_EQ(item.ChannelCenterFrequencyInGigahertz(), c.kilohertz / 1e6);
        EXPECT_EQ(item.ChannelNumber(), c.channel) << c.kilohertz;
        EXPECT_EQ(item.ChannelBandwidth(), c.bandwidth) << c.kilohertz;
        EXPECT_EQ(item.ChannelBandwidthRounded(), c.rounded) << c.kilohertz;
        EXPECT_EQ(item.ChannelBandwidthRangeString(), c.englishRange) << c.kilohertz;
        EXPECT_EQ(item.IsLowBand(), c.lowBand) << c.kilohertz;
        // The same row is filled again, so the German text has to replace the English one.
        german->ApplyChannel(item, entry, QString::fromLatin1(c.region));
        EXPECT_EQ(item.ChannelBandwidthRangeString(), c.germanRange) << c.kilohertz;
    }
}

// An open network with no encryption is the one case marked as not secure. Unrecognised values
// keep the lock icon and get no short label, so the full text has no brackets around its two
// parts.
TEST(NetworkDataRules, SecurityTextsAndFullText) {
    auto data = rows_test::MakeNetworkData();
    struct Case {
        std::optional<platform::NetworkSecuritySettings> security;
        bool showSimple;
        const char* full;
        const char* simple;
        Visibility notSecure;
        QString icon;
    };
    const Case cases[] = {
        {{{NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp}},
         false,
         "WPA2 (RSNA-PSK, AES-CCMP)",
         "WPA2",
         Visibility::Collapsed,
         "\uE1F6"},
        {{{NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp}},
         true,
         "RSNA-PSK, AES-CCMP",
         "WPA2",
         Visibility::Collapsed,
         "\uE1F6"},
        {{{NetworkAuthenticationType::Open80211, NetworkEncryptionType::None}},
         false,
         "OPEN-802.11, NONE",
         "",
         Visibility::Visible,
         "\uE1F7"},
        {{{NetworkAuthenticationType::Wpa3Sae, NetworkEncryptionType::Ccmp}},
         false,
         "WPA3 (WPA3-SAE, AES-CCMP)",
         "WPA3",
         Visibility::Collapsed,
         "\uE1F6"},
        {{{static_cast<NetworkAuthenticationType>(12), static_cast<NetworkEncryptionType>(14)}},
         false,
         "UNKNOWN, UNKNOWN",
         "",
         Visibility::Collapsed,
         "\uE1F6"},
        // Nothing known: no texts, not marked open, no lock.
        {std::nullopt, false, ", ", "", Visibility::Collapsed, ""},
    };
    for (const auto& c : cases) {
        // Set before ApplySecurity because it shapes the full text: when the short label is shown
        // on its own, "WPA2 (RSNA-PSK, AES-CCMP)" shrinks to "RSNA-PSK, AES-CCMP" so that the
        // label does not appear twice.
        data->showSimpleEncryption = c.showSimple;
        NetworkItem item;
        auto entry = Entry();
        entry.SecuritySettings = c.security;
        data->ApplySecurity(item, entry);
        EXPECT_EQ(item.SecurityString(), c.full);
        EXPECT_EQ(item.SimpleNetworkEncryption(), c.simple);
        EXPECT_EQ(item.IsNotSecure(), c.notSecure) << c.full;
        EXPECT_EQ(item.SecurityIcon(), c.icon) << c.full;
        // Both texts must be present even when the entry has no security settings, as the last
        // case checks.
        ASSERT_TRUE(item.AuthenticationType() && item.EncryptionType());
    }
}

// ApplySecurityString takes no entry; it joins the three texts found in the row. Whoever changes
// one of them, or the showSimpleEncryption switch, has to call it again to refresh the full text.
TEST(NetworkDataRules, FullTextIsComposedFromTheRowsOwnTexts) {
    auto data = rows_test::MakeNetworkData();
    NetworkItem item;
    data->ApplySecurityString(item); // a fresh row: no texts at all
    EXPECT_EQ(item.SecurityString(), ", ");
    item.SetAuthenticationType(QString("WPA"));
    item.SetEncryptionType(QString("TKIP"));
    item.SetSimpleNetworkEncryption("WPA");
    data->ApplySecurityString(item);
    EXPECT_EQ(item.SecurityString(), "WPA (WPA, TKIP)");
    data->showSimpleEncryption = true;
    data->ApplySecurityString(item);
    EXPECT_EQ(item.SecurityString(), "WPA, TKIP");
}

// The text margin is measured from the right end: the unfilled width plus 4, at most the width
// less 52, and not below 0. At width 300 and 90 % that is 300 - 270 + 4 = 34. At 10 % it would be
// 274, so the limit 300 - 52 = 248 applies.
TEST(NetworkDataRules, BarGeometryNeverGoesNegative) {
    auto data = rows_test::MakeNetworkData();
    struct Case {
        double width, rightSpace, percentage;
        double barWidth, rightSpaceOut, margin;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Widths that are negative or not finite count as 0. A NaN percentage is placed like 0 %, and
    // 250 % like 100 %. At width 40 the limit 40 - 52 is negative, so the margin becomes 0.
    const Case cases[] = {
        {300, 40, 50, 300, 40, 154}, // 4 px right of the filled half
        {300, 40, 90, 300, 40, 34},  // the filled part's end wins
        {300, 40, 10, 300, 40, 248}, // but never closer than 52 px to the left end
        {300, 40, 0, 300, 40, 248},  {300, 40, 100, 300, 40, 4},
        {40, 10, 20, 40, 10, 0}, // narrower than the left stop
        {-20, -5, 50, 0, 0, 0},  // a window narrower than the columns around the bar
        {nan, inf, 50, 0, 0, 0},     {300, 40, nan, 300, 40, 248},
        {300, 40, 250, 300, 40, 4},
    };
    for (const auto& c : cases) {
        data->SetActualProgressBarWidth(c.width);
        data->SetRightSpaceOfWidth(c.rightSpace);
        NetworkItem item;
        // The percentage is put straight into the row, where ApplyProgressBarGeometry reads it;
        // this allows values such as NaN or 250 that a dBm figure would not produce.
        item.SetNetworkRssiInPercentage(c.percentage);
        data->ApplyProgressBarGeometry(item);
        EXPECT_EQ(item.ProgressBarWidth(), c.barWidth) << c.width;
        EXPECT_EQ(item.ProgressBarGridWidth().Value(), c.barWidth) << c.width;
        EXPECT_EQ(item.RightSpaceOfPregressBar().Value(), c.rightSpaceOut) << c.rightSpace;
        EXPECT_EQ(item.NetworkRssiInPercentageTextMargin(), (Thickness{0, 0, c.margin, 0}))
            << c.width << " " << c.percentage;
    }
}

// The left margin of 12 belongs to the visible label and goes back to 0 when it is hidden, while
// the top margin of 2 stays.
TEST(NetworkDataRules, ShortLabelPlacement) {
    auto data = rows_test::MakeNetworkData();
    NetworkItem item;
    data->showSimpleEncryption = true;
    data->ApplySimpleEncryptionPlacement(item);
    EXPECT_EQ(item.SimpleNetworkEncryptionVisible(), Visibility::Visible);
    EXPECT_EQ(item.SimpleNetworkEncryptionMargin(), (Thickness{12, 2, 0, 0}));
    data->showSimpleEncryption = false;
    data->ApplySimpleEncryptionPlacement(item);
    EXPECT_EQ(item.SimpleNetworkEncryptionVisible(), Visibility::Collapsed);
    EXPECT_EQ(item.SimpleNetworkEncryptionMargin(), (Thickness{0, 2, 0, 0}));
}

// Three modes are tried on one row: plain, overlapping, and hashed colours.
TEST(NetworkDataRules, ColoursFollowTheColourMode) {
    auto data = rows_test::MakeNetworkData();
    data->primaryColor = platform::MakeBrush({255, 0, 120, 215});
    data->overlappingColor = platform::MakeBrush({255, 200, 0, 0});
    data->secondaryForegroundColor = platform::MakeBrush({255, 128, 128, 128});
    data->starColor = platform::MakeBrush({255, 255, 200, 0});
    data->primaryColorHue = {0.57, 1.0, 0.42};

    NetworkItem item;
    // The hashed colour is computed from BSSID and SSID, so both must be in the row before
    // ApplyColors runs in that mode.
    item.SetBssid(QString("AA:BB:CC:DD:EE:0F"));
    item.SetSsid(QString("Home"));
    data->ApplyColors(item);
    data->ApplyStarColor(item);
    EXPECT_EQ(item.ProgressbarColor(), data->primaryColor);
    EXPECT_EQ(item.OutOfRangeColor(), data->secondaryForegroundColor);
    EXPECT_EQ(item.StarColor(), data->starColor);

    item.SetIsOverlapping(true);
    data->ApplyColors(item);
    EXPECT_EQ(item.ProgressbarColor(), data->overlappingColor);
    EXPECT_EQ(item.OutOfRangeColor(), data->overlappingColor);

    // The row is still marked as overlapping here, so this also shows that hashed colours take
    // precedence over the overlap colour.
    data->useMoreGraphColors = true;
    data->ApplyColors(item);
    ASSERT_TRUE(item.ProgressbarColor());
    EXPECT_EQ(item.ProgressbarColor(), item.OutOfRangeColor());
    // Colours are compared instead of brushes, because MakeHashedColors returns a new brush on
    // each call.
    EXPECT_EQ(item.ProgressbarColor()->Color,
              data->MakeHashedColors("AA:BB:CC:DD:EE:0F", "Home")->Color);
}

TEST(NetworkDataRules, IdentityAndKind) {
    auto data = rows_test::MakeNetworkData();
    struct Case {
        platform::WiFiNetworkKind kind;
        bool direct;
        Visibility directMark, adHocMark;
    };
    // Any is marked as ad hoc just like Adhoc. The Wi-Fi Direct flag overrides that mark, so a row
    // does not carry both.
    const Case cases[] = {
        {platform::WiFiNetworkKind::Infrastructure, false, Visibility::Collapsed,
         Visibility::Collapsed},
        {platform::WiFiNetworkKind::Adhoc, false, Visibility::Collapsed, Visibility::Visible},
        {platform::WiFiNetworkKind::Any, false, Visibility::Collapsed, Visibility::Visible},
        {platform::WiFiNetworkKind::Adhoc, true, Visibility::Visible, Visibility::Collapsed},
    };
    for (const auto& c : cases) {
        auto entry = Entry();
        entry.NetworkKind = c.kind;
        entry.IsWiFiDirect = c.direct;
        NetworkItem item;
        data->ApplyIdentity(item, entry);
        EXPECT_EQ(item.IsWiFiDirect(), c.directMark);
        EXPECT_EQ(item.IsAdHoc(), c.adHocMark);
        EXPECT_EQ(item.Bssid(), QString("AA:BB:CC:DD:EE:0F"));
        EXPECT_EQ(item.Ssid(), QString("Home"));
        EXPECT_EQ(item.UptimeString(), "0d 0h 0m 42s");
        EXPECT_EQ(item.BeaconInterval(), 102400us);
        EXPECT_EQ(item.PhyKind(), "802.11n");
        ASSERT_TRUE(item.WiFiAvailableNetworkCopy());
        // The copy keeps the BSSID as scanned, in lower case, while the row's own Bssid is in
        // upper case.
        EXPECT_EQ(item.WiFiAvailableNetworkCopy()->Bssid, entry.Bssid);
    }

    auto hidden = Entry();
    hidden.Ssid = "";
    NetworkItem item;
    data->ApplyIdentity(item, hidden);
    // A hidden network gets the shared label as its row name.
    EXPECT_EQ(item.Ssid(), data->hiddenLabel);
}

TEST(NetworkDataRules, ViewSwitchesAndOutOfRangeLabel) {
    auto data = rows_test::MakeNetworkData();
    NetworkItem item;
    data->isMoreDataView = true;
    data->isNotChannelOnly = false;
    data->ApplyViewSwitches(item);
    EXPECT_EQ(item.IsAdvanced(), Visibility::Visible);
    EXPECT_EQ(item.IsFrequencyView(), Visibility::Collapsed);
    EXPECT_EQ(item.OutOfRangeText(), "OUT OF RANGE");
    // Both switches are flipped on the same row, so each visibility has to be written in both
    // directions and not just turned on.
    data->isMoreDataView = false;
    data->isNotChannelOnly = true;
    data->ApplyViewSwitches(item);
    EXPECT_EQ(item.IsAdvanced(), Visibility::Collapsed);
    EXPECT_EQ(item.IsFrequencyView(), Visibility::Visible);
}

} // namespace
