/*
 * Runs the simulated Wi-Fi adapter, its radio, connectivity information and connection attempts on
 * virtual time, then checks Secret and the launch target rules without any scheduler. Each Wi-Fi
 * test builds a World from a piece of adapter JSON; the simulated world inside it holds the state
 * that adapters, radios and profiles report on. Calls that take time go through World::Finish,
 * which moves the clock until the task ends. A scan has to come before a connection attempt,
 * because the network to connect to is taken from the latest report.
 */
#include "platform/simulated/SimulatedWiFi.h"
#include "fakes/VirtualScheduler.h"
#include "platform/Launcher.h"
#include "platform/PlatformError.h"
#include "platform/Secret.h"

#include <QCoroTask>
#include <exception>
#include <gtest/gtest.h>
#include <type_traits>

using namespace platform;
using namespace platform::simulated;
using std::chrono::milliseconds;

namespace {

// This text includes the networks key itself, so it is pasted in as a whole member. Entry a has no
// security and is reported as open, b needs a password, and h has an empty SSID and so stands for
// a hidden network. The BSSIDs differ only in their last octet, which the tests use to tell them
// apart.
const QByteArray kNetworks = R"("networks":{
  "a":{"ssid":"Alpha","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2412,"uptimeS":100},
  "b":{"ssid":"Beta","bssid":"0a:1b:2c:3d:4e:60","dbm":-70,"frequencyMhz":5180,
       "security":{"auth":"RsnaPsk","enc":"Ccmp"}},
  "h":{"ssid":"","bssid":"0a:1b:2c:3d:4e:61","dbm":-60,"frequencyMhz":5200,
       "security":{"auth":"RsnaPsk","enc":"Ccmp"}}})";

// Holds one simulated world with its clock and one opened adapter. The scheduler is declared first
// because the constructor hands it to the world.
struct World {
    std::shared_ptr<fakes::VirtualScheduler> scheduler =
        std::make_shared<fakes::VirtualScheduler>();
    std::shared_ptr<SimulatedWorld> world;
    std::shared_ptr<WiFiAdapters> adapters;
    std::shared_ptr<WiFiAdapter> adapter;

    // The JSON must describe an adapter with the id w0, since that is the one opened here; more
    // adapters may follow after a comma.
    explicit World(const QByteArray& adapterJson) {
        world = SimulatedWorld::Create(
            scheduler,
            ParseScanScenario("{\"format\":1," + kNetworks + ",\"adapters\":[" + adapterJson + "]}",
                              QStringLiteral("test")));
        adapters = world->Adapters();
        // waitFor spins the Qt event loop and does not move virtual time, so it suits only calls
        // that need no delay from the scheduler. Anything that waits there belongs in Finish.
        adapter = QCoro::waitFor(adapters->FromIdAsync(QStringLiteral("w0")));
    }

    // Runs the task on virtual time until it is done; rethrows its failure.
    template <typename T> T Finish(QCoro::Task<T> task, milliseconds limit = milliseconds{200000}) {
        // The failure is kept as an exception_ptr so that it can be thrown again with its own
        // type; tests tell PlatformTimeout from PlatformError by it.
        std::exception_ptr error;
        // There is no optional of void, so a void task gets an unused bool in its place. For other
        // types the optional removes the need for a default constructor.
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
        // The lambda is named so that its captures outlive the coroutine it starts.
        const auto body = [&]() -> QCoro::Task<> {
            // Catching inside the coroutine lets the runner finish normally on failure too, so the
            // loop below has a single condition to watch.
            try {
                if constexpr (std::is_void_v<T>) {
                    co_await task;
                } else {
                    result = co_await task;
                }
            } catch (...) {
                error = std::current_exception();
            }
        };
        auto runner = body();
        // Time moves in steps of 10 ms, so the clock can end up to 9 ms after the moment the task
        // was done. A task that is ready at once moves no time at all. The limit counts virtual
        // time and keeps a task that never ends from hanging the test run.
        for (milliseconds spent{0}; !runner.isReady() && spent < limit; spent += milliseconds{10}) {
            scheduler->AdvanceBy(milliseconds{10});
        }
        EXPECT_TRUE(runner.isReady());
        // This comes before the result is read, because a failed task has left the optional empty.
        if (error) {
            std::rethrow_exception(error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*result);
        }
    }
};

TEST(SimulatedAdapter, ScanWaitsOnTheSchedulerAndDeliversTheNextScanOfTheTimeline) {
    World w(R"({"id":"w0","scanDurationMs":300,"timeline":{"end":"stop","scans":[
        {"networks":["a","b"]},{"networks":["a"]}]}})");
    EXPECT_EQ(w.adapter->NetworkReport(), nullptr);

    auto scan = w.adapter->ScanAsync();
    // One millisecond short of the 300 ms duration, which pins the end of the scan exactly; Finish
    // would be too coarse for this.
    w.scheduler->AdvanceBy(milliseconds{299});
    EXPECT_FALSE(scan.isReady());
    w.scheduler->AdvanceBy(milliseconds{1});
    ASSERT_TRUE(scan.isReady());
    const auto first = w.adapter->NetworkReport();
    ASSERT_TRUE(first && first->AvailableNetworks);
    EXPECT_EQ(first->AvailableNetworks->size(), 2u);
    // an adapter opened anew sees the same latest report
    const auto reopened = QCoro::waitFor(w.adapters->FromIdAsync(QStringLiteral("w0")));
    EXPECT_EQ(reopened->NetworkReport()->Timestamp, first->Timestamp);

    // This uses up the second and last entry of the timeline.
    w.Finish(w.adapter->ScanAsync());
    const auto second = w.adapter->NetworkReport();
    EXPECT_EQ(second->AvailableNetworks->size(), 1u);
    EXPECT_GT(second->Timestamp, first->Timestamp);
    // the access point kept running while the scans went on
    EXPECT_GT(second->AvailableNetworks->front().Uptime, first->AvailableNetworks->front().Uptime);

    // the timeline has ended: scans fail and the last report stays
    EXPECT_THROW(w.Finish(w.adapter->ScanAsync()), PlatformError);
    // Compares pointers: a failed scan must leave the very same report object in place, not an
    // equal copy.
    EXPECT_EQ(w.adapter->NetworkReport(), second);
}

// With a duration of 0 the clock gives no help in telling two reports apart, yet the second
// timestamp must be strictly later. The timeline has one scan and names no end, and the second
// scan still succeeds, so running out is not a failure unless the scenario asks for it.
TEST(SimulatedAdapter, ReportTimestampsRiseEvenWhenNoTimePasses) {
    World w(R"({"id":"w0","scanDurationMs":0,"timeline":{"scans":[{"networks":["a"]}]}})");
    w.Finish(w.adapter->ScanAsync());
    const QDateTime first = w.adapter->NetworkReport()->Timestamp;
    w.Finish(w.adapter->ScanAsync());
    EXPECT_GT(w.adapter->NetworkReport()->Timestamp, first);
}

TEST(SimulatedAdapter, StaleAndFailedScansKeepTheReportAndLoopRestarts) {
    World w(R"({"id":"w0","timeline":{"end":"loop","scans":[
        {"networks":["a"]},{"result":"stale"},{"result":"fail"}]}})");
    w.Finish(w.adapter->ScanAsync());
    const auto report = w.adapter->NetworkReport();
    // A stale result counts as success, so nothing is thrown, but no new report appears. A caller
    // can notice it only by comparing reports.
    w.Finish(w.adapter->ScanAsync());
    EXPECT_EQ(w.adapter->NetworkReport(), report);
    EXPECT_THROW(w.Finish(w.adapter->ScanAsync()), PlatformError);
    EXPECT_EQ(w.adapter->NetworkReport(), report);
    w.Finish(w.adapter->ScanAsync()); // back at the first scan
    // The same network is found again, but in a new report object.
    EXPECT_NE(w.adapter->NetworkReport(), report);
}

TEST(SimulatedAdapter, ARadioThatGoesOffStopsScansUntilItIsSwitchedOn) {
    World w(R"({"id":"w0","radio":{"id":"r0"},"timeline":{"scans":[
        {"networks":["a"]},{"radio":"Off"},{"networks":["b"]}]}})");
    w.Finish(w.adapter->ScanAsync());
    // The second timeline entry switches the radio off, and the scan that meets it fails as well.
    EXPECT_THROW(w.Finish(w.adapter->ScanAsync()), PlatformError);
    EXPECT_EQ(w.world->RadioStateOf(QStringLiteral("r0")), RadioState::Off);
    // This scan fails because the radio is off and must not use up a timeline entry; the third
    // one, with Beta, is still waiting after the radio is switched on.
    EXPECT_THROW(w.Finish(w.adapter->ScanAsync()), PlatformError);

    const auto radio = QCoro::waitFor(w.world->Radios()->FromIdAsync(QStringLiteral("r0")));
    EXPECT_EQ(w.Finish(radio->SetStateAsync(RadioState::On)), RadioAccessStatus::Allowed);
    w.Finish(w.adapter->ScanAsync());
    EXPECT_EQ(w.adapter->NetworkReport()->AvailableNetworks->front().Ssid, QStringLiteral("Beta"));
}

TEST(SimulatedAdapter, AScanLongerThanTheBoundEndsInATimeout) {
    World w(R"({"id":"w0","timeline":{"scans":[{"durationMs":60000,"networks":["a"]}]}})");
    const QDateTime started = w.scheduler->Now();
    EXPECT_THROW(w.Finish(w.adapter->ScanAsync()), PlatformTimeout);
    // The 10 ms allow for the step size of Finish. The scan would take 60 s, so ending within this
    // bound shows that the timeout cut it short.
    EXPECT_LE(started.msecsTo(w.scheduler->Now()), kScanTimeout.count() + 10);
}

// The app finds the connected access point by matching these ids, so they must be one value.
TEST(SimulatedConnectivity, UsesOneAdapterIdEverywhereAndOrdersHostNames) {
    World w(R"({"id":"w0","interface":"wlp3s0","connected":{"bssid":"0a:1b:2c:3d:4e:5f",
        "addresses":[{"address":"fe80::1","prefix":64},{"address":"2001:db8::7","prefix":64},
                     {"address":"192.168.4.7","prefix":24}]}})");
    // The id is derived from the interface name, so the test can work it out without asking the
    // adapter.
    const QUuid id = NetworkAdapterIdFor(QStringLiteral("wlp3s0"));
    EXPECT_EQ(w.adapter->NetworkAdapter()->NetworkAdapterId(), id);
    const auto profile = w.Finish(w.adapter->NetworkAdapter()->GetConnectedProfileAsync());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->NetworkAdapter->NetworkAdapterId(), id);
    // The scenario names the connected network by BSSID only; its SSID is filled in from the
    // catalogue.
    EXPECT_EQ(profile->WlanConnectionProfileDetails->GetConnectedSsid(), QStringLiteral("Alpha"));
    EXPECT_EQ(profile->NetworkSecuritySettings->NetworkAuthenticationType,
              NetworkAuthenticationType::Open80211);

    const auto lan = QCoro::waitFor(w.world->Information()->GetLanIdentifiers());
    ASSERT_EQ(lan.size(), 1u);
    EXPECT_EQ(lan[0].NetworkAdapterId, id);
    // The infrastructure id is the BSSID as six raw octets, in the order in which they are
    // written.
    EXPECT_EQ(lan[0].InfrastructureId->Value,
              (std::vector<std::uint8_t>{0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}));

    const auto names = QCoro::waitFor(w.world->Information()->GetHostNames());
    ASSERT_EQ(names.size(), 3u);
    // The scenario lists the addresses in the opposite order. IPv4 has to come first, then the
    // global IPv6 address, and the link-local fe80 address last.
    EXPECT_EQ(names[0].CanonicalName, QStringLiteral("192.168.4.7"));
    EXPECT_EQ(names[0].Type, HostNameType::Ipv4);
    EXPECT_EQ(names[0].IPInformation->PrefixLength, 24);
    EXPECT_EQ(names[1].CanonicalName, QStringLiteral("2001:db8::7"));
    EXPECT_EQ(names[2].CanonicalName, QStringLiteral("fe80::1"));
    for (const auto& name : names) {
        EXPECT_EQ(name.IPInformation->NetworkAdapter->NetworkAdapterId(), id);
    }
    const auto internet = QCoro::waitFor(w.world->Information()->GetInternetConnectionProfile());
    ASSERT_TRUE(internet && internet->GetConnectionCost());
    EXPECT_EQ(internet->GetConnectionCost()->NetworkCostType, NetworkCostType::Unrestricted);
}

// One connection attempt and its expected status. No password means that the call is made without
// a credential, which differs from passing a wrong one.
struct ConnectCase {
    const char* name;
    const char* entry; // catalogue key of the network
    std::optional<const char*> password;
    std::optional<const char*> ssid; // the typed name
    WiFiConnectionStatus expected;
};

class SimulatedConnect : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(SimulatedConnect, AnswersAsTheScenarioSays) {
    // The connect list holds the rules the simulation answers by, matched by SSID. Beta and Hidden
    // accept only their own password, and Alpha needs none but answers after 90 s.
    World w(R"({"id":"w0","timeline":{"scans":[{"networks":["a","b","h"]}]},"connect":[
        {"ssid":"Beta","password":"right one","result":"Success","delayMs":500},
        {"ssid":"Hidden","password":"hush","result":"Success"},
        {"ssid":"Alpha","result":"Timeout","delayMs":90000}]})");
    w.Finish(w.adapter->ScanAsync());
    const auto& networks = *w.adapter->NetworkReport()->AvailableNetworks;
    const char* key = GetParam().entry;
    // Turns the key into a position in the scan, which lists a, b and h in that order; a key that
    // starts with another letter would count as h. A change to the scan list above has to be
    // repeated here.
    const auto& network = networks.at(key[0] == 'a' ? 0 : key[0] == 'b' ? 1 : 2);

    std::shared_ptr<const PasswordCredential> credential;
    if (GetParam().password) {
        credential = std::make_shared<const PasswordCredential>(
            PasswordCredential{Secret(QString::fromUtf8(*GetParam().password))});
    }
    const auto kind = WiFiReconnectionKind::Manual;
    // Picks one of three overloads. A typed name takes precedence and is passed along with the
    // credential even if that is null; without a name, the credential decides between the other
    // two.
    QCoro::Task<WiFiConnectionResult> call =
        GetParam().ssid ? w.adapter->ConnectAsync(network, kind, credential,
                                                  QString::fromUtf8(*GetParam().ssid))
        : credential    ? w.adapter->ConnectAsync(network, kind, credential)
                        : w.adapter->ConnectAsync(network, kind);
    EXPECT_EQ(w.Finish(std::move(call)).ConnectionStatus, GetParam().expected);
    // The attempt is recorded whatever its outcome, so refused and timed out calls are counted
    // too.
    ASSERT_EQ(w.world->ConnectCalls().size(), 1u);
    EXPECT_EQ(w.world->ConnectCalls()[0].withCredential, credential != nullptr);
}

// A missing or wrong password comes back as a status and not as an exception. The hidden network
// has an empty SSID, so without a typed name no rule fits it and the answer is
// NetworkNotAvailable, even though the password is right.
INSTANTIATE_TEST_SUITE_P(
    Rules, SimulatedConnect,
    ::testing::Values(ConnectCase{"RightPassword", "b", "right one", std::nullopt,
                                  WiFiConnectionStatus::Success},
                      ConnectCase{"WrongPassword", "b", "wrong", std::nullopt,
                                  WiFiConnectionStatus::InvalidCredential},
                      ConnectCase{"NoPasswordForASecuredNetwork", "b", std::nullopt, std::nullopt,
                                  WiFiConnectionStatus::InvalidCredential},
                      ConnectCase{"TimeoutIsBounded", "a", std::nullopt, std::nullopt,
                                  WiFiConnectionStatus::Timeout},
                      ConnectCase{"HiddenUnderItsTypedName", "h", "hush", "Hidden",
                                  WiFiConnectionStatus::Success},
                      ConnectCase{"HiddenWithoutAName", "h", "hush", std::nullopt,
                                  WiFiConnectionStatus::NetworkNotAvailable}),
    [](const ::testing::TestParamInfo<ConnectCase>& info) { return std::string(info.param.name); });

// There are no connect rules here, and the attempt succeeds with an arbitrary password. The world
// starts out connected to Alpha, so both the profile and the LAN identifier have to change; 0x60
// is the last octet of Beta's BSSID.
TEST(SimulatedConnect, ASuccessMakesTheNetworkTheConnectedOne) {
    World w(
        R"({"id":"w0","connected":{"bssid":"0a:1b:2c:3d:4e:5f"},"timeline":{"scans":[{"networks":["a","b"]}]}})");
    w.Finish(w.adapter->ScanAsync());
    const auto beta = w.adapter->NetworkReport()->AvailableNetworks->at(1);
    const auto credential =
        std::make_shared<const PasswordCredential>(PasswordCredential{Secret(QStringLiteral("x"))});
    EXPECT_EQ(w.Finish(w.adapter->ConnectAsync(beta, WiFiReconnectionKind::Automatic, credential))
                  .ConnectionStatus,
              WiFiConnectionStatus::Success);
    const auto profile = w.Finish(w.adapter->NetworkAdapter()->GetConnectedProfileAsync());
    EXPECT_EQ(profile->WlanConnectionProfileDetails->GetConnectedSsid(), QStringLiteral("Beta"));
    const auto lan = QCoro::waitFor(w.world->Information()->GetLanIdentifiers());
    EXPECT_EQ(lan.at(0).InfrastructureId->Value.back(), 0x60);
}

// The rule names no SSID and still applies to Alpha. Throw stands for a call that breaks down, in
// contrast to the results that come back as a status.
TEST(SimulatedConnect, AFailingPlatformCallThrows) {
    World w(R"({"id":"w0","timeline":{"scans":[{"networks":["a"]}]},
        "connect":[{"result":"Throw","delayMs":10}]})");
    w.Finish(w.adapter->ScanAsync());
    const auto alpha = w.adapter->NetworkReport()->AvailableNetworks->at(0);
    EXPECT_THROW(w.Finish(w.adapter->ConnectAsync(alpha, WiFiReconnectionKind::Manual)),
                 PlatformError);
}

TEST(Secret, TakesThePasswordOutOfTheSourceAndWipesOnRequest) {
    QString typed = QStringLiteral("hunter2");
    Secret secret = Secret::TakeFrom(typed);
    EXPECT_TRUE(typed.isEmpty());
    const auto bytes = secret.Utf8();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "hunter2");

    // The copy is made before the wipe, so its seven bytes show that the two do not share a
    // buffer.
    Secret copy = secret;
    secret.Wipe();
    EXPECT_TRUE(secret.IsEmpty());
    EXPECT_EQ(copy.Size(), 7u); // copies are independent

    Secret moved = std::move(copy);
    EXPECT_TRUE(copy.IsEmpty()); // NOLINT(bugprone-use-after-move): the point of the check
    EXPECT_EQ(moved.Size(), 7u);
}

// Only the first argument is compared, so further arguments of a command would go unnoticed.
struct LaunchCase {
    const char* uri;
    const char* installed; // the one settings program present, or ""
    const char* program;
    const char* argument;
};

class LaunchTarget : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchTarget, MapsSettingsPagesToTheDesktopOrTheHelpPage) {
    const QUrl help(QStringLiteral("https://help.example/errmsg"));
    const QString installed = QString::fromUtf8(GetParam().installed);
    // The callback stands in for the search for installed programs: it returns a full path for the
    // one present and an empty string for the rest, so the result does not depend on the machine
    // running the test.
    const LaunchCommand command = ResolveLaunchTarget(
        QUrl(QString::fromUtf8(GetParam().uri)), help, [&](const QString& program) {
            return program == installed ? QStringLiteral("/usr/bin/") + program : QString();
        });
    EXPECT_EQ(command.program, QString::fromUtf8(GetParam().program));
    // Calling front on an empty list is undefined, so the test stops here if there are no
    // arguments.
    ASSERT_FALSE(command.arguments.isEmpty());
    EXPECT_EQ(command.arguments.front(), QString::fromUtf8(GetParam().argument));
}

// The Wi-Fi page opens in whichever settings program is found and falls back to the help page. The
// radio privacy page goes to the help page even with gnome-control-center present. Ordinary web
// addresses are passed on in encoded form, the blank as %20. xdg-open appears without a directory
// because it does not come from the lookup.
INSTANTIATE_TEST_SUITE_P(
    Uris, LaunchTarget,
    ::testing::Values(LaunchCase{"ms-settings:network-wifi", "gnome-control-center",
                                 "/usr/bin/gnome-control-center", "wifi"},
                      LaunchCase{"ms-settings:network-wifi", "systemsettings",
                                 "/usr/bin/systemsettings", "kcm_networkmanagement"},
                      LaunchCase{"ms-settings:network-wifi", "", "xdg-open",
                                 "https://help.example/errmsg"},
                      LaunchCase{"ms-settings:privacy-radios", "gnome-control-center", "xdg-open",
                                 "https://help.example/errmsg"},
                      LaunchCase{"https://example.org/a?b=c d", "", "xdg-open",
                                 "https://example.org/a?b=c%20d"}));

} // namespace
