/*
 * Feeds the scenario parser JSON built in place, the loader files from disk and the built-in
 * scenario, and the backend selector short texts. Most inputs come from Scenario, which wraps a
 * networks part and an adapters part. Rejected JSON goes through ErrorOf, which turns the thrown
 * ScenarioError into its message, so tests can check that the file, the field and the problem are
 * named. Accepted scenarios are read back field by field.
 */
#include "platform/simulated/ScanScenario.h"
#include "platform/WiFiBackend.h"

#include <QByteArray>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::simulated::LoadScanScenario;
using platform::simulated::ParseScanScenario;
using platform::simulated::ScanScenario;
using platform::simulated::ScenarioError;

namespace {

// A valid scenario; each bad case below breaks one thing in it.
QByteArray Scenario(const QByteArray& networks, const QByteArray& adapters) {
    // The parts are pasted in as they are: networks takes object members and adapters takes array
    // elements, both without their enclosing brackets.
    return R"({"format":1,"networks":{)" + networks + R"(},"adapters":[)" + adapters + "]}";
}

// Later tests count on these values: -50 dBm gives 4 bars and 2412 MHz becomes 2412000 kHz.
const QByteArray kNetwork =
    R"("a":{"ssid":"Alpha","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2412})";
// The scan refers to the network by its key "a", not by its SSID. A case that brings its own
// network keeps that key where it can, so the reference does not become a second fault.
const QByteArray kAdapter = R"({"id":"w0","timeline":{"scans":[{"networks":["a"]}]}})";

// An empty result means the JSON was accepted, so callers check for that first. Another exception
// type is not caught here and fails the test by itself. The name bad.json is just the label that
// messages start with.
std::string ErrorOf(const QByteArray& json) {
    try {
        ParseScanScenario(json, QStringLiteral("bad.json"));
    } catch (const ScenarioError& error) {
        return error.what();
    }
    return {};
}

QByteArray ManyEntries(int count) {
    QByteArray list;
    for (int i = 0; i < count; ++i) {
        // The comma goes before each entry but the first, since JSON allows none at the end: a
        // count of 3 gives "a","a","a".
        list += (i ? "," : "") + QByteArray(R"("a")");
    }
    return list;
}

struct BadCase {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters,
    // digits and underscores.
    const char* name;
    QByteArray json;
    const char* expected; // the part of the message that names the field and the problem
};

class ScenarioRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(ScenarioRejects, WithAMessageNamingFileFieldAndProblem) {
    const std::string message = ErrorOf(GetParam().json);
    ASSERT_FALSE(message.empty()) << "accepted";
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(message.rfind("bad.json: ", 0), 0u) << message;
    // The expected text may sit anywhere in the message, so a case can leave out the front of a
    // long path: "scans[0].networks: ..." also matches behind "adapters[0].timeline.".
    EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// Limits are tried one step beyond: 5001 entries where 5000 are allowed, nine adapters for eight,
// prefix 33 for 32. The SSID limit counts UTF-8 bytes, so SsidTooLong exceeds 32 with fewer than
// 32 characters, as each of its letters takes two. A repeated id is reported at its second use,
// hence adapters[1]. The function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    BadInputs, ScenarioRejects,
    ::testing::Values(
        BadCase{"NotJson", "{\"format\":1,", "not valid JSON"},
        BadCase{"NotAnObject", "[1,2]", "expected a JSON object"},
        BadCase{"MissingFormat", R"({"adapters":[]})", "format: missing"},
        BadCase{"FutureFormat", R"({"format":2,"adapters":[]})", "format: unsupported version 2"},
        BadCase{"MissingAdapters", R"({"format":1})", "adapters: missing"},
        BadCase{"UnknownTopField", R"({"format":1,"adapters":[],"colour":1})",
                "colour: unknown field"},
        BadCase{"AdapterWithoutId", Scenario(kNetwork, R"({"name":"x"})"),
                "adapters[0].id: missing"},
        BadCase{"NetworkWithoutBssid",
                Scenario(R"("a":{"ssid":"A","dbm":-50,"frequencyMhz":2412})", kAdapter),
                "networks.a.bssid: missing"},
        BadCase{
            "DbmAsText",
            Scenario(
                R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e:5f","dbm":"-50","frequencyMhz":2412})",
                kAdapter),
            "networks.a.dbm: expected a number"},
        BadCase{
            "DbmOutOfRange",
            Scenario(R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e:5f","dbm":12,"frequencyMhz":2412})",
                     kAdapter),
            "networks.a.dbm: expected a number from -120 to 0"},
        BadCase{
            "FractionalFrequency",
            Scenario(
                R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e:5f","dbm":-5,"frequencyMhz":2412.5})",
                kAdapter),
            "networks.a.frequencyMhz: expected a whole number"},
        BadCase{
            "BadBssid",
            Scenario(R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e","dbm":-50,"frequencyMhz":2412})",
                     kAdapter),
            "networks.a.bssid: expected six hexadecimal octets"},
        BadCase{
            "SsidTooLong",
            Scenario(
                R"("a":{"ssid":"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2412})",
                kAdapter),
            "networks.a.ssid: longer than 32 bytes"},
        BadCase{
            "ControlCharacterInSsid",
            Scenario(
                R"("a":{"ssid":"A\u0007","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2412})",
                kAdapter),
            "networks.a.ssid: contains a control character"},
        BadCase{
            "UnknownPhy",
            Scenario(
                R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2412,"phy":"EHT"})",
                kAdapter),
            "networks.a.phy: unknown value \"EHT\""},
        BadCase{
            "UnknownAuthentication",
            Scenario(
                R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2412,"security":{"auth":"WPA2","enc":"Ccmp"}})",
                kAdapter),
            "networks.a.security.auth: unknown value \"WPA2\""},
        BadCase{
            "SecurityWithoutEncryption",
            Scenario(
                R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2412,"security":{"auth":"RsnaPsk"}})",
                kAdapter),
            "networks.a.security.enc: missing"},
        BadCase{
            "OddWidth",
            Scenario(
                R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":5180,"widthMhz":60})",
                kAdapter),
            "networks.a.widthMhz: expected 20, 40, 80, 160 or 320"},
        BadCase{
            "SecondarySideways",
            Scenario(
                R"("a":{"ssid":"A","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2437,"widthMhz":40,"secondary":"left"})",
                kAdapter),
            "networks.a.secondary: unknown value \"left\" (expected one of above, below)"},
        BadCase{"UnknownReference",
                Scenario(kNetwork, R"({"id":"w0","timeline":{"scans":[{"networks":["b"]}]}})"),
                "adapters[0].timeline.scans[0].networks[0]: no network \"b\""},
        BadCase{
            "OverrideWrongType",
            Scenario(
                kNetwork,
                R"({"id":"w0","timeline":{"scans":[{"networks":[{"ref":"a","wifiDirect":1}]}]}})"),
            "networks[0].wifiDirect: expected true or false"},
        BadCase{"TooManyNetworksInAScan",
                Scenario(kNetwork, R"({"id":"w0","timeline":{"scans":[{"networks":[)" +
                                       ManyEntries(5001) + "]}]}}"),
                "scans[0].networks: more than 5000 entries"},
        BadCase{"TooManyAdapters",
                Scenario(kNetwork, R"({"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"},{"id":"e"},)"
                                   R"({"id":"f"},{"id":"g"},{"id":"h"},{"id":"i"})"),
                "adapters: more than 8 entries"},
        BadCase{"DuplicateId", Scenario(kNetwork, R"({"id":"w0"},{"id":"w0"})"),
                "adapters[1].id: the id \"w0\" is used twice"},
        BadCase{"UnknownScanResult",
                Scenario(kNetwork, R"({"id":"w0","timeline":{"scans":[{"result":"maybe"}]}})"),
                "scans[0].result: unknown value \"maybe\""},
        BadCase{"UnknownTimelineEnd",
                Scenario(kNetwork, R"({"id":"w0","timeline":{"end":"forever","scans":[]}})"),
                "timeline.end: unknown value \"forever\""},
        BadCase{"DurationBeyondLimit", Scenario(kNetwork, R"({"id":"w0","scanDurationMs":999999})"),
                "adapters[0].scanDurationMs: expected a number from 0 to 120000"},
        BadCase{"ConnectedToUnknownNetworkWithoutSsid",
                Scenario(kNetwork, R"({"id":"w0","connected":{"bssid":"00:00:00:00:00:01"}})"),
                "adapters[0].connected.ssid: missing, and no network in networks has this bssid"},
        BadCase{
            "AddressWithScope",
            Scenario(
                kNetwork,
                R"({"id":"w0","connected":{"bssid":"0a:1b:2c:3d:4e:5f","addresses":[{"address":"fe80::1%wlan0","prefix":64}]}})"),
            "addresses[0].address: expected an IPv4 or IPv6 address"},
        BadCase{
            "PrefixTooLongForIpv4",
            Scenario(
                kNetwork,
                R"({"id":"w0","connected":{"bssid":"0a:1b:2c:3d:4e:5f","addresses":[{"address":"10.0.0.2","prefix":33}]}})"),
            "addresses[0].prefix: expected a number from 0 to 32"},
        BadCase{"UnknownConnectResult",
                Scenario(kNetwork, R"({"id":"w0","connect":[{"ssid":"Alpha","result":"Maybe"}]})"),
                "connect[0].result: unknown value \"Maybe\""},
        BadCase{"ExtraRadioWithoutKind", R"({"format":1,"adapters":[],"radios":[{"id":"r"}]})",
                "radios[0].kind: missing"},
        BadCase{"UnknownRadioState",
                Scenario(kNetwork, R"({"id":"w0","radio":{"state":"Sleeping"}})"),
                "adapters[0].radio.state: unknown value \"Sleeping\""}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(ScenarioFile, AnEchoedKeyIsBoundedAndEscaped) {
    // JSON escapes put a newline, an escape character and a bidirectional override into the key.
    const QByteArray hostile =
        QByteArray(5000, 'k') + R"(\n\u001b[31mbad.json: fake error\u202e)" + QByteArray(5000, 'x');
    // Short enough to be quoted whole, so its exact escaped form can be checked at the end, while
    // the long key has to be cut.
    const QByteArray shortHostile = R"(k\n\u001b[31m\u202e)";
    // The third entry is used again by index after the loop, so a new case belongs behind it. It
    // has a hostile key at two levels, one in the path and one as the unknown field.
    const struct {
        const char* where;
        QByteArray json;
        const char* problem;
    } cases[] = {
        {"top", R"({"format":1,"adapters":[],")" + hostile + R"(":1})", "unknown field"},
        {"network name", Scenario(R"(")" + hostile + R"(":{})", kAdapter),
         "a network name must have"},
        {"inside a network",
         Scenario(R"(")" + shortHostile + R"(":{")" + hostile + R"(":1})", kAdapter),
         "unknown field"},
        {"enum value",
         Scenario(kNetwork,
                  R"({"id":"w0","timeline":{"scans":[{"result":")" + hostile + R"("}]}})"),
         "unknown value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QString message = QString::fromStdString(ErrorOf(c.json));
        ASSERT_FALSE(message.isEmpty()) << "accepted";
        EXPECT_TRUE(message.contains(QLatin1String(c.problem))) << message.toStdString();
        // The long key alone has more than 10000 characters, so a message below 1000 proves it was
        // cut, with room left for the path and the wording.
        EXPECT_LT(message.size(), 1000) << "the key is quoted whole";
        // The long key carries a "bad.json: " of its own behind 5000 letters. A single match means
        // that the real prefix is there and the forged one is gone.
        EXPECT_EQ(message.count(QLatin1String("bad.json: ")), 1) << message.toStdString();
        for (const QChar ch : message) {
            // Other_Control covers the newline and the escape character, Other_Format the
            // bidirectional override U+202E; neither may reach the message raw.
            EXPECT_FALSE(ch.category() == QChar::Other_Control ||
                         ch.category() == QChar::Other_Format)
                << "U+" << std::hex << static_cast<int>(ch.unicode());
        }
    }
    // The short key keeps all of itself, escaped.
    const QString inside = QString::fromStdString(ErrorOf(cases[2].json));
    // A raw string, so it looks for a backslash followed by n, not for a newline. The final dot
    // shows that the path goes on to the field inside the network.
    EXPECT_TRUE(inside.contains(QLatin1String(R"(networks.k\n\u001b[31m\u202e.)")))
        << inside.toStdString();
}

TEST(ScenarioFile, RefusesAFileLargerThanTheLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("huge.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Ten bytes over the limit and nothing but spaces. That is no valid JSON either, so the
    // message checked below also shows that the size is what gets reported.
    file.write(QByteArray(platform::simulated::kMaxScenarioFileBytes + 10, ' '));
    // Closed before loading, because buffered bytes would otherwise leave the file shorter on disk
    // than the limit.
    file.close();
    try {
        LoadScanScenario(path);
        FAIL() << "accepted";
    } catch (const ScenarioError& error) {
        // The temporary folder's name changes from run to run, so the match starts at the file's
        // own name.
        EXPECT_NE(std::string(error.what()).find("huge.json: the file is larger than"),
                  std::string::npos)
            << error.what();
    }
}

TEST(ScenarioFile, NamesAFileThatCannotBeRead) {
    try {
        // The loader reports an unreadable file with the same exception type as bad content, and
        // with the path as it was given.
        LoadScanScenario(QStringLiteral("/nonexistent/where.json"));
        FAIL() << "accepted";
    } catch (const ScenarioError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/where.json: cannot be read"),
                  std::string::npos);
    }
}

TEST(ScenarioFile, ReferencesTakeTheCatalogueValuesAndTheirOverrides) {
    // One network is listed twice in a scan, by plain name and as an object with a ref. Both stay
    // as entries of their own, in file order. The scenario is kept in a variable because networks
    // below refers into it.
    const ScanScenario scenario = ParseScanScenario(
        Scenario(kNetwork,
                 R"({"id":"w0","timeline":{"scans":[{"networks":["a",{"ref":"a","dbm":-80}]}]}})"),
        QStringLiteral("ok.json"));
    const auto& networks = scenario.adapters.at(0).scans.at(0).networks;
    ASSERT_EQ(networks.size(), 2u);
    // Comparing doubles exactly is fine here, since whole numbers of this size have an exact
    // representation.
    EXPECT_EQ(networks[0].NetworkRssiInDecibelMilliwatts, -50.0);
    EXPECT_EQ(networks[0].SignalBars, 4);
    EXPECT_EQ(networks[1].NetworkRssiInDecibelMilliwatts, -80.0);
    EXPECT_EQ(networks[1].SignalBars, 1); // recomputed from the new dBm
    // The override names only dbm, so the SSID and the frequency still come from the catalogue.
    EXPECT_EQ(networks[1].Ssid, QStringLiteral("Alpha"));
    EXPECT_EQ(networks[1].ChannelCenterFrequencyInKilohertz, 2412000);
}

TEST(ScenarioFile, AWidthIsReportedOnlyWhereTheFileGivesOne) {
    // The raw string runs over a line break, which JSON takes as plain white space between list
    // entries.
    const ScanScenario scenario =
        ParseScanScenario(Scenario(kNetwork, R"({"id":"w0","timeline":{"scans":[{"networks":["a",
                 {"ref":"a","widthMhz":40,"secondary":"below"}]}]}})"),
                          QStringLiteral("ok.json"));
    const auto& networks = scenario.adapters.at(0).scans.at(0).networks;
    ASSERT_EQ(networks.size(), 2u);
    // 0 stands for "the file gave no width"; a plain reference must not turn into an assumed 20
    // MHz.
    EXPECT_EQ(networks[0].ChannelWidthInMegahertz, 0);
    EXPECT_EQ(networks[0].SecondaryChannelOffset, 0);
    EXPECT_EQ(networks[1].ChannelWidthInMegahertz, 40);
    // The offset carries the direction as a sign: "below" gives -1.
    EXPECT_EQ(networks[1].SecondaryChannelOffset, -1);
}

// The built-in scenario is what a user without Wi-Fi sees: it has to look like a real building.
TEST(DefaultScenario, IsABelievableBuildingWithOneConnectedNetwork) {
    const ScanScenario scenario = LoadScanScenario(platform::simulated::kDefaultScenarioPath);
    ASSERT_EQ(scenario.adapters.size(), 1u);
    const auto& adapter = scenario.adapters.front();
    ASSERT_FALSE(adapter.scans.empty());

    // bssids collects the networks seen in at least one scan, everywhere those seen in all of
    // them. Scans {A, B} and {A, C} give three in the first and only A in the second.
    QSet<QString> bssids;
    QSet<QString> everywhere;
    bool low = false, high = false, hidden = false, direct = false;
    QSet<int> auths;
    bool first = true;
    for (const auto& scan : adapter.scans) {
        QSet<QString> here;
        for (const auto& network : scan.networks) {
            // The parser refuses a network without a bssid, as the NetworkWithoutBssid case shows,
            // so there is a value to dereference.
            bssids.insert(*network.Bssid);
            here.insert(*network.Bssid);
            // Frequencies are in kHz: 2412000 counts as low and 5180000 as high, and a value from
            // 3000000 to 5000000 as neither.
            low = low || network.ChannelCenterFrequencyInKilohertz < 3000000;
            high = high || network.ChannelCenterFrequencyInKilohertz > 5000000;
            // A hidden network is one whose SSID is empty.
            hidden = hidden || network.Ssid.isEmpty();
            direct = direct || network.IsWiFiDirect;
            if (network.SecuritySettings) {
                auths.insert(int(network.SecuritySettings->NetworkAuthenticationType));
            }
        }
        // The first scan has to seed the set, as intersecting with the empty starting set would
        // leave it empty for good.
        everywhere = first ? here : everywhere.intersect(here);
        first = false;
    }
    EXPECT_GE(bssids.size(), 25);
    // The two sizes differ exactly when at least one network is absent from at least one scan.
    EXPECT_LT(everywhere.size(), bssids.size()) << "some networks must come and go";
    EXPECT_TRUE(low && high && hidden && direct);
    for (const auto auth : {platform::NetworkAuthenticationType::Open80211,
                            platform::NetworkAuthenticationType::RsnaPsk,
                            platform::NetworkAuthenticationType::Wpa3Sae}) {
        EXPECT_TRUE(auths.contains(int(auth))) << int(auth);
    }
    ASSERT_TRUE(adapter.connected.has_value());
    // The connected network must be in every scan, or it would drop out of the list while still
    // connected. Only this side is put in lower case, so the match relies on the scanned bssids
    // being lower case already.
    EXPECT_TRUE(everywhere.contains(adapter.connected->bssid.toLower()));
    EXPECT_FALSE(adapter.connected->addresses.empty());
    EXPECT_FALSE(adapter.connected->ssid.isEmpty());
}

// path is the empty string for the selectors that carry no scenario file.
struct SelectorCase {
    const char* text;
    platform::WiFiBackendChoice::Kind kind;
    const char* path;
};

class WiFiSelector : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(WiFiSelector, PicksTheBackend) {
    const auto choice = platform::ParseWiFiBackendSelector(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(choice.kind, GetParam().kind);
    // Qt treats a null and an empty QString as equal, so a choice whose path was never set matches
    // "" as well.
    EXPECT_EQ(choice.scenarioPath, QString::fromUtf8(GetParam().path));
}

using Kind = platform::WiFiBackendChoice::Kind;
// Empty text and "auto" mean the same. Whatever follows "simulated:" is the path, taken whole with
// its space, while "simulated" alone leaves the path empty.
INSTANTIATE_TEST_SUITE_P(Texts, WiFiSelector,
                         ::testing::Values(SelectorCase{"", Kind::Automatic, ""},
                                           SelectorCase{"auto", Kind::Automatic, ""},
                                           SelectorCase{"simulated", Kind::Simulated, ""},
                                           SelectorCase{"simulated:/tmp/a b.json", Kind::Simulated,
                                                        "/tmp/a b.json"},
                                           SelectorCase{"networkmanager", Kind::NetworkManager, ""},
                                           SelectorCase{"nl80211", Kind::Nl80211, ""}));

// The parameterised tests above run as Texts/WiFiSelector, so a plain test can use the bare suite
// name beside them.
TEST(WiFiSelector, RefusesAnUnknownBackendByName) {
    try {
        // A colon with no path behind it is refused, not read as plain "simulated", and the
        // message must quote the complete text, colon included.
        platform::ParseWiFiBackendSelector(QStringLiteral("simulated:"));
        FAIL() << "accepted";
    } catch (const platform::WiFiBackendError& error) {
        EXPECT_NE(std::string(error.what()).find("\"simulated:\""), std::string::npos);
    }
    EXPECT_THROW(platform::ParseWiFiBackendSelector(QStringLiteral("iwd")),
                 platform::WiFiBackendError);
}

} // namespace
