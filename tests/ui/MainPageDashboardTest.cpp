/*
 * Drives the page's update methods by hand against a prepared model and reads the results back
 * from its controls. The fixture puts a connected row and a finished scan into the page; a test
 * then changes the row, the rating lists, a setting or the adapter, calls an updater or a timer
 * tick, and compares texts, colours, widths or visibility. The page keeps state between calls,
 * such as the last channel penalty, the finished-scan flag and the mark for a low inbound rate, so
 * the order of calls within a test matters.
 */
#include "PageTestPlatform.h"

#include "companions/PlaySound.h"
#include "fakes/FakeConnectivity.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

using pagetest::PageFixture;
using platform::Thickness;
using platform::Visibility;

// An unset brush gives no colour instead of being dereferenced, so a missing brush fails the
// comparison with a set one and does not crash the test.
std::optional<platform::Color> ColorOf(const platform::Brush& brush) {
    return brush ? std::optional<platform::Color>(brush->Color) : std::nullopt;
}

// A page whose model holds a connected network: four bars, internet access, encrypted, on
// channel 6, with a fresh scan in the engine.
struct DashboardFixture : PageFixture {
    // Connect writes through p, so p has to be declared before row. row stays the item of this
    // first call: a later Connect installs another one, found through its return value or
    // connectedItem.
    Tolvane::MainPage& p = MakePage();
    std::shared_ptr<Connectivity::WiFi::NetworkItem> row = Connect();

    DashboardFixture() { p.appSettings->SetShowLinkSpeed(false); }

    // Installs a new item and a report whose first network has the signal strength dbm. Setting
    // scanCompleted again lets the next SpeedMeterUpdater move the meter, because that call clears
    // the flag.
    std::shared_ptr<Connectivity::WiFi::NetworkItem> Connect(double dbm = -50.0) {
        auto item = std::make_shared<Connectivity::WiFi::NetworkItem>();
        item->SetBssid(QStringLiteral("02:00:00:00:00:00"));
        item->SetSsid(QStringLiteral("Net 0"));
        item->SetSignalBars(4);
        item->SetNetworkConnectivityLevel(platform::NetworkConnectivityLevel::InternetAccess);
        item->SetIsNotSecure(Visibility::Collapsed);
        item->SetIsLowBand(true);
        item->SetChannelCenterFrequencyInGigahertz(2.437);
        // The page shows this 22 as 20, which the view test below relies on.
        item->SetChannelBandwidth(22);
        item->SetSimpleNetworkEncryption(QStringLiteral("WPA2"));
        p.networkData->connectedItem = item;
        auto changed = std::make_shared<platform::WiFiNetworkReport>(*Report(1));
        (*changed->AvailableNetworks)[0].NetworkRssiInDecibelMilliwatts = dbm;
        p.wiFiScan->report = changed;
        p.wiFiScan->scanCompleted = true;
        return item;
    }

    // No connection is an empty item and not a null pointer, so a test can still set fields on it.
    // The scan report stays as it was.
    void Disconnect() {
        p.networkData->connectedItem = std::make_shared<Connectivity::WiFi::NetworkItem>();
    }

    // Replaces the contents of both low-band lists with one channel each. The connected rating is
    // filed under 2.437, the same frequency that Connect gives the row.
    void Rate(double connectedRating, double recommendedRating, double recommendedGhz) {
        auto connected = std::make_shared<Connectivity::WiFi::ChannelItem>();
        connected->SetChannelCenterFrequencyInGigahertz(2.437);
        connected->SetRatingValue(connectedRating);
        auto recommended = std::make_shared<Connectivity::WiFi::ChannelItem>();
        recommended->SetChannelCenterFrequencyInGigahertz(recommendedGhz);
        recommended->SetRatingValue(recommendedRating);
        p.networkData->channelItemsAllLow.Clear();
        p.networkData->channelItemsRecommendedLow.Clear();
        p.networkData->channelItemsAllLow.Add(connected);
        p.networkData->channelItemsRecommendedLow.Add(recommended);
    }
};

// One row of the score table. In these cases the arc is marked exactly when the score is below
// 100.
struct ScoreCase {
    const char* name;
    int bars;
    platform::NetworkConnectivityLevel level;
    bool open;
    double connectedRating, recommendedRating, recommendedGhz; // rating 0: no rating lists
    const char* score;
    bool colored;
};
class ScoreTest : public DashboardFixture, public testing::WithParamInterface<ScoreCase> {};

// The row is changed in place because the page's model holds the same item. A marked arc has the
// secondary colour at full opacity, an unmarked one the primary colour at 0.6.
TEST_P(ScoreTest, SubtractsWhatCostsPointsAndMarksTheArc) {
    const ScoreCase& c = GetParam();
    row->SetSignalBars(static_cast<std::uint8_t>(c.bars));
    row->SetNetworkConnectivityLevel(c.level);
    row->SetIsNotSecure(c.open ? Visibility::Visible : Visibility::Collapsed);
    if (c.recommendedRating > 0) {
        Rate(c.connectedRating, c.recommendedRating, c.recommendedGhz);
    }
    p.DashboardUpdater(false);
    EXPECT_EQ(p.DashboardPercentage->Text(), QString::fromLatin1(c.score));
    const char* stroke = c.colored ? "SecondaryColor" : "PrimaryColor";
    EXPECT_EQ(ColorOf(p.DashboardPercentagePath->Stroke()),
              ColorOf(p.GetBrushFromResource(QString::fromLatin1(stroke))));
    EXPECT_DOUBLE_EQ(p.DashboardPercentagePath->Opacity(), c.colored ? 1.0 : 0.6);
}

using L = platform::NetworkConnectivityLevel;
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTest,
    testing::Values(ScoreCase{"Perfect", 4, L::InternetAccess, false, 0, 0, 0, "100", false},
                    ScoreCase{"ThreeBars", 3, L::InternetAccess, false, 0, 0, 0, "90", true},
                    ScoreCase{"TwoBars", 2, L::InternetAccess, false, 0, 0, 0, "80", true},
                    ScoreCase{"OneBarNoInternetOpen", 1, L::LocalAccess, true, 0, 0, 0, "30", true},
                    ScoreCase{"BetterChannelElsewhere", 4, L::InternetAccess, false, 68, 100, 2.412,
                              "88", true},
                    ScoreCase{"BetterRatingSameChannel", 4, L::InternetAccess, false, 68, 100,
                              2.437, "100", false},
                    // 60 - 10 - 20 - 3 x 12 = -6: a rating past the scale costs more than the
                    // other terms leave.
                    ScoreCase{"NeverBelowZero", 0, L::None, true, 0, 120, 2.412, "0", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first redraw finds a penalty of 12, so the score is 100 - 12 = 88. With both lists emptied,
// a forced redraw has nothing to work the penalty out from and must take the kept value.
TEST_F(DashboardFixture, AForcedRedrawReusesTheLastChannelPenalty) {
    Rate(68, 100, 2.412);
    p.DashboardUpdater(false);
    EXPECT_EQ(p.DashboardPercentage->Text(), QStringLiteral("88"));
    p.networkData->channelItemsAllLow.Clear();
    p.networkData->channelItemsRecommendedLow.Clear();
    p.DashboardUpdater(true);
    EXPECT_EQ(p.DashboardPercentage->Text(), QStringLiteral("88"));
    // Without rating lists the last penalty and its colour stay.
    p.DashboardUpdater(false);
    EXPECT_DOUBLE_EQ(p.lastOverlappingPercentage, 12.0);
}

// End points of the path's two arcs. The first arc covers the angle up to 180 degrees and the
// second the rest: 270 gives (50,100), then (100,50). Up to 180 both points are the same.
struct ArcCase {
    int degrees;
    QPointF first, second;
};
class ArcTest : public testing::TestWithParam<ArcCase> {};

// German formatting writes a decimal comma, but in path data the comma separates x from y. The
// default locale is shared by the whole process, so it is reset right after the call, before an
// assertion can leave the test.
TEST_P(ArcTest, RunsCounterClockwiseFromTheTopWithADotInEveryLocale) {
    const ArcCase& c = GetParam();
    QLocale::setDefault(QLocale(QStringLiteral("de-DE")));
    const QString path = Tolvane::MainPage::CalculateCircle(50, QPointF(50, 0), c.degrees);
    QLocale::setDefault(QLocale::c());
    // The last two zeros of each arc ask for the small arc, drawn counter-clockwise. The groups
    // accept only digits, dots and minus signs, so a number in exponent form fails as well.
    const QRegularExpression shape(QStringLiteral(
        R"(^m 50,0 A 50,50 0 0 0 ([-\d.]+),([-\d.]+) A 50,50 0 0 0 ([-\d.]+),([-\d.]+)$)"));
    const auto match = shape.match(path);
    ASSERT_TRUE(match.hasMatch()) << path.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble(), c.first.x(), 1e-6);
    EXPECT_NEAR(match.captured(2).toDouble(), c.first.y(), 1e-6);
    EXPECT_NEAR(match.captured(3).toDouble(), c.second.x(), 1e-6);
    EXPECT_NEAR(match.captured(4).toDouble(), c.second.y(), 1e-6);
}

// On the circle round (50,50) the end point is (50 - 50 sin, 50 - 50 cos), so 90 degrees lands at
// (0,50). The full circle needs two halves, because an SVG arc whose start and end coincide draws
// nothing.
INSTANTIATE_TEST_SUITE_P(Angles, ArcTest,
                         testing::Values(ArcCase{0, {50, 0}, {50, 0}},
                                         ArcCase{90, {0, 50}, {0, 50}},
                                         ArcCase{180, {50, 100}, {50, 100}},
                                         ArcCase{270, {50, 100}, {100, 50}},
                                         ArcCase{360, {50, 100}, {50, 0}}));

TEST_F(DashboardFixture, TheMeterIsCappedAndItsTextKeptInView) {
    page->Window().ReportSize(1400, 700);
    p.SpeedMeterUpdater();
    EXPECT_DOUBLE_EQ(p.RectangleProgressConnectedDashboardFull->Width(), 528.0);
    EXPECT_EQ(p.DashboardSignalStrengthValue->Text(), QStringLiteral("-50"));
    // -50 dBm: 55.6 % of 528, plus the 12 of the meter's start.
    const double bar = 528.0 / 100.0 * (100.0 / 90.0 * 50.0) + 12.0;
    // In numbers, 55.6 % of 528 is 293.33. The bar is that wide, the arrow sits at 305.33 and the
    // text starts 100 further left, at 205.33.
    EXPECT_NEAR(p.RectangleProgressConnectedDashboard->Width(), bar - 12.0, 1e-9);
    EXPECT_NEAR(p.PoligonDashboardArrow->Margin().Left, bar, 1e-9);
    EXPECT_NEAR(p.DashboardSignalStrength->Margin().Left, bar - 100.0, 1e-9);
    // The meter moves only with a new scan.
    EXPECT_FALSE(p.wiFiScan->scanCompleted);

    // Each reading needs its own Connect because the run before has used up the finished scan. The
    // text stops at a floor instead of following the bar further left, and the floor for -100
    // differs from the one for -99.
    for (const auto& [dbm, floor] : {std::pair{-100.0, -38.0}, std::pair{-99.0, -48.0}}) {
        Connect(dbm);
        p.SpeedMeterUpdater();
        EXPECT_DOUBLE_EQ(p.DashboardSignalStrength->Margin().Left, floor) << dbm;
    }
}

// Finite readings are limited to -200 and 200, while NaN and even positive infinity become -200.
// The case -3e9 is an ordinary double but lies below the range of a 32-bit int, where a plain cast
// is undefined in C++. The text and the buzzer must agree on the limited value, and the bar's
// width must stay finite and not negative.
TEST_F(DashboardFixture, AReadingNoRadioGivesStaysInsideTheMeterAndTheBuzzersRange) {
    ASSERT_NE(p.playSound, nullptr);
    const struct {
        double dbm;
        const char* shown;
    } cases[] = {
        {std::nan(""), "-200"}, {std::numeric_limits<double>::infinity(), "-200"},
        {1e300, "200"},         {-1e300, "-200"},
        {-3e9, "-200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dbm);
        Connect(c.dbm);
        p.SpeedMeterUpdater();
        EXPECT_EQ(p.DashboardSignalStrengthValue->Text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(p.playSound->DbmValue(), QString::fromLatin1(c.shown).toInt());
        const double width = p.RectangleProgressConnectedDashboard->Width();
        EXPECT_TRUE(std::isfinite(width) && width >= 0.0) << width;
    }
}

// Takes one page from connected to not connected with the same call, so the second half also shows
// that what the first half set is undone. The version flag is static and outlives the page, so its
// old value is put back at the end.
TEST_F(DashboardFixture, SwitchesBetweenTheConnectedAndTheNotConnectedView) {
    const bool newerSystem = Tolvane::AppData::isWindowsVersion14393OrGreater;
    Tolvane::AppData::isWindowsVersion14393OrGreater = true;
    page->Window().ReportSize(1400, 700);
    // Both of the button's looks share one colour; a foreground that is neither shows whether
    // each half gave the button its look.
    const platform::Brush stale = platform::MakeBrush(platform::Color{0xFF, 0x12, 0x34, 0x56});
    p.appBarButtonBuzzer->SetForeground(stale);
    p.NetworkDetailUpdater(false);
    EXPECT_EQ(p.GridAnalyze->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.GridAnalyzeNotConnected->Visibility(), Visibility::Collapsed);
    EXPECT_TRUE(p.appBarButtonBuzzer->IsEnabled());
    // The buzzer button's foreground follows its state both ways.
    EXPECT_EQ(ColorOf(p.appBarButtonBuzzer->Foreground()),
              ColorOf(p.GetBrushFromResource(QStringLiteral("AppBarButtonForeground"))));
    EXPECT_TRUE(p.timerSignalMeter->IsEnabled());
    EXPECT_EQ(p.AnalyzeSsid->Text(), QStringLiteral("Net 0"));
    EXPECT_EQ(p.AnalyzeChannelFrequency->Text(), QStringLiteral("2.437"));
    EXPECT_EQ(p.AnalyzeChannelBandwidth->Text(), QStringLiteral("20"));
    EXPECT_EQ(p.AnaylzeAuthenticationSimple->Text(), QStringLiteral("(WPA2)"));
    EXPECT_EQ(p.TextblockIconAnalyze->Text(), QString(QChar(0xE602)));

    Disconnect();
    p.appBarButtonBuzzer->SetForeground(stale);
    p.NetworkDetailUpdater(false);
    EXPECT_EQ(p.GridAnalyze->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(p.GridAnalyzeNotConnected->Visibility(), Visibility::Visible);
    EXPECT_FALSE(p.appBarButtonBuzzer->IsEnabled());
    EXPECT_EQ(ColorOf(p.appBarButtonBuzzer->Foreground()),
              ColorOf(p.GetBrushFromResource(QStringLiteral("AppBarButtonForegroundDisabled"))));
    EXPECT_FALSE(p.timerSignalMeter->IsEnabled());
    EXPECT_EQ(p.DashboardSignalStrengthValue->Text(), QStringLiteral("--"));
    EXPECT_EQ(p.DashboardPercentage->Text(), QStringLiteral("--"));
    // Not connected, the meter's track has no cap.
    const double margin = p.GridDashboardElements->Margin().Left;
    EXPECT_DOUBLE_EQ(p.RectangleProgressConnectedDashboardFull->Width(), 1400.0 - margin - 28.0);
    EXPECT_EQ(p.TextblockIconAnalyze->Text(), QString(QChar(0xE607)));
    Tolvane::AppData::isWindowsVersion14393OrGreater = newerSystem;
}

TEST_F(DashboardFixture, ALostConnectionShowsTheErrorViewWhenTheEngineReportsOne) {
    Disconnect();
    p.wiFiScan->connectionErrorBssidCount = true;
    // The engine's error flag is set before this tick, and the redraw comes after it. The error
    // part must then replace the normal part inside the not-connected view, which itself stays
    // visible.
    p.dispatcherTimer_Tick();
    p.NetworkDetailUpdater(false);
    EXPECT_EQ(p.GridAnalyzeNotConnected->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.GridAnalyzeNotConnectedError->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.GridAnalyzeNotConnectedNormal->Visibility(), Visibility::Collapsed);
}

TEST_F(DashboardFixture, TheMeterTickActsOnlyOnAConnectedRow) {
    p.networkData->publicIpAddress = QStringLiteral("2001:db8::1");
    p.AnalyzePublicIpStackPanel->SetVisibility(Visibility::Collapsed);
    Disconnect();
    // The empty row gets a company so that there is something to show: the panels stay collapsed
    // because there is no connection, not because data is lacking.
    p.networkData->connectedItem->SetCompany(QStringLiteral("Vendor"));
    p.TimerSignalMeter_Tick();
    EXPECT_EQ(p.AnalyzePublicIpStackPanel->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(p.AnalyzeManufacturerStackPanel->Visibility(), Visibility::Collapsed);

    // Connect returns the item it has just put into the model, so this company and the country set
    // next land on the same row and are shown joined as one text.
    Connect()->SetCompany(QStringLiteral("Vendor"));
    p.networkData->connectedItem->SetCountry(QStringLiteral("SE"));
    p.AnalyzeManufacturerStackPanel->SetVisibility(Visibility::Collapsed);
    p.TimerSignalMeter_Tick();
    EXPECT_EQ(p.AnalyzePublicIpStackPanel->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.AnalyzePublicIpLabel->Text(),
              p.GetStringFromResource("ConnectedDetailsPublicIpv6"));
    EXPECT_EQ(p.AnalyzeManufacturer->Text(), QStringLiteral("Vendor, SE"));
    EXPECT_TRUE(p.timerSignalMeter->IsEnabled());
    // Another tab stops it for good.
    p.tabKind = QStringLiteral("network");
    p.TimerSignalMeter_Tick();
    EXPECT_FALSE(p.timerSignalMeter->IsEnabled());
}

// The base constructor has already switched the link speed off, and this one runs after it and
// switches it on. The test keeps its own pointer to the profile's adapter, so rates set there are
// what the page reads at its next update.
struct LinkSpeedFixture : DashboardFixture {
    std::shared_ptr<fakes::FakeNetworkAdapter> adapter =
        std::make_shared<fakes::FakeNetworkAdapter>(QStringLiteral("wlan0"));
    LinkSpeedFixture() {
        p.appSettings->SetShowLinkSpeed(true);
        p.wiFiScan->connectionProfile = fakes::MakeProfile(
            QStringLiteral("Net 0"), adapter, platform::NetworkConnectivityLevel::InternetAccess);
    }
    void Rates(double inMbps, double outMbps) {
        adapter->inbound = static_cast<std::uint64_t>(inMbps * 1e6);
        adapter->outbound = static_cast<std::uint64_t>(outMbps * 1e6);
        p.LinkSpeedUpdater();
    }
};

// Equal rates in both directions are not shown as a speed. At the first look the page turns the
// setting off by itself. Once it is turned on again, the second look leaves it on and shows dashes
// and the error grid, without an arc.
TEST_F(LinkSpeedFixture, EqualRatesAtTheFirstLookSwitchToTheScoreOnce) {
    Rates(300, 300);
    EXPECT_FALSE(p.appSettings->ShowLinkSpeed());
    p.appSettings->SetShowLinkSpeed(true);
    Rates(300, 300);
    EXPECT_TRUE(p.appSettings->ShowLinkSpeed());
    EXPECT_EQ(p.DashboardPercentage->Text(), QStringLiteral("--"));
    EXPECT_EQ(p.GridAnalyzeLinkSpeedError->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.ConnectedDashboardCircleDefinition->Text(), QStringLiteral("-- Mbps"));
    EXPECT_EQ(p.DashboardPercentagePath->Visibility(), Visibility::Collapsed);
}

// Rates are rounded to whole numbers, 144.5 to 145 and 866.7 to 867. A third of 866.7 is 288.9,
// which is more than 144.5, so the arc is marked. An inbound 100 below an outbound 200 then turns
// the inbound text into dashes, and the later pair of 400 and 200 does not bring the number back.
TEST_F(LinkSpeedFixture, ShowsTheRatesAndKeepsALowInboundRateMarkedForGood) {
    Rates(866.7, 144.5);
    EXPECT_EQ(p.DashboardPercentage->Text(), QStringLiteral("145"));
    EXPECT_EQ(p.ConnectedDashboardCircleDefinition->Text(), QStringLiteral("867 Mbps"));
    // Below a third of the inbound rate: marked.
    EXPECT_EQ(ColorOf(p.DashboardPercentagePath->Stroke()),
              ColorOf(p.GetBrushFromResource(QStringLiteral("SecondaryColor"))));
    Rates(100, 200);
    EXPECT_EQ(p.ConnectedDashboardCircleDefinition->Text(), QStringLiteral("-- Mbps **"));
    EXPECT_EQ(p.ConnectedDetailsInboundNotSupportedTextBlock->Visibility(), Visibility::Visible);
    Rates(400, 200);
    EXPECT_EQ(p.ConnectedDashboardCircleDefinition->Text(), QStringLiteral("-- Mbps **"));
    // An inbound rate of 0 changes no text and draws the full arc.
    adapter->inbound = 0;
    p.LinkSpeedUpdater();
    EXPECT_EQ(p.ConnectedDashboardCircleDefinition->Text(), QStringLiteral("-- Mbps **"));
    EXPECT_TRUE(p.DashboardPercentagePath->Data().endsWith(QStringLiteral("50,0")));
}

// Without a profile there is no adapter to ask, and the page must show dashes and hide the arc
// instead of showing a rate of 0.
TEST_F(LinkSpeedFixture, AMissingAdapterShowsNoRate) {
    p.wiFiScan->connectionProfile.reset();
    p.LinkSpeedUpdater();
    EXPECT_EQ(p.DashboardPercentage->Text(), QStringLiteral("--"));
    EXPECT_EQ(p.ConnectedDashboardCircleDefinition->Text(), QStringLiteral("-- Mbps"));
    EXPECT_EQ(p.DashboardPercentagePath->Visibility(), Visibility::Collapsed);
}

// A call made while the form is open leaves the icon alone, and it must not count the new state as
// drawn either: the later call passes the same false and still has to find a change to show.
TEST_F(DashboardFixture, TheTabIconCatchesUpWithAChangeMadeWhileTheFormWasOpen) {
    p.UpdateConnectedTabIcon(true);
    EXPECT_EQ(p.TextblockIconAnalyze->Text(), QString(QChar(0xE602)));
    p.GridConnectToNetwork->SetVisibility(Visibility::Visible);
    p.UpdateConnectedTabIcon(false);
    EXPECT_EQ(p.TextblockIconAnalyze->Text(), QString(QChar(0xE602))) << "waits for the form";
    p.GridConnectToNetwork->SetVisibility(Visibility::Collapsed);
    p.UpdateConnectedTabIcon(false);
    EXPECT_EQ(p.TextblockIconAnalyze->Text(), QString(QChar(0xE607)));
    EXPECT_EQ(p.TextblockTextAnalyze->Text(), p.GetStringFromResource("NavigationTabDisconnected"));

    // A connection attempt in progress wins over the false passed in, so the tab reads as
    // connecting and not as disconnected.
    p.wiFiScan->connectingRightNow = true;
    p.UpdateConnectedTabIcon(false);
    EXPECT_EQ(p.TextblockTextAnalyze->Text(), p.GetStringFromResource("NavigationTabConnecting"));
    p.wiFiScan->connectingRightNow = false;
    p.UpdateConnectedTabIcon(true);
    EXPECT_EQ(p.TextblockTextAnalyze->Text(), p.GetStringFromResource("NavigationTabConnected"));
}

// The header depends on the form as well as on the connection: the row is still connected at the
// second call, yet the header has to go.
TEST_F(DashboardFixture, TheNetworkTabHeaderHidesWhileTheFormIsOpen) {
    p.ConnectedNetworkUpdater();
    EXPECT_EQ(p.StackPanelConnectedNetwork->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.ConnectedSsid->Text(), QStringLiteral("Net 0"));
    EXPECT_EQ(p.ConnectedChannelFrequency->Text(), QStringLiteral("2.437"));
    p.GridConnectToNetwork->SetVisibility(Visibility::Visible);
    p.ConnectedNetworkUpdater();
    EXPECT_EQ(p.StackPanelConnectedNetwork->Visibility(), Visibility::Collapsed);
}

TEST_F(DashboardFixture, TheModeButtonSwitchesAndRemembersTheCircle) {
    p.appBarButtonDashboardMode_Click(nullptr, {});
    EXPECT_TRUE(p.appSettings->ShowLinkSpeed());
    EXPECT_EQ(p.DashboardCircleModeSign->Text(), QStringLiteral("/"));
    EXPECT_EQ(p.appBarButtonDashboardMode->IconGlyph(), QString(QChar(0xE15E)));
    EXPECT_EQ(p.appBarButtonDashboardMode->Label(),
              p.GetStringFromResource("CommandBarDashboardModeState"));
    // Building a second page shows that the mode was stored in the settings and not just held by
    // the first page. p still refers to that first page, so the steps from here on use again
    // alone.
    page.reset();
    auto& again = MakePage();
    // Nothing is clicked on the new page, so this call has to take the mode from the stored
    // setting. No rate has been read yet, hence the dashes.
    again.ChangeButtonDashboardMode();
    EXPECT_EQ(again.DashboardCircleModeSign->Text(), QStringLiteral("/"));
    EXPECT_EQ(again.ConnectedDashboardCircleDefinition->Text(), QStringLiteral("-- Mbps"));
}

} // namespace
