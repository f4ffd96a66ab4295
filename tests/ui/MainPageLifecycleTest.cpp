#include "PageTestPlatform.h"

#include "fakes/FakeLiveTile.h"
#include "fakes/LogCapture.h"
#include "platform/Launcher.h"
#include "platform/WiFiBackend.h"
#include "platform/WiFiBackendStatus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <vector>

namespace {

using pagetest::PageFixture;
using platform::milliseconds;
using platform::Visibility;
using Tolvane::DialogGuardHold;

// Suspends the app and wakes it up again, as a sleep of the machine does.
void SuspendAndResume(platform::AppSuspension& suspension) {
    [](platform::AppSuspension& s) -> QCoro::Task<> {
        co_await s.SuspendAsync(milliseconds{5000});
    }(suspension);
    suspension.Resume();
}

// A page on the simulated building, so that starting the scan engine finds an adapter.
struct StartedPageFixture : PageFixture {
    // Runs before the test body, so the simulated adapter is in place by the time MakePage builds
    // a page on this platform.
    StartedPageFixture() { platform::InstallSimulatedWiFi(platform, QString()); }
    ~StartedPageFixture() override {
        // The merge's address step runs on a worker thread: let the model finish what it has in
        // flight while it exists, so that no result of it arrives in a later test.
        if (!page) {
            return;
        }
        // Both timers stop before the wait, so that advancing the virtual clock below does not let
        // their ticks start new scans or refreshes and keep the page busy.
        page->timer->Stop();
        page->wiFiScan->timer->Stop();
        // Work counts as pending while a refresh runs or the page's task exists and is not ready.
        // A null task counts as idle.
        const auto busy = [this] {
            return page->networkData->IsRefreshRunning() || (page->task && !page->task->isReady());
        };
        // This deadline is in real time, unlike the scheduler's clock, so a result that never
        // arrives ends the wait after 30 s instead of hanging the test run.
        QDeadlineTimer deadline(30000);
        while (busy() && !deadline.hasExpired()) {
            scheduler->AdvanceBy(milliseconds{50});
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    // Virtual time in small steps, with the event loop in between (the address lookup answers
    // through it).
    void RunFor(milliseconds duration) {
        for (milliseconds run{0}; run < duration; run += milliseconds{50}) {
            scheduler->AdvanceBy(std::min(milliseconds{50}, duration - run));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    // Virtual time in small steps until the condition holds (or 30 s of real time pass); the
    // address step's worker thread reports back through the event loop in between, however slow
    // the machine is.
    template <typename Condition> void RunUntil(Condition condition) {
        QDeadlineTimer deadline(30000);
        // A timeout is not reported: the loop just ends, so a caller has to check its condition
        // again afterwards. A condition that already holds costs no virtual time.
        while (!condition() && !deadline.hasExpired()) {
            scheduler->AdvanceBy(milliseconds{50});
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
};

// One row of the start-up table: the first fields set the state before AppStartToDo, the last two
// give what must hold right after it, before anyone answers a dialog.
struct WhatsNewCase {
    const char* name;
    const char* lastAppVersion; // "current" stands for this build's version
    const char* lastLocation;
    bool guardSet;
    bool dialogShown;
    const char* versionAfter;
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already brings in
// testing::Test and a second copy of that base would be ambiguous.
class WhatsNewTest : public StartedPageFixture, public testing::WithParamInterface<WhatsNewCase> {};

TEST_P(WhatsNewTest, ShownOnlyAfterAnUpdateWithARegionAndNoOtherDialog) {
    const WhatsNewCase& c = GetParam();
    auto& p = MakePage(QString::fromLatin1(c.lastLocation));
    const QString current = p.GetCurrentAppVersion();
    // The build's version is known only at run time, so the table writes "current" and this turns
    // it into the page's own answer, for the input as well as the expected value.
    const auto version = [&](const char* v) {
        return QLatin1String(v) == QLatin1String("current") ? current : QString::fromLatin1(v);
    };
    p.appSettings->SetLastAppVersion(version(c.lastAppVersion));
    Tolvane::AppData::messageBoxAlreadyOpen = c.guardSet;
    p.AppStartToDo();
    EXPECT_EQ(dialogs->IsShowing(), c.dialogShown);
    EXPECT_EQ(p.appSettings->LastAppVersion(), version(c.versionAfter));
}

// With "0.9.0" and "EU" the dialog shows, yet the stored version stays "0.9.0", because it is
// written when the dialog is answered. With an empty last version the current one is stored at
// once and nothing is shown. The name function feeds the test names, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhatsNewTest,
    testing::Values(WhatsNewCase{"FirstStartStoresSilently", "", "", false, false, "current"},
                    WhatsNewCase{"FirstStartWithRegion", "", "EU", false, false, "current"},
                    WhatsNewCase{"UpdateWithRegion", "0.9.0", "EU", false, true, "0.9.0"},
                    WhatsNewCase{"UpdateWithoutRegion", "0.9.0", "", false, false, "0.9.0"},
                    WhatsNewCase{"UpdateWhileADialogIsOpen", "0.9.0", "EU", true, false, "0.9.0"},
                    WhatsNewCase{"SameVersion", "current", "EU", false, false, "current"}),
    [](const testing::TestParamInfo<WhatsNewCase>& info) { return std::string(info.param.name); });

TEST_F(StartedPageFixture, WhatsNewDismissedByEscapeStoresTheVersion) {
    auto& p = MakePage();
    p.appSettings->SetLastAppVersion(QStringLiteral("0.9.0"));
    p.AppStartToDo();
    ASSERT_TRUE(dialogs->IsShowing());
    const platform::MessageDialog& shown = dialogs->Last();
    EXPECT_TRUE(shown.Content.endsWith(QStringLiteral(" \"") + p.AboutButton->Label() +
                                       QStringLiteral("\"!")));
    EXPECT_TRUE(shown.Title.endsWith(QStringLiteral(" ") + p.GetCurrentAppVersion()));
    // An ASSERT, since the next lines index both commands and would read past the end of a shorter
    // list.
    ASSERT_EQ(shown.Commands.size(), 2U);
    EXPECT_EQ(shown.Commands[0].Id, "Open changelog");
    EXPECT_EQ(shown.Commands[1].Id, "DismissWhatsNew");
    EXPECT_EQ(shown.DefaultCommandIndex, 1);
    // Escape picks no command itself. The cancel index points at DismissWhatsNew, which is why the
    // Dismiss below must store the version and release the guard just as a click on that command
    // would.
    EXPECT_EQ(shown.CancelCommandIndex, 1);

    dialogs->Dismiss();
    EXPECT_EQ(p.appSettings->LastAppVersion(), p.GetCurrentAppVersion());
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
}

// The page's own failures log in tolvane.ui: a dialog that cannot be shown is one warning, and
// the same failure again before a dialog worked adds none.
TEST_F(StartedPageFixture, ADialogThatCannotBeShownLeavesOneWarning) {
    const fakes::LogCapture log;
    auto& p = MakePage();
    for (int start = 0; start < 2; ++start) {
        p.appSettings->SetLastAppVersion(QStringLiteral("0.9.0"));
        p.AppStartToDo();
        ASSERT_TRUE(dialogs->IsShowing());
        dialogs->FailShowing();
        EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
    }
    const QStringList lines = log.Of(QStringLiteral("tolvane.ui"));
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("a dialog of the page failed: ")));
    for (const auto& line : log.Lines()) {
        if (line.category == QLatin1String("tolvane.ui")) {
            EXPECT_EQ(line.type, QtWarningMsg);
        }
    }
}

TEST_F(StartedPageFixture, AResumeKeepsTheGuardOfADialogStillOnScreen) {
    auto& p = MakePage();
    p.appSettings->SetLastAppVersion(QStringLiteral("0.9.0"));
    p.AppStartToDo();
    ASSERT_TRUE(dialogs->IsShowing());
    SuspendAndResume(*platform.suspension);
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen) << "a second dialog could open over it";
    EXPECT_FALSE(p.hasResumed);
    EXPECT_EQ(dialogs->OpenCount(), 1U) << "the restart asked for no second what's-new dialog";

    dialogs->Answer(QStringLiteral("DismissWhatsNew"));
    Tolvane::AppData::messageBoxAlreadyOpen = true; // left behind by a dialog already gone
    SuspendAndResume(*platform.suspension);
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
}

TEST_F(StartedPageFixture, SuspendingWithTheTileOffCompletesAtOnce) {
    auto& p = MakePage();
    p.appSettings->SetEnableLiveTile(false);
    // Stays empty until the coroutine finishes, so the check tells "not finished yet" apart from
    // "finished with false". No virtual time is advanced, so the suspension has to complete within
    // the call.
    std::optional<bool> done;
    [](platform::AppSuspension& s, std::optional<bool>& result) -> QCoro::Task<> {
        result = co_await s.SuspendAsync(milliseconds{5000});
    }(*platform.suspension, done);
    EXPECT_EQ(done, std::optional<bool>(true));
}

TEST(ShortenAddressForTileTest, KeepsTheLastGroupsOfAnIpv6Address) {
    using Tolvane::MainPage;
    // Of the eight groups the last four stay, behind an ellipsis character and a colon. An IPv4
    // address and an empty text come back unchanged.
    EXPECT_EQ(MainPage::ShortenAddressForTile("2001:0db8:85a3:0000:0000:8a2e:0370:7334"),
              QString(QChar(0x2026)) + ":0000:8a2e:0370:7334");
    EXPECT_EQ(MainPage::ShortenAddressForTile("203.0.113.7"), "203.0.113.7");
    EXPECT_EQ(MainPage::ShortenAddressForTile(""), "");
}

TEST_F(PageFixture, DialogCommandsStoreTheirChoiceAndAlwaysReleaseTheGuard) {
    auto& p = MakePage();
    const auto run = [&](const char* id) {
        DialogGuardHold claim = DialogGuardHold::Take(); // as the dialog that closed held it
        ASSERT_TRUE(claim.Holds());
        p.CommandInvokedHandler(platform::UICommand{QString(), QString::fromLatin1(id)},
                                std::move(claim));
        EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen) << id;
    };
    run("OK");
    run("Something unknown");
    EXPECT_EQ(lifetime->exitRequests, 0);
    run("Go dark");
    EXPECT_EQ(p.appSettings->UseTheme(), "Dark");
    EXPECT_EQ(lifetime->exitRequests, 1);
    run("Language_de");
    EXPECT_EQ(p.appSettings->UseLanguage(), "de");
    EXPECT_EQ(lifetime->exitRequests, 2);
    run("Language_xx");
    EXPECT_EQ(p.appSettings->UseLanguage(), "de");
    EXPECT_EQ(lifetime->exitRequests, 2);
    run("Change adapter");
    EXPECT_FALSE(p.wiFiScan->initAdapterAtFirstStartMoreThanOne);
    run("Change adapter, open settings");
    EXPECT_TRUE(p.SplitViewSettings->IsPaneOpen());
}

// A launch of the system settings that takes half a second of virtual time.
class SlowLauncher final : public platform::Launcher {
public:
    explicit SlowLauncher(std::shared_ptr<platform::Scheduler> scheduler)
        : scheduler_(std::move(scheduler)) {}
    QCoro::Task<bool> LaunchUriAsync(QUrl uri) override {
        launched.push_back(uri);
        QCoro::Task<> launching = scheduler_->Delay(milliseconds{500});
        co_await std::move(launching);
        co_return true;
    }
    std::vector<QUrl> launched;

private:
    std::shared_ptr<platform::Scheduler> scheduler_;
};

// A page whose background work the user has refused: switching the tile on explains that in
// a dialog whose commands send the user to the settings and try again.
struct RefusedTilePage : PageFixture {
    std::shared_ptr<fakes::FakeBackgroundTaskRegistry> registry =
        std::make_shared<fakes::FakeBackgroundTaskRegistry>();
    std::shared_ptr<SlowLauncher> launcher = std::make_shared<SlowLauncher>(scheduler);
    bool supported = Tolvane::AppData::isLiveTileSupportedOnPlatform;
    bool version = Tolvane::AppData::isWindowsVersion14393OrGreater;

    RefusedTilePage() {
        platform.backgroundTasks = registry;
        platform.tileUpdater = std::make_shared<fakes::FakeTileUpdater>();
        platform.launcher = launcher;
        registry->status = platform::BackgroundAccessStatus::DeniedByUser;
        Tolvane::AppData::isLiveTileSupportedOnPlatform = true;
        Tolvane::AppData::isWindowsVersion14393OrGreater = true;
        Store(QStringLiteral("enableLiveTile"), true);
    }
    ~RefusedTilePage() override {
        Tolvane::AppData::isLiveTileSupportedOnPlatform = supported;
        Tolvane::AppData::isWindowsVersion14393OrGreater = version;
    }
    std::string FirstCommandShown() const {
        return dialogs->Last().Commands.front().Id.toStdString();
    }
};

// Each command is answered in the dialog, as a user does. The dialog that closed keeps the guard
// until its command is done; the refusal that the command brings up is shown and then holds the
// guard itself, so no other dialog opens over it.
TEST_F(RefusedTilePage, TheRefusalAfterEachCommandIsShownAndKeepsTheGuard) {
    auto& p = MakePage();
    p.SetLiveTileStatus(true);
    ASSERT_EQ(dialogs->OpenCount(), 1U);
    ASSERT_EQ(FirstCommandShown(), "Change Live-Tile");

    dialogs->Answer(QStringLiteral("Change Live-Tile"));
    ASSERT_EQ(launcher->launched.size(), 1U);
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen) << "held until the launch has completed";
    p.WhatsNewMessage();
    EXPECT_EQ(dialogs->ShownCount(), 1U) << "a dialog slipped in while the settings opened";

    scheduler->AdvanceBy(milliseconds{500});
    EXPECT_TRUE(p.backgroundSettingsOpened);
    ASSERT_EQ(dialogs->ShownCount(), 2U) << "the refusal that follows is shown";
    EXPECT_EQ(FirstCommandShown(), "Try again Live-Tile");
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen) << "the refusal on screen lost its guard";
    p.WhatsNewMessage();
    EXPECT_EQ(dialogs->OpenCount(), 1U) << "a second dialog opened over the refusal";

    dialogs->Answer(QStringLiteral("Try again Live-Tile"));
    ASSERT_EQ(dialogs->ShownCount(), 3U) << "the answer to trying again is shown";
    EXPECT_EQ(dialogs->OpenCount(), 1U);
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);

    dialogs->Answer(QStringLiteral("Disable Live-Tile"));
    EXPECT_FALSE(p.appSettings->EnableLiveTile());
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
}

TEST_F(RefusedTilePage, AClosedPageStillReleasesTheGuardOnceTheSettingsLaunchEnds) {
    MakePage();
    page->SetLiveTileStatus(true);
    dialogs->Answer(QStringLiteral("Change Live-Tile"));
    ASSERT_EQ(launcher->launched.size(), 1U);
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);
    page.reset();
    scheduler->AdvanceBy(milliseconds{500});
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
    EXPECT_EQ(dialogs->ShownCount(), 1U);
}

// The adapter prompt takes the guard for its two-second pause. A resume in that pause frees the
// guard and shows what is new: the prompt then gives way instead of opening over it, and the
// page loop asks again once that dialog is answered.
TEST_F(StartedPageFixture, AResumeDuringTheAdapterPromptsPauseLeavesOneDialog) {
    auto& p = MakePage();
    p.appSettings->SetLastAppVersion(p.GetCurrentAppVersion());
    p.OnNavigatedTo();
    RunUntil([&] { return p.launched; });
    ASSERT_TRUE(p.launched);
    ASSERT_GT(p.AdapterComboBox->SelectedIndex(), -1);
    // Two radios were on at the first start: the page loop asks about the adapter it picked.
    p.wiFiScan->initAdapterAtFirstStartMoreThanOne = true;
    RunUntil([&] { return Tolvane::AppData::messageBoxAlreadyOpen; });
    ASSERT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen) << "the prompt's pause began";
    RunFor(milliseconds{1000});
    ASSERT_EQ(dialogs->ShownCount(), 0U);

    p.appSettings->SetLastAppVersion(QStringLiteral("0.9.0")); // an update came meanwhile
    SuspendAndResume(*platform.suspension);
    ASSERT_EQ(dialogs->OpenCount(), 1U);
    EXPECT_EQ(dialogs->Last().Commands.back().Id, "DismissWhatsNew");

    RunFor(milliseconds{1500}); // past the prompt's pause, the page loop running
    EXPECT_EQ(dialogs->OpenCount(), 1U) << "the adapter prompt opened over what is new";
    EXPECT_EQ(dialogs->ShownCount(), 1U);
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);

    dialogs->Answer(QStringLiteral("DismissWhatsNew"));
    RunUntil([&] { return dialogs->IsShowing(); });
    ASSERT_EQ(dialogs->OpenCount(), 1U);
    EXPECT_EQ(dialogs->Last().Commands.front().Id, "Change adapter");
    dialogs->Answer(QStringLiteral("Change adapter"));
    EXPECT_FALSE(p.wiFiScan->initAdapterAtFirstStartMoreThanOne);
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
}

TEST_F(StartedPageFixture, TheSimulatedBuildingFillsThePageAfterStartUp) {
    auto& p = MakePage();
    // Storing the running version beforehand keeps the what's-new dialog away, which the count of
    // zero dialogs at the end relies on.
    p.appSettings->SetLastAppVersion(p.GetCurrentAppVersion());
    p.OnNavigatedTo();
    EXPECT_TRUE(p.appSettingsInitialized);
    EXPECT_EQ(p.GridProgressRing->Visibility(), Visibility::Visible);
    EXPECT_TRUE(p.timer->IsEnabled());
    // Waits for both signs of a finished scan, the heading and the hidden progress ring. Both are
    // checked again below, because RunUntil ends silently on a timeout.
    RunUntil([&] {
        return p.AvailableNetworksTextBlock->Text().startsWith(QLatin1String("AVAILABLE")) &&
               p.GridProgressRing->Visibility() == Visibility::Collapsed;
    });
    EXPECT_TRUE(p.launched);
    EXPECT_GT(p.networkData->networkItemsExcellent.Count(), 5);
    EXPECT_EQ(p.GridProgressRing->Visibility(), Visibility::Collapsed);
    EXPECT_TRUE(p.AvailableNetworksTextBlock->Text().startsWith(QLatin1String("AVAILABLE")));
    EXPECT_EQ(p.timer->Interval(), milliseconds{10 * p.delayInMsNormal});
    EXPECT_EQ(dialogs->ShownCount(), 0U);
}

// A hand-edited interval far beyond its slider: the page runs at the standard pace and lists the
// building within seconds, instead of waiting hours for its next scan.
TEST_F(StartedPageFixture, AnIntervalFarAboveItsSliderStillListsTheBuilding) {
    Store(QStringLiteral("intervalValue"), std::int32_t{100000});
    auto& p = MakePage();
    p.appSettings->SetLastAppVersion(p.GetCurrentAppVersion());
    const QDateTime started = scheduler->Now();
    p.OnNavigatedTo();
    RunUntil([&] { return p.networkData->networkItemsExcellent.Count() > 5; });
    EXPECT_GT(p.networkData->networkItemsExcellent.Count(), 5);
    EXPECT_LE(started.msecsTo(scheduler->Now()), 5000);
    EXPECT_EQ(p.PerformanceIntervalValueDbmSlider->Value(), 0.0);
    EXPECT_EQ(p.delayInMsNormal, p.delayInMsNormalStandardValue);
    EXPECT_EQ(p.timer->Interval(), milliseconds{10 * p.delayInMsNormalStandardValue});
}

// The building's connected network works 80 MHz wide on channel 36: the dashboard names the
// primary channel and the block it occupies, and no notice claims the width cannot be read.
TEST_F(StartedPageFixture, TheDashboardShowsTheWidthTheBackendReads) {
    auto status = std::make_shared<platform::WiFiBackendStatus>(QStringLiteral("simulated"));
    status->SetReadsChannelWidths(true);
    platform.wifiBackend = status;
    auto& p = MakePage();
    p.appSettings->SetLastAppVersion(p.GetCurrentAppVersion());
    p.OnNavigatedTo();
    RunUntil([&] {
        p.NetworkDetailUpdater(true);
        return p.AnalyzeSsid->Text() == QLatin1String("Lindqvist-Home");
    });
    EXPECT_EQ(p.AnalyzeChannelNumber->Text(), QStringLiteral("36"));
    EXPECT_EQ(p.AnalyzeChannelFrequency->Text(), QStringLiteral("5.180"));
    EXPECT_EQ(p.AnalyzeChannelFrequencyRange->Text(), QStringLiteral("(5.170-5.250)"));
    EXPECT_EQ(p.AnalyzeChannelBandwidth->Text(), QStringLiteral("80"));
    EXPECT_EQ(p.ConnectedDetailsBandwidthErrorMessage->Text(), QString());
}

} // namespace
