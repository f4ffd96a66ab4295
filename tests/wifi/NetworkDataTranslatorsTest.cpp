/*
 * Checks the conversions NetworkData uses to build row values: dBm to percentage, enum and
 * interface numbers to texts, uptime to text, and a network's identity to a colour. Most tests are
 * tables of inputs and expected results, with numbers cast to enum types to reach values outside
 * the known ones. The colour tests follow a chain: StableHash and HashedKeyStep reduce a key to
 * digits, HueFromKey makes a hue of them, AvoidPrimaryHue moves it away from the primary colour,
 * and HSL2RGB gives the final colour. The links are tested singly and then compared with
 * MakeHashedColors, which runs the whole chain.
 */
#include "RowsTestSupport.h"

#include "platform/StringResources.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Connectivity::WiFi::NetworkData;
using platform::Color;
using platform::NetworkAuthenticationType;
using platform::NetworkEncryptionType;
using platform::WiFiPhyKind;
using namespace std::chrono_literals;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The scale is linear from -100 dBm to -10 dBm and clamped at both ends: -30 is 70 dB up a 90 dB
// span, which gives 700/9. Infinite readings clamp like other values outside the span, and NaN
// counts as no signal.
TEST(NetworkDataPercentage, MapsTheDbmRangeOntoZeroToHundred) {
    const auto data = rows_test::MakeNetworkData();
    const std::pair<double, double> cases[] = {
        {-10, 100},       {-5, 100},        {-100, 0},   {-105, 0},  {-55, 50},
        {-30, 700.0 / 9}, {-70, 100.0 / 3}, {kInf, 100}, {-kInf, 0}, {kNaN, 0}};
    for (const auto& [dbm, percentage] : cases) {
        EXPECT_NEAR(data->RssiPrecentageCalculation(dbm), percentage, 1e-9) << dbm;
    }
}

TEST(NetworkDataPercentage, OddLimitsGiveDefinedValues) {
    auto data = rows_test::MakeNetworkData();
    // With equal limits the span is zero and dividing by it must be avoided. A reading at or above
    // the limit is 100, one below it is 0.
    data->maxRssi = -50;
    data->minRssi = -50;
    EXPECT_EQ(data->RssiPrecentageCalculation(-50), 100.0);
    EXPECT_EQ(data->RssiPrecentageCalculation(-40), 100.0);
    EXPECT_EQ(data->RssiPrecentageCalculation(-50.5), 0.0);

    // A reversed span: nothing lies between the limits.
    data->maxRssi = -100;
    data->minRssi = -10;
    // -50 is above the maximum of -100 and also below the minimum of -10. The result 100 shows
    // that the upper limit decides first.
    EXPECT_EQ(data->RssiPrecentageCalculation(-50), 100.0);
    EXPECT_EQ(data->RssiPrecentageCalculation(-101), 0.0);

    for (const auto& [max, min] : {std::pair{kNaN, -100.0}, std::pair{-10.0, kNaN},
                                   std::pair{kInf, -kInf}, std::pair{-10.0, -kInf}}) {
        data->maxRssi = max;
        data->minRssi = min;
        const double percentage = data->RssiPrecentageCalculation(-50);
        // For limits that are not finite just the range is fixed, not the exact value. A NaN
        // result fails both comparisons, so it is caught as well.
        EXPECT_TRUE(percentage >= 0.0 && percentage <= 100.0) << max << " " << min;
    }
}

TEST(NetworkDataBars, GlyphPerBarCount) {
    const auto data = rows_test::MakeNetworkData();
    // Four is the highest glyph, and larger counts up to 255 reuse it. Zero gives a space rather
    // than an empty text.
    const std::pair<std::uint8_t, QString> cases[] = {{0, " "},       {1, "\uEC3C"}, {2, "\uEC3D"},
                                                      {3, "\uEC3E"},  {4, "\uEC3F"}, {7, "\uEC3F"},
                                                      {255, "\uEC3F"}};
    for (const auto& [bars, glyph] : cases) {
        // The cast makes the failure message print a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(data->SignalBarsGraphToString(bars), glyph) << int(bars);
        EXPECT_EQ(data->SignalBarsToString(bars), glyph + "  ") << int(bars);
    }
}

TEST(NetworkDataTexts, RadioStandard) {
    const auto data = rows_test::MakeNetworkData();
    // Kinds 1 and 2 share one text. Numbers outside the known range, on either side, read the same
    // as kind 0.
    const std::pair<int, const char*> cases[] = {
        {0, "UNSPECIFIED"}, {1, "802.11"},   {2, "802.11"},    {3, "IR BASEBAND"},
        {4, "802.11a"},     {5, "802.11b"},  {6, "802.11g"},   {7, "802.11n"},
        {8, "802.11ac"},    {9, "802.11ad"}, {10, "802.11ax"}, {11, "UNSPECIFIED"},
        {-1, "UNSPECIFIED"}};
    for (const auto& [kind, text] : cases) {
        EXPECT_EQ(data->PhyTypeToString(static_cast<WiFiPhyKind>(kind)), text) << kind;
    }
}

TEST(NetworkDataTexts, Authentication) {
    const auto data = rows_test::MakeNetworkData();
    // Type 0 has its own text, "NONE", and must not be mixed up with 1 or with unrecognised
    // numbers, which read "UNKNOWN".
    const std::pair<int, const char*> cases[] = {
        {0, "NONE"},     {1, "UNKNOWN"},  {2, "OPEN-802.11"}, {3, "SHARED-KEY-802.11"},
        {4, "WPA"},      {5, "WPA-PSK"},  {6, "WPA-NONE"},    {7, "RSNA"},
        {8, "RSNA-PSK"}, {9, "IHV"},      {10, "WPA3"},       {11, "WPA3-SAE"},
        {12, "UNKNOWN"}, {13, "UNKNOWN"}, {99, "UNKNOWN"}};
    for (const auto& [type, text] : cases) {
        EXPECT_EQ(
            data->NetworkAuthenticationTranslator(static_cast<NetworkAuthenticationType>(type)),
            text)
            << type;
    }
}

TEST(NetworkDataTexts, Encryption) {
    const auto data = rows_test::MakeNetworkData();
    // The numbers are not contiguous in meaning: 10 and 14 both lie beyond the named methods and
    // read "UNKNOWN".
    const std::pair<int, const char*> cases[] = {
        {0, "NONE"},          {1, "UNKNOWN"}, {2, "WEP"},      {3, "WEP40"},
        {4, "WEP104"},        {5, "TKIP"},    {6, "AES-CCMP"}, {7, "WPA-USE-GROUP"},
        {8, "RSN-USE-GROUP"}, {9, "IHV"},     {10, "UNKNOWN"}, {14, "UNKNOWN"}};
    for (const auto& [type, text] : cases) {
        EXPECT_EQ(data->NetworkEncryptionTranslator(static_cast<NetworkEncryptionType>(type)), text)
            << type;
    }
}

// The label depends on both values. WPA3 authentication decides before encryption is looked at:
// 11/6 is "WPA3", although 8/6 with the same encryption is "WPA2". In the other labelled cases
// encryption decides, so 8/2 is "WEP" despite RSNA-PSK, and 12/6 is "WPA2" despite an unrecognised
// authentication type.
TEST(NetworkDataTexts, ShortSecurityLabel) {
    const auto data = rows_test::MakeNetworkData();
    struct Case {
        int authentication;
        int encryption;
        const char* label;
    };
    const Case cases[] = {{10, 0, "WPA3"}, {11, 6, "WPA3"}, {8, 2, "WEP"},  {8, 3, "WEP"},
                          {8, 4, "WEP"},   {4, 5, "WPA"},   {8, 6, "WPA2"}, {7, 7, "WPA"},
                          {7, 8, "RSN"},   {9, 9, "IHV"},   {0, 0, ""},     {1, 1, ""},
                          {5, 10, ""},     {12, 6, "WPA2"}, {13, 14, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(data->SimpleNetworkEncryptionTranslator(
                      static_cast<NetworkAuthenticationType>(c.authentication),
                      static_cast<NetworkEncryptionType>(c.encryption)),
                  c.label)
            << c.authentication << "/" << c.encryption;
    }
}

TEST(NetworkDataTexts, ResourceTextsAreUpperCasedAndMissingOnesEmpty) {
    // With no resource texts at all, just the parts fixed in code remain: the "IEEE 802.11 "
    // prefix, and the six bullets with the bar in the hidden label.
    const auto data = rows_test::MakeNetworkData({});
    EXPECT_EQ(data->NetworkAuthenticationTranslator(NetworkAuthenticationType::None), "");
    EXPECT_EQ(data->PhyTypeToString(WiFiPhyKind::Unknown), "");
    EXPECT_EQ(data->GetIanaInterfaceType(71), "IEEE 802.11 ");
    EXPECT_EQ(data->hiddenLabel, "\u2022\u2022\u2022\u2022\u2022\u2022|");

    const auto english = rows_test::MakeNetworkData();
    EXPECT_EQ(english->hiddenLabel, "\u2022\u2022\u2022\u2022\u2022\u2022|HIDDEN");
}

// Seconds appear only while days, hours and minutes are all zero, so 59 s is "0d 0h 0m 59s" but 1
// h 59 s is "0d 1h 0m". Fractions are cut off, not rounded: 999 ms shows 0 s. Days are not folded
// into larger units, as the 400-day case shows.
TEST(NetworkDataTexts, Uptime) {
    const auto data = rows_test::MakeNetworkData();
    const std::pair<platform::TimeSpan, const char*> cases[] = {
        {48h + 5h + 17min, "2d 5h 17m"},
        {42s, "0d 0h 0m 42s"},
        {59s, "0d 0h 0m 59s"},
        {1min, "0d 0h 1m"},
        {1h + 59s, "0d 1h 0m"},
        {0s, "0d 0h 0m 0s"},
        {999ms, "0d 0h 0m 0s"},
        {24h * 400 + 23h + 59min + 59s, "400d 23h 59m"},
        // A clock jump on the access point's side must not give negative components.
        {-5min, "0d 0h 0m 0s"},
        {platform::TimeSpan::min(), "0d 0h 0m 0s"}};
    for (const auto& [uptime, text] : cases) {
        EXPECT_EQ(data->UptimeToString(uptime), text) << uptime.count();
    }
}

TEST(NetworkDataTexts, InterfaceKindAndConnectivity) {
    const auto data = rows_test::MakeNetworkData();
    // The last two entries are the smallest and largest 32-bit values; types without a text of
    // their own share "Other interface".
    const std::pair<std::uint32_t, const char*> interfaces[] = {
        {6, "Ethernet interface"},
        {9, "Token Ring interface"},
        {23, "PPP network interface"},
        {24, "Software loopback interface"},
        {37, "ATM network interface"},
        {71, "IEEE 802.11 wireless network interface"},
        {131, "Tunnel encapsulation interface"},
        {144, "IEEE 1394 (Firewire) high-performance serial bus"},
        {0, "Other interface"},
        {4294967295U, "Other interface"}};
    for (const auto& [type, text] : interfaces) {
        EXPECT_EQ(data->GetIanaInterfaceType(type), text) << type;
    }

    using platform::WiFiNetworkKind;
    EXPECT_EQ(data->NetworkKindToString(WiFiNetworkKind::Any), "Any");
    EXPECT_EQ(data->NetworkKindToString(WiFiNetworkKind::Infrastructure), "Infrastructure");
    EXPECT_EQ(data->NetworkKindToString(WiFiNetworkKind::Adhoc), "Ad hoc");
    // An unrecognised network kind gives an empty text, unlike an unrecognised connectivity level,
    // which further down falls back to "No access".
    EXPECT_EQ(data->NetworkKindToString(static_cast<WiFiNetworkKind>(3)), "");

    using platform::NetworkConnectivityLevel;
    EXPECT_EQ(data->NetworkConnectivityLevelToString(NetworkConnectivityLevel::None), "No access");
    EXPECT_EQ(data->NetworkConnectivityLevelToString(NetworkConnectivityLevel::LocalAccess),
              "Local access");
    EXPECT_EQ(
        data->NetworkConnectivityLevelToString(NetworkConnectivityLevel::ConstrainedInternetAccess),
        "Limited internet access");
    EXPECT_EQ(data->NetworkConnectivityLevelToString(NetworkConnectivityLevel::InternetAccess),
              "Internet access");
    EXPECT_EQ(data->NetworkConnectivityLevelToString(static_cast<NetworkConnectivityLevel>(9)),
              "No access");
}

// The shipped English texts cover every key these translators ask for.
TEST(NetworkDataTexts, ShippedEnglishTextsCoverEveryKey) {
    const platform::QmStringResources shipped;
    // The test table serves as the list of keys. A key that a translator starts to use is covered
    // here once it has been added to EnglishTexts.
    const auto keys = rows_test::EnglishTexts().keys();
    for (const QString& key : keys) {
        EXPECT_FALSE(shipped.GetString(key).isEmpty()) << key.toStdString();
    }
    // The shipped texts keep their normal case; upper-casing happens later, in NetworkData, which
    // turns this one into "NONE".
    EXPECT_EQ(shipped.GetString("NetworkAuthenticationNone"), "None");
    EXPECT_EQ(shipped.GetString("TimeDateSingleLetterDay"), "d");
    EXPECT_EQ(shipped.GetString("NetworksOutOfRangeLabel"), "out of range");
}

TEST(NetworkDataTexts, ReverseKeepsCharactersWhole) {
    EXPECT_EQ(NetworkData::Reverse("12340"), "04321");
    EXPECT_EQ(NetworkData::Reverse(""), "");
    // The four bytes are one character, stored in a QString as two UTF-16 units. Swapping those
    // units would break it, so they have to stay in order. The literal is split before "b" because
    // b is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(NetworkData::Reverse(QString::fromUtf8("a\xF0\x9F\x93\xB6"
                                                     "b")),
              QString::fromUtf8("b\xF0\x9F\x93\xB6"
                                "a"));
}

// ---- Colours ----

struct HslCase {
    // Hue is a fraction of a full turn, so 0.5 means 180 degrees; saturation and lightness run
    // from 0 to 1.
    double h, s, l;
    Color color;
};

class NetworkDataHsl : public testing::TestWithParam<HslCase> {};

// Channels are compared one by one so that a failure names the channel that is off.
TEST_P(NetworkDataHsl, GivesTheOpaqueColour) {
    const HslCase& c = GetParam();
    const Color color = NetworkData::HSL2RGB(c.h, c.s, c.l);
    EXPECT_EQ(color.A, c.color.A);
    EXPECT_EQ(color.R, c.color.R);
    EXPECT_EQ(color.G, c.color.G);
    EXPECT_EQ(color.B, c.color.B);
}

// Hues wrap around, so 1.5 and -0.5 both give the cyan of 0.5. Saturation and lightness are
// clamped instead: 2.0 counts as 1, and infinite lightness is white. A NaN hue or saturation
// counts as 0. Channels are rounded to the nearest value: half of 255 is 127.5 and becomes 128.
INSTANTIATE_TEST_SUITE_P(
    NetworkData, NetworkDataHsl,
    testing::Values(
        HslCase{0.0, 1, 0.5, {255, 255, 0, 0}}, HslCase{0.5, 1, 0.5, {255, 0, 255, 255}},
        // Hue 1.0 is the same angle as 0: red, not the grey of "no hue".
        HslCase{1.0, 1, 0.5, {255, 255, 0, 0}},
        HslCase{0.9999999999999999, 1, 0.5, {255, 255, 0, 0}},
        HslCase{1.5, 1, 0.5, {255, 0, 255, 255}}, HslCase{-0.5, 1, 0.5, {255, 0, 255, 255}},
        HslCase{0.3, 0, 0.5, {255, 128, 128, 128}}, HslCase{0.25, 1, 0.5, {255, 128, 255, 0}},
        HslCase{0.75, 1, 0.25, {255, 64, 0, 128}}, HslCase{0.0, 1, 1.0, {255, 255, 255, 255}},
        HslCase{0.4, 1, 0.0, {255, 0, 0, 0}}, HslCase{kNaN, 1, 0.5, {255, 255, 0, 0}},
        HslCase{0.0, kNaN, 0.5, {255, 128, 128, 128}},
        HslCase{0.0, 2.0, kInf, {255, 255, 255, 255}}));

// A step drops the sign, reverses the digits and, for longer numbers, keeps the three after the
// first: 12340 becomes 04321, then "432". 120 has three digits and stays whole as "021".
TEST(NetworkDataHashedColor, DigitSteps) {
    EXPECT_EQ(NetworkData::HashedKeyStep(12340), "432");
    EXPECT_EQ(NetworkData::HashedKeyStep(-12340), "432");
    EXPECT_EQ(NetworkData::HashedKeyStep(120), "021");
    EXPECT_EQ(NetworkData::HashedKeyStep(7), "7");
    EXPECT_EQ(NetworkData::HashedKeyStep(0), "0");
    // |INT32_MIN| = 2147483648, reversed 8463847412.
    EXPECT_EQ(NetworkData::HashedKeyStep(std::numeric_limits<std::int32_t>::min()), "463");

    // The key is read as a number and its digits are put behind the decimal point. Leading zeros
    // vanish in this, so "021" is 21 and gives 0.21, not 0.021. A key that is no number gives hue
    // 0.
    const std::pair<const char*, double> hues[] = {{"021", 0.21}, {"7", 0.7},   {"305", 0.305},
                                                   {"0", 0.0},    {"000", 0.0}, {"", 0.0},
                                                   {"x1", 0.0}};
    for (const auto& [key, hue] : hues) {
        EXPECT_DOUBLE_EQ(NetworkData::HueFromKey(QString::fromLatin1(key)), hue) << key;
    }
}

// Network colours derive from this hash, so a change to it would recolour the networks. A hash
// seeded per process, as Qt's own can be, would not do. Results are signed and may be negative,
// which is why HashedKeyStep has to drop a sign.
TEST(NetworkDataHashedColor, HashIsFixedAcrossRunsAndBuilds) {
    EXPECT_EQ(NetworkData::StableHash(u""), -2128831035);
    EXPECT_EQ(NetworkData::StableHash(u"a"), 723832900);
    EXPECT_EQ(NetworkData::StableHash(u"AABBCCDDEEFFHome"), 566243474);
}

TEST(NetworkDataHashedColor, PrimaryHueWindowMovesHalfwayRound) {
    const struct {
        double hue, primary, moved;
    } cases[] = {{0.62, 0.6, 0.12}, {0.58, 0.6, 0.08}, {0.632, 0.6, 0.632}, {0.6, 0.6, 0.1},
                 {0.2, 0.6, 0.2},   {0.5, 0.5, 1.0},   {0.0, 0.01, 0.5}};
    for (const auto& c : cases) {
        EXPECT_NEAR(NetworkData::AvoidPrimaryHue(c.hue, c.primary), c.moved, 1e-12)
            << c.hue << " near " << c.primary;
    }
}

TEST(NetworkDataHashedColor, SameNetworkSameColour) {
    auto data = rows_test::MakeNetworkData();
    data->primaryColorHue = {0.6, 0.8, 0.45};
    const auto first = data->MakeHashedColors("AA:BB:CC:DD:EE:FF", "Home");
    const auto again = data->MakeHashedColors("AA:BB:CC:DD:EE:FF", "Home");
    ASSERT_TRUE(first && again);
    EXPECT_NE(first, again);               // a new brush each time ...
    EXPECT_EQ(first->Color, again->Color); // ... of the same colour

    // The key is the BSSID without colons followed by the SSID without punctuation.
    EXPECT_EQ(data->MakeHashedColors("AABBCCDDEEFF", "Home")->Color, first->Color);
    EXPECT_EQ(
        data->MakeHashedColors("AA:BB:CC:DD:EE:FF", QString::fromUtf16(u" H\u2022o|.,:;*#'+-_!?me"))
            ->Color,
        first->Color);

    // Rebuilds the colour by hand: three rounds of hashing and digit picking, each fed with the
    // previous result. The number of rounds is part of the outcome, so it has to match
    // MakeHashedColors. Saturation and lightness are taken over from the primary colour.
    QString key = "AABBCCDDEEFFHome";
    for (int i = 0; i < 3; ++i) {
        key = NetworkData::HashedKeyStep(NetworkData::StableHash(key));
    }
    const double hue = NetworkData::AvoidPrimaryHue(NetworkData::HueFromKey(key), 0.6);
    EXPECT_EQ(first->Color, NetworkData::HSL2RGB(hue, 0.8, 0.45));
}

TEST(NetworkDataHashedColor, NeverThePrimaryHue) {
    auto data = rows_test::MakeNetworkData();
    // The network's hue is worked out first, so that the primary colour can then be placed exactly
    // on it.
    QString key = "001122334455Cafe";
    for (int i = 0; i < 3; ++i) {
        key = NetworkData::HashedKeyStep(NetworkData::StableHash(key));
    }
    const double hue = NetworkData::HueFromKey(key);
    // With the primary colour at exactly this network's hue, it moves half-way round.
    data->primaryColorHue = {hue, 1.0, 0.5};
    const double moved = hue + 0.5 > 1.0 ? hue - 0.5 : hue + 0.5;
    EXPECT_EQ(data->MakeHashedColors("00:11:22:33:44:55", "Cafe")->Color,
              NetworkData::HSL2RGB(moved, 1.0, 0.5));
    // A quarter turn away, the network keeps its own hue. The remainder keeps the primary hue
    // below 1 when the sum passes a full turn.
    data->primaryColorHue = {std::fmod(hue + 0.25, 1.0), 1.0, 0.5};
    EXPECT_EQ(data->MakeHashedColors("00:11:22:33:44:55", "Cafe")->Color,
              NetworkData::HSL2RGB(hue, 1.0, 0.5));
}

TEST(NetworkDataHashedColor, UndefinedPrimaryColourStillGivesAColour) {
    auto data = rows_test::MakeNetworkData();
    // Converting NaN to an integer channel is undefined in C++, so such values have to be replaced
    // before the colour is built.
    data->primaryColorHue = {kNaN, kNaN, kInf};
    const auto brush = data->MakeHashedColors("00:11:22:33:44:55", "Cafe");
    ASSERT_TRUE(brush);
    // No saturation, full lightness: white, whatever the hue.
    EXPECT_EQ(brush->Color, (Color{255, 255, 255, 255}));
}

} // namespace
