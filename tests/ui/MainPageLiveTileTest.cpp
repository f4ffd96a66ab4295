/*
 * Tests the page's live tile against fakes for the background task registry, the tile updater, the
 * dialogs and the web. A test stores the tile setting, makes the page, calls SetLiveTileStatus or
 * suspends the app, and then reads back what the fakes recorded. Time is virtual: an awaited pause
 * ends when the test advances the scheduler, while results from worker threads need the event loop
 * to run as well. The AppData flags are static and outlive a page, so the fixture restores the
 * platform flags, and a test that opens several dialogs has to watch messageBoxAlreadyOpen.
 */
#include "PageTestPlatform.h"

#include "companions/LiveTileTasks.h"
#include "companions/LiveTileTestSupport.h"
#include "companions/PlaySound.h"
#include "fakes/FakeLiveTile.h"
#include "platform/WiFiBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <optional>

namespace {

using platform::BackgroundAccessStatus;
using platform::Visibility;
using Tolvane::AppData;
using Tolvane::Notifications::LiveTileTasks;

// A page whose live tile and background tasks are fakes a test reads back.
struct LiveTilePage : pagetest::PageFixture {
    std::shared_ptr<fakes::FakeBackgroundTaskRegistry> registry =
        std::make_shared<fakes::FakeBackgroundTaskRegistry>();
    std::shared_ptr<fakes::FakeTileUpdater> tile = std::make_shared<fakes::FakeTileUpdater>();
    // Default member initialisers run before the constructor body, so these two keep the values
    // from before the fixture overwrites the statics; the destructor puts them back for the next
    // test.
    bool supported = AppData::isLiveTileSupportedOnPlatform;
    bool version = AppData::isWindowsVersion14393OrGreater;

    LiveTilePage() {
        platform.backgroundTasks = registry;
        platform.tileUpdater = tile;
        AppData::isLiveTileSupportedOnPlatform = true;
        AppData::isWindowsVersion14393OrGreater = true;
    }
    ~LiveTilePage() override {
        AppData::isLiveTileSupportedOnPlatform = supported;
        AppData::isWindowsVersion14393OrGreater = version;
    }
    // The setting is stored first, so the page already finds it when it is made. Calling this
    // again in one test gives a fresh page over the same registry, tile and dialogs.
    Tolvane::MainPage& TilePage(bool enabled) {
        Store(QStringLiteral("enableLiveTile"), enabled);
        return MakePage();
    }
    // Keeps the registry's order and its duplicates, so a comparison with kAllThree fails on a
    // task registered twice or in another order as well as on a missing one.
    std::vector<QString> Names() const {
        std::vector<QString> names;
        for (const auto& task : registry->tasks) {
            names.push_back(task.Name);
        }
        return names;
    }
};

const std::vector<QString> kAllThree = {LiveTileTasks::kConnectionStatusChanged,
                                        LiveTileTasks::kTime, LiveTileTasks::kUserPresent};

TEST_F(LiveTilePage, SwitchingOnRegistersTheThreeTasksOnceAndOffRemovesThemAndTheTile) {
    auto& page = TilePage(true);
    // Leftovers of an earlier refusal and an earlier failure: a successful registration has to
    // reset both, which the checks below could not show if they started out clean.
    page.backgroundSettingsOpened = true;
    page.SettingsEnableLiveTileUnspecifiedErrorTextBlock->SetVisibility(Visibility::Visible);
    page.SetLiveTileStatus(true);
    // The repeat must not add to the set: three names are expected after it, not six.
    page.SetLiveTileStatus(true);
    EXPECT_EQ(Names(), kAllThree);
    EXPECT_FALSE(page.backgroundSettingsOpened);
    EXPECT_EQ(page.SettingsEnableLiveTileUnspecifiedErrorTextBlock->Visibility(),
              Visibility::Collapsed);

    // Something must be stored here, or the empty content expected after switching off would prove
    // nothing.
    page.appSettings->SetLastLiveTileContent(QStringLiteral("<tile/>"));
    page.SetLiveTileStatus(false);
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(registry->cancelled);
    EXPECT_EQ(tile->clears, 1);
    EXPECT_EQ(page.appSettings->LastLiveTileContent(), QString());
}

TEST_F(LiveTilePage, OnWithTheSettingOffClearsLikeOff) {
    auto& page = TilePage(false);
    // Registered directly, past the page, so that there is something for the page to remove.
    LiveTileTasks::RegisterAll(*registry);
    // The argument asks for on while the stored setting says off, and the setting wins. That is
    // decided before background access is requested, hence no access request below.
    page.SetLiveTileStatus(true);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(tile->clears, 1);
    EXPECT_EQ(registry->accessRequests, 0);
}

TEST_F(LiveTilePage, TogglingOnAndOffQuicklyLeavesNothingRegistered) {
    auto& page = TilePage(true);
    registry->hold = true;
    page.SetLiveTileStatus(true); // waits for the access answer
    // The setting changes before the call, as SetLiveTileStatus goes by both the setting and its
    // argument.
    page.appSettings->SetEnableLiveTile(false);
    page.SetLiveTileStatus(false);
    // The answer to the first request arrives only now, after the tile was switched off;
    // registering on it would leave tasks behind for a disabled tile.
    registry->ReleaseAll();
    EXPECT_TRUE(Names().empty());

    // On, off, on: the last request registers, the first one does not add a second set.
    page.appSettings->SetEnableLiveTile(true);
    page.SetLiveTileStatus(true);
    // The setting stays on during this call, so when the answers arrive it cannot tell the
    // outdated first request from the last one.
    page.SetLiveTileStatus(false);
    page.SetLiveTileStatus(true);
    registry->ReleaseAll();
    EXPECT_EQ(Names(), kAllThree);
}

TEST_F(LiveTilePage, RefusalsExplainThemselvesWithTheirCommands) {
    struct Case {
        BackgroundAccessStatus status;
        bool settingsOpened;
        std::vector<QString> commands;
        std::optional<int> defaultIndex;
    };
    // A refusal by the user comes twice: the first time the dialog offers the way to the settings,
    // and once those were opened it offers another try instead. The other two statuses leave only
    // disabling, with no default command.
    const Case cases[] = {
        {BackgroundAccessStatus::DeniedByUser,
         false,
         {QStringLiteral("Change Live-Tile"), QStringLiteral("Disable Live-Tile")},
         0},
        {BackgroundAccessStatus::DeniedByUser,
         true,
         {QStringLiteral("Try again Live-Tile"), QStringLiteral("Disable Live-Tile")},
         0},
        {BackgroundAccessStatus::DeniedBySystemPolicy,
         false,
         {QStringLiteral("Disable Live-Tile")},
         std::nullopt},
        {BackgroundAccessStatus::Unspecified,
         false,
         {QStringLiteral("Disable Live-Tile")},
         std::nullopt},
    };
    for (const Case& c : cases) {
        // The guard is static and would suppress this round's dialog if it were still set.
        AppData::messageBoxAlreadyOpen = false;
        // The fake counts dialogs over the whole test, so each round compares with the count at
        // its own start.
        const std::size_t before = dialogs->ShownCount();
        // Turns the setting on again, since the answer at the end of the previous round switched
        // it off.
        auto& page = TilePage(true);
        page.backgroundSettingsOpened = c.settingsOpened;
        registry->status = c.status;
        page.SetLiveTileStatus(true);
        ASSERT_EQ(dialogs->ShownCount(), before + 1);
        const platform::MessageDialog& dialog = dialogs->Last();
        std::vector<QString> ids;
        for (const auto& command : dialog.Commands) {
            ids.push_back(command.Id);
            EXPECT_FALSE(command.Label.isEmpty()) << command.Id.toStdString();
        }
        EXPECT_EQ(ids, c.commands);
        EXPECT_EQ(dialog.DefaultCommandIndex, c.defaultIndex);
        EXPECT_FALSE(dialog.CancelCommandIndex);
        EXPECT_TRUE(dialog.Content.endsWith(AppData::websiteErrorMessages));
        EXPECT_FALSE(dialog.Title.isEmpty());
        EXPECT_TRUE(Names().empty());
        // The one command that all four cases offer, so every round can end with it; it turns the
        // setting off and frees the guard.
        dialogs->Answer(QStringLiteral("Disable Live-Tile"));
        EXPECT_FALSE(page.appSettings->EnableLiveTile());
        EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
    }
}

TEST_F(LiveTilePage, AFailureShowsTheErrorLineAndPlatformLimitsHideOrDisableTheSwitch) {
    auto& page = TilePage(true);
    registry->fail = true;
    page.SetLiveTileStatus(true);
    EXPECT_EQ(page.SettingsEnableLiveTileUnspecifiedErrorTextBlock->Visibility(),
              Visibility::Visible);

    // Lifted so that what follows comes from the platform limits and not from the failing
    // registry.
    registry->fail = false;
    AppData::isWindowsVersion14393OrGreater = false;
    page.SetLiveTileStatus(true);
    EXPECT_FALSE(page.EnableLiveTileToggleSwitch->IsEnabled());
    EXPECT_EQ(page.SettingsEnableLiveTileWindowsVersionNoticeTextBlock->Visibility(),
              Visibility::Visible);
    EXPECT_TRUE(Names().empty());

    AppData::isLiveTileSupportedOnPlatform = false;
    page.SetLiveTileStatus(false);
    EXPECT_EQ(page.LiveTileBorder->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(page.LiveTileStackPanel->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(page.LiveTileStackPanelWebsiteLink->Visibility(), Visibility::Collapsed);
    // Counts the whole test: with the limits in place, neither the call with true nor the one with
    // false reached the tile, whereas switching off on a supported platform clears it once.
    EXPECT_EQ(tile->clears, 0);
}

TEST_F(LiveTilePage, StartUpRegistersWhenTheTileIsOn) {
    platform::InstallSimulatedWiFi(platform, QString());
    LiveTileTasks::RegisterAll(*registry); // left from the last run
    auto& page = TilePage(true);
    // With the current version stored, the start shows no what's-new dialog.
    page.appSettings->SetLastAppVersion(page.GetCurrentAppVersion());
    page.OnNavigatedTo();
    // Three names although three were there before the start: registering again does not double
    // them.
    EXPECT_EQ(Names(), kAllThree);
    // Navigating to the page started its timers; both are stopped so that no further scan begins
    // while the test is torn down.
    page.timer->Stop();
    page.wiFiScan->timer->Stop();
}

TEST_F(LiveTilePage, StartUpWithTheTileOffRegistersNothing) {
    auto& page = TilePage(false);
    page.RegisterLiveTileAtStartup();
    EXPECT_TRUE(Names().empty());
    // With the tile off, the start does not even ask for background access.
    EXPECT_EQ(registry->accessRequests, 0);
}

TEST_F(LiveTilePage, TheAdapterPromptWaitsTwoSecondsAndNeedsAKnownAdapter) {
    auto& page = TilePage(false);
    page.textAdapter = QStringLiteral("Wi-Fi adapter");
    page.wiFiScan->initAdapterAtFirstStartMoreThanOne = true;
    page.wiFiScan->adaptersArray = std::make_shared<Connectivity::WiFi::WiFiScan::AdapterTable>(
        Connectivity::WiFi::WiFiScan::AdapterTable{
            {QStringLiteral("a"), QStringLiteral("Intel AX200")}});
    page.AdapterComboBox->SetSelectedIndex(-1);
    page.IsAdapterSettings();
    // Three seconds lie beyond the two-second pause, so a count of zero means that no prompt is
    // coming, not that it is still waiting.
    scheduler->AdvanceBy(std::chrono::seconds{3});
    EXPECT_EQ(dialogs->ShownCount(), 0u);

    page.AdapterComboBox->AddItem(QStringLiteral("Intel AX200"));
    page.AdapterComboBox->SetSelectedIndex(0);
    page.IsAdapterSettings();
    EXPECT_TRUE(AppData::messageBoxAlreadyOpen) << "held through the pause";
    // One millisecond short of the pause; the next step makes it exactly 1999 + 1 = 2000 ms.
    scheduler->AdvanceBy(std::chrono::milliseconds{1999});
    EXPECT_EQ(dialogs->ShownCount(), 0u);
    scheduler->AdvanceBy(std::chrono::milliseconds{1});
    ASSERT_EQ(dialogs->ShownCount(), 1u);
    EXPECT_EQ(dialogs->Last().Content, QStringLiteral("Intel AX200"));
    EXPECT_EQ(dialogs->Last().Title, QStringLiteral("Wi-Fi adapter"));
    dialogs->Answer(QStringLiteral("Change adapter"));
    EXPECT_FALSE(page.wiFiScan->initAdapterAtFirstStartMoreThanOne);
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);

    // The answer above cleared the flag, so it is set again. With the settings pane open the page
    // opens the adapter list there instead of a dialog, and clears the flag at once; the count of
    // shown dialogs stays at 1.
    page.wiFiScan->initAdapterAtFirstStartMoreThanOne = true;
    page.SplitViewSettings->SetIsPaneOpen(true);
    page.IsAdapterSettings();
    EXPECT_FALSE(page.wiFiScan->initAdapterAtFirstStartMoreThanOne);
    EXPECT_TRUE(page.AdapterComboBox->IsDropDownOpen());
    EXPECT_EQ(dialogs->ShownCount(), 1u);
}

// A page with the tile on over one simulated adapter connected to "home", whose vendor and
// public address the web would answer differently from what the page already shows.
struct SuspendingTilePage : LiveTilePage {
    std::shared_ptr<fakes::FakeHttp> http = std::make_shared<fakes::FakeHttp>();
    std::shared_ptr<platform::simulated::SimulatedWorld> world;

    // Runs after LiveTilePage's constructor and before a test calls TilePage, so the page is made
    // on a platform that already has the simulated world and the fake web. The world shares the
    // fixture's scheduler, so advancing it moves both.
    SuspendingTilePage() {
        world = platform::simulated::SimulatedWorld::Create(
            scheduler,
            platform::simulated::ParseScanScenario(tiletest::Scenario(), QStringLiteral("test")));
        world->InstallInto(platform);
        platform.http = http;
        http->Reply(QStringLiteral("/api/A4:2B:B0:11:52:7E"),
                    QStringLiteral(R"({"result":{"company":"Maker","country":"DE"}})"));
        http->Reply(QStringLiteral("/"), QStringLiteral("2001:db8:85a3:0:0:8a2e:370:7334"));
        Store(QStringLiteral("useAdapterId"), QStringLiteral("sim:wlan0"));
    }

    struct Suspension {
        // Stays empty if the suspension is not over when the real-time limit runs out, which the
        // tests tell apart from a result.
        std::optional<bool> completed; // what the suspension's wait for its deferrals gave
        // Taken at the moment the suspension ends, so a refresh that arrives later cannot hide
        // that the suspension did not wait for it.
        std::size_t tilesWhenCompleted = 0;
        QDateTime refreshedWhenCompleted; // the tile's stored refresh time by then
    };

    // Suspends the app and runs virtual time (and the event loop, for the worker step that
    // reads the addresses) until the suspension is over; a busy machine gets 20 s of real time.
    Suspension Suspend() {
        Suspension result;
        // The lambda captures nothing and gets all it needs as parameters: the lambda object is
        // gone after this statement, while a coroutine's parameters live on in its frame across
        // the co_await.
        [](const platform::Platform& platform, fakes::FakeTileUpdater& tile,
           Suspension& out) -> QCoro::Task<> {
            out.completed =
                co_await platform.suspension->SuspendAsync(platform::milliseconds{60000});
            out.tilesWhenCompleted = tile.sent.size();
            out.refreshedWhenCompleted = Tolvane::AppSettings(platform).LastLiveTileRefreshed();
        }(platform, *tile, result);
        QDeadlineTimer deadline(20000);
        while (!result.completed && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            scheduler->AdvanceBy(platform::milliseconds{10});
            // Gives the worker thread real time to finish before virtual time runs on. The 60000
            // ms passed to SuspendAsync are 6000 steps of 10 ms, so sleeping through them all
            // takes at least 3 s, well under the 20 s limit.
            QThread::usleep(500);
        }
        return result;
    }
};

struct SuspendingCase {
    const char* name;
    const char* publicIp; // null: not known yet
    const char* company;  // null: no vendor known
    const char* country;
    bool connected;
    bool handed; // the page hands its texts over; otherwise the refresh looks them up
    const char* addressLine;
    const char* vendorLine;
};

class SuspendingTileTest : public SuspendingTilePage,
                           public testing::WithParamInterface<SuspendingCase> {};

// Suspending with the tile on refreshes it with the texts the page shows, shortened for the
// tile, and the suspension waits for that refresh.
TEST_P(SuspendingTileTest, HandsWhatThePageShowsToTheTile) {
    const SuspendingCase& c = GetParam();
    auto& page = TilePage(true);
    // Null and "" stay different: null becomes a null QString, "" an empty one that is not null.
    // CompanyWithEmptyCountry is handed over because its country is known to be empty, while
    // NoCountry leads to a lookup.
    const auto text = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
    if (c.connected) {
        row->SetBssid(QStringLiteral("A4:2B:B0:11:52:7E"));
    }
    row->SetCompany(text(c.company));
    row->SetCountry(text(c.country));
    page.networkData->connectedItem = row;
    page.networkData->publicIpAddress = text(c.publicIp);

    const Suspension suspension = Suspend();
    EXPECT_EQ(suspension.completed, std::optional<bool>(true));
    // An ASSERT, because sent.back() below needs an element.
    ASSERT_EQ(suspension.tilesWhenCompleted, 1u) << "completed before the tile was refreshed";
    const QString xml = tile->sent.back().Content;
    EXPECT_TRUE(xml.contains(QString::fromUtf8(c.addressLine))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QString::fromUtf8(c.vendorLine))) << xml.toStdString();
    // The hand-over is all or nothing: if any one text is missing, both the vendor and the address
    // are looked up, once each. NoAddress has a vendor, yet its tile shows the web's "Maker, DE"
    // and not "Row Maker, FI".
    EXPECT_EQ(http->CountOf(QStringLiteral("/api/A4:2B:B0:11:52:7E")), c.handed ? 0 : 1);
    EXPECT_EQ(http->CountOf(QStringLiteral("/")), c.handed ? 0 : 1);
}

// Long addresses keep their last four groups: 2001:db8:1:2:3:4:5:6 ends in 3:4:5:6 when handed
// over, and the web's 2001:db8:85a3:0:0:8a2e:370:7334 ends in 0:8a2e:370:7334. The address line
// therefore shows which source was used. NotConnected has every text but no BSSID, and so is
// looked up too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuspendingTileTest,
    testing::Values(SuspendingCase{"CompanyAndCountry", "2001:db8:1:2:3:4:5:6", "Row Maker", "FI",
                                   true, true, ">\u2026:3:4:5:6<",
                                   ">A4:2B:B0:11:52:7E (Row Maker, FI)<"},
                    SuspendingCase{"CompanyWithEmptyCountry", "2001:db8:1:2:3:4:5:6", "Row Maker",
                                   "", true, true, ">\u2026:3:4:5:6<",
                                   ">A4:2B:B0:11:52:7E (Row Maker)<"},
                    SuspendingCase{"Ipv4AddressWhole", "198.51.100.4", "Row Maker", "FI", true,
                                   true, ">198.51.100.4<", "(Row Maker, FI)<"},
                    SuspendingCase{"NoVendor", "2001:db8:1:2:3:4:5:6", nullptr, nullptr, true,
                                   false, ">\u2026:0:8a2e:370:7334<", "(Maker, DE)<"},
                    SuspendingCase{"NoCountry", "2001:db8:1:2:3:4:5:6", "Row Maker", nullptr, true,
                                   false, ">\u2026:0:8a2e:370:7334<", "(Maker, DE)<"},
                    SuspendingCase{"NoAddress", nullptr, "Row Maker", "FI", true, false,
                                   ">\u2026:0:8a2e:370:7334<", "(Maker, DE)<"},
                    SuspendingCase{"NotConnected", "2001:db8:1:2:3:4:5:6", "Row Maker", "FI", false,
                                   false, ">\u2026:0:8a2e:370:7334<", "(Maker, DE)<"}),
    [](const testing::TestParamInfo<SuspendingCase>& info) {
        return std::string(info.param.name);
    });

// A tile that cannot be written fails the refresh; the suspension still ends once it is over.
TEST_F(SuspendingTilePage, ASuspensionEndsAfterATileRefreshThatFails) {
    auto& page = TilePage(true);
    auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
    row->SetBssid(QStringLiteral("A4:2B:B0:11:52:7E"));
    row->SetCompany(QStringLiteral("Row Maker"));
    row->SetCountry(QStringLiteral("FI"));
    page.networkData->connectedItem = row;
    page.networkData->publicIpAddress = QStringLiteral("2001:db8:1:2:3:4:5:6");
    tile->fail = true;
    const QDateTime start = scheduler->Now();
    // An hour before the start, so the stored time can reach the start only if the refresh ran and
    // wrote a new one. It does so even though the tile itself could not be written, which is how
    // the test sees a refresh that sends nothing.
    page.appSettings->SetLastLiveTileRefreshed(start.addSecs(-3600));

    const Suspension suspension = Suspend();
    EXPECT_EQ(suspension.completed, std::optional<bool>(true));
    EXPECT_TRUE(tile->sent.empty());
    EXPECT_GE(suspension.refreshedWhenCompleted, start) << "completed before the refresh ran";
}

TEST_F(LiveTilePage, TheRefreshStopsTheBuzzerOutsideTheAnalyzeTab) {
    auto& page = TilePage(false);
    page.useBuzzer = true;
    page.playSound->StartPlaying();
    ASSERT_TRUE(page.BuzzerIsRepeating());
    // The buzzer already repeats when the tab changes, and setting tabKind alone does not stop it;
    // the next Refresh does.
    page.tabKind = QStringLiteral("channel");
    page.Refresh();
    EXPECT_FALSE(page.BuzzerIsRepeating());
    EXPECT_TRUE(page.useBuzzer) << "the wish stays, for the analyze tab";
}

} // namespace
