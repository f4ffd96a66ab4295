/*
 * Runs the nl80211 backend against a scripted kernel and checks what adapters, reports, profiles
 * and errors the app gets to see. Each test builds its own World, scripts the fake's results, then
 * drives the backend through its asynchronous calls with Await. The backend may call the fake from
 * worker threads, so a test changes the script only while no call is pending. Some results also
 * depend on the host, because addresses and the default route are looked up on the machine that
 * runs the tests.
 */
#include "platform/linux/Nl80211WiFi.h"
#include "AwaitTask.h"
#include "platform/PlatformError.h"
#include "platform/linux/HostNames.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <gtest/gtest.h>
#include <linux/nl80211.h>
#include <mutex>

using namespace platform;
using linuxtest::Await;
using namespace std::chrono_literals;

namespace {

// The kernel's side, scripted. Called from worker threads, hence the lock.
class FakeKernel final : public Nl80211 {
public:
    bool Available() const override { return true; }
    // The access point interface comes first on purpose: a backend that simply took the first
    // entry, or didn't filter by type, would fail the tests.
    std::vector<Nl80211Interface> Interfaces() const override {
        Nl80211Interface station;
        station.ifindex = 3;
        station.name = stationName;
        station.type = NL80211_IFTYPE_STATION;
        Nl80211Interface accessPoint = station;
        accessPoint.ifindex = 4;
        accessPoint.name = QStringLiteral("ap0");
        accessPoint.type = NL80211_IFTYPE_AP;
        return {accessPoint, station};
    }
    std::vector<Nl80211Bss> ScanDump(int ifindex) const override {
        std::lock_guard lock(mutex_);
        // Only the station has index 3, so a dump requested for the access point, index 4, fails
        // the test.
        EXPECT_EQ(ifindex, 3);
        ++dumps;
        return cache;
    }
    std::optional<StationRates> Station(int, const MacAddress&) const override {
        return StationRates{300000000, 150000000};
    }
    // Returns the scripted result at once and ignores the timeout, so a scripted TimedOut costs no
    // waiting.
    ScanTriggerResult TriggerScan(int, std::chrono::milliseconds) const override {
        ++triggers;
        return trigger;
    }
    ScanTriggerResult WaitForScanResults(int, std::chrono::milliseconds) const override {
        return othersScan;
    }

    // The interface's methods are const, so the lock and the counters have to be mutable.
    mutable std::mutex mutex_;
    QString stationName = QStringLiteral("wlan0");
    std::vector<Nl80211Bss> cache;
    ScanTriggerResult trigger = ScanTriggerResult::Completed;
    // By default no other program's scan arrives, so a refused trigger stays a failure unless a
    // test changes this.
    ScanTriggerResult othersScan = ScanTriggerResult::TimedOut;
    mutable std::atomic<int> triggers{0};
    mutable std::atomic<int> dumps{0};
};

// An unknown name records a failure and gives empty elements, so a mistyped SSID shows up here
// rather than only as an odd result later.
QByteArray SampleElements(const char* ssid) {
    QFile file(QStringLiteral(TOLVANE_REALDATA_DIR "/ie-samples.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QJsonValue value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject sample = value.toObject();
        if (sample.value(QStringLiteral("expect")).toObject().value(QStringLiteral("ssid")) ==
            QString::fromUtf8(ssid)) {
            return QByteArray::fromHex(sample.value(QStringLiteral("hex")).toString().toLatin1());
        }
    }
    ADD_FAILURE() << "no sample " << ssid;
    return {};
}

// The last address byte tells entries apart. Frequency and signal are fixed whatever the sample
// was captured on; the network's name comes from the elements.
Nl80211Bss Bss(std::uint8_t last, const char* ssid, std::uint32_t seenMsAgo, bool associated) {
    Nl80211Bss bss;
    bss.bssid = {0x02, 0x00, 0x00, 0x00, 0x00, last};
    bss.frequencyMhz = 2437;
    bss.signalDbm = -61.0;
    bss.capability = 0x0431;
    bss.seenMsAgo = seenMsAgo;
    bss.associated = associated;
    bss.informationElements = SampleElements(ssid);
    return bss;
}

// The test shares the kernel and the status with the backend, so it can alter the script and read
// the reported problem after the backend exists. Both are initialised before the constructor body
// hands them over.
struct World {
    std::shared_ptr<FakeKernel> kernel = std::make_shared<FakeKernel>();
    std::shared_ptr<WiFiBackendStatus> status =
        std::make_shared<WiFiBackendStatus>(QStringLiteral("the kernel's nl80211"));
    std::shared_ptr<Nl80211WiFi> backend;

    World() {
        Nl80211WiFiOptions options;
        options.nl80211 = kernel;
        options.status = status;
        options.scanTimeout = 300ms;
        backend = Nl80211WiFi::Create(options);
    }
};

} // namespace

TEST(Nl80211WiFiTest, StationInterfacesAreTheAdapters) {
    World w;
    const auto list = Await(w.backend->FindAllAsync());
    ASSERT_EQ(list.size(), 1u);
    // No such interface on this machine: no permanent address to read, the name stands in.
    EXPECT_EQ(list[0].Id, QStringLiteral("wifi:wlan0"));
    EXPECT_TRUE(list[0].IsEnabled);
    // A real address wins over the interface name in the id. An all-zero one counts as no address,
    // so the name is used instead.
    EXPECT_EQ(AdapterIdFor(QStringLiteral("wlan0"), MacAddress{0xAA, 0xBB, 0xCC, 0, 0, 1}),
              QStringLiteral("wifi:aa:bb:cc:00:00:01"));
    EXPECT_EQ(AdapterIdFor(QStringLiteral("wlan0"), MacAddress{}), QStringLiteral("wifi:wlan0"));
    EXPECT_EQ(Await(w.backend->FromIdAsync(QStringLiteral("wifi:ap0"))), nullptr);
}

TEST(Nl80211WiFiTest, ScanGivesTheKernelsFreshEntriesWithATimestampPerScan) {
    World w;
    // Ages of 200 ms, 12000 ms and 900 ms: the middle entry is past the staleness limit, and its
    // place between the others shows that the order of the rest is kept.
    w.kernel->cache = {Bss(1, "ROUTE-821E295", 200, true), Bss(2, "Wi2", 12000, false),
                       Bss(3, "Coherer", 900, false)};
    const auto adapter = Await(w.backend->FromIdAsync(QStringLiteral("wifi:wlan0")));
    ASSERT_NE(adapter, nullptr);
    // What the kernel already had is the report of a freshly opened adapter.
    const auto first = adapter->NetworkReport();
    ASSERT_NE(first, nullptr);

    Await(adapter->ScanAsync());
    const auto report = adapter->NetworkReport();
    ASSERT_NE(report, nullptr);
    EXPECT_GT(report->Timestamp, first->Timestamp);
    // Reading the report again gives the same timestamp, so the time belongs to the scan and not
    // to the moment of reading.
    EXPECT_EQ(adapter->NetworkReport()->Timestamp, report->Timestamp);
    ASSERT_EQ(report->AvailableNetworks->size(), 2u); // seen 12 s ago: gone
    EXPECT_EQ(report->AvailableNetworks->at(0).Ssid, QStringLiteral("ROUTE-821E295"));
    EXPECT_EQ(report->AvailableNetworks->at(1).Ssid, QStringLiteral("Coherer"));
    // One trigger in total: opening the adapter read the kernel's cache without starting a scan.
    EXPECT_EQ(w.kernel->triggers, 1);
    EXPECT_TRUE(w.status->Problem().isEmpty());

    // The associated access point is the LAN identifier, under the one adapter id.
    const auto identifiers = Await(w.backend->Information()->GetLanIdentifiers());
    ASSERT_EQ(identifiers.size(), 1u);
    EXPECT_EQ(identifiers[0].NetworkAdapterId, adapter->NetworkAdapter()->NetworkAdapterId());
    EXPECT_EQ(identifiers[0].InfrastructureId->Value,
              (std::vector<std::uint8_t>{0x02, 0, 0, 0, 0, 1}));

    // Joining needs a supplicant, which this backend does not have.
    WiFiAvailableNetwork entry = report->AvailableNetworks->at(0);
    EXPECT_EQ(Await(adapter->ConnectAsync(entry, WiFiReconnectionKind::Automatic)).ConnectionStatus,
              WiFiConnectionStatus::UnspecifiedFailure);
}

TEST(Nl80211WiFiTest, AnAssociatedStationIsConnectedOnceItHasAnAddress) {
    World w;
    w.kernel->cache = {Bss(1, "ROUTE-821E295", 200, true)};
    const auto adapter = Await(w.backend->FromIdAsync(QStringLiteral("wifi:wlan0")));
    ASSERT_NE(adapter, nullptr);
    // No interface of that name on this machine, so no address: not connected yet.
    EXPECT_EQ(Await(adapter->NetworkAdapter()->GetConnectedProfileAsync()), nullptr);
}

TEST(Nl80211WiFiTest, TheStationThatCarriesTheDefaultRouteGivesTheInternetProfile) {
    const std::vector<QString> routes = DefaultRouteInterfaces();
    if (routes.empty()) {
        GTEST_SKIP() << "this machine has no default route";
    }
    World w;
    // The kernel's station stands for the interface that carries this machine's default route.
    w.kernel->stationName = routes.front();
    w.kernel->cache = {Bss(1, "ROUTE-821E295", 200, true)};
    const auto adapters = Await(w.backend->FindAllAsync());
    ASSERT_EQ(adapters.size(), 1u);
    // The adapter is opened first and the returned pointer dropped; the backend must still answer
    // for the profile afterwards.
    ASSERT_NE(Await(w.backend->FromIdAsync(adapters.front().Id)), nullptr);
    const auto profile = Await(w.backend->Information()->GetInternetConnectionProfile());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->ProfileName, QStringLiteral("ROUTE-821E295"));
    EXPECT_EQ(profile->connectivityLevel, NetworkConnectivityLevel::InternetAccess);
}

TEST(Nl80211WiFiTest, WithoutPermissionToScanTheUserIsToldWhy) {
    World w;
    w.kernel->cache = {Bss(1, "Coherer", 100, false)};
    // The other program's scan still times out by default, so neither way to fresh results is open
    // and the call must throw.
    w.kernel->trigger = ScanTriggerResult::NotPermitted;
    const auto adapter = Await(w.backend->FromIdAsync(QStringLiteral("wifi:wlan0")));
    ASSERT_NE(adapter, nullptr);
    const auto before = adapter->NetworkReport();

    try {
        Await(adapter->ScanAsync());
        ADD_FAILURE() << "a scan nobody could make succeeded";
    } catch (const PlatformError& error) {
        EXPECT_NE(std::string(error.what()).find("needs NetworkManager or CAP_NET_ADMIN to scan"),
                  std::string::npos);
    }
    EXPECT_TRUE(w.status->Problem().contains(
        QStringLiteral("needs NetworkManager or CAP_NET_ADMIN to scan")));
    EXPECT_TRUE(w.status->Text().startsWith(QStringLiteral("the kernel's nl80211: ")));
    // Compares the report with the one held from before the attempt, so even a new report with
    // equal contents would count as a change.
    EXPECT_EQ(adapter->NetworkReport(), before); // no new report pretends to be a scan

    // Another program scans: its results serve, and the problem is gone.
    w.kernel->othersScan = ScanTriggerResult::Completed;
    Await(adapter->ScanAsync());
    EXPECT_NE(adapter->NetworkReport(), before);
    EXPECT_TRUE(w.status->Problem().isEmpty());
}

// A timeout is reported to the caller as its own exception type, but leaves the backend's status
// without a problem, unlike a missing permission.
TEST(Nl80211WiFiTest, ScanThatNeverEndsIsATimeout) {
    World w;
    w.kernel->trigger = ScanTriggerResult::TimedOut;
    const auto adapter = Await(w.backend->FromIdAsync(QStringLiteral("wifi:wlan0")));
    ASSERT_NE(adapter, nullptr);
    EXPECT_THROW(Await(adapter->ScanAsync()), PlatformTimeout);
    EXPECT_TRUE(w.status->Problem().isEmpty());
}
