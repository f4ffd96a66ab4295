/*
 * Checks how the model tracks the access point in use: detecting it in a scan report, finding its
 * local and public address and its vendor, and dropping replies that arrive too late. A test edits
 * the shared page state, runs a merge on a fake clock and then reads the model. Host names and
 * HTTP replies come from fakes that the fixture owns. Page fields have to be set after Rebuild,
 * because it replaces the page state together with the model. A derived fixture drives the vendor
 * lookup queue without merges, and the last test repeats the lookups over real TLS to a local
 * server.
 */
#include "MergeTestSupport.h"
#include "fakes/FakeConnectivity.h"
#include "fakes/FakeHttp.h"
#include "fakes/LoopbackHttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <functional>
#include <qcoro/qcorotask.h>

namespace {

using namespace merge_test;
using fakes::MakeHostName;
using fakes::MakeProfile;
using platform::HostNameType;
using platform::NetworkConnectivityLevel;

// The three access points around: two radios of the home router and the neighbour's.
const char* const kHome24 = "10:00:00:00:00:0a";
const char* const kHome5 = "10:00:00:00:00:0b";
const char* const kOther = "20:00:00:00:00:0c";
// The reports carry addresses in lower case while the model keeps them in upper case, so
// expectations compare with these forms.
const QString kHome24Upper = QString::fromLatin1(kHome24).toUpper();
const QString kHome5Upper = QString::fromLatin1(kHome5).toUpper();
const QString kOtherUpper = QString::fromLatin1(kOther).toUpper();

// The order matters: a fallback without a BSSID takes the first "Home" entry, which is the 2.4 GHz
// radio. The frequencies 2437, 5180 and 2412 MHz are channels 6, 36 and 1.
std::vector<WiFiAvailableNetwork> ThreeNetworks() {
    return {Ap(kHome24, "Home", -50, 2437), Ap(kHome5, "Home", -58, 5180),
            Ap(kOther, "Other", -70, 2412)};
}

// Scripted replies and request counts are both keyed by this path, so tests pass it the upper-case
// address that the model keeps.
QString VendorPath(const QString& bssid) {
    return QStringLiteral("/api/") + bssid;
}

// The fakes at the end of the class have default initialisers, which run before the constructor
// body, so the constructor may already use them.
class ConnectedTest : public MergeTest {
protected:
    ConnectedTest() {
        information->hostNames = {MakeHostName(HostNameType::Ipv4, "192.168.1.23", wifi, 24)};
        // The reply ends in a newline on purpose: the model has to trim it, as the tests expect
        // the bare address.
        http->Reply("/", "203.0.113.7\n");
        Rebuild();
    }
    // The model goes first, so replies still held by the fake are delivered when their receiver no
    // longer exists.
    void TearDown() override {
        model.reset();
        http->ReleaseAll(); // replies that arrive after the model went must go nowhere
        Settle();
    }

    // Gives the test a new model and a new page state, so that cases in a loop do not inherit
    // anything from each other. Without a client the model talks to whatever `http` points to at
    // this moment, so a test that swaps that fake has to do it before calling this.
    void Rebuild(const std::shared_ptr<platform::Http>& client = nullptr) {
        platform::Platform platform = rows_test::PlatformWithTexts();
        platform.scheduler = scheduler;
        platform.networkInformation = information;
        platform.http = client ? client : http;
        model = std::make_unique<NetworkData>(platform, false, false, QStringLiteral("EU"), true, 0,
                                              QLocale(QLocale::English, QLocale::UnitedStates));
        // A true flag lets its group of networks pass, so with these set no row is marked as
        // filtered out.
        for (bool* filter : {&model->filterLowBand, &model->filterHighBand,
                             &model->filterSecureNetworks, &model->filterOpenNetworks,
                             &model->filterHiddenNetworks, &model->filterOutOfRangeNetworks}) {
            *filter = true;
        }
        page = PageState{};
        page.profile = MakeProfile("Home", wifi, NetworkConnectivityLevel::InternetAccess, kWpa2);
    }

    // One full merge, awaited (its address step finishes on a worker thread).
    void Merge(std::vector<WiFiAvailableNetwork> entries = ThreeNetworks()) {
        // waitFor runs the event loop until the merge itself is done. Work that the merge only
        // started may still be under way, hence the Settle after it.
        QCoro::waitFor(Start(Report(std::move(entries))));
        Settle();
    }
    // The clock moves before the report is made, so the report carries the later time. Ageing and
    // retry pauses can be crossed this way without any real waiting.
    void MergeAfter(int milliseconds, std::vector<WiFiAvailableNetwork> entries = ThreeNetworks()) {
        scheduler->SetNow(scheduler->Now().addMSecs(milliseconds));
        Merge(std::move(entries));
    }
    // Lets work that finished on a worker thread come back to this thread.
    static void Settle() {
        // Handling an event can resume work that queues another job in the pool, so a single round
        // might stop too early. Three rounds cover such short chains.
        for (int i = 0; i < 3; ++i) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }

    // The connected record exists even when nothing is connected; an absent BSSID is the sign of
    // that state.
    std::optional<QString> ConnectedBssid() const { return model->connectedItem->Bssid(); }

    std::shared_ptr<fakes::FakeNetworkAdapter> wifi =
        std::make_shared<fakes::FakeNetworkAdapter>("wlp2s0");
    std::shared_ptr<fakes::FakeNetworkInformation> information =
        std::make_shared<fakes::FakeNetworkInformation>();
    std::shared_ptr<fakes::FakeHttp> http = std::make_shared<fakes::FakeHttp>();
};

// The two expectations of a case belong together: a detected access point is missing from the main
// list, and when none is detected the three networks all keep their rows.
TEST_F(ConnectedTest, DetectionCases) {
    struct Case {
        const char* name;
        bool connected;
        // Absent for a connection that is not Wi-Fi. Then even a BSSID that matches an entry is
        // not accepted, as the wired case shows.
        std::optional<QString> profileSsid;
        std::optional<platform::NetworkSecuritySettings> profileSecurity;
        QString connectedBssid;
        // Permits the search by SSID and security. An empty BSSID alone is not enough: with this
        // false nothing is detected.
        bool noBssidAvailable;
        std::optional<QString> detected;
        std::vector<QString> rows;
    };
    const std::vector<Case> cases = {
        {"by BSSID",
         true,
         "Home",
         kWpa2,
         kHome5Upper,
         false,
         kHome5Upper,
         {kHome24Upper, kOtherUpper}},
        // Without a BSSID the first entry of the same name and security wins, in report order.
        {"by SSID and security",
         true,
         "Home",
         kWpa2,
         "",
         true,
         kHome24Upper,
         {kHome5Upper, kOtherUpper}},
        {"no BSSID and no fallback",
         true,
         "Home",
         kWpa2,
         "",
         false,
         std::nullopt,
         {kHome24Upper, kHome5Upper, kOtherUpper}},
        {"other security without a BSSID",
         true,
         "Home",
         kOpen,
         "",
         true,
         std::nullopt,
         {kHome24Upper, kHome5Upper, kOtherUpper}},
        {"wired connection",
         true,
         std::nullopt,
         std::nullopt,
         kHome5Upper,
         false,
         std::nullopt,
         {kHome24Upper, kHome5Upper, kOtherUpper}},
        {"not connected",
         false,
         std::nullopt,
         std::nullopt,
         kHome5Upper,
         false,
         std::nullopt,
         {kHome24Upper, kHome5Upper, kOtherUpper}},
    };
    for (const Case& c : cases) {
        // A record kept from the case before could pass for a detection in this one, so each case
        // starts with a fresh model.
        Rebuild();
        page.profile =
            c.connected ? MakeProfile(c.profileSsid, wifi, NetworkConnectivityLevel::InternetAccess,
                                      c.profileSecurity)
                        : nullptr;
        page.connectedBssid = c.connectedBssid;
        page.noBssidAvailable = c.noBssidAvailable;
        Merge();
        EXPECT_EQ(ConnectedBssid(), c.detected) << c.name;
        EXPECT_EQ(MainBssids(), c.rows) << c.name;
    }
}

// The BSSID picks the second entry, so channel and signal come from the 5 GHz radio: (5180 - 5000)
// / 5 gives channel 36. The connectivity level comes from the profile, and the local address from
// the adapter's host name.
TEST_F(ConnectedTest, DetectionFillsTheRecordFromEntryAndProfile) {
    page.connectedBssid = kHome5Upper;
    Merge();
    const NetworkItem& item = *model->connectedItem;
    EXPECT_EQ(item.Ssid(), "Home");
    EXPECT_EQ(item.ChannelNumber(), 36);
    EXPECT_FALSE(item.IsLowBand());
    EXPECT_EQ(item.AuthenticationType(), "RSNA-PSK");
    EXPECT_EQ(item.EncryptionType(), "AES-CCMP");
    EXPECT_EQ(item.NetworkKind(), "Infrastructure");
    EXPECT_EQ(item.IanaInterfaceType(), "IEEE 802.11 wireless network interface");
    EXPECT_EQ(item.IsAdHoc(), Visibility::Collapsed);
    EXPECT_EQ(item.NetworkRssiInDecibelMilliwatts(), -58.0);
    EXPECT_EQ(item.Dbm(), std::vector<double>{-58.0});
    EXPECT_EQ(item.LastUpdate(), scheduler->Now());
    EXPECT_EQ(item.NetworkConnectivityLevel(), NetworkConnectivityLevel::InternetAccess);
    EXPECT_EQ(model->localIpAddress, "192.168.1.23");
    // 24 leading one bits out of 32 give three full octets of 255.
    EXPECT_EQ(model->localSubnetMask, "255.255.255.0");
    // Lookups were not allowed on this connection: no public address.
    EXPECT_EQ(model->publicIpAddress, "");
    EXPECT_TRUE(http->requests.empty());
}

TEST_F(ConnectedTest, WithoutABssidTheFirstMatchSticksAndIsRefreshed) {
    page.noBssidAvailable = true;
    Merge();
    // Holding the pointer lets the test tell a record updated in place from an equal one created
    // anew.
    const Row first = model->connectedItem;
    ASSERT_EQ(first->Bssid(), kHome24Upper);
    MergeAfter(2000);
    EXPECT_EQ(model->connectedItem, first);
    EXPECT_EQ(first->Bssid(), kHome24Upper);
    EXPECT_EQ(first->Dbm().size(), 2U);
    // The same report again adds no sample.
    QCoro::waitFor(Start(Report(ThreeNetworks())));
    // The clock was not moved, so this report has the same timestamp as the one before it, and the
    // count stays at two.
    EXPECT_EQ(first->Dbm().size(), 2U);
}

// A new BSSID under the same SSID is roaming: the record object stays, so whoever holds it sees
// the update. What described the old access point, its vendor fields, has to be emptied, and the
// local address is read again.
TEST_F(ConnectedTest, RoamingKeepsTheRecordAndAsksForItsAddressesAndVendorAgain) {
    page.connectedBssid = kHome24Upper;
    Merge();
    const Row record = model->connectedItem;
    // Stands for an earlier lookup that was answered. Lookups are not enabled in this test, so
    // empty fields afterwards can only come from the roaming step itself.
    record->SetCompany("Old vendor");
    record->SetManufacturer("  (Old vendor, DE)");
    record->SetManufacturerLoaded(true);
    // A different address makes a fresh query visible; with the old one a value merely kept would
    // pass as well.
    information->hostNames = {MakeHostName(HostNameType::Ipv4, "192.168.1.77", wifi, 24)};

    page.connectedBssid = kHome5Upper;
    MergeAfter(2000);
    EXPECT_EQ(model->connectedItem, record);
    EXPECT_EQ(record->Bssid(), kHome5Upper);
    EXPECT_EQ(record->Ssid(), "Home");
    EXPECT_EQ(record->Company(), "");
    EXPECT_EQ(record->Manufacturer(), "");
    EXPECT_FALSE(record->ManufacturerLoaded());
    EXPECT_EQ(record->ChannelNumber(), 36);
    EXPECT_EQ(model->localIpAddress, "192.168.1.77");
    // The access point it left is an ordinary neighbour now.
    EXPECT_EQ(MainBssids(), (std::vector<QString>{kOtherUpper, kHome24Upper}));
}

// A different SSID is a change of network, not roaming. A new record takes over at once and starts
// with a single sample instead of inheriting the history of "Home".
TEST_F(ConnectedTest, AnotherNetworkReplacesTheRecordInTheSameMerge) {
    page.connectedBssid = kHome24Upper;
    Merge();
    const Row home = model->connectedItem;

    page.profile = MakeProfile("Other", wifi, NetworkConnectivityLevel::InternetAccess, kWpa2);
    page.connectedBssid = kOtherUpper;
    MergeAfter(2000);
    EXPECT_NE(model->connectedItem, home);
    EXPECT_EQ(ConnectedBssid(), kOtherUpper);
    EXPECT_EQ(model->connectedItem->Ssid(), "Other");
    EXPECT_EQ(model->connectedItem->Dbm().size(), 1U);
    // A view still holding the old record keeps a valid, unchanged row.
    EXPECT_EQ(home->Bssid(), kHome24Upper);
}

// The page still names the vanished access point, so it is the record's age that ends it. The
// limit is strict: 10000 ms after the last sighting the record is still there, at 10001 ms it is
// replaced by an empty one and the addresses go with it.
TEST_F(ConnectedTest, AbsentForMoreThanTenSecondsTheRecordGoes) {
    page.connectedBssid = kHome24Upper;
    Merge();
    const Row record = model->connectedItem;
    const std::vector<WiFiAvailableNetwork> withoutHome{Ap(kOther, "Other", -70, 2412)};

    MergeAfter(10000, withoutHome);
    EXPECT_EQ(model->connectedItem, record) << "10 s is not yet absent";
    MergeAfter(1, withoutHome);
    EXPECT_NE(model->connectedItem, record);
    EXPECT_FALSE(ConnectedBssid().has_value());
    EXPECT_EQ(model->localIpAddress, "");
    EXPECT_EQ(model->localSubnetMask, "");
}

// Permission for lookups is given from the start, yet with local access only neither the public
// address nor the vendor is asked for. The first merge with internet access sends the request, and
// the merges after it do not repeat it.
TEST_F(ConnectedTest, ThePublicAddressIsAskedOnceInternetAccessComes) {
    page.loadManufacturerAutomatically = true;
    page.connectedBssid = kHome24Upper;
    page.profile = MakeProfile("Home", wifi, NetworkConnectivityLevel::LocalAccess, kWpa2);
    Merge();
    MergeAfter(1000);
    EXPECT_EQ(http->CountOf("/"), 0);
    EXPECT_EQ(http->CountOf(VendorPath(kHome24Upper)), 0);
    EXPECT_EQ(model->publicIpAddress, "");

    page.profile = MakeProfile("Home", wifi, NetworkConnectivityLevel::InternetAccess, kWpa2);
    MergeAfter(1000);
    EXPECT_EQ(http->CountOf("/"), 1);
    EXPECT_EQ(model->publicIpAddress, "203.0.113.7");
    EXPECT_TRUE(model->publicIpServerContacted);
    MergeAfter(1000);
    MergeAfter(1000);
    EXPECT_EQ(http->CountOf("/"), 1);
}

TEST_F(ConnectedTest, ConnectedVendorAnswers) {
    struct Case {
        const char* name;
        std::function<void(fakes::FakeHttp&)> reply;
        // Means that the question is settled, not that a vendor was found: the "no result" reply
        // counts as loaded with an empty text, while a failed request leaves it open.
        bool loaded;
        QString manufacturer;
    };
    const QString path = VendorPath(kHome24Upper);
    const std::vector<Case> cases = {
        {"known",
         [&](fakes::FakeHttp& h) {
             h.Reply(path, R"({"result":{"company":"AVM GmbH","country":"DE"}})");
         },
         true, "  (AVM GmbH, DE)"},
        {"not known (the service's real reply)",
         [&](fakes::FakeHttp& h) { h.Reply(path, R"({"result":{"error":"no result"}})"); }, true,
         ""},
        {"server error", [&](fakes::FakeHttp& h) { h.FailWithStatus(path, 500); }, false, ""},
        {"unreachable", [](fakes::FakeHttp&) {}, false, ""},
    };
    for (const Case& c : cases) {
        // A new fake starts its request counts at zero. It must be in place, with its replies
        // scripted, before Rebuild hands it to the model.
        http = std::make_shared<fakes::FakeHttp>();
        http->Reply("/", "203.0.113.7\n");
        c.reply(*http);
        Rebuild();
        page.loadManufacturerAutomatically = true;
        page.connectedBssid = kHome24Upper;
        Merge();
        EXPECT_EQ(model->connectedItem->ManufacturerLoaded(), c.loaded) << c.name;
        EXPECT_EQ(model->connectedItem->Manufacturer(), c.manufacturer) << c.name;
        // Later refreshes ask again only when there was no answer, and not before the back-off.
        MergeAfter(1000);
        EXPECT_EQ(http->CountOf(path), 1) << c.name;
        // This merge comes 61 s after the first request, which is past the pause that follows a
        // failure. A settled question stays at one request, an open one goes to two.
        MergeAfter(60000);
        EXPECT_EQ(http->CountOf(path), c.loaded ? 1 : 2) << c.name;
    }
}

// Roaming keeps the record object, so comparing pointers could not tell the two replies apart. A
// reply must therefore be matched against the BSSID the record has when it arrives. Otherwise
// "Radio A" would be shown for the second radio and, once marked as loaded, would stand in the way
// of the right answer.
TEST_F(ConnectedTest, ALateVendorReplyAfterRoamingIsDropped) {
    // With this set, replies wait in the fake until a release call, which lets the test choose
    // when each one arrives.
    http->hold = true;
    http->Reply(VendorPath(kHome24Upper), R"({"result":{"company":"Radio A","country":"DE"}})");
    http->Reply(VendorPath(kHome5Upper), R"({"result":{"company":"Radio B","country":"SE"}})");
    page.loadManufacturerAutomatically = true;
    page.connectedBssid = kHome24Upper;
    Merge();
    page.connectedBssid = kHome5Upper;
    MergeAfter(2000);
    ASSERT_EQ(ConnectedBssid(), kHome5Upper);
    EXPECT_EQ(http->CountOf(VendorPath(kHome5Upper)), 1);

    http->ReleaseOne(); // A's vendor arrives while B is connected
    EXPECT_EQ(model->connectedItem->Company(), "");
    EXPECT_FALSE(model->connectedItem->ManufacturerLoaded());
    http->ReleaseAll();
    Settle();
    EXPECT_EQ(model->connectedItem->Company(), "Radio B");
    EXPECT_EQ(model->connectedItem->Manufacturer(), "  (Radio B, SE)");
}

TEST_F(ConnectedTest, RepliesForARecordThatWasResetGoNowhere) {
    http->hold = true;
    http->Reply(VendorPath(kHome24Upper), R"({"result":{"company":"AVM GmbH"}})");
    page.loadManufacturerAutomatically = true;
    page.connectedBssid = kHome24Upper;
    Merge();
    const Row old = model->connectedItem;
    ASSERT_EQ(model->localIpAddress, "192.168.1.23");
    // Replies are still held here, so the flag records that the server was asked, not that it has
    // answered.
    ASSERT_TRUE(model->publicIpServerContacted);

    page.profile = nullptr; // the connection went
    MergeAfter(1000);
    EXPECT_NE(model->connectedItem, old);
    EXPECT_EQ(model->localIpAddress, "");
    EXPECT_EQ(model->localSubnetMask, "");
    // Clearing the flag with the record lets the next connection ask for its public address again.
    EXPECT_FALSE(model->publicIpServerContacted);

    http->ReleaseAll();
    Settle();
    EXPECT_EQ(model->publicIpAddress, "");
    EXPECT_FALSE(model->connectedItem->ManufacturerLoaded());
    EXPECT_EQ(model->connectedItem->Company(), "");
    // The record that was replaced must stay untouched too, since a holder such as this test may
    // still be reading it.
    EXPECT_EQ(old->Company(), "");
}

// The addresses are fields of the model, not of the record, so a reset has to clear them
// separately. The second half connects to a network that is not in the scan: with nothing detected
// the addresses stay empty, although the adapter still has its host name.
TEST_F(ConnectedTest, AddressesAreClearedWhenAnyoneResetsTheRecord) {
    page.connectedBssid = kHome24Upper;
    Merge();
    ASSERT_EQ(model->localIpAddress, "192.168.1.23");
    model->ResetCollections();
    EXPECT_EQ(model->localIpAddress, "") << "a reset of the lists drops the record's addresses";
    page.connectedBssid = "";
    page.profile = MakeProfile("Office", wifi, NetworkConnectivityLevel::InternetAccess, kWpa2);
    Merge();
    EXPECT_EQ(model->localIpAddress, "");
    EXPECT_EQ(model->localSubnetMask, "");
}

// ---- Vendor lookups of the list ----

class VendorLookupTest : public ConnectedTest {
protected:
    // Queues the addresses and starts one lookup run. The queue is empty as soon as the call
    // returns, even while replies are held, so a later run can be given its own list. The task
    // object is dropped, and the run carries on without it.
    void Run(std::vector<QString> bssids) {
        model->bssidToAquireList = std::move(bssids);
        auto run = model->AquireManufacturer();
        static_cast<void>(run);
        EXPECT_TRUE(model->bssidToAquireList.empty());
    }
    // Only moves the clock; a lookup that has become due starts with the next Run.
    void Later(int seconds) { scheduler->SetNow(scheduler->Now().addSecs(seconds)); }

    // The first octet 00 has the "locally administered" bit clear, so these addresses are eligible
    // for a vendor lookup.
    const QString x = "00:11:22:33:44:55";
    const QString y = "00:11:22:33:44:66";
    const QString z = "00:11:22:33:44:77";
};

// The address x occurs twice in the first run and again in the second, y occurs in both, and still
// one request is sent for each. Both duplicates within a list and lookups pending from an earlier
// run have to be recognised.
TEST_F(VendorLookupTest, OneLookupPerBssidAtATime) {
    for (const QString& bssid : {x, y, z}) {
        http->Reply(VendorPath(bssid), R"({"result":{"company":"Vendor )" + bssid + R"("}})");
    }
    http->hold = true;
    Run({x, x, y});
    Run({x, y, z}); // the next merge's run, while the first still waits
    EXPECT_TRUE(model->IsManufacturerLookupPending(y));
    // Releasing one reply may let a run send its next request, which is held in turn, so the loop
    // goes on until nothing is waiting.
    while (http->HeldCount() > 0) {
        http->ReleaseOne();
    }
    EXPECT_EQ(http->CountOf(VendorPath(x)), 1);
    EXPECT_EQ(http->CountOf(VendorPath(y)), 1);
    EXPECT_EQ(http->CountOf(VendorPath(z)), 1);
    ASSERT_EQ(model->restItemList.size(), 3U);
    EXPECT_FALSE(model->IsManufacturerLookupPending(x));
}

// The bit 0x02 of the first octet marks an address that no vendor was assigned; it is set in 02
// and in DA (1101 1010). The other two texts do not have the form of a BSSID, one being a path and
// one having five octets, and must not end up in a request path.
TEST_F(VendorLookupTest, RandomisedAndMalformedBssidsAreNeverSent) {
    Run({"02:11:22:33:44:55", "DA:A1:19:00:00:01", "../../admin", "00:11:22:33:44"});
    EXPECT_TRUE(http->requests.empty());
    EXPECT_TRUE(model->restItemList.empty());
}

// Counted from the first request: at 0 s and 59 s nothing is sent, at 61 s the second request goes
// out. Its failure doubles the pause, so 61 s later (122 s) is too early and 121 s later (182 s)
// the third one goes out.
TEST_F(VendorLookupTest, FailuresAreAskedAgainWithGrowingPauses) {
    http->FailWithStatus(VendorPath(x), 500);
    Run({x});
    Run({x});
    EXPECT_EQ(http->CountOf(VendorPath(x)), 1);
    Later(59);
    Run({x});
    EXPECT_EQ(http->CountOf(VendorPath(x)), 1);
    Later(2);
    Run({x});
    EXPECT_EQ(http->CountOf(VendorPath(x)), 2);
    Later(61);
    Run({x});
    EXPECT_EQ(http->CountOf(VendorPath(x)), 2) << "the second failure waits twice as long";
    Later(60);
    Run({x});
    EXPECT_EQ(http->CountOf(VendorPath(x)), 3);
    EXPECT_TRUE(model->restItemList.empty());
}

// A 429 reply concerns the service as a whole, so it also stops addresses that have not failed
// themselves: y is not sent in the same run. The pause covers 119 s and is over at exactly 120 s,
// when both are asked.
TEST_F(VendorLookupTest, TooManyRequestsPausesEveryLookupForRetryAfter) {
    platform::HttpFailure limited;
    limited.kind = platform::HttpFailureKind::Status;
    limited.statusCode = 429;
    limited.retryAfter = std::chrono::seconds{120};
    http->Fail(VendorPath(x), limited);
    http->Reply(VendorPath(y), R"({"company":"Y"})");
    Run({x, y});
    EXPECT_EQ(http->CountOf(VendorPath(y)), 0) << "the rest of the run waits";
    Later(119);
    Run({x, y});
    EXPECT_EQ(http->requests.size(), 1U);
    Later(1);
    http->Reply(VendorPath(x), R"({"company":"X"})");
    Run({x, y});
    EXPECT_EQ(http->CountOf(VendorPath(x)), 2);
    EXPECT_EQ(http->CountOf(VendorPath(y)), 1);
}

// "No result" is a valid answer and is remembered much longer than a failure. After 600 s it still
// holds, after 3600 s the address is asked again. No entry is added to the result list for it.
TEST_F(VendorLookupTest, AnAnswerWithoutVendorIsNotAskedAtEveryMerge) {
    http->Reply(VendorPath(x), R"({"result":{"error":"no result"}})");
    Run({x});
    Later(600);
    Run({x});
    EXPECT_EQ(http->CountOf(VendorPath(x)), 1);
    EXPECT_TRUE(model->restItemList.empty());
    Later(3000);
    Run({x});
    EXPECT_EQ(http->CountOf(VendorPath(x)), 2);
}

// For x the later of two results wins. The row of y is already loaded and keeps its text, z has no
// row and its result is dropped, and the list is empty afterwards.
TEST_F(VendorLookupTest, ResultsGoToTheirRowsNewestFirst) {
    auto rowX = std::make_shared<NetworkItem>();
    rowX->SetBssid(x);
    auto rowY = std::make_shared<NetworkItem>();
    rowY->SetBssid(y);
    rowY->SetManufacturerLoaded(true);
    rowY->SetManufacturer(" (Kept, SE)");
    model->networkItemsExcellent.Add(rowX);
    model->networkItemsExcellent.Add(rowY);
    const auto result = [](const QString& bssid, const QString& company, const QString& country) {
        Connectivity::WiFi::RestItem item;
        item.SetBssid(bssid);
        item.SetCompany(company);
        item.SetCountry(country);
        return item;
    };
    model->restItemList = {result(x, "Old", "DE"), result(x, "New", "DE"), result(y, "Other", "US"),
                           result(z, "Gone", "FR")};
    model->AddRestDataToCollections();
    EXPECT_TRUE(model->restItemList.empty());
    EXPECT_TRUE(rowX->ManufacturerLoaded());
    EXPECT_EQ(rowX->Company(), "New");
    EXPECT_EQ(rowX->Manufacturer(), " (New, DE)");
    EXPECT_EQ(rowY->Manufacturer(), " (Kept, SE)");
}

// Rows get one leading space and the connected record two. Without a company the text is empty
// even if a country is known, while a missing country leaves its place blank.
TEST(NetworkDataVendorText, RowsAndConnectedRecord) {
    EXPECT_EQ(NetworkData::ManufacturerText("AVM GmbH", "DE"), " (AVM GmbH, DE)");
    EXPECT_EQ(NetworkData::ManufacturerText("AVM GmbH", ""), " (AVM GmbH, )");
    EXPECT_EQ(NetworkData::ManufacturerText("", "DE"), "");
    EXPECT_EQ(NetworkData::ConnectedManufacturerText("AVM GmbH", "DE"), "  (AVM GmbH, DE)");
    EXPECT_EQ(NetworkData::ConnectedManufacturerText("", "DE"), "");
}

// ---- The same over real HTTPS, against a server on loopback ----

TEST_F(ConnectedTest, VendorAndPublicAddressOverHttps) {
    // Without usable certificates the server could not offer TLS, so the test ends here instead of
    // running into the timeout below.
    ASSERT_TRUE(fakes::TestCertificates::Get().error.isEmpty());
    fakes::LoopbackHttpsServer server;
    ASSERT_TRUE(server.IsListening());
    server.SetRoute(VendorPath(kHome24Upper),
                    {200,
                     R"({"result":{"company":"Microsoft Corporation","country":"US"}})",
                     {},
                     std::chrono::milliseconds{0},
                     false});
    server.SetRoute("/", {200, "198.51.100.20\n", {}, std::chrono::milliseconds{0}, false});
    platform::QtHttp::Options options;
    // The server's certificate comes from the test authority, which the client has to be told
    // about or the handshake would be refused.
    options.caCertificates = {fakes::TestCertificates::Get().ca};
    auto client = std::make_shared<platform::QtHttp>(options);
    Rebuild(client);
    // Both base addresses lead to the local server. This must be set before the merge, which
    // starts the lookups.
    model->restData =
        std::make_shared<Connectivity::WiFi::RestData>(client, server.Base(), server.Base());
    page.loadManufacturerAutomatically = true;
    page.connectedBssid = kHome24Upper;
    Merge();

    QElapsedTimer waited;
    waited.start();
    // Real replies arrive through the event loop in real time, so moving the fake clock would not
    // help. The 5 s limit turns a missing reply into failed expectations instead of a hang.
    while ((!model->connectedItem->ManufacturerLoaded() || model->publicIpAddress.isEmpty()) &&
           waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(model->connectedItem->Manufacturer(), "  (Microsoft Corporation, US)");
    EXPECT_EQ(model->publicIpAddress, "198.51.100.20");
}

} // namespace
