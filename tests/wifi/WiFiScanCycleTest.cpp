// The scan cycle on virtual time, against the simulated adapter.
#include "fakes/LogCapture.h"
#include "wifi/ScanTestSupport.h"

#include <QCoroTask>
#include <gtest/gtest.h>

using namespace scantest;
using std::chrono::milliseconds;

namespace {

// The networks member of a scenario, without braces around it, so that WithAdapters can splice it
// into a document. Scans refer to the entries by their keys a and b. The addresses are in lower
// case, while the engine is expected to report them in upper case.
const QByteArray kCatalogue = R"("networks":{
  "a":{"ssid":"Alpha","bssid":"0a:1b:2c:3d:4e:5f","dbm":-50,"frequencyMhz":2412},
  "b":{"ssid":"Beta","bssid":"0a:1b:2c:3d:4e:60","dbm":-70,"frequencyMhz":5180}})";

// Wraps a comma-separated list of adapter objects into a whole scenario. The argument goes between
// the brackets as it is, so passing nothing gives a scenario with no adapter at all.
QByteArray WithAdapters(const QByteArray& adapters) {
    return "{\"format\":1," + kCatalogue + ",\"adapters\":[" + adapters + "]}";
}

// Lets the timer start one cycle and runs it to its end; returns the virtual time it took. The
// timer is held while the cycle runs, so that a tick right at its end cannot start the next one
// unseen.
milliseconds RunCycle(ScanRig& rig) {
    // Both are references into the engine, so the loops see the task that a tick puts in place;
    // the engine has to outlive the call.
    auto& task = rig.scan->task;
    auto& timer = *rig.scan->timer;
    milliseconds spent{0};
    const milliseconds step{1};
    // Steps by 1 ms until a task is in flight, with a limit of 60 s so that a timer that does not
    // tick fails the test instead of hanging it. The finished task of the previous cycle may still
    // be there, hence the isReady check. A cycle that starts and ends within one step is not seen
    // here and would run into the limit; a test with such cycles has to advance the scheduler
    // itself.
    while ((!task || task->isReady()) && spent < milliseconds{60000}) {
        rig.scheduler->AdvanceBy(step);
        spent += step;
    }
    EXPECT_TRUE(task && !task->isReady()) << "no cycle started";
    timer.Stop();
    // The limit covers both loops, as spent is carried over from the first: at least 60 s are left
    // for the cycle itself.
    while (task && !task->isReady() && spent < milliseconds{120000}) {
        rig.scheduler->AdvanceBy(step);
        spent += step;
    }
    EXPECT_TRUE(task && task->isReady()) << "the cycle did not end";
    // Starting the timer again begins a fresh interval, so the next call also measures the wait
    // before its cycle. With an interval of 250 ms it returns 250 ms or more.
    timer.Start();
    return spent;
}

TEST(ScanCycle, FirstStartOpensTheOnlyAdapterAndStoresItOnItsFirstReport) {
    ScanRig rig(WithAdapters(R"({"id":"w0","timeline":{"scans":[{"networks":["a","b"]}]}})"));
    ASSERT_EQ(rig.StoredAdapter(), QString());
    rig.scan->Start(50);
    EXPECT_TRUE(rig.scan->hasChanged);
    EXPECT_EQ(rig.scan->progressStatus, Key("WiFiStatusInfoMessageSearchingAdapters"));
    // Until a report with networks has come in, the timer ticks every millisecond instead of at
    // the 50 ms passed to Start.
    EXPECT_EQ(rig.scan->timer->Interval(), milliseconds{1});

    RunCycle(rig);
    EXPECT_EQ(rig.StoredAdapter(), QStringLiteral("w0"));
    ASSERT_TRUE(rig.scan->report && rig.scan->report->AvailableNetworks);
    EXPECT_EQ(rig.scan->report->AvailableNetworks->size(), 2u);
    EXPECT_TRUE(rig.scan->hasFoundAdapter);
    EXPECT_TRUE(rig.scan->reportHasValues);
    EXPECT_TRUE(rig.scan->scanCompleted);
    EXPECT_EQ(rig.scan->scanCount, 1);
    EXPECT_EQ(rig.scan->adapterCount, 1);
    ASSERT_TRUE(rig.scan->adaptersArray);
    EXPECT_EQ(rig.scan->adaptersArray->at(0)[0], QStringLiteral("w0"));
    EXPECT_FALSE(rig.scan->initAdapterAtFirstStartMoreThanOne);
    EXPECT_EQ(rig.scan->progressStatus, Key("WiFiStatusInfoMessageSearchingNetworks"));
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);
}

TEST(ScanCycle, WithoutAStoredAdapterTriesTheAdaptersInTurnUntilOneDelivers) {
    // w0 never produces a report, w1 only on its second scan
    ScanRig rig(WithAdapters(R"({"id":"w0","timeline":{"scans":[]}},
        {"id":"w1","timeline":{"end":"hold","scans":[{"result":"fail"},{"networks":["a"]}]}})"));
    rig.scan->Start(50);
    std::vector<QString> tried;
    // Stops as soon as an adapter is stored, and after four cycles at the latest. The turns go w0,
    // w1, w0, w1: w0 has no scan to give, w1 fails in the second cycle and delivers a in the
    // fourth, which stores it.
    for (int i = 0; i < 4 && rig.StoredAdapter().isEmpty(); ++i) {
        RunCycle(rig);
        // Holds the adapter that the cycle tried, whether or not it got stored.
        tried.push_back(rig.scan->tempAdapterID);
    }
    EXPECT_EQ(tried, (std::vector<QString>{QStringLiteral("w0"), QStringLiteral("w1"),
                                           QStringLiteral("w0"), QStringLiteral("w1")}));
    EXPECT_EQ(rig.StoredAdapter(), QStringLiteral("w1"));
    EXPECT_EQ(rig.world->ScanRequestCount(QStringLiteral("w0")), 2u);
    // from now on only the stored adapter is used
    RunCycle(rig);
    EXPECT_EQ(rig.world->ScanRequestCount(QStringLiteral("w0")), 2u);
    // Two scans while the adapters took turns, plus the one just run.
    EXPECT_EQ(rig.world->ScanRequestCount(QStringLiteral("w1")), 3u);
}

// The first report comes from w0 and stores it, yet w1 could have been meant as well. The engine
// notes that in a flag; in the first-start test, with a single adapter, the same flag stays down.
TEST(ScanCycle, FirstStoringWithTwoRadiosOnAsksWhichAdapterToUse) {
    ScanRig rig(WithAdapters(R"({"id":"w0","timeline":{"scans":[{"networks":["a"]}]}},
        {"id":"w1","timeline":{"scans":[{"networks":["b"]}]}})"));
    rig.scan->Start(50);
    RunCycle(rig);
    EXPECT_EQ(rig.StoredAdapter(), QStringLiteral("w0"));
    EXPECT_TRUE(rig.scan->initAdapterAtFirstStartMoreThanOne);
}

// Two adapters, the stored one's reports go stale while the other adapter's radio is off: a
// stale report runs the radio check with the states counted, no report at all does not.
TEST(ScanCycle, ARepeatedTimestampRunsTheForcedRadioCheckAndPauses) {
    ScanRig rig(WithAdapters(R"({"id":"w0","name":"Left","timeline":{"end":"hold","scans":[
            {"networks":["a"]},{"result":"stale"}]}},
        {"id":"w1","name":"Right","radio":{"state":"Off"}})"),
                QStringLiteral("w0"));
    rig.scan->Start(50);
    RunCycle(rig);
    ASSERT_EQ(rig.dialogs->ShownCount(), 0u);

    // the next cycle scans (400 ms), finds the same report and pauses; ticks meanwhile start
    // nothing
    const auto requests = rig.world->ScanRequestCount(QStringLiteral("w0"));
    // After the first report the interval is 50 ms, so the scan starts at about 50 ms and ends at
    // about 450 ms. At 1500 ms the task is still unfinished, and by then it is the pause that
    // keeps it so.
    rig.scheduler->AdvanceBy(milliseconds{1500});
    ASSERT_TRUE(rig.scan->task && !rig.scan->task->isReady());
    EXPECT_EQ(rig.world->ScanRequestCount(QStringLiteral("w0")), requests + 1);
    EXPECT_TRUE(rig.scan->timer->IsEnabled());
    // Now 2300 ms have passed since the first cycle, some 1850 ms of them in the pause. The
    // request count has not moved although the timer is enabled: a tick does not start a second
    // cycle beside an unfinished one.
    rig.scheduler->AdvanceBy(milliseconds{800});
    EXPECT_TRUE(rig.scan->task && !rig.scan->task->isReady()) << "still pausing";
    EXPECT_EQ(rig.world->ScanRequestCount(QStringLiteral("w0")), requests + 1);
    EXPECT_EQ(rig.scan->progressStatus, QString()) << "a dialog is open";
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    const auto& dialog = rig.dialogs->Last();
    EXPECT_EQ(dialog.Title, Key("MessageBoxRadioStateOffTitle"));
    ASSERT_EQ(dialog.Commands.size(), 2u);
    // The second command offers the other adapter. Its label is the text for Use followed by the
    // adapter's name in quotation marks.
    EXPECT_EQ(dialog.Commands[1].Id, QStringLiteral("Use primary"));
    EXPECT_EQ(dialog.Commands[1].Label, Key("MessageBoxButtonUse") + QStringLiteral(" \"Right\""));
}

TEST(ScanCycle, NoReportAtAllRunsTheRadioCheckWithoutCountingStates) {
    ScanRig rig(WithAdapters(R"({"id":"w0","timeline":{"scans":[]}},
        {"id":"w1","radio":{"state":"Off"}})"),
                QStringLiteral("w0"));
    rig.scan->Start(50);
    const milliseconds took = RunCycle(rig);
    // Without a report the cycle lasts 2 s or more of virtual time, well beyond the 400 ms of a
    // scan.
    EXPECT_GE(took, milliseconds{2000});
    EXPECT_EQ(rig.scan->report, nullptr);
    EXPECT_FALSE(rig.scan->reportHasValues);
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);
    // The status is put together from parts: the searching text comes first, the access title is
    // somewhere in it, and the website text stands in brackets at the end.
    EXPECT_TRUE(rig.scan->progressStatus.startsWith(Key("WiFiStatusInfoMessageSearchingAdapters")));
    EXPECT_TRUE(rig.scan->progressStatus.contains(Key("MessageBoxAdapterAccessDeniedSystemTitle")));
    EXPECT_TRUE(rig.scan->progressStatus.endsWith(
        QLatin1Char('(') + Tolvane::AppData::websiteErrorMessages + QLatin1Char(')')));
    EXPECT_EQ(rig.scan->timer->Interval(), milliseconds{1}) << "no data yet";
}

TEST(ScanCycle, AfterFiveReportsTheStatusCarriesTheNoNetworksHint) {
    ScanRig rig(WithAdapters(R"({"id":"w0","timeline":{"scans":[{"networks":[]}]}})"),
                QStringLiteral("w0"));
    rig.scan->Start(50);
    // A report with an empty network list still counts, so scanCount climbs by one a cycle. The
    // fifth cycle brings it to 5 but shows no hint yet; the sixth shows the hint and leaves the
    // count at 5.
    for (int i = 0; i < 5; ++i) {
        RunCycle(rig);
        EXPECT_FALSE(rig.scan->progressStatus.contains(Key("NetworkListNoNetworksFound")));
    }
    EXPECT_EQ(rig.scan->scanCount, 5);
    RunCycle(rig);
    EXPECT_EQ(rig.scan->scanCount, 5);
    EXPECT_EQ(rig.scan->progressStatus,
              Key("WiFiStatusInfoMessageSearchingNetworks") + QStringLiteral("\n\n") +
                  Key("NetworkListNoNetworksFound") + QStringLiteral("\n(") +
                  Tolvane::AppData::websiteErrorMessages + ")");
}

TEST(ScanCycle, TheAdapterTrendFallsToMinusFiveAndAValueAboveFiveDropsToFiveFirst) {
    ScanRig rig(
        WithAdapters(R"({"id":"w0","scanDurationMs":0,"timeline":{"scans":[{"networks":["a"]}]}})"),
        QStringLiteral("w0"));
    rig.scan->Start(50);
    std::vector<int> trend;
    // The first value, 4, is one step down from 5. Each working cycle takes one off until -5 is
    // reached in the tenth; the eleventh stays there.
    for (int i = 0; i < 11; ++i) {
        RunCycle(rig);
        trend.push_back(rig.scan->wifiAdapterNullCount);
    }
    EXPECT_EQ(trend, (std::vector<int>{4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -5}));
    // 7 is first cut to 5 and then lowered by one, which gives 4 and not 6.
    rig.scan->wifiAdapterNullCount = 7;
    RunCycle(rig);
    EXPECT_EQ(rig.scan->wifiAdapterNullCount, 4);
}

TEST(ScanCycle, AListedAdapterThatFailsToOpenRaisesTheTrendWithoutADialog) {
    ScanRig rig(WithAdapters(R"({"id":"w0","openFails":true})"), QStringLiteral("w0"));
    rig.scan->Start(50);
    // A count as left by earlier reports, so that the reset to 0 can be seen below.
    rig.scan->scanCount = 3;
    // such a cycle does not wait for anything: each tick runs one to its end
    for (int i = 0; i < 3; ++i) {
        // RunCycle does not fit here: it waits to see a task in flight, and these cycles are over
        // when AdvanceBy returns.
        rig.scheduler->AdvanceBy(milliseconds{1});
    }
    // Three failed openings, one a tick, take the trend from 5 to 8.
    EXPECT_EQ(rig.scan->wifiAdapterNullCount, 8);
    EXPECT_EQ(rig.scan->scanCount, 0);
    EXPECT_EQ(rig.scan->wiFiAdapter, nullptr);
    EXPECT_FALSE(rig.scan->hasFoundAdapter);
    EXPECT_TRUE(rig.scan->progressStatus.contains(Key("MessageBoxAdapterAccessDeniedSystemTitle")));
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);
}

struct ConnectionCase {
    const char* name;
    // JSON that is spliced into the adapter object after its timeline. It starts with a comma
    // because it continues that object.
    const char* connected;
    const char* bssid;
    // True where the profile has a network name but no LAN identifier to read the address from.
    // Without a connection it stays false.
    bool errorBssid;
};

class ScanConnection : public ::testing::TestWithParam<ConnectionCase> {};

TEST_P(ScanConnection, ReadsTheProfileAndTheBssid) {
    // The raw string leaves the adapter object open; the brace added at the end closes it after
    // the row's own member.
    ScanRig rig(WithAdapters(QByteArray(R"({"id":"w0","timeline":{"scans":[{"networks":["a"]}]})") +
                             GetParam().connected + "}"),
                QStringLiteral("w0"));
    rig.scan->Start(50);
    RunCycle(rig);
    EXPECT_EQ(rig.scan->connectedBssid, QString::fromLatin1(GetParam().bssid));
    EXPECT_EQ(rig.scan->connectionErrorBssidCount, GetParam().errorBssid);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ScanConnection,
    ::testing::Values(
        ConnectionCase{"NotConnected", "", "", false},
        ConnectionCase{"Connected", R"(,"connected":{"bssid":"0a:1b:2c:3d:4e:5f"})",
                       "0A:1B:2C:3D:4E:5F", false},
        ConnectionCase{"SsidWithoutLanIdentifier",
                       R"(,"connected":{"bssid":"0a:1b:2c:3d:4e:5f","lanIdentifier":false})", "",
                       true},
        ConnectionCase{
            "NoSsidWithoutLanIdentifier",
            R"(,"connected":{"bssid":"0a:1b:2c:3d:4e:5f","ssid":"","lanIdentifier":false})", "",
            false}),
    [](const ::testing::TestParamInfo<ConnectionCase>& info) {
        // The name becomes part of the test's name, so it has to be unique in the table and may
        // hold only letters, digits and underscores.
        return std::string(info.param.name);
    });

TEST(ScanCycle, ReadsTheBssidFromTheFirstCompleteIdentifierOfTheAdapter) {
    ScanRig rig(WithAdapters(R"({"id":"w0","interface":"wlan0",
        "connected":{"bssid":"0a:1b:2c:3d:4e:5f"}},{"id":"w1","interface":"wlan1"})"),
                QStringLiteral("w0"));
    const QUuid own = rig.world->NetworkAdapterIdOf(QStringLiteral("w0"));
    const QUuid other = rig.world->NetworkAdapterIdOf(QStringLiteral("w1"));
    // Four entries ahead of the adapter's own identifier, the first three of them unusable: one
    // belongs to w1, one has no data, and one has 2 bytes where an address needs 6. The fourth is
    // the first complete one and gives FE:DC:BA:98:76:0A.
    rig.world->SetExtraLanIdentifiers(
        QStringLiteral("w0"),
        {platform::LanIdentifier{other, platform::LanIdentifierData{0, {1, 2, 3, 4, 5, 6}}, {}},
         platform::LanIdentifier{own, std::nullopt, {}},
         platform::LanIdentifier{own, platform::LanIdentifierData{0, {0xde, 0xad}}, {}},
         platform::LanIdentifier{
             own, platform::LanIdentifierData{0, {0xfe, 0xdc, 0xba, 0x98, 0x76, 0x0a}}, {}}});
    const auto adapter =
        QCoro::waitFor(rig.platform.wifiAdapters->FromIdAsync(QStringLiteral("w0")));
    // the adapter's own identifier follows the extra ones; it must not be appended
    EXPECT_EQ(QCoro::waitFor(rig.scan->GetBssid(adapter)), QStringLiteral("FE:DC:BA:98:76:0A"));
    // Without the extras the search reaches the adapter's own identifier, which holds the address
    // it is connected to.
    rig.world->SetExtraLanIdentifiers(QStringLiteral("w0"), {});
    EXPECT_EQ(QCoro::waitFor(rig.scan->GetBssid(adapter)), QStringLiteral("0A:1B:2C:3D:4E:5F"));
    // A missing connection and a missing adapter both give an empty result, not an error.
    rig.world->SetConnected(QStringLiteral("w0"), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(rig.scan->GetBssid(adapter)), QString());
    EXPECT_EQ(QCoro::waitFor(rig.scan->GetBssid(nullptr)), QString());
}

TEST(ScanCycle, TheIntervalSwitchesToTheScanDelayOnTheFirstReportWithNetworks) {
    ScanRig rig(WithAdapters(R"({"id":"w0","timeline":{"end":"hold","scans":[
        {"result":"fail"},{"networks":["a"]}]}})"),
                QStringLiteral("w0"));
    rig.scan->Start(250);
    RunCycle(rig);
    EXPECT_FALSE(rig.scan->reportHasValues);
    EXPECT_FALSE(rig.scan->scanCompleted);
    // A failed scan brings no networks, so the 1 ms interval stays and the 250 ms passed to Start
    // are not used yet.
    EXPECT_EQ(rig.scan->timer->Interval(), milliseconds{1});
    RunCycle(rig);
    EXPECT_TRUE(rig.scan->scanCompleted);
    EXPECT_EQ(rig.scan->timer->Interval(), milliseconds{250});
    // the next cycle starts only after the new interval
    const milliseconds took = RunCycle(rig);
    EXPECT_GE(took, milliseconds{250});
}

TEST(ScanCycle, AdapterListChangesAreMarked) {
    ScanRig rig(
        WithAdapters(R"({"id":"w0","scanDurationMs":0,"timeline":{"scans":[{"networks":["a"]}]}},
        {"id":"w1"})"),
        QStringLiteral("w0"));
    rig.scan->Start(50);
    RunCycle(rig);
    // The first cycle has filled the list, and the test takes the mark down by hand. A cycle that
    // finds the same two adapters leaves it down; the one that misses w1 raises it.
    rig.scan->adaptersHaveChanged = false;
    RunCycle(rig);
    EXPECT_FALSE(rig.scan->adaptersHaveChanged);
    rig.world->SetAdapterPresent(QStringLiteral("w1"), false);
    RunCycle(rig);
    EXPECT_TRUE(rig.scan->adaptersHaveChanged);
    EXPECT_EQ(rig.scan->adapterCount, 1);
}

// The stored adapter is gone while two others are listed: the first event only arms the dialog,
// the second shows it with the first other adapter on offer, and later events wait 10 s.
TEST(NoAdapterDialog, ShowsAtTheSecondEventAndOffersAnotherAdapter) {
    ScanRig rig(WithAdapters(R"({"id":"w0","name":"Left"},{"id":"w1","name":"Right"})"),
                QStringLiteral("gone"));
    rig.scan->Start(50);
    // The interval is 1 ms at this point, so this is one tick and one event.
    rig.scheduler->AdvanceBy(milliseconds{1});
    EXPECT_TRUE(rig.scan->wifiAdapterNotFoundMessageDelay);
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);

    rig.scheduler->AdvanceBy(milliseconds{2});
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    const auto& dialog = rig.dialogs->Last();
    EXPECT_EQ(dialog.Title, Key("MessageBoxNoAdapterTitle"));
    EXPECT_EQ(dialog.Content, Key("MessageBoxNoAdapterNoPrimary") + QStringLiteral("\n\n") +
                                  Tolvane::AppData::websiteErrorMessages);
    ASSERT_EQ(dialog.Commands.size(), 2u);
    EXPECT_EQ(dialog.Commands[0].Id, QStringLiteral("Try again"));
    EXPECT_EQ(dialog.Commands[1].Id, QStringLiteral("Use primary"));
    EXPECT_EQ(dialog.Commands[1].Label, Key("MessageBoxButtonUse") + QStringLiteral(" \"Left\""));
    EXPECT_EQ(dialog.DefaultCommandIndex, 0);
    // Dismissing the dialog counts as Try again here. When there is no adapter to offer, the
    // second command closes the app and is the cancel command instead.
    EXPECT_EQ(dialog.CancelCommandIndex, 0);
    EXPECT_EQ(rig.scan->adapterNotoundDelayToShowAgain, 10000);

    // Cleared first, so that seeing it set below proves that the switch to another adapter marks
    // the list as changed.
    rig.scan->adaptersHaveChanged = false;
    rig.dialogs->Answer(QStringLiteral("Use primary"));
    EXPECT_EQ(rig.StoredAdapter(), QStringLiteral("w0"));
    EXPECT_TRUE(rig.scan->adaptersHaveChanged);
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
}

TEST(NoAdapterDialog, WithoutAnyAdapterOffersToCloseTheApp) {
    ScanRig rig(WithAdapters(""));
    rig.scan->Start(50);
    rig.scheduler->AdvanceBy(milliseconds{1});
    rig.scheduler->AdvanceBy(milliseconds{2});
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    const auto& dialog = rig.dialogs->Last();
    EXPECT_EQ(dialog.Commands.at(1).Id, QStringLiteral("Close app"));
    EXPECT_EQ(dialog.CancelCommandIndex, 1);
    EXPECT_EQ(rig.scan->adapterCount, 0);
    rig.dialogs->Answer(QStringLiteral("Close app"));
    EXPECT_EQ(rig.lifetime->exitRequests, 1);
}

TEST(StartAccess, ADeniedAdapterShowsItsCloseAppDialog) {
    ScanRig rig(R"({"format":1,"access":{"wifi":"DeniedByUser"},"adapters":[]})");
    rig.scan->Start(50);
    // Start alone brings up this dialog: no virtual time has passed, so no tick was needed.
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    const auto& dialog = rig.dialogs->Last();
    EXPECT_EQ(dialog.Title, Key("MessageBoxAdapterAccessDeniedUserTitle"));
    EXPECT_EQ(dialog.Content, Key("MessageBoxAdapterAccessDeniedUser") + QStringLiteral("\n\n") +
                                  Tolvane::AppData::websiteErrorMessages);
    ASSERT_EQ(dialog.Commands.size(), 1u);
    EXPECT_EQ(dialog.Commands[0].Id, QStringLiteral("Close app"));
    EXPECT_EQ(dialog.DefaultCommandIndex, 0);
    // The single command is also the cancel command, so dismissing the dialog below asks for the
    // exit.
    EXPECT_EQ(dialog.CancelCommandIndex, 0);
    rig.dialogs->Dismiss();
    EXPECT_EQ(rig.lifetime->exitRequests, 1);
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
}

// The engine may go away while a cycle waits; the cycle must not touch it afterwards.
TEST(ScanCycle, AnEngineDestroyedMidCycleIsLeftAlone) {
    // No adapter is stored at the start, so a report handled to its end would store w0 and show up
    // in the settings.
    ScanRig rig(WithAdapters(R"({"id":"w0","timeline":{"scans":[{"networks":["a"]}]}})"));
    rig.scan->Start(50);
    // The first tick, at 1 ms, starts the 400 ms scan; at 10 ms it is still running.
    rig.scheduler->AdvanceBy(milliseconds{10});
    rig.scan.reset();
    rig.scheduler->AdvanceBy(milliseconds{5000});
    // the scan finished after the engine was gone; its adapter was not stored by a dead engine
    EXPECT_EQ(rig.world->ScanRequestCount(QStringLiteral("w0")), 1u);
    EXPECT_EQ(std::get<QString>(rig.settings->values.at(QStringLiteral("useAdapterId"))),
              QString());
}

// At the scan loop's pace a failing scan is one line, not one per cycle: again only after a scan
// has worked in between.
TEST(ScanCycle, AFailingScanIsLoggedOnceUntilAScanWorksAgain) {
    // Declared before the rig, so it is there for all that the rig's engine logs and is destroyed
    // after it.
    const fakes::LogCapture log;
    ScanRig rig(WithAdapters(R"({"id":"w0","timeline":{"end":"hold","scans":[
            {"result":"fail"},{"result":"fail"},{"result":"fail"},{"networks":["a"]},
            {"result":"fail"},{"result":"fail"}]}})"),
                QStringLiteral("w0"));
    rig.scan->Start(50);
    // Six cycles go through the six scans of the timeline in order.
    for (int cycle = 0; cycle < 6; ++cycle) {
        RunCycle(rig);
    }
    const QStringList lines =
        log.Of(QStringLiteral("tolvane.wifi"), QStringLiteral("the scan failed"));
    // One line for the first three failures and one for the last two, as the scan of the fourth
    // cycle worked.
    EXPECT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
