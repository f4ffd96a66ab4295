/*
 * Checks how RestData reads vendor-lookup and public-IP replies, first as plain parsing of strings
 * and then through real HTTPS requests to a loopback server. Vendor answers have three outcomes
 * that the tests keep apart: a filled RestItem, a default RestItem when the service knows no
 * vendor, and nullopt when there is no usable answer. The public-IP side has two, the address or
 * an empty string. Parsing tests draw on recorded replies looked up by id, mixed with handwritten
 * edge cases. The server tests reuse those recordings as route bodies, with each test setting its
 * routes before it sends a lookup.
 */
#include "wifi/RestData.h"
#include "fakes/LoopbackHttpsServer.h"
#include "platform/Http.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace {

using Connectivity::WiFi::RestData;
using Connectivity::WiFi::RestItem;
using fakes::LoopbackHttpsServer;
using namespace std::chrono_literals;

// A reply body of the collected real web replies, by its id.
QString RealReply(const QString& id) {
    // The macro must expand to a string literal, because it is joined to the file name at compile
    // time.
    QFile file(QStringLiteral(TOLVANE_REALDATA_DIR "/web-replies.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture web-replies.json";
        return {};
    }
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    // Groups are searched in this order and the first matching id wins, so an id must be unique
    // across both.
    for (const QString group : {"mac_vendor_lookup", "public_ip_echo"}) {
        for (const QJsonValue entry : all.value(group).toArray()) {
            if (entry.toObject().value("id").toString() != id) {
                continue;
            }
            const QJsonValue body = entry.toObject().value("body");
            // A body stored as a JSON string comes back verbatim. One stored as an object is
            // serialised again, and toJson() indents by default, so the parser sees line breaks
            // and blanks that the fixture's own layout need not have.
            return body.isString() ? body.toString()
                                   : QString::fromUtf8(QJsonDocument(body.toObject()).toJson());
        }
    }
    ADD_FAILURE() << "no reply " << id.toStdString();
    // ADD_FAILURE does not stop the test, so callers carry on with an empty body and may report a
    // second mismatch.
    return {};
}

RestItem Filled(const QString& bssid, const QString& company, const QString& country) {
    RestItem item;
    item.SetBssid(bssid);
    item.SetCompany(company);
    item.SetCountry(country);
    return item;
}

TEST(RestDataParseTest, VendorReplies) {
    const QString bssid = "28:18:78:6D:64:42";
    struct Case {
        const char* name;
        QString body;
        std::optional<RestItem> expected;
    };
    // A missing country gives an empty string, but a null country or a numeric company rejects the
    // whole reply. The value "X {a}}" holds unbalanced braces, so cutting the text at a closing
    // brace instead of parsing the JSON would fail that row.
    const std::vector<Case> cases = {
        {"real wrapped reply", RealReply("mv-01"), Filled(bssid, "Microsoft Corporation", "US")},
        {"real reply, pretty-printed", RealReply("mv-02"), Filled(bssid, "Apple, Inc.", "US")},
        {"flat", R"({"company":"AVM GmbH","country":"DE"})", Filled(bssid, "AVM GmbH", "DE")},
        {"wrapped with blanks", R"({ "result" : { "company" : "AVM GmbH" , "country" : "DE" } })",
         Filled(bssid, "AVM GmbH", "DE")},
        {"no country", R"({"result":{"company":"AVM GmbH"}})", Filled(bssid, "AVM GmbH", "")},
        {"empty company", R"({"result":{"company":"","country":"DE"}})", Filled(bssid, "", "DE")},
        {"nested object and braces in a value",
         R"({"result":{"company":"X {a}}","address":{"l1":"Main St"},"country":"SE"}})",
         Filled(bssid, "X {a}}", "SE")},
        {"real not-found reply", RealReply("mv-04"), RestItem{}},
        {"real not-found reply with blanks", RealReply("mv-05"), RestItem{}},
        {"other service's error object", RealReply("mv-08"), RestItem{}},
        {"company of the wrong type", R"({"result":{"company":5}})", std::nullopt},
        {"country null", R"({"result":{"company":"X","country":null}})", std::nullopt},
        {"plain text", RealReply("mv-06"), std::nullopt},
        {"HTML page", "<html><body>Sign in to the hotel Wi-Fi</body></html>", std::nullopt},
        {"truncated", R"({"result":{"company":"Micro)", std::nullopt},
        {"empty body", "", std::nullopt},
        {"array", R"([{"company":"X"}])", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RestData::ParseVendorReply(bssid, c.body), c.expected) << c.name;
    }
}

TEST(RestDataParseTest, PublicIpReplies) {
    // Accepted addresses are only trimmed: the IPv6 row keeps its capitals and its zero groups.
    // Short forms such as 127.1, a leading zero, an address list and a scoped address all give an
    // empty string.
    const std::vector<std::pair<QString, QString>> cases = {
        {RealReply("ip-05"), "203.0.113.7"},
        {RealReply("ip-03"), "98.207.254.136"},
        {" 198.51.100.20\r\n", "198.51.100.20"},
        {"2A00:1450:400F:80D:0:0:0:200E\n", "2A00:1450:400F:80D:0:0:0:200E"},
        {RealReply("ip-01"), ""}, // JSON, not the plain-text form asked for
        {"<html>502 Bad Gateway</html>", ""},
        {"1.2.3", ""},
        {"127.1", ""},
        {"256.1.1.1", ""},
        {"01.2.3.4", ""},
        {"203.0.113.7, 198.51.100.1", ""},
        {"fe80::1%wlan0", ""},
        {"", ""},
    };
    for (const auto& [body, expected] : cases) {
        EXPECT_EQ(RestData::ParsePublicIpReply(body), expected) << body.toStdString();
    }
}

TEST(RestDataParseTest, BssidChecks) {
    EXPECT_TRUE(RestData::IsValidBssid("28:18:78:6D:64:42"));
    EXPECT_TRUE(RestData::IsValidBssid("a4:5e:60:ea:ff:c7"));
    for (const char* bad :
         {"", "28:18:78:6D:64", "28:18:78:6D:64:42:00", "28-18-78-6D-64-42", "28:18:78:6D:64:4G",
          "../../x", "28:18:78:6D:64:42?q=1", "28:18:78:6D:64:42/"}) {
        EXPECT_FALSE(RestData::IsValidBssid(bad)) << bad;
    }
    // The deciding bit is 0x02 of the first octet. It is set in 02 and in DA (1101 1010) and clear
    // in 28 (0010 1000). 01 has only the lowest bit set, which marks a group address, so it must
    // not count.
    EXPECT_TRUE(RestData::IsLocallyAdministered("02:00:00:00:00:01"));
    EXPECT_TRUE(RestData::IsLocallyAdministered("DA:A1:19:00:00:01"));
    EXPECT_FALSE(RestData::IsLocallyAdministered("28:18:78:6D:64:42"));
    EXPECT_FALSE(RestData::IsLocallyAdministered("01:00:5E:00:00:01"));
}

class RestDataServerTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no lookup is tried without
    // certificates or a listening server.
    void SetUp() override {
        ASSERT_TRUE(fakes::TestCertificates::Get().error.isEmpty())
            << fakes::TestCertificates::Get().error.toStdString();
        ASSERT_TRUE(server.IsListening());
        platform::QtHttp::Options options;
        // Bounds the wait on the route that never completes its reply; a larger value slows that
        // test by as much.
        options.timeout = 400ms;
        options.caCertificates = {fakes::TestCertificates::Get().ca};
        http = std::make_shared<platform::QtHttp>(options);
    }

    // Both services share one base address without clashing, since vendor lookups ask for /api/
    // plus the BSSID and the public-IP lookup asks for the root path.
    RestData Lookups() const { return RestData(http, server.Base(), server.Base()); }

    LoopbackHttpsServer server;
    std::shared_ptr<platform::QtHttp> http;
};

TEST_F(RestDataServerTest, VendorLookupTellsKnownUnknownAndNoAnswerApart) {
    // Every BSSID here starts with 28 or 00, so none is locally administered and each lookup does
    // reach the server.
    server.SetRoute("/api/28:18:78:6D:64:42", {200, RealReply("mv-01").toUtf8(), {}, 0ms, false});
    server.SetRoute("/api/00:11:22:33:44:55", {200, RealReply("mv-04").toUtf8(), {}, 0ms, false});
    server.SetRoute("/api/00:11:22:33:44:66", {500, "oops", {}, 0ms, false});
    server.SetRoute("/api/00:11:22:33:44:77",
                    {429, "slow down", {{"Retry-After", "30"}}, 0ms, false});
    server.SetRoute("/api/00:11:22:33:44:88", {200, "", {}, 0ms, true});
    const RestData lookups = Lookups();

    EXPECT_EQ(QCoro::waitFor(lookups.ParseJson("28:18:78:6D:64:42")),
              Filled("28:18:78:6D:64:42", "Microsoft Corporation", "US"));
    // An empty optional never equals a RestItem, so this passes only if an answer was given and it
    // was blank.
    EXPECT_EQ(QCoro::waitFor(lookups.ParseJson("00:11:22:33:44:55")), RestItem{});
    EXPECT_EQ(QCoro::waitFor(lookups.ParseJson("00:11:22:33:44:66")), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(lookups.ParseJson("00:11:22:33:44:88")), std::nullopt); // timeout
    EXPECT_EQ(QCoro::waitFor(lookups.ParseJson("00:11:22:33:44:99")), std::nullopt); // 404

    // ParseJson reduces every failure to nullopt; this call keeps the status and the Retry-After
    // delay, here "30" read as 30 seconds.
    const RestData::VendorAnswer limited =
        QCoro::waitFor(lookups.LookupManufacturerAsync("00:11:22:33:44:77"));
    EXPECT_FALSE(limited.item.has_value());
    // Has to be an ASSERT, as the lines below dereference the optional.
    ASSERT_TRUE(limited.failure.has_value());
    EXPECT_EQ(limited.failure->statusCode, 429);
    EXPECT_EQ(limited.failure->retryAfter, 30s);
}

TEST_F(RestDataServerTest, VendorLookupSendsOnlyCheckedGloballyAdministeredBssids) {
    // Any path would get a well-formed vendor reply, so a request that slipped out would show both
    // in the result and in the recorded paths.
    server.SetFallback({200, R"({"result":{"company":"leak"}})", {}, 0ms, false});
    const RestData lookups = Lookups();

    EXPECT_EQ(QCoro::waitFor(lookups.ParseJson("../../admin")), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(lookups.ParseJson("28:18:78:6D:64:42/../../x")), std::nullopt);
    // DA has the locally administered bit set, so the answer is "no vendor" without a request,
    // whereas the malformed inputs above give nullopt.
    EXPECT_EQ(QCoro::waitFor(lookups.ParseJson("DA:A1:19:12:34:56")), RestItem{});
    EXPECT_TRUE(server.RequestedPaths().isEmpty())
        << server.RequestedPaths().join(' ').toStdString();
}

TEST_F(RestDataServerTest, PublicIpIsTheTrimmedAddressOrEmpty) {
    const RestData lookups = Lookups();
    server.SetRoute("/", {200, RealReply("ip-05").toUtf8(), {}, 0ms, false});
    EXPECT_EQ(QCoro::waitFor(lookups.ParsePublicIp()), "203.0.113.7");

    server.SetRoute("/", {200, "<html>captive portal</html>", {}, 0ms, false});
    EXPECT_EQ(QCoro::waitFor(lookups.ParsePublicIp()), "");

    // The body alone would parse as an address; the 404 status is what makes the result empty.
    server.SetRoute("/", {404, "203.0.113.7", {}, 0ms, false});
    EXPECT_EQ(QCoro::waitFor(lookups.ParsePublicIp()), "");

    // Nothing listens on this port, which covers a failed connection as opposed to a bad reply.
    const QUrl closed(QStringLiteral("https://127.0.0.1:%1").arg(fakes::ClosedLoopbackPort()));
    const RestData unreachable(http, closed, closed);
    EXPECT_EQ(QCoro::waitFor(unreachable.ParsePublicIp()), "");
}

} // namespace
