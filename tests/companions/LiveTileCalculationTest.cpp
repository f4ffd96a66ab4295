/*
 * Runs live tile refreshes on a rig of fakes and checks what they leave behind: the document sent
 * to the tile, the web requests, the adapter lookups and the stored time of the last refresh. A
 * test first prepares the rig (scenario, stored time, web replies), then RunRefresh carries one
 * refresh to its end, and the results are read from the rig afterwards. The expected documents
 * mostly come from LiveTileNotification, so these tests check which tile is chosen and with what
 * data. The tests near the end call the calculation's static helpers directly, without a rig.
 */
#include "companions/LiveTileCalculation.h"
#include "companions/LiveTileNotification.h"
#include "companions/LiveTileSummary.h"
#include "companions/LiveTileTestSupport.h"
#include "platform/WiFiBackendStatus.h"
#include "wifi/ConnectedNetworkData.h"

#include <gtest/gtest.h>

using tiletest::TileRefreshRig;
using Tolvane::Notifications::LiveTileCalculation;
using Tolvane::Notifications::LiveTileNotification;

namespace {

// The calculation lives in this coroutine's frame, so it stays alive across the suspensions of the
// run it started. The strings are taken by value for the same reason; the rig is a reference and
// has to outlive the task.
QCoro::Task<> Refresh(TileRefreshRig& rig, bool trigger, bool suspending, QString address = {},
                      QString vendor = {}) {
    LiveTileCalculation calculation(rig.platform);
    QCoro::Task<> run =
        calculation.SetLiveTile(trigger, suspending, std::move(address), std::move(vendor));
    co_await std::move(run);
}

void RunRefresh(TileRefreshRig& rig, bool trigger, bool suspending, QString address = {},
                QString vendor = {}) {
    QCoro::Task<> task = Refresh(rig, trigger, suspending, std::move(address), std::move(vendor));
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // RunRefresh still run.
    ASSERT_TRUE(rig.Drive(task));
}

// The platform's adapters, with every lookup by id counted and timed.
class CountingAdapters final : public platform::WiFiAdapters {
public:
    CountingAdapters(std::shared_ptr<platform::WiFiAdapters> inner,
                     std::shared_ptr<platform::Scheduler> scheduler)
        : inner_(std::move(inner)), scheduler_(std::move(scheduler)) {}
    QCoro::Task<platform::WiFiAccessStatus> RequestAccessAsync() override {
        return inner_->RequestAccessAsync();
    }
    QCoro::Task<std::vector<platform::DeviceInformation>> FindAllAsync() override {
        return inner_->FindAllAsync();
    }
    // Not a coroutine itself: the time is noted at the moment of the call, before the inner lookup
    // has a result, so lookups that fail are counted too.
    QCoro::Task<std::shared_ptr<platform::WiFiAdapter>> FromIdAsync(QString deviceId) override {
        lookups.push_back(scheduler_->Now());
        return inner_->FromIdAsync(std::move(deviceId));
    }
    std::vector<QDateTime> lookups;

private:
    std::shared_ptr<platform::WiFiAdapters> inner_;
    std::shared_ptr<platform::Scheduler> scheduler_;
};

// Has to be called before RunRefresh, because the calculation is given rig.platform when the
// refresh starts. The wrapper keeps the rig's previous adapters inside and passes the calls on to
// them, so the scenario behaves as before.
std::shared_ptr<CountingAdapters> CountLookups(TileRefreshRig& rig) {
    auto counting = std::make_shared<CountingAdapters>(rig.platform.wifiAdapters, rig.scheduler);
    rig.platform.wifiAdapters = counting;
    return counting;
}

} // namespace

TEST(LiveTileRefresh, AFullRefreshBuildsTheTileFromTheConnection) {
    TileRefreshRig rig;
    const QDateTime start = rig.scheduler->Now();
    RunRefresh(rig, false, false);
    ASSERT_EQ(rig.tile->sent.size(), 1u);
    // The simulated connection differs from the sample in its BSSID and address; it has no
    // link speed.
    Tolvane::Notifications::TileData expected = fakes::SampleTileData();
    expected.bssid = QStringLiteral("A4:2B:B0:11:52:7E");
    expected.firstAddress = QStringLiteral("192.168.1.57");
    // The first four groups of the reply as the service wrote it are dropped; its zero groups
    // are not folded into "::" first.
    expected.publicAddress = QString(QChar(0x2026)) + QStringLiteral(":0:8a2e:370:7334");
    // Compared as std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(rig.LastDocument().toStdString(),
              LiveTileNotification::WithoutLinkSpeedDocument(expected).toStdString());
    const QDateTime stamp = rig.Settings().LastLiveTileRefreshed();
    EXPECT_TRUE(stamp >= start && stamp <= rig.scheduler->Now());
}

// The simulated building's tile says so first, on the tray's tooltip too, and nothing is
// looked up on the web for it; a disconnected simulated adapter's error tile says so as well.
TEST(LiveTileRefresh, ASimulatedBuildingIsSaidAndNeverLookedUp) {
    TileRefreshRig rig;
    rig.platform.wifiBackend = std::make_shared<platform::WiFiBackendStatus>(
        QStringLiteral("simulated building"), platform::SimulatedReason::NoWiFiFound);
    RunRefresh(rig, false, false);
    ASSERT_EQ(rig.tile->sent.size(), 1u);
    EXPECT_TRUE(rig.http->requests.empty());
    Tolvane::Notifications::TileData expected = fakes::SampleTileData();
    expected.notice = QStringLiteral("<WiFiBackendSimulatedNoAdapter>"); // texts echo their keys
    expected.bssid = QStringLiteral("A4:2B:B0:11:52:7E");
    // The vendor and the public address come from web lookups, which this refresh leaves out, so
    // their lines are expected empty.
    expected.vendor.clear();
    expected.publicAddress.clear();
    expected.firstAddress = QStringLiteral("192.168.1.57");
    EXPECT_EQ(rig.LastDocument().toStdString(),
              LiveTileNotification::WithoutLinkSpeedDocument(expected).toStdString());
    // value(0) gives an empty string when the summary has no texts, so a missing notice fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(
        Tolvane::Notifications::LiveTileSummary::FromDocument(rig.LastDocument()).texts.value(0),
        expected.notice);

    // The scenario "null" is an adapter without a connection. The notice then travels as the
    // second argument of the error document, and the reason Chosen has a text of its own.
    TileRefreshRig offline(tiletest::Scenario(QStringLiteral("null")));
    offline.platform.wifiBackend = std::make_shared<platform::WiFiBackendStatus>(
        QStringLiteral("simulated building"), platform::SimulatedReason::Chosen);
    RunRefresh(offline, false, false);
    EXPECT_EQ(offline.LastDocument().toStdString(),
              LiveTileNotification::ErrorDocument(QStringLiteral("<NavigationTabDisconnected>"),
                                                  QStringLiteral("<WiFiBackendSimulatedChosen>"))
                  .toStdString());
}

// A refresh passes two gates: the first decides whether the adapter is looked up at all, the
// second whether a tile is built from what was found. Each block stores a refresh time or sets a
// scenario and shows how far the refresh gets.
TEST(LiveTileRefresh, Gates) {
    {
        // Within a minute, no trigger, no address: nothing is even looked at.
        TileRefreshRig rig;
        rig.Settings().SetLastLiveTileRefreshed(rig.scheduler->Now().addSecs(-30));
        const std::shared_ptr<CountingAdapters> adapters = CountLookups(rig);
        RunRefresh(rig, false, false);
        EXPECT_TRUE(adapters->lookups.empty());
        EXPECT_TRUE(rig.tile->sent.empty());
        EXPECT_TRUE(rig.http->requests.empty());
    }
    {
        // A connectivity trigger within a minute on a connected network changes nothing.
        TileRefreshRig rig;
        const QDateTime stamp = rig.scheduler->Now().addSecs(-30);
        rig.Settings().SetLastLiveTileRefreshed(stamp);
        const std::shared_ptr<CountingAdapters> adapters = CountLookups(rig);
        RunRefresh(rig, true, false);
        EXPECT_EQ(adapters->lookups.size(), 1u) << "the trigger passes the first gate";
        EXPECT_TRUE(rig.tile->sent.empty());
        // The stored time stays as it was, so a trigger that changed nothing does not put off the
        // next regular refresh.
        EXPECT_EQ(rig.Settings().LastLiveTileRefreshed(), stamp);
    }
    {
        // The same trigger on a disconnected adapter sends the error tile at once.
        TileRefreshRig rig(tiletest::Scenario(QStringLiteral("null")));
        rig.Settings().SetLastLiveTileRefreshed(rig.scheduler->Now().addSecs(-30));
        RunRefresh(rig, true, false);
        EXPECT_EQ(rig.LastDocument(), LiveTileNotification::ErrorDocument(
                                          QStringLiteral("<NavigationTabDisconnected>")));
        // The error tile leaves a time a full minute back instead of the present one, so it does
        // not count as a fresh refresh. The exact comparison also relies on the clock standing
        // still between the storing and this line.
        EXPECT_EQ(rig.Settings().LastLiveTileRefreshed(), rig.scheduler->Now().addSecs(-60));
    }
    {
        // A stored time in the future counts as long ago: the tile is refreshed.
        TileRefreshRig rig;
        // If a time ahead of the clock counted as recent, the tile would stand still until the
        // clock caught up, two days in this case.
        rig.Settings().SetLastLiveTileRefreshed(rig.scheduler->Now().addDays(2));
        RunRefresh(rig, false, false);
        EXPECT_EQ(rig.tile->sent.size(), 1u);
        EXPECT_LE(rig.Settings().LastLiveTileRefreshed(), rig.scheduler->Now());
    }
    {
        // A caller's address passes both gates and is shown as handed in.
        TileRefreshRig rig;
        // The time just stored, no trigger and suspending set would each speak against a refresh;
        // the address alone carries it through. As the vendor is handed in too, nothing is left to
        // ask the web for.
        rig.Settings().SetLastLiveTileRefreshed(rig.scheduler->Now());
        RunRefresh(rig, false, true, QStringLiteral("198.51.100.4"), QStringLiteral("Given"));
        EXPECT_TRUE(rig.LastDocument().contains(QLatin1String(">198.51.100.4<")));
        EXPECT_TRUE(rig.LastDocument().contains(QLatin1String("(Given)")));
        EXPECT_EQ(rig.http->requests.size(), 0u);
    }
    {
        // Connected, but to a network that reaches no further than itself: this gets an error text
        // of its own, not the one for a disconnected adapter.
        TileRefreshRig rig(tiletest::Scenario(
            QStringLiteral(R"({"bssid": "A4:2B:B0:11:52:7E", "connectivity": "LocalAccess"})")));
        RunRefresh(rig, false, false);
        EXPECT_EQ(rig.LastDocument(), LiveTileNotification::ErrorDocument(
                                          QStringLiteral("<LiveTileNoInternetAccess>")));
    }
}

TEST(LiveTileRefresh, AnAdapterThatNeverOpensIsTriedSevenTimesThenReported) {
    TileRefreshRig rig(tiletest::Scenario(), QStringLiteral("sim:gone"));
    const std::shared_ptr<CountingAdapters> adapters = CountLookups(rig);
    RunRefresh(rig, false, false);
    EXPECT_EQ(rig.LastDocument(),
              LiveTileNotification::ErrorDocument(QStringLiteral("<MessageBoxNoAdapterTitle>")));
    // The first attempt and six retries, each 200 ms after the one before.
    ASSERT_EQ(adapters->lookups.size(), 7u);
    for (std::size_t i = 1; i < adapters->lookups.size(); ++i) {
        const qint64 pause = adapters->lookups[i - 1].msecsTo(adapters->lookups[i]);
        EXPECT_GE(pause, 200) << "retry " << i;
        // The lower bound shows that the pause is really waited out; the upper one leaves less
        // than 60 ms for the clock's steps, so a doubled pause would fail.
        EXPECT_LT(pause, 260) << "retry " << i;
    }

    TileRefreshRig suspending(tiletest::Scenario(), QStringLiteral("sim:gone"));
    const std::shared_ptr<CountingAdapters> once = CountLookups(suspending);
    RunRefresh(suspending, false, true);
    // While suspending, not even the error tile is sent: the refresh gives up silently after its
    // first attempt.
    EXPECT_TRUE(suspending.tile->sent.empty());
    EXPECT_EQ(once->lookups.size(), 1u) << "no retry while suspending";
}

TEST(LiveTileRefresh, LookupsThatFailOrSayNothingLeaveTheirLinesEmpty) {
    struct Case {
        const char* what;
        QString vendorReply; // "" makes the vendor lookup fail
        QString addressReply;
        const char* nameLine;
        const char* publicLine;
    };
    // The expected pieces begin with ">" and end with "<", so they match a whole text:
    // ">A4:2B:B0:11:52:7E<" is not found when a vendor follows in brackets. An empty public
    // address shows as a text element that closes itself right after hint-maxLines.
    const Case cases[] = {
        {"company without country", QStringLiteral(R"({"result":{"company":"Maker"}})"),
         QStringLiteral("203.0.113.7"), ">A4:2B:B0:11:52:7E (Maker)<", ">203.0.113.7<"},
        {"empty company never shows the country alone",
         QStringLiteral(R"({"result":{"company":"","country":"DE"}})"),
         QStringLiteral("203.0.113.7"), ">A4:2B:B0:11:52:7E<", ">203.0.113.7<"},
        {"no vendor known", QStringLiteral(R"({"result":{"error":"no result"}})"),
         QStringLiteral("<b>not an address</b>"), ">A4:2B:B0:11:52:7E<", R"(hint-maxLines="2"/>)"},
        {"failed lookups", QString(), QString(), ">A4:2B:B0:11:52:7E<", R"(hint-maxLines="2"/>)"},
    };
    for (const Case& c : cases) {
        TileRefreshRig rig;
        // The rig comes with replies of its own. They have to go first, or the rows that want a
        // failed lookup would still get an answer.
        rig.http->replies.clear();
        if (!c.vendorReply.isEmpty()) {
            rig.http->Reply(QStringLiteral("/api/A4:2B:B0:11:52:7E"), c.vendorReply);
        }
        if (!c.addressReply.isEmpty()) {
            rig.http->Reply(QStringLiteral("/"), c.addressReply);
        }
        RunRefresh(rig, false, false);
        const QString xml = rig.LastDocument();
        EXPECT_TRUE(xml.contains(QLatin1String(c.nameLine))) << c.what << ": " << xml.toStdString();
        // A country is written after the company with a comma, so this would catch the second
        // row's "DE" if it appeared that way without its company.
        EXPECT_FALSE(xml.contains(QLatin1String(", DE"))) << c.what;
        EXPECT_TRUE(xml.contains(QLatin1String(c.publicLine)))
            << c.what << ": " << xml.toStdString();
        // Searches for the words without their tags, because a reply let through by mistake would
        // have its angle brackets escaped in the document.
        EXPECT_FALSE(xml.contains(QLatin1String("not an address"))) << c.what;
    }
}

TEST(LiveTileRefresh, NoBssidNoLookup) {
    // The scenario still names a bssid, but the tile reads it from the adapter's LAN identifier,
    // which lanIdentifier false takes away.
    TileRefreshRig rig(tiletest::Scenario(QStringLiteral(
        R"({"bssid": "A4:2B:B0:11:52:7E", "lanIdentifier": false,
            "addresses": [{"address": "192.168.1.57", "prefix": 24}]})")));
    RunRefresh(rig, false, false);
    const QString xml = rig.LastDocument();
    // The echoed key shows the order of the steps: the text is put in capitals first and escaped
    // afterwards, since the entities &lt; and &gt; are still in small letters.
    EXPECT_TRUE(xml.contains(QLatin1String(">&lt;MESSAGEBOXRADIOSTATEUNKNOWNTITLE&gt; (BSSID)<")))
        << xml.toStdString();
    EXPECT_EQ(rig.http->CountOf(QStringLiteral("/api/A4:2B:B0:11:52:7E")), 0);
}

// Without a list of local addresses the refresh ends there: the tile keeps what it shows, and
// the refresh counts as done.
TEST(LiveTileRefresh, NoLocalAddressesNoTile) {
    TileRefreshRig rig(tiletest::Scenario(QStringLiteral(R"({"bssid": "A4:2B:B0:11:52:7E"})")));
    const QDateTime start = rig.scheduler->Now();
    RunRefresh(rig, false, false);
    EXPECT_TRUE(rig.tile->sent.empty());
    // The stored time moves on although no tile was sent, so the next untriggered refresh within a
    // minute stops at the first gate.
    EXPECT_GE(rig.Settings().LastLiveTileRefreshed(), start);
}

// The image and the label are decided separately. "Unknown" encryption gives no label but still
// the encrypted image, while "None" and a connection without security data both give the image for
// an open network.
TEST(LiveTileRefresh, AnyEncryptionButNoneCountsAsEncrypted) {
    struct Case {
        const char* security;
        const char* label;
        // A reference is enough here, because the images are static members of
        // LiveTileNotification and outlive the table.
        const QString& image;
    };
    const Case cases[] = {
        {R"({"auth": "RsnaPsk", "enc": "Ccmp"})", "WPA2", LiveTileNotification::imageEncryption},
        {R"({"auth": "RsnaPsk", "enc": "Unknown"})", "", LiveTileNotification::imageEncryption},
        {R"({"auth": "Open80211", "enc": "None"})", "", LiveTileNotification::imageEncryptionNone},
        {"null", "", LiveTileNotification::imageEncryptionNone},
    };
    for (const Case& c : cases) {
        TileRefreshRig rig(
            tiletest::Scenario(QStringLiteral(R"({"bssid": "A4:2B:B0:11:52:7E", "security": %1,
                               "addresses": [{"address": "192.168.1.57", "prefix": 24}]})")
                                   .arg(QLatin1String(c.security))));
        RunRefresh(rig, false, false);
        const QString xml = rig.LastDocument();
        // Image and label are matched as one piece, so a right label beside the wrong image fails.
        // The second argument also closes the text element: ">WPA2</text>" with a label, "/>" when
        // the label's first character is the terminating zero.
        const QString security =
            QStringLiteral(
                R"(<subgroup hint-weight="17" hint-textStacking="center"><image src="%1" hint-removeMargin="true"/></subgroup><subgroup hint-weight="83" hint-textStacking="center"><text hint-style="caption"%2</subgroup>)")
                .arg(c.image,
                     *c.label ? QStringLiteral(">%1</text>").arg(c.label) : QStringLiteral("/>"));
        EXPECT_TRUE(xml.contains(security)) << c.security << ": " << xml.toStdString();
    }
}

TEST(LiveTileRefresh, LinkSpeedsChooseTheTile) {
    using Kind = LiveTileCalculation::TileKind;
    struct Case {
        double inbound;
        double outbound;
        Kind kind;
    };
    // The rows sit close to the limits. With 1000e6 in, 167e6 out shows both rates and 166e6 shows
    // neither; 50e6 in against 100e6 out shows the outbound rate alone, but 0 in against the same
    // 100e6 shows none.
    const Case cases[] = {
        {0, 100e6, Kind::WithoutLinkSpeed},      {100e6, 100e6, Kind::WithoutLinkSpeed},
        {50e6, 100e6, Kind::OutboundRateOnly},   {1000e6, 167e6, Kind::BothRates},
        {1000e6, 166e6, Kind::WithoutLinkSpeed}, {300e6, 144e6, Kind::BothRates},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LiveTileCalculation::ChooseTile(c.inbound, c.outbound), c.kind)
            << c.inbound << " in, " << c.outbound << " out";
    }
    // Bits per second become whole megabits with halves rounded up: 144.5 gives 145, where
    // rounding halves to the even number would give 144.
    EXPECT_EQ(LiveTileCalculation::RateText(144.5e6), QStringLiteral("145"));
    EXPECT_EQ(LiveTileCalculation::RateText(144.4e6), QStringLiteral("144"));
    // Written as the dashboard writes it, whatever the language groups thousands with.
    const QLocale previous;
    for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::French}) {
        // The default locale is what would bring in a separator: English groups the number as
        // "1,201" and German as "1.201".
        QLocale::setDefault(QLocale(language));
        EXPECT_EQ(LiveTileCalculation::RateText(1201e6), QStringLiteral("1201"))
            << QLocale(language).name().toStdString();
    }
    // The default locale belongs to the whole process, so a language left behind here would reach
    // the tests that run later.
    QLocale::setDefault(previous);
}

// In the full form the groups 2001, db8, 85a3 and 0 are dropped and an ellipsis stands for them.
// The folded "fe80::1" has fewer groups, and just the part after "::" stays. An IPv4 address and
// an empty text come back unchanged, without an ellipsis.
TEST(LiveTileRefresh, PublicAddressShortening) {
    const QString e = QString(QChar(0x2026)) + QLatin1Char(':');
    EXPECT_EQ(LiveTileCalculation::ShortenPublicAddress(
                  QStringLiteral("2001:db8:85a3:0:0:8a2e:370:7334")),
              e + QStringLiteral("0:8a2e:370:7334"));
    EXPECT_EQ(LiveTileCalculation::ShortenPublicAddress(QStringLiteral("fe80::1")),
              e + QStringLiteral("1"));
    EXPECT_EQ(LiveTileCalculation::ShortenPublicAddress(QStringLiteral("203.0.113.7")),
              QStringLiteral("203.0.113.7"));
    EXPECT_EQ(LiveTileCalculation::ShortenPublicAddress(QString()), QString());
}

// The pairs show which value wins. WPA3 follows from the authentication even with no encryption,
// WEP from the encryption even with RsnaPsk, and WPA2 needs an encryption that is known: the same
// RsnaPsk with Unknown gives an empty label.
TEST(LiveTileRefresh, SecurityLabels) {
    using A = platform::NetworkAuthenticationType;
    using E = platform::NetworkEncryptionType;
    EXPECT_EQ(LiveTileCalculation::SimpleNetworkEncryptionTranslator(A::Wpa3Sae, E::None), "WPA3");
    EXPECT_EQ(LiveTileCalculation::SimpleNetworkEncryptionTranslator(A::RsnaPsk, E::Wep40), "WEP");
    EXPECT_EQ(LiveTileCalculation::SimpleNetworkEncryptionTranslator(A::RsnaPsk, E::Ccmp), "WPA2");
    EXPECT_EQ(LiveTileCalculation::SimpleNetworkEncryptionTranslator(A::RsnaPsk, E::Unknown), "");
}

TEST(LiveTileRefresh, TheBssidIsTheFirstSixByteIdentifierOfTheAdapter) {
    const QUuid ours = platform::NetworkAdapterIdFor(QStringLiteral("wlan0"));
    const QUuid other = platform::NetworkAdapterIdFor(QStringLiteral("wlan1"));
    const auto id = [](QUuid adapter, std::vector<std::uint8_t> bytes) {
        return platform::LanIdentifier{adapter, platform::LanIdentifierData{71, std::move(bytes)},
                                       std::nullopt};
    };
    // The first entry has six bytes but belongs to the other adapter, and the second is ours but
    // has two bytes. The third fits both conditions and is taken; the fourth would fit as well but
    // comes later, so the order of the list matters.
    const std::vector<platform::LanIdentifier> identifiers = {
        id(other, {1, 2, 3, 4, 5, 6}),
        id(ours, {0xAA, 0xBB}),
        id(ours, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}),
        id(ours, {0x66, 0x66, 0x66, 0x66, 0x66, 0x66}),
    };
    EXPECT_EQ(Connectivity::WiFi::ConnectedNetworkData::BssidOf(ours, identifiers),
              QStringLiteral("00:1A:2B:3C:4D:5E"));
    // An adapter without an entry gets an empty string, not the identifier of another adapter.
    EXPECT_EQ(Connectivity::WiFi::ConnectedNetworkData::BssidOf(
                  platform::NetworkAdapterIdFor(QStringLiteral("wlan9")), identifiers),
              QString());
}
