/*
 * Steps a main page by hand through its timer tick and its refresh, and checks what reaches the
 * model, the controls and the timer. A test makes a page, places a scan with ScanFinished or
 * straight into wiFiScan->report, then calls dispatcherTimer_Tick or Refresh and reads the page's
 * members. Between those calls the state lives in pending flags such as hasChanged and
 * markForManualSort, and in p.task, the merge of a scan into the model. Where a merged result
 * matters, Settle follows the tick so that the merge can end before the next one.
 */
#include "PageTestPlatform.h"

#include "fakes/LogCapture.h"

#include <QSignalSpy>
#include <optional>
#include <stdexcept>

namespace {

using pagetest::PageFixture;
using platform::milliseconds;
using platform::Visibility;

// None leaves p.task as MakePage made it, Running gives it a coroutine that is still suspended,
// Done one that has already finished. A finished task is still held by the page and must not block
// the next scan.
enum class TaskState { None, Running, Done };

// The five flags are the sources of new data, and expected is the answer of NewDataAvailable. Of
// the five, hasChanged alone has to wait for a running task; the other four count even then.
struct NewDataCase {
    const char* name;
    TaskState task;
    bool hasChanged;
    bool updateUI;
    bool windowSizeHasChanged;
    bool markForManualSort;
    bool markForFiltersUpdatedInCollection;
    bool expected;
};

class NewDataTest : public PageFixture, public testing::WithParamInterface<NewDataCase> {};

TEST_P(NewDataTest, TruthTable) {
    const NewDataCase& c = GetParam();
    auto& p = MakePage();
    if (c.task == TaskState::Running) {
        // The scheduler comes in as a parameter and not as a capture: the lambda is a temporary
        // that is gone after this statement, while the coroutine keeps its parameters in its own
        // frame. A captured reference would be read through a dead lambda if the coroutine used it
        // after resuming.
        p.task = [](fakes::VirtualScheduler& s) -> QCoro::Task<> {
            co_await s.Delay(milliseconds{3600000});
        }(*scheduler);
    } else if (c.task == TaskState::Done) {
        p.task = []() -> QCoro::Task<> { co_return; }();
    }
    p.wiFiScan->hasChanged = c.hasChanged;
    p.updateUI = c.updateUI;
    p.windowSizeHasChanged = c.windowSizeHasChanged;
    p.networkData->markForManualSort = c.markForManualSort;
    p.networkData->markForFiltersUpdatedInCollection = c.markForFiltersUpdatedInCollection;
    EXPECT_EQ(p.NewDataAvailable(), c.expected);
}

// The rows that expect true raise a single flag each, so a source that is ignored fails under its
// own name. The name becomes part of the test's name and has to be unique, made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewDataTest,
    testing::Values(
        NewDataCase{"NothingNew", TaskState::None, false, false, false, false, false, false},
        NewDataCase{"ScanWithoutTask", TaskState::None, true, false, false, false, false, true},
        NewDataCase{"ScanAfterDoneTask", TaskState::Done, true, false, false, false, false, true},
        // A scan that finished while the model still merges the last one waits.
        NewDataCase{"ScanWhileRunning", TaskState::Running, true, false, false, false, false,
                    false},
        NewDataCase{"UpdateUIWhileRunning", TaskState::Running, false, true, false, false, false,
                    true},
        NewDataCase{"SizeWhileRunning", TaskState::Running, false, false, true, false, false, true},
        NewDataCase{"SortRequestWhileRunning", TaskState::Running, false, false, false, true, false,
                    true},
        NewDataCase{"FilterRequestWhileRunning", TaskState::Running, false, false, false, false,
                    true, true},
        NewDataCase{"DoneTaskNoScan", TaskState::Done, false, false, false, false, false, false}),
    [](const testing::TestParamInfo<NewDataCase>& info) { return std::string(info.param.name); });

TEST_F(PageFixture, LoopRunsAtOneMsUntilTheFirstRefreshThenAtTenTimesTheInterval) {
    auto& p = MakePage();
    // The loop's pace shows whether a refresh is wanted: 1 ms while one is due at once, ten times
    // delayInMsNormal otherwise. The 500 ms below thus mean a delayInMsNormal of 50.
    EXPECT_EQ(p.timer->Interval(), milliseconds{1});
    Settle();
    ScanFinished(Report(3));
    p.dispatcherTimer_Tick();
    EXPECT_TRUE(p.intervalSet);
    EXPECT_EQ(p.timer->Interval(), milliseconds{500});
    EXPECT_TRUE(p.timer->IsEnabled());

    // A press asks for a refresh at once: 1 ms until a refresh without a pending request.
    p.buttonPressed = true;
    // Refresh takes the request: it clears buttonPressed and leaves the timer at 1 ms, so another
    // tick follows soon. The refresh in that tick finds no press pending and brings the pace back
    // to 500 ms.
    p.Refresh();
    EXPECT_EQ(p.timer->Interval(), milliseconds{1});
    EXPECT_FALSE(p.buttonPressed);
    p.wiFiScan->hasChanged = true;
    p.dispatcherTimer_Tick();
    EXPECT_EQ(p.timer->Interval(), milliseconds{500});
}

TEST_F(PageFixture, LoopPaceFollowsTheIntervalSetting) {
    // The stored 5 becomes a delayInMsNormal of 500 in ChangeSliderPerformanceInterval, and the
    // loop then runs at ten times that, 5000 ms. The timer is read after a tick with data, as the
    // first refresh ends the 1 ms pace.
    Store(QStringLiteral("intervalValue"), std::int32_t{5});
    auto& p = MakePage();
    p.ChangeSliderPerformanceInterval();
    EXPECT_EQ(p.delayInMsNormal, 500);
    Settle();
    ScanFinished(Report(1));
    p.dispatcherTimer_Tick();
    EXPECT_EQ(p.timer->Interval(), milliseconds{5000});
}

TEST_F(PageFixture, FirstRunKeepsTheRegionPaneOpenAndRefreshesNothing) {
    auto& p = MakePage(QString());
    Settle();
    ScanFinished(Report(3));
    // The tick stops at the region choice: it opens the pane, disables its close button and hides
    // the filter button. hasChanged stays set, so the scan is still there for a later refresh.
    p.dispatcherTimer_Tick();
    EXPECT_TRUE(p.SplitViewLocation->IsPaneOpen());
    EXPECT_FALSE(p.appBarButtonCloseRegionPane->IsEnabled());
    EXPECT_EQ(p.appBarButtonCloseRegionPane->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.appBarButtonFilter->Visibility(), Visibility::Collapsed);
    EXPECT_FALSE(p.launched);
    EXPECT_TRUE(p.wiFiScan->hasChanged) << "the scan was handed to the model";
    // Waiting for the user's choice does not spin the loop at 1 ms.
    EXPECT_EQ(p.timer->Interval(), milliseconds{p.delayInMsNormal});
    // Closing the pane does not help: the next tick opens it again.
    p.SplitViewLocation->SetIsPaneOpen(false);
    p.dispatcherTimer_Tick();
    EXPECT_TRUE(p.SplitViewLocation->IsPaneOpen());
}

TEST_F(PageFixture, WithoutAnAdapterTheOverlayStaysAndNothingIsRefreshed) {
    auto& p = MakePage();
    p.wiFiScan->hasFoundAdapter = false;
    p.wiFiScan->progressStatus = QStringLiteral("Looking for Wi-Fi adapters");
    p.dispatcherTimer_Tick();
    EXPECT_FALSE(p.launched);
    EXPECT_EQ(p.GridProgressRing->Visibility(), Visibility::Visible);
    EXPECT_TRUE(p.InitWiFiAdapterProgress->IsActive());
    EXPECT_EQ(p.InitWifiAdapterProgressText->Text(), "Looking for Wi-Fi adapters");
    // The waiting pace is one delayInMsNormal. It lies between the 1 ms of a pending request and
    // the ten times delayInMsNormal that follow the first data at the end of this test.
    EXPECT_EQ(p.timer->Interval(), milliseconds{p.delayInMsNormal}) << "no 1 ms loop meanwhile";
    // Once an adapter is there, the first data switches to the normal pace as before.
    p.wiFiScan->hasFoundAdapter = true;
    Settle();
    ScanFinished(Report(3));
    p.dispatcherTimer_Tick();
    EXPECT_EQ(p.timer->Interval(), milliseconds{10 * p.delayInMsNormal});
}

TEST_F(PageFixture, NormalTickHandsTheScanToTheModelAndCountsTheNetworks) {
    auto& p = MakePage();
    p.SetFilterStandard(false);
    Settle();
    ScanFinished(Report(7));
    p.dispatcherTimer_Tick();
    Settle();
    EXPECT_TRUE(p.launched);
    EXPECT_FALSE(p.wiFiScan->hasChanged);
    // A tick hands the scan over and clears hasChanged, so the loop raises it again for the same
    // report. Settle lets the merge end first, as no new one starts while it runs. The seven
    // networks are offered repeatedly and the count has to stay 7, so merging them again must not
    // add rows.
    for (int i = 0; i < 4; ++i) {
        p.wiFiScan->hasChanged = true;
        p.dispatcherTimer_Tick();
        Settle();
    }
    EXPECT_EQ(p.networkData->countOfNetworkExcellentList, 7);
    EXPECT_EQ(p.AvailableNetworksTextBlock->Text(), "AVAILABLE NETWORKS (7)");
}

TEST_F(PageFixture, TheStartOverlayGoesAfterAReportWithNoNetworksAtAll) {
    auto& p = MakePage();
    p.ShowProgressRing();
    ASSERT_EQ(p.GridProgressRing->Visibility(), Visibility::Visible);
    Settle();
    ScanFinished(Report(0));
    p.dispatcherTimer_Tick();
    Settle();
    // The overlay is read after a second tick, when the merge of the empty report has had its
    // chance to end. The first tick used up the scan, so the flag is raised again.
    p.wiFiScan->hasChanged = true;
    p.dispatcherTimer_Tick();
    EXPECT_EQ(p.GridProgressRing->Visibility(), Visibility::Collapsed);
    EXPECT_FALSE(p.InitWiFiAdapterProgress->IsActive());
    EXPECT_EQ(p.GridOptions->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(p.AvailableNetworksTextBlock->Text(), "NO NETWORKS FOUND");
}

TEST_F(PageFixture, AStaleReportWithTheAdapterPresentDoesNotBringTheOverlayBack) {
    auto& p = MakePage();
    // launched and the collapsed ring put the page in its running state, where ShowProgressRing
    // decides whether the overlay returns. A report left behind by a minute is no reason, a
    // wifiAdapterNullCount of 21 is. The test pins just 0 and 21, so the limit may lie anywhere
    // between them.
    p.launched = true;
    p.GridProgressRing->SetVisibility(Visibility::Collapsed);
    p.wiFiScan->report = Report(2);
    scheduler->SetNow(scheduler->Now().addSecs(60));
    p.wiFiScan->wifiAdapterNullCount = 0;
    p.ShowProgressRing();
    EXPECT_EQ(p.GridProgressRing->Visibility(), Visibility::Collapsed);
    p.wiFiScan->wifiAdapterNullCount = 21;
    p.ShowProgressRing();
    EXPECT_EQ(p.GridProgressRing->Visibility(), Visibility::Visible);
}

TEST_F(PageFixture, NoModelRefreshStartsWhileOneIsRunningAndTheRequestsWait) {
    auto& p = MakePage();
    Settle();
    ScanFinished(Report(3));
    p.launched = true;
    // Has to come before the task is made: a QCoro task starts at the call, not when awaited, so
    // the coroutine reaches its Delay at once and must find instant delays off to stay suspended.
    scheduler->SetInstantDelays(false);
    p.task = [](fakes::VirtualScheduler& s) -> QCoro::Task<> {
        co_await s.Delay(milliseconds{3600000});
    }(*scheduler);
    p.networkData->markForManualSort = true;
    p.updateUI = false;
    // NewDataAvailable answers true for a sort request even while a task runs, as the table above
    // has it, so Refresh itself has to hold back. Clearing the flags here without a merge to take
    // them would lose the requests.
    p.Refresh();
    // Nothing was handed over: the scan and the sort request are still pending.
    EXPECT_TRUE(p.wiFiScan->hasChanged);
    EXPECT_TRUE(p.networkData->markForManualSort);
    EXPECT_FALSE(p.updateUI);
}

// From a width of 124 up, barWidth and rightSpace add up to the window's width less 120: 800 gives
// 548 + 132 = 680 and 400 gives 276 + 4 = 280. simpleEncryption moves 12 from the bar to the
// right, 536 + 144. At 124 the 4 on the right is all that is left, and at 60 the sum would be -60,
// so both stop at 0.
struct WidthCase {
    double windowWidth;
    bool simpleEncryption;
    double barWidth;
    double rightSpace;
};

class WidthTest : public PageFixture, public testing::WithParamInterface<WidthCase> {};

TEST_P(WidthTest, SignalBarWidthsFollowTheWindowAndNeverGoNegative) {
    const WidthCase& c = GetParam();
    auto& p = MakePage(QStringLiteral("EU"), c.windowWidth);
    p.networkData->showSimpleEncryption = c.simpleEncryption;
    p.wiFiScan->report = Report(0);
    p.windowSizeHasChanged = true;
    p.Refresh();
    EXPECT_DOUBLE_EQ(p.networkData->ActualProgressBarWidth(), c.barWidth);
    EXPECT_DOUBLE_EQ(p.networkData->RightSpaceOfWidth(), c.rightSpace);
    EXPECT_GE(p.TextBoxConnectToNetworkSsid->Width(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Widths, WidthTest,
                         testing::Values(WidthCase{800, false, 548, 132},
                                         WidthCase{400, false, 276, 4},
                                         WidthCase{800, true, 536, 144},
                                         WidthCase{124, false, 0, 4}, WidthCase{60, false, 0, 0}));

TEST_F(PageFixture, TheGraphAreaNeverGetsANegativeHeight) {
    auto& p = MakePage();
    p.tabKind = QStringLiteral("channel");
    p.launched = true;
    p.wiFiScan->report = Report(0);
    // The drawing height is the panel's height less 24: 324 gives 300, while 10 would give -14 and
    // is held at 0.
    p.ChannelGridLines->ReportActualSize(400, 10);
    p.Refresh();
    EXPECT_DOUBLE_EQ(p.networkData->ActualProgressChannelGridHeight(), 0.0);
    p.ChannelGridLines->ReportActualSize(400, 324);
    p.Refresh();
    EXPECT_DOUBLE_EQ(p.networkData->ActualProgressChannelGridHeight(), 300.0);
}

TEST_F(PageFixture, ConnectionErrorShowsTheErrorGridAndTabIcon) {
    auto& p = MakePage();
    // The flag switches the error grid and the normal grid against each other. It is lowered again
    // further down because a tick also has to take the error display back.
    p.wiFiScan->connectionErrorBssidCount = true;
    p.dispatcherTimer_Tick();
    EXPECT_EQ(p.GridAnalyzeNotConnectedError->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.GridIconAnalyzeConnectionError->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.GridAnalyzeNotConnectedNormal->Visibility(), Visibility::Collapsed);
    p.wiFiScan->connectionErrorBssidCount = false;
    p.dispatcherTimer_Tick();
    EXPECT_EQ(p.GridAnalyzeNotConnectedError->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(p.GridAnalyzeNotConnectedNormal->Visibility(), Visibility::Visible);
}

// The rating pane's header on the channel tab: a rating needs the connected network on the
// shown band, so connected elsewhere or not at all, the header says it is not available, the
// pane's button dims, an open pane collapses and the pane takes no pointer input.
enum class Band { None, Low, High };

// showLow is the band on show and paneOpen the pane's state before the refresh under test;
// afterwards the pane is open only if paneOpen and available both hold. notConnected and
// notThisBand are never both visible, as the second one needs a connection on the other band.
struct RatingHeaderCase {
    const char* name;
    Band connected; // None: connected on the shown band first, then the connection is lost
    bool showLow;
    bool paneOpen;
    const char* region;
    bool available;
    Visibility notConnected;
    Visibility notThisBand;
    std::optional<Visibility> ratingGrid; // unchanged by a lost connection
};

class RatingHeaderTest : public PageFixture, public testing::WithParamInterface<RatingHeaderCase> {
protected:
    // A row with a BSSID and a band serves as the connected network. An item left as constructed,
    // with neither set, serves as no connection.
    static std::shared_ptr<Connectivity::WiFi::NetworkItem> Row(bool lowBand) {
        auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
        row->SetBssid(QStringLiteral("02:00:00:00:00:00"));
        row->SetIsLowBand(lowBand);
        return row;
    }
};

TEST_P(RatingHeaderTest, FollowsTheConnectedBand) {
    const RatingHeaderCase& c = GetParam();
    Store(QStringLiteral("frequencyIsLowBand"), c.showLow);
    auto& p = MakePage(QString::fromLatin1(c.region));
    p.tabKind = QStringLiteral("channel");
    p.wiFiScan->report = Report(0);
    const QString recommend = p.GetStringFromResource(QStringLiteral("ChannelPaneRecommendHeader"));
    const QString notAvailable =
        p.GetStringFromResource(QStringLiteral("ChannelPaneRatingNotAvailableHeader"));
    ASSERT_FALSE(recommend.isEmpty());
    ASSERT_NE(recommend, notAvailable);
    platform::ui::TappedRoutedEventArgs tap;

    if (c.connected == Band::None) {
        p.networkData->connectedItem = Row(c.showLow);
        // The header is written when the connection changes, so a loss shows only after a refresh
        // that had a connection. Starting with the empty item would test a page that was never
        // connected.
        p.Refresh();
        ASSERT_EQ(p.RatingRecommend->Text(), recommend.toUpper());
        if (c.paneOpen) {
            p.Border_Tapped(nullptr, tap);
        }
        p.networkData->connectedItem = std::make_shared<Connectivity::WiFi::NetworkItem>();
    } else {
        if (c.paneOpen) {
            p.Border_Tapped(nullptr, tap);
        }
        p.networkData->connectedItem = Row(c.connected == Band::Low);
    }
    // Makes sure that the tap opened the pane, so that a closed pane after the refresh is the
    // refresh's own doing.
    ASSERT_EQ(p.paneIsOpen, c.paneOpen);
    p.Refresh();

    EXPECT_EQ(p.RatingRecommend->Text(), (c.available ? recommend : notAvailable).toUpper());
    EXPECT_DOUBLE_EQ(p.paneButtonTextBlock->Opacity(), c.available ? 1.0 : 0.2);
    EXPECT_EQ(p.GridChannelPaneInner->IsHitTestVisible(), c.available);
    EXPECT_EQ(p.paneIsOpen, c.paneOpen && c.available);
    if (c.paneOpen && !c.available) {
        // Collapsed as a tap on its button collapses it.
        EXPECT_EQ(p.paneButtonTextBlock->Text(), QString(QChar(0xE010)));
        EXPECT_FALSE(p.testSV->IsHitTestVisible());
    }
    EXPECT_EQ(p.TextBlockRatingRecommendNotConnected->Visibility(), c.notConnected);
    EXPECT_EQ(p.TextBlockRatingRecommendNotConnectedToThisBand->Visibility(), c.notThisBand);
    if (c.ratingGrid) {
        EXPECT_EQ(p.RatingRecommendGrid->Visibility(), *c.ratingGrid);
    }
    // Records whether there is a connection at all, on either band: OnHighWhileLowIsShown expects
    // true here although its rating is not available.
    EXPECT_EQ(p.lastConnectionStatus, c.connected != Band::None);
}

constexpr Visibility kShown = Visibility::Visible;
constexpr Visibility kHidden = Visibility::Collapsed;

// OnTheShownLowBand matches connection and band, so both texts are hidden. OnLowWhileHighIsShown
// is connected elsewhere, so its open pane collapses and the text for the other band shows.
// LostOnTheLowBand ends without a connection and shows the other text. In the connected rows the
// rating grid goes by region and shown band: hidden for the high band of "All" even when connected
// there, visible for its low band.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingHeaderTest,
    testing::Values(
        RatingHeaderCase{"OnTheShownLowBand", Band::Low, true, false, "EU", true, kHidden, kHidden,
                         kShown},
        RatingHeaderCase{"OnTheShownLowBandPaneStaysOpen", Band::Low, true, true, "EU", true,
                         kHidden, kHidden, kShown},
        RatingHeaderCase{"OnLowWhileHighIsShown", Band::Low, false, true, "EU", false, kHidden,
                         kShown, kShown},
        RatingHeaderCase{"OnHighWhileLowIsShown", Band::High, true, false, "EU", false, kHidden,
                         kShown, kShown},
        RatingHeaderCase{"OnTheShownHighBand", Band::High, false, true, "EU", true, kHidden,
                         kHidden, kShown},
        // Every 5 GHz channel of region "All" cannot be recommended: no recommendation list.
        RatingHeaderCase{"OnTheShownHighBandOfAll", Band::High, false, false, "All", true, kHidden,
                         kHidden, kHidden},
        RatingHeaderCase{"OnLowWhileHighOfAllIsShown", Band::Low, false, false, "All", false,
                         kHidden, kShown, kHidden},
        RatingHeaderCase{"OnHighWhileLowOfAllIsShown", Band::High, true, false, "All", false,
                         kHidden, kShown, kShown},
        RatingHeaderCase{"LostOnTheLowBand", Band::None, true, true, "EU", false, kShown, kHidden,
                         std::nullopt},
        RatingHeaderCase{"LostOnTheHighBand", Band::None, false, false, "EU", false, kShown,
                         kHidden, std::nullopt}),
    [](const testing::TestParamInfo<RatingHeaderCase>& info) {
        return std::string(info.param.name);
    });

// The header is written on a change of the connection (or a press), not at every refresh; a
// connection that comes back makes the rating available again, and the tab icon follows.
TEST_F(PageFixture, TheRatingHeaderChangesWithTheConnectionBothWays) {
    auto& p = MakePage();
    p.tabKind = QStringLiteral("channel");
    p.wiFiScan->report = Report(0);
    const QString recommend =
        p.GetStringFromResource(QStringLiteral("ChannelPaneRecommendHeader")).toUpper();
    const QString notAvailable =
        p.GetStringFromResource(QStringLiteral("ChannelPaneRatingNotAvailableHeader")).toUpper();
    auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
    row->SetBssid(QStringLiteral("02:00:00:00:00:00"));
    row->SetIsLowBand(true);

    p.networkData->connectedItem = row;
    p.Refresh();
    EXPECT_EQ(p.RatingRecommend->Text(), recommend);
    EXPECT_EQ(p.TextblockIconAnalyze->Text(), QString(QChar(0xE602)));
    // A marker that any rewrite would replace; comparing with the real text could not tell a
    // second writing from none.
    p.RatingRecommend->SetText(QStringLiteral("stale"));
    p.Refresh();
    EXPECT_EQ(p.RatingRecommend->Text(), QStringLiteral("stale")) << "rewritten without a change";
    p.buttonPressed = true;
    p.Refresh();
    EXPECT_EQ(p.RatingRecommend->Text(), recommend) << "a press writes it again";

    p.networkData->connectedItem = std::make_shared<Connectivity::WiFi::NetworkItem>();
    p.Refresh();
    EXPECT_EQ(p.RatingRecommend->Text(), notAvailable);
    EXPECT_EQ(p.TextblockIconAnalyze->Text(), QString(QChar(0xE607)));
    EXPECT_EQ(p.TextBlockRatingRecommendNotConnected->Visibility(), kShown);
    EXPECT_FALSE(p.GridChannelPaneInner->IsHitTestVisible());
    p.RatingRecommend->SetText(QStringLiteral("stale"));
    p.Refresh();
    EXPECT_EQ(p.RatingRecommend->Text(), QStringLiteral("stale")) << "rewritten without a change";

    p.networkData->connectedItem = row;
    p.Refresh();
    EXPECT_EQ(p.RatingRecommend->Text(), recommend);
    EXPECT_EQ(p.TextblockIconAnalyze->Text(), QString(QChar(0xE602)));
    EXPECT_EQ(p.TextBlockRatingRecommendNotConnected->Visibility(), kHidden);
    EXPECT_EQ(p.TextBlockRatingRecommendNotConnectedToThisBand->Visibility(), kHidden);
    EXPECT_DOUBLE_EQ(p.paneButtonTextBlock->Opacity(), 1.0);
    EXPECT_TRUE(p.GridChannelPaneInner->IsHitTestVisible());
}
} // namespace

namespace {

// The channel tab draws the rows as last merged: a drawing while a merge runs would show them
// half merged and be drawn again at its end, every curve repainted twice per scan.
TEST_F(PageFixture, TheChannelGraphIsNotDrawnWhileAMergeRuns) {
    auto& p = MakePage();
    p.SetFilterStandard(false);
    p.tabKind = QStringLiteral("channel");
    p.firstStartDone = true;
    p.ChannelGridLines->ReportActualSize(800, 324);
    Settle();
    ScanFinished(Report(6));
    for (int i = 0; i < 6; ++i) {
        p.dispatcherTimer_Tick();
        Settle();
    }
    const auto* curves =
        std::get_if<platform::ui::shapes::Group>(&p.GridParabolas->Children().front());
    ASSERT_NE(curves, nullptr);
    ASSERT_GE(curves->Children.size(), 6U) << "the scan is drawn";

    // A merge under way has changed one row so far.
    QSignalSpy drawings(p.GridParabolas, &platform::ui::Panel::ChildrenChanged);
    scheduler->SetInstantDelays(false);
    p.task = [](fakes::VirtualScheduler& s) -> QCoro::Task<> {
        co_await s.Delay(milliseconds{3600000});
    }(*scheduler);
    // Gives the refresh something new to draw; with unchanged rows a count of zero would prove
    // nothing.
    p.networkData->networkItemsExcellent[2]->SetNetworkRssiInDecibelMilliwatts(-35.0);
    p.Refresh();
    EXPECT_EQ(drawings.count(), 0) << "nothing drawn while the merge runs";

    // A finished task takes the place of the pending one, which ends the merge as far as the page
    // can tell. The next refresh draws the change that was held back, and the panel reports a
    // single change for all the curves.
    p.task = []() -> QCoro::Task<> { co_return; }();
    p.Refresh();
    EXPECT_EQ(drawings.count(), 1) << "drawn once it is done";
}

// Texts as the app has them, but one key's lookup fails as often as a test says.
class FailingStrings final : public platform::StringResources {
public:
    FailingStrings(std::shared_ptr<platform::StringResources> inner, QString key)
        : inner_(std::move(inner)), key_(std::move(key)) {}
    QString GetString(const QString& key) const override {
        // The key is compared first, so lookups of other keys neither fail nor use up a failure.
        // With failures at 2, the first two lookups of key_ throw and the third returns the real
        // text.
        if (key == key_ && failures > 0) {
            --failures;
            throw std::runtime_error("the text could not be looked up");
        }
        return inner_->GetString(key);
    }
    // mutable because GetString is const and still has to count down. It starts at 0, so the page
    // can be built undisturbed before the test asks for failures.
    mutable int failures = 0;

private:
    std::shared_ptr<platform::StringResources> inner_;
    QString key_;
};

// A step of the tick that throws, before the refresh or after it, is logged with its step; the
// loop goes on and the next tick refreshes.
struct TickFailureCase {
    const char* name;
    bool afterTheRefresh;
    const char* step;
};
class TickFailureTest : public PageFixture, public testing::WithParamInterface<TickFailureCase> {};

TEST_P(TickFailureTest, IsLoggedOnceAndTheNextTickRefreshes) {
    const TickFailureCase& c = GetParam();
    const auto strings = std::make_shared<FailingStrings>(
        platform.strings, QStringLiteral("NetworkListAvailableNetworks"));
    // Replaced before MakePage so that the page gets the failing texts; the wrapper shares
    // ownership of the real ones and keeps them alive.
    platform.strings = strings;
    auto& p = MakePage();
    p.SetFilterStandard(false);
    Settle();
    fakes::LogCapture log;
    ScanFinished(Report(7));
    if (c.afterTheRefresh) {
        // Two failures are set for the two ticks, yet one log line is expected below: a step that
        // fails again is not logged again.
        strings->failures = 2;
    } else {
        keyboard->failures = 2;
    }
    for (int i = 0; i < 2; ++i) {
        p.dispatcherTimer_Tick();
        Settle();
        EXPECT_TRUE(p.timer->IsEnabled()) << "the loop stopped";
    }
    const QStringList lines = log.Of(QStringLiteral("tolvane.ui"), QLatin1String(c.step));
    EXPECT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.Of(QStringLiteral("tolvane.ui"), QStringLiteral("failed")).size(), 1);
    EXPECT_GE(p.timer->Interval(), milliseconds{p.delayInMsNormal}) << "a failing loop spins";

    // With the failures used up, the page has to end where an undisturbed one does, at seven
    // networks.
    for (int i = 0; i < 4; ++i) {
        p.wiFiScan->hasChanged = true;
        p.dispatcherTimer_Tick();
        Settle();
    }
    EXPECT_EQ(p.networkData->countOfNetworkExcellentList, 7);
    EXPECT_EQ(p.AvailableNetworksTextBlock->Text().toStdString(), "AVAILABLE NETWORKS (7)");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TickFailureTest,
    testing::Values(TickFailureCase{"InputDevices", false, "the input devices' check"},
                    TickFailureCase{"StatusLine", true, "the status line"}),
    [](const testing::TestParamInfo<TickFailureCase>& info) { return info.param.name; });

} // namespace
