/*
 * Checks the XML documents built for a live tile, and the rules for when one is sent to the tile
 * updater. The document tests take the sample data, change a field or two, and compare the result
 * with blocks written out by hand or read it back through an XML parser. RowWeights, ParsedTexts
 * and ImagesBySize do that reading, so a document that is not well formed fails in them too. The
 * update tests run on a fake platform with a virtual clock: UpdateTile and ClearTile act on the
 * fake updater, and the last content and its time stamp are kept in the settings. A rig must
 * therefore put its updater into the platform before a notification is made from it.
 */
#include "companions/LiveTileNotification.h"
#include "companions/TileXml.h"
#include "fakes/FakeLiveTile.h"
#include "fakes/FakePlatform.h"
#include "shell/AppSettings.h"
#include "shell/NumberFormat.h"

#include <QImage>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

using Tolvane::Notifications::LiveTileNotification;
using Tolvane::Notifications::TileData;

namespace {

// The blocks as the tile's readers expect them, written out by hand.
QString Image(const QString& address) {
    // The image column always weighs 17, so the text column beside it decides the row's width: 17
    // + 33 = 50 fills half a row, 17 + 83 = 100 a whole one.
    return QStringLiteral(
               R"(<subgroup hint-weight="17" hint-textStacking="center"><image src="%1" hint-removeMargin="true"/></subgroup>)")
        .arg(address);
}
const QString kInternet = Image(LiveTileNotification::ImageInternetAccess);
const QString kLock = Image(LiveTileNotification::imageEncryption);
const QString kExcellent = Image(LiveTileNotification::imageLinkSpeedExcellent);
QString PublicAddress(int weight) {
    // The weight is 33 where the address shares the row or stands on a medium tile, and 83 where
    // it has a large tile's row to itself.
    return QStringLiteral(
               R"(<subgroup hint-weight="%1" hint-textStacking="center"><text hint-style="caption" hint-wrap="true" hint-maxLines="2">203.0.113.7</text></subgroup>)")
        .arg(weight);
}
QString Security(int weight) {
    return QStringLiteral(
               R"(<subgroup hint-weight="%1" hint-textStacking="center"><text hint-style="caption">WPA2</text></subgroup>)")
        .arg(weight);
}
QString Name(const char* style, const char* second) {
    // Both values go into one arg call, which fills the two places in a single pass; a percent
    // sign in the first value could not be taken for a place of the second. The texts are read as
    // Latin-1, so callers may pass ASCII only.
    return QStringLiteral(
               R"(<group><subgroup><text hint-style="%1">HOME</text><text hint-style="caption">%2</text></subgroup></group>)")
        .arg(QLatin1String(style), QLatin1String(second));
}
const QString kAddress = QStringLiteral(
    R"(<group><subgroup><text hint-style="captionSubtle" hint-wrap="true">192.168.1.5 | 255.255.255.0</text></subgroup></group>)");
// With only the outbound rate the unit takes the second line; kTwoRates moves the unit up beside
// the rate to make room for the inbound rate in brackets.
const QString kOneRate = QStringLiteral(
    R"(<subgroup hint-weight="33" hint-textStacking="center"><text hint-style="caption">144</text><text hint-style="captionSubtle">Mbps</text></subgroup>)");
const QString kTwoRates = QStringLiteral(
    R"(<subgroup hint-weight="33" hint-textStacking="center"><text hint-style="caption">144 Mbps</text><text hint-style="captionSubtle">(300)</text></subgroup>)");
// An empty text directly under the binding separates two rows. RowWeights reports it as a row
// without weights, and ParsedTexts as an empty string.
const QString kBlank = QStringLiteral("<text/>");

QString Group(const QString& inner) {
    return QStringLiteral("<group>") + inner + QStringLiteral("</group>");
}
// The extra text lands directly behind the template attribute, so it must bring its own leading
// space.
QString Binding(const char* size, const QString& inner, const char* extra = "") {
    return QStringLiteral(R"(<binding template="Tile%1"%2>)")
               .arg(QLatin1String(size), QLatin1String(extra)) +
           inner + QStringLiteral("</binding>");
}

// Hands out a new copy on each call, so a test can change its data without touching what it
// compares against.
TileData Fixture() {
    return fakes::SampleTileData();
}

// The order medium, wide, large is part of the expected text; the Variations test also cuts its
// bindings out by that order.
QString Document(const QString& medium, const QString& wide, const QString& large) {
    return QStringLiteral(R"(<tile><visual branding="none">)") + medium + wide + large +
           QStringLiteral("</visual></tile>");
}

// The document's texts as an XML parser reads them back; fails on a document that is not
// well formed.
QStringList ParsedTexts(const QString& xml) {
    QXmlStreamReader reader(xml);
    QStringList texts;
    // The loop also ends on malformed input, because atEnd turns true once the reader has an
    // error; the check after the loop then reports it.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            // Reads up to the matching end tag and raises an error on a child element, so markup
            // that slipped into a text fails the test.
            texts.push_back(reader.readElementText());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

} // namespace

// Each row of the binding (a group) as the weights of its subgroups; a blank line is an
// empty row.
std::vector<std::vector<int>> RowWeights(const QString& xml, const QString& size) {
    QXmlStreamReader reader(xml);
    std::vector<std::vector<int>> rows;
    bool inside = false;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (reader.name() == QLatin1String("binding")) {
                inside = reader.attributes().value(QLatin1String("template")) == size;
                // Depth counts from the binding: its direct children are at 1 and the subgroups of
                // a group at 2. Starting again at 0 for each binding keeps the levels above it,
                // and the end tags of the binding before, out of the count.
                depth = 0;
            } else if (inside && depth == 1 &&
                       (reader.name() == QLatin1String("group") ||
                        reader.name() == QLatin1String("text"))) {
                // The row is opened before its subgroups are met, so the weights found at depth 2
                // go to the group last opened.
                rows.emplace_back();
            } else if (inside && depth == 2 && reader.name() == QLatin1String("subgroup")) {
                // A subgroup without a weight attribute is entered as 0, as in the name and
                // address rows.
                rows.back().push_back(
                    reader.attributes().value(QLatin1String("hint-weight")).toInt());
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return rows;
}

TEST(LiveTileDocument, EachLayoutGivesItsThreeBindingsAndNoSmallOne) {
    const QString name = QStringLiteral("00:1A:2B:3C:4D:5E (Maker, DE)");
    // Holds the bytes that the wide and large names read through constData, so it has to live
    // until both are built.
    const QByteArray vendorLine = name.toUtf8();
    const QString medium = Name("titleNumeral", "00:1A:2B:3C:4D:5E");
    const QString wideName = Name("titleNumeral", vendorLine.constData());
    const QString largeName = Name("title", vendorLine.constData());

    struct Case {
        const char* builder;
        QString actual;
        QString expected;
    };
    const TileData d = Fixture();
    // The two link-speed layouts differ in their speed blocks alone.
    const auto withSpeed = [&](const QString& speed) {
        return Document(Binding("Medium", Group(speed) + kBlank + medium),
                        Binding("Wide", Group(speed + kInternet + PublicAddress(33)) + kBlank +
                                            wideName + kAddress),
                        Binding("Large", Group(speed + kLock + Security(33)) + kBlank +
                                             Group(kInternet + PublicAddress(83)) + kBlank +
                                             largeName + kAddress));
    };
    // 144 of 300 Mbps is above a third: the excellent image, as the one-rate tile always has.
    const Case cases[] = {
        {"without link speed", LiveTileNotification::WithoutLinkSpeedDocument(d),
         Document(Binding("Medium", Group(kInternet + PublicAddress(33)) + kBlank + medium),
                  Binding("Wide", Group(kInternet + PublicAddress(33) + kLock + Security(33)) +
                                      kBlank + wideName + kAddress),
                  Binding("Large", Group(kLock + Security(83)) + kBlank +
                                       Group(kInternet + PublicAddress(83)) + kBlank + largeName +
                                       kAddress))},
        {"outbound rate only", LiveTileNotification::LinkSpeedOnlyActualDocument(d),
         withSpeed(kExcellent + kOneRate)},
        {"both rates", LiveTileNotification::LinkSpeedDocument(d),
         withSpeed(kExcellent + kTwoRates)},
    };
    for (const Case& c : cases) {
        // Compared as standard strings so that a mismatch is printed as readable text.
        EXPECT_EQ(c.actual.toStdString(), c.expected.toStdString()) << c.builder;
        EXPECT_FALSE(c.actual.contains(QLatin1String("TileSmall"))) << c.builder;
        // Every row of weighted blocks fills a wide or large tile; the medium tile's row is half.
        for (const char* size : {"TileMedium", "TileWide", "TileLarge"}) {
            const auto rows = RowWeights(c.actual, QLatin1String(size));
            ASSERT_FALSE(rows.empty()) << c.builder << " " << size;
            for (const std::vector<int>& row : rows) {
                const int sum = std::accumulate(row.begin(), row.end(), 0);
                // Blank lines and rows without weights sum to 0 and are skipped. The others must
                // add up: the wide top row gives 17 + 33 + 17 + 33 = 100, the medium one 17 + 33 =
                // 50.
                if (sum != 0) {
                    // Wrapping the literal in a string compares the characters; two plain char
                    // pointers would compare addresses.
                    EXPECT_EQ(sum, size == std::string("TileMedium") ? 50 : 100)
                        << c.builder << " " << size;
                }
            }
        }
    }
    // The stored copy is compared as text: the same content must give the same text.
    EXPECT_EQ(LiveTileNotification::LinkSpeedDocument(d),
              LiveTileNotification::LinkSpeedDocument(Fixture()));
}

TEST(LiveTileDocument, ErrorTileCentresTheLogoAndTheMessageBySize) {
    // The logo's weight of 2 stands between two empty columns, so the side weight sets its share
    // of the width: 2 of 4 on medium, 2 of 8 on wide and 2 of 6 on large.
    const auto binding = [&](const char* size, int side, const char* style) {
        return Binding(
            size,
            QStringLiteral(
                R"(<group><subgroup hint-weight="%1"/><subgroup hint-weight="2"><image src="%2"/></subgroup><subgroup hint-weight="%1"/></group>)")
                    .arg(side)
                    .arg(LiveTileNotification::imageNoInternet) +
                QStringLiteral(
                    R"(<text hint-style="%1" hint-wrap="true" hint-align="center">No internet access</text>)")
                    .arg(QLatin1String(style)),
            R"( hint-textStacking="center")");
    };
    EXPECT_EQ(
        LiveTileNotification::ErrorDocument(QStringLiteral("No internet access")).toStdString(),
        Document(binding("Medium", 1, "caption"), binding("Wide", 3, "body"),
                 binding("Large", 2, "subtitle"))
            .toStdString());
}

// While the building is simulated every size says so first, on network and error tiles alike.
TEST(LiveTileDocument, ASimulationIsSaidFirstOnEverySize) {
    // The angle brackets make the notice a test of escaping as well: they must arrive as entities,
    // not as a tag.
    const QString notice = QStringLiteral("Simulated networks <no adapter>");
    const QString said = QStringLiteral(
        R"(<text hint-style="caption" hint-wrap="true">Simulated networks &lt;no adapter&gt;</text>)");
    TileData data = Fixture();
    data.notice = notice;
    for (const QString& xml : {LiveTileNotification::WithoutLinkSpeedDocument(data),
                               LiveTileNotification::LinkSpeedDocument(data),
                               LiveTileNotification::ErrorDocument(QStringLiteral("x"), notice)}) {
        for (const char* size : {"Medium", "Wide", "Large"}) {
            // Leaves out the closing bracket, because an error tile's binding carries a further
            // attribute after the template. The check below looks for the bracket itself and
            // compares what follows directly behind it.
            const QString start = QStringLiteral(R"(<binding template="Tile%1")").arg(size);
            const qsizetype at = xml.indexOf(start);
            ASSERT_GE(at, 0) << size;
            EXPECT_EQ(xml.mid(xml.indexOf(QLatin1Char('>'), at) + 1, said.size()), said)
                << size << ": " << xml.toStdString();
        }
    }
    EXPECT_FALSE(LiveTileNotification::WithoutLinkSpeedDocument(Fixture()).contains(
        QLatin1String("Simulated")));
}

TEST(LiveTileDocument, Variations) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer, so each row can carry
        // its own change to the data.
        void (*change)(TileData&);
        // Both texts are searched in the raw XML, not in parsed text. That is why one row can end
        // in an opening bracket: it shows that the line stops right after the bar.
        const char* expectedText; // a text the wide binding must hold
        const char* absentText;   // a text no binding may hold; null for none
    };
    const Case cases[] = {
        {"no vendor: the BSSID alone", [](TileData& d) { d.vendor.clear(); }, "00:1A:2B:3C:4D:5E",
         "00:1A:2B:3C:4D:5E ("},
        {"IPv6 first address stands alone",
         [](TileData& d) { d.firstAddress = QStringLiteral("2001:db8::5"); }, "2001:db8::5",
         "2001:db8::5 |"},
        {"IPv4 with an empty mask keeps the bar", [](TileData& d) { d.secondAddress.clear(); },
         "192.168.1.5 | <", nullptr},
    };
    for (const Case& c : cases) {
        TileData data = Fixture();
        c.change(data);
        const QString xml = LiveTileNotification::WithoutLinkSpeedDocument(data);
        const qsizetype wide = xml.indexOf(QLatin1String("TileWide"));
        const qsizetype large = xml.indexOf(QLatin1String("TileLarge"));
        // The wide part runs from its template name to that of the large binding, which relies on
        // wide standing before large.
        const QString wideBinding = xml.mid(wide, large - wide);
        EXPECT_TRUE(wideBinding.contains(QLatin1String(c.expectedText))) << c.what;
        if (c.absentText != nullptr) {
            EXPECT_FALSE(xml.contains(QLatin1String(c.absentText))) << c.what;
        }
    }
    // The medium tile never names the vendor.
    const QString xml = LiveTileNotification::WithoutLinkSpeedDocument(Fixture());
    const QString medium = xml.left(xml.indexOf(QLatin1String("TileWide")));
    EXPECT_FALSE(medium.contains(QLatin1String("Maker")));
}

namespace {

// The image addresses of every binding, in document order, keyed by the binding's template.
std::map<QString, QStringList> ImagesBySize(const QString& xml) {
    std::map<QString, QStringList> images;
    QXmlStreamReader reader(xml);
    QString size;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.name() == QLatin1String("binding")) {
            size = reader.attributes().value(QLatin1String("template")).toString();
            // Creates the entry even when no image follows, so a binding without images still
            // counts as a size and shows up with an empty list.
            images[size];
        } else if (reader.name() == QLatin1String("image")) {
            images[size].push_back(reader.attributes().value(QLatin1String("src")).toString());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return images;
}

} // namespace

TEST(LiveTileDocument, TheSpeedImageFollowsTheRatioOfTheRateTexts) {
    // The ratio is outbound divided by inbound. The rows sit on both sides of the two limits:
    // 333/1000 still gets the excellent image and 332/1000 does not, 167/1000 still gets the fast
    // one and 166/1000 does not.
    const struct {
        const char* outbound;
        const char* inbound;
        const QString& image;
    } cases[] = {
        {"333", "1000", LiveTileNotification::imageLinkSpeedExcellent}, // exactly 0.333
        {"332", "1000", LiveTileNotification::imageLinkSpeedFast},
        {"167", "1000", LiveTileNotification::imageLinkSpeedFast}, // exactly 0.167
        {"166", "1000", LiveTileNotification::imageLinkSpeedSlow},
        {"50", "300", LiveTileNotification::imageLinkSpeedSlow}, // a sixth is below 0.167
        {"0", "300", LiveTileNotification::imageLinkSpeedSlow},  // 0 Mbps outbound
        {"0", "0", LiveTileNotification::imageLinkSpeedSlow},    // not a number
        {"1201", "2402", LiveTileNotification::imageLinkSpeedExcellent},
    };
    for (const auto& c : cases) {
        TileData data = Fixture();
        data.outboundRate = QLatin1String(c.outbound);
        data.inboundRate = QLatin1String(c.inbound);
        // The image stands first in the top row of every size.
        for (const auto& [size, images] :
             ImagesBySize(LiveTileNotification::LinkSpeedDocument(data))) {
            // Asking for value(0) gives an empty string when a size has no image, so that case
            // fails the comparison and does not read past the list.
            EXPECT_EQ(images.value(0), c.image)
                << c.outbound << "/" << c.inbound << " " << size.toStdString();
        }
    }
    // The texts are read back in the culture that wrote them, native digits included.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Bengali, QLocale::Bangladesh));
    // 167 of 1000 sits exactly on the lower limit of the fast image. Digits that could not be read
    // back would not reach that limit and would give the slow image.
    const QString outbound = Tolvane::NumberFormat().Whole(167);
    const QString inbound = Tolvane::NumberFormat().Whole(1000);
    const QString image = LiveTileNotification::LinkSpeedImage(outbound, inbound);
    QLocale::setDefault(previous);
    EXPECT_NE(outbound, QStringLiteral("167")) << "Bengali writes its own digits";
    EXPECT_EQ(image, LiveTileNotification::imageLinkSpeedFast);
}

TEST(LiveTileDocument, EveryImageTheDocumentsNameIsAShippedFile) {
    TileData open = Fixture();
    open.encrypted = false;
    TileData slow = Fixture();
    slow.outboundRate = QStringLiteral("0");
    TileData fast = Fixture();
    // 60 of the sample's 300 Mbps is 0.2, between the limits 0.167 and 0.333, so this document
    // names the fast image; the unchanged sample names the excellent one.
    fast.outboundRate = QStringLiteral("60");
    const QString documents[] = {
        LiveTileNotification::WithoutLinkSpeedDocument(Fixture()),
        LiveTileNotification::WithoutLinkSpeedDocument(open),
        LiveTileNotification::LinkSpeedOnlyActualDocument(Fixture()),
        LiveTileNotification::LinkSpeedDocument(slow),
        LiveTileNotification::LinkSpeedDocument(fast),
        LiveTileNotification::LinkSpeedDocument(Fixture()),
        LiveTileNotification::ErrorDocument(QStringLiteral("x")),
    };
    // A set, because the same image comes back in several sizes and documents and should count
    // once.
    QSet<QString> named;
    for (const QString& xml : documents) {
        const auto images = ImagesBySize(xml);
        ASSERT_EQ(images.size(), 3u);
        for (const auto& [size, addresses] : images) {
            EXPECT_FALSE(addresses.isEmpty()) << size.toStdString() << " shows no image";
            for (const QString& address : addresses) {
                named.insert(address);
                const QUrl url(address, QUrl::StrictMode);
                // Stops here if the address is not a file address, since the image below is loaded
                // from the local path taken from it.
                ASSERT_TRUE(url.isLocalFile()) << address.toStdString();
                // Loading the picture proves more than that the file exists: a missing file and
                // one that cannot be decoded both give a null image.
                const QImage image(url.toLocalFile());
                EXPECT_FALSE(image.isNull()) << address.toStdString() << " is no readable image";
            }
        }
    }
    // Between them the documents name all seven images, the open lock for an open network.
    EXPECT_EQ(named.size(), 7);
    EXPECT_TRUE(ImagesBySize(LiveTileNotification::WithoutLinkSpeedDocument(open))
                    .at(QStringLiteral("TileLarge"))
                    .contains(LiveTileNotification::imageEncryptionNone));
}

TEST(LiveTileDocument, HostileSsidsGiveWellFormedDocumentsWithTheirText) {
    struct Case {
        QString ssid;
        QString shown; // the SSID line as a parser reads it back
    };
    // Twelve letters of two bytes and two symbols of four make 32 bytes, the longest SSID there
    // is. Each symbol is a surrogate pair in a QString, so it also shows that dropping lone halves
    // leaves whole pairs alone.
    const QString utf8Name = QString::fromUtf8("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                               "\xF0\x9F\x93\xB6\xF0\x9F\x93\xB6");
    // The name line is shown in capitals, hence the upper-case texts. Characters that XML 1.0 does
    // not allow, such as the bell, the null and a lone surrogate, are dropped, while the tab
    // stays.
    const Case cases[] = {
        {QStringLiteral("a<b"), QStringLiteral("A<B")},
        {QStringLiteral("Tom & Jerry"), QStringLiteral("TOM & JERRY")},
        {QStringLiteral("say \"hi\" 'there'"), QStringLiteral("SAY \"HI\" 'THERE'")},
        {QStringLiteral("</text><image src=\"x\"/>"), QStringLiteral("</TEXT><IMAGE SRC=\"X\"/>")},
        {QString::fromUtf8("bell\x07tab\tnul") + QChar(0) + QStringLiteral("end"),
         QStringLiteral("BELLTAB\tNULEND")},
        {QStringLiteral("lone") + QChar(0xD800) + QStringLiteral("half"),
         QStringLiteral("LONEHALF")},
        {utf8Name, utf8Name.toUpper()},
    };
    for (const Case& c : cases) {
        TileData data = Fixture();
        data.ssid = c.ssid;
        const QStringList texts = ParsedTexts(LiveTileNotification::WithoutLinkSpeedDocument(data));
        EXPECT_TRUE(texts.contains(c.shown))
            << c.ssid.toStdString() << " -> " << texts.join(QLatin1Char('|')).toStdString();
        // Nothing of the SSID became markup: the document still has exactly its own elements.
        EXPECT_EQ(texts.size(),
                  ParsedTexts(LiveTileNotification::WithoutLinkSpeedDocument(Fixture())).size());
    }
    EXPECT_EQ(Tolvane::Notifications::XmlCharactersOnly(QString::fromUtf8("\xF0\x9F\x93\xB6")),
              QString::fromUtf8("\xF0\x9F\x93\xB6"));
}

namespace {

struct TileRig : fakes::FakePlatform {
    // Shared with the platform, so the test reads the same object that the notification sends to.
    std::shared_ptr<fakes::FakeTileUpdater> tile = std::make_shared<fakes::FakeTileUpdater>();
    TileRig() { platform.tileUpdater = tile; }
    // Builds a new settings object on each call. Values written through one are read back through
    // the next, because they are kept behind the platform and not in the object.
    Tolvane::AppSettings Settings() const { return Tolvane::AppSettings(platform); }
};

} // namespace

TEST(LiveTileUpdate, AnUnchangedDocumentIsSentAgainOnlyAfterAMinute) {
    TileRig rig;
    LiveTileNotification notification(rig.platform);
    const QString a = QStringLiteral("<tile>a</tile>");
    notification.UpdateTile(a);
    notification.UpdateTile(a);
    // No virtual time passes between the two calls, so the second one finds the same content with
    // a fresh stamp and sends nothing.
    ASSERT_EQ(rig.tile->sent.size(), 1u);
    EXPECT_FALSE(rig.tile->queueEnabled);
    EXPECT_EQ(rig.tile->sent[0].ExpirationTime, rig.scheduler->Now().addSecs(qint64{20} * 60));

    notification.UpdateTile(QStringLiteral("<tile>b</tile>"));
    EXPECT_EQ(rig.tile->sent.size(), 2u) << "a changed document goes at once";

    // One second more than the minute, counted from the sending of document b, which replaced a as
    // the stored content.
    rig.scheduler->AdvanceBy(std::chrono::seconds{61});
    notification.UpdateTile(QStringLiteral("<tile>b</tile>"));
    ASSERT_EQ(rig.tile->sent.size(), 3u);
    // The 20 minutes run from the new sending, so repeating an unchanged document also keeps the
    // tile from expiring.
    EXPECT_EQ(rig.tile->sent[2].ExpirationTime, rig.scheduler->Now().addSecs(qint64{20} * 60));
}

TEST(LiveTileUpdate, AStampInTheFutureDoesNotFreezeTheTile) {
    TileRig rig;
    const QString a = QStringLiteral("<tile>a</tile>");
    rig.Settings().SetLastLiveTileContent(a);
    // With a stamp a day ahead, the time passed since the last sending is negative. A plain test
    // for more than a minute would hold the same document back until tomorrow.
    rig.Settings().SetLastLiveTileContentRefreshed(rig.scheduler->Now().addDays(1));
    LiveTileNotification(rig.platform).UpdateTile(a);
    ASSERT_EQ(rig.tile->sent.size(), 1u);
    // The sending replaces the future stamp with the present time, so the one-minute rule works
    // normally from here on.
    EXPECT_EQ(rig.Settings().LastLiveTileContentRefreshed(), rig.scheduler->Now());
}

TEST(LiveTileUpdate, AFailedSendCountsAsSentAndClearAlwaysResets) {
    TileRig rig;
    rig.tile->fail = true;
    LiveTileNotification notification(rig.platform);
    notification.UpdateTile(QStringLiteral("<tile>a</tile>"));
    // The content is stored although the updater failed, so the same document is not tried again
    // on the next call but falls under the one-minute rule.
    EXPECT_EQ(rig.Settings().LastLiveTileContent(), QStringLiteral("<tile>a</tile>"));

    // The updater is still set to fail here: the attempt is counted, and the stored content is
    // emptied all the same.
    notification.ClearTile();
    EXPECT_EQ(rig.tile->clears, 1);
    EXPECT_EQ(rig.Settings().LastLiveTileContent(), QString());
    rig.tile->fail = false;
    // The clock has not moved since the failed sending, so only the emptied content lets this
    // document through.
    notification.UpdateTile(QStringLiteral("<tile>a</tile>"));
    EXPECT_EQ(rig.tile->sent.size(), 1u) << "after a clear the same document passes at once";
    notification.ClearTile();
    notification.ClearTile();
    // One clear from before and two in a row here make three; a clear is not skipped when the
    // stored content is already empty.
    EXPECT_EQ(rig.tile->clears, 3) << "an empty tile is cleared again";
    EXPECT_TRUE(rig.tile->sent.empty());
}
