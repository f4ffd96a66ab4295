// Names from the air as anyone nearby can send them, through both Linux backends: each must
// come out as text that shows as itself and leaves what surrounds it alone.
#include "platform/linux/NetworkManagerWiFi.h"
#include "platform/linux/Nl80211Scan.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

using platform::WiFiAvailableNetwork;

struct HostileSsid {
    const char* name;
    QByteArray bytes;
    QString shown;              // "" is a hidden network: the row shows the hidden label
    std::optional<QString> air; // where the kernel's view differs from NetworkManager's
};

QString Repeated(const QString& text, int times) {
    QString out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

const QString kBad = QString(QChar::ReplacementCharacter);
const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes in UTF-8

const HostileSsid kCases[] = {
    {"InvalidUtf8", QByteArray("caf\xC3\x28\xFF", 6), QStringLiteral("caf") + kBad + "(" + kBad,
     std::nullopt},
    {"EmbeddedNul", QByteArray("ab\0cd", 5), QStringLiteral("ab") + kBad + QStringLiteral("cd"),
     std::nullopt},
    {"AllZero32", QByteArray(32, '\0'), QString(), std::nullopt},
    {"ControlCharacters", QByteArray("\x1B[31mred\r\nnext\x7F"),
     kBad + QStringLiteral("[31mred") + kBad + kBad + QStringLiteral("next") + kBad, std::nullopt},
    {"BidiOverride", QByteArray("\xE2\x80\xAEtxt.exe\xE2\x81\xA6x"),
     kBad + QStringLiteral("txt.exe") + kBad + QStringLiteral("x"), std::nullopt},
    {"LineSeparator",
     QByteArray("up\xE2\x80\xA8"
                "down"),
     QStringLiteral("up") + kBad + "down", std::nullopt},
    // 32 four-byte characters are 128 bytes: four times what a name may have. NetworkManager's
    // bytes are cut at 32 (eight whole characters); from the air the element is malformed.
    {"ThirtyTwoFourByteCharacters", Repeated(kFace, 32).toUtf8(), Repeated(kFace, 8), QString()},
    {"EightFourByteCharactersFit", Repeated(kFace, 8).toUtf8(), Repeated(kFace, 8), std::nullopt},
    {"CutInsideACharacter", (Repeated(QStringLiteral("a"), 30) + kFace).toUtf8(),
     Repeated(QStringLiteral("a"), 30) + kBad + kBad, QString()},
    {"HtmlLooking", QByteArray("<b>Hi</b><img src=x>&amp;"),
     QStringLiteral("<b>Hi</b><img src=x>&amp;"), std::nullopt},
    {"Plain", QByteArray("Home"), QStringLiteral("Home"), std::nullopt},
};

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
