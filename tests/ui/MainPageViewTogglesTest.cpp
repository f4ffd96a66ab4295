/*
 * Presses the main page's command bar controls on a fake platform and checks what each press
 * stores, shows and leaves alone. PageFixture holds both the settings container and the page, so a
 * restart is played by destroying the page and making a new one over the same settings.
 * ToggleRoundTrip and FaceTest run one body over a table of cases, whose lambdas pick the control
 * and read its face. The single tests cover what the tables cannot: choices that exclude one
 * another, state that must not outlive a start, and presses that must do nothing. References to a
 * page end with page.reset().
 */
#include "PageTestPlatform.h"

#include "platform/WiFiBackendStatus.h"

#include <functional>

namespace {

using pagetest::PageFixture;
using platform::Visibility;
using Tolvane::MainPage;

// Both steps throw instead of giving a default: at() for a key that is not stored, std::get for a
// value that is not a bool. The key must therefore be in the container by the first read, which
// comes after MakePage and SyncSettingsToControls.
bool Stored(const fakes::MemorySettingsContainer& settings, const char* key) {
    return std::get<bool>(settings.values.at(QString::fromLatin1(key)));
}

// A press on each control flips its stored setting, and a new page (the next start) shows the
// stored state in the control again.
struct ToggleCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* key;
    // Returned as a plain QObject so that controls of different types fit one table; the press is
    // then invoked by its method name.
    std::function<QObject*(MainPage&)> control;
    // What the control shows for the stored value, read after the restart.
    std::function<bool(MainPage&)> shows;
};

// PageFixture already is a testing::Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ToggleRoundTrip : public PageFixture, public testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleRoundTrip, APressIsStoredAndShownAfterARestart) {
    const ToggleCase& c = GetParam();
    auto& p = MakePage();
    p.SyncSettingsToControls();
    // Read rather than assumed, because the settings need not start with the same value; the test
    // asks for a flip, not for a certain result.
    const bool before = Stored(*settings, c.key);
    // As the renderer reports a press.
    ASSERT_TRUE(QMetaObject::invokeMethod(c.control(p), "ReportClick"));
    const bool after = Stored(*settings, c.key);
    EXPECT_NE(before, after);

    // MakePage builds the new page before its assignment frees the old one. Without this reset
    // both would live at once over the same settings, which no restart does.
    page.reset();
    auto& again = MakePage();
    again.SyncSettingsToControls();
    // Checked before the control, so that a start which itself rewrites the setting is told apart
    // from a control that shows it wrongly.
    EXPECT_EQ(Stored(*settings, c.key), after);
    EXPECT_EQ(c.shows(again), after);
}

// Each last lambda has to be true exactly when the stored value is true. The button names what a
// press leads to, not what is shown: with frequencyIsLowBand stored as true, the band button reads
// "5 GHz".
INSTANTIATE_TEST_SUITE_P(
    Controls, ToggleRoundTrip,
    testing::Values(
        ToggleCase{
            "Band", "frequencyIsLowBand", [](MainPage& p) { return p.appBarButtonBand; },
            [](MainPage& p) { return p.appBarButtonBand->Label() == QLatin1String("5 GHz"); }},
        ToggleCase{
            "View", "channelIsGraphView", [](MainPage& p) { return p.appBarButtonView; },
            [](MainPage& p) { return p.appBarButtonView->IconGlyph() == QString(QChar(0xE605)); }},
        ToggleCase{"Details", "isAdvancedMode",
                   [](MainPage& p) { return p.appBarButtonShowMoreData; },
                   [](MainPage& p) {
                       // The glyph covers the button and isMoreDataView the rows, so a start that
                       // restores one without the other fails here.
                       return p.appBarButtonShowMoreData->IconGlyph() == QString(QChar(0xE8C5)) &&
                              p.networkData->isMoreDataView;
                   }},
        ToggleCase{"Frequency", "frequencyIsVisible",
                   [](MainPage& p) { return p.appBarButtonNetworkIdChannelFrequency; },
                   [](MainPage& p) {
                       // The pane's notice can stand for the visible frequencies only while
                       // channel widths cannot be read. With a backend that reads them it stays
                       // collapsed even when the setting is true.
                       return p.appBarButtonNetworkIdChannelFrequency->IsChecked() &&
                              p.RatingPaneChannelBandwidthErrorGrid->Visibility() ==
                                  Visibility::Visible;
                   }},
        ToggleCase{
            "NetworkCount", "showNetworkCountPerChannelInGraph",
            [](MainPage& p) { return p.appBarButtonNetworkIdShowNetworkCount; },
            [](MainPage& p) { return p.appBarButtonNetworkIdShowNetworkCount->IsChecked(); }},
        ToggleCase{
            "BetterChannel", "showRecommendChannelInGraph",
            [](MainPage& p) { return p.appBarButtonNetworkIdMarkBetterChannel; },
            [](MainPage& p) { return p.appBarButtonNetworkIdMarkBetterChannel->IsChecked(); }},
        ToggleCase{"Fading", "useFadingGraphs",
                   [](MainPage& p) { return p.appBarButtonNetworkIdFadeGraphs; },
                   [](MainPage& p) { return p.appBarButtonNetworkIdFadeGraphs->IsChecked(); }},
        ToggleCase{
            "DashboardMode", "showLinkSpeed",
            [](MainPage& p) { return p.appBarButtonDashboardMode; },
            [](MainPage& p) { return p.DashboardCircleModeSign->Text() == QLatin1String("/"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The notice that every width is a guess is there only while it is true: without a backend
// that reads widths (or without any backend status) it shows on the dashboard and, while
// frequencies are shown, in the rating pane.
TEST_F(PageFixture, TheWidthNoticeShowsOnlyWhileWidthsCannotBeRead) {
    struct Case {
        const char* name;
        std::optional<bool> readsWidths; // none: no backend status
        bool notice;
    };
    const Case cases[] = {{"NetworkManager alone", false, true},
                          {"nl80211 details", true, false},
                          {"no backend status", std::nullopt, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the status of the round before; the last case needs the pointer to be null.
        platform.wifiBackend.reset();
        // Asks whether there is a value, not whether it is true: "NetworkManager alone" holds
        // false, still enters the block and gets a status that says widths are not read.
        if (c.readsWidths) {
            platform.wifiBackend = std::make_shared<platform::WiFiBackendStatus>("backend");
            platform.wifiBackend->SetReadsChannelWidths(*c.readsWidths);
        }
        // Without this setting the rating pane would hide its notice in each case, and the first
        // and last could not pass.
        Store(QStringLiteral("frequencyIsVisible"), true);
        auto& p = MakePage();
        p.OnNavigatedTo();
        EXPECT_EQ(p.RatingPaneChannelBandwidthErrorGrid->Visibility(),
                  c.notice ? Visibility::Visible : Visibility::Collapsed);
        EXPECT_EQ(p.ConnectedDetailsBandwidthErrorMessage->Text().contains(
                      QLatin1String("cannot be read")),
                  c.notice);
        // The page goes before the next round replaces the backend status.
        page.reset();
    }
}

// The face follows from state and invert together: inverting shows the face of the opposite state.
// LowBandInverted (true, true) expects the same "2.4 GHz" and 0xE601 as HighBand (false, false).
struct FaceCase {
    const char* name;
    std::function<void(MainPage&, bool)> face;
    std::function<platform::ui::AppBarButton*(MainPage&)> button;
    bool state;
    bool invert;
    const char* label; // a resource key, or a literal when it starts with a digit
    char16_t glyph;
};
class FaceTest : public PageFixture, public testing::WithParamInterface<FaceCase> {};

TEST_P(FaceTest, NamesWhatAPressWillDo) {
    const FaceCase& c = GetParam();
    auto& p = MakePage();
    // The buzzer's state is a field of the page, the other three are settings. All four get the
    // same value, so a case need not say which one its face function reads; only its own button is
    // checked.
    p.useBuzzer = c.state;
    p.appSettings->SetFrequencyIsLowBand(c.state);
    p.appSettings->SetChannelIsGraphView(c.state);
    p.appSettings->SetIsAdvancedMode(c.state);
    c.face(p, c.invert);
    const QString label = QString::fromLatin1(c.label);
    // front() needs a label that is not empty. "5 GHz" is compared as it stands,
    // "CommandBarBuzzerOn" is looked up first.
    EXPECT_EQ(c.button(p)->Label(),
              label.front().isDigit() ? label : p.GetStringFromResource(label));
    EXPECT_EQ(c.button(p)->IconGlyph(), QString(QChar(c.glyph)));
}

const auto kBuzzer = [](MainPage& p, bool i) { p.ChangeButtonBuzzer(i); };
const auto kBand = [](MainPage& p, bool i) { p.ChangeButtonBand(i); };
const auto kView = [](MainPage& p, bool i) { p.ChangeButtonView(i); };
const auto kDetails = [](MainPage& p, bool i) { p.ChangeButtonDetails(i); };
const auto kBuzzerButton = [](MainPage& p) { return p.appBarButtonBuzzer; };
const auto kBandButton = [](MainPage& p) { return p.appBarButtonBand; };
const auto kViewButton = [](MainPage& p) { return p.appBarButtonView; };
const auto kDetailsButton = [](MainPage& p) { return p.appBarButtonShowMoreData; };

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceTest,
    testing::Values(
        FaceCase{"BuzzerOff", kBuzzer, kBuzzerButton, false, false, "CommandBarBuzzerOn", 0xE767},
        FaceCase{"BuzzerOn", kBuzzer, kBuzzerButton, true, false, "CommandBarBuzzerOff", 0xE74F},
        FaceCase{"BuzzerInverted", kBuzzer, kBuzzerButton, false, true, "CommandBarBuzzerOff",
                 0xE74F},
        FaceCase{"LowBand", kBand, kBandButton, true, false, "5 GHz", 0xE600},
        FaceCase{"HighBand", kBand, kBandButton, false, false, "2.4 GHz", 0xE601},
        FaceCase{"LowBandInverted", kBand, kBandButton, true, true, "2.4 GHz", 0xE601},
        FaceCase{"Momentary", kView, kViewButton, false, false, "CommandBarViewGraphOverTime",
                 0xE604},
        FaceCase{"OverTime", kView, kViewButton, true, false, "CommandBarViewGraphMomentary",
                 0xE605},
        FaceCase{"FewDetails", kDetails, kDetailsButton, false, false,
                 "CommandBarShowMoreDataShowMore", 0xE8C4},
        FaceCase{"AllDetails", kDetails, kDetailsButton, true, false,
                 "CommandBarShowMoreDataShowLess", 0xE8C5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageFixture, TheLabelItemsAreOneChoiceOfThreeThatSurvivesARestart) {
    auto& p = MakePage();
    // The order is SSID, BSSID, none; the expected vectors below rely on it.
    const auto checked = [](MainPage& page) {
        return std::vector<bool>{page.appBarButtonNetworkIdSsid->IsChecked(),
                                 page.appBarButtonNetworkIdBssid->IsChecked(),
                                 page.appBarButtonNetworkIdNone->IsChecked()};
    };
    p.appBarButtonNetworkIdBssid->ReportClick();
    EXPECT_EQ(checked(p), (std::vector<bool>{false, true, false}));
    p.appBarButtonNetworkIdNone->ReportClick();
    EXPECT_EQ(checked(p), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(p.appSettings->ShowBssid()) << "none keeps the BSSID choice";
    p.appBarButtonNetworkIdSsid->ReportClick();
    EXPECT_FALSE(p.appSettings->ShowBssid());
    // A press on the chosen item keeps it chosen.
    p.appBarButtonNetworkIdSsid->ReportClick();
    EXPECT_EQ(checked(p), (std::vector<bool>{true, false, false}));
    // The choice before this press was the SSID, so finding the BSSID checked after the restart
    // shows that this last press was stored.
    p.appBarButtonNetworkIdBssid->ReportClick();

    page.reset();
    auto& again = MakePage();
    again.SyncSettingsToControls();
    EXPECT_EQ(checked(again), (std::vector<bool>{false, true, false}));
}

TEST_F(PageFixture, TheBuzzerStartsOffAfterEveryStart) {
    auto& p = MakePage();
    p.SyncSettingsToControls();
    // A disabled button takes no press, and then nothing below would switch on.
    p.appBarButtonBuzzer->SetIsEnabled(true);
    p.appBarButtonBuzzer->ReportClick();
    EXPECT_TRUE(p.useBuzzer);
    EXPECT_TRUE(p.BuzzerIsRepeating());
    EXPECT_EQ(p.appBarButtonBuzzer->IconGlyph(), QString(QChar(0xE74F)));
    p.appBarButtonBuzzer->ReportClick();
    EXPECT_FALSE(p.BuzzerIsRepeating());
    // Switched on once more so that the page ends with the buzzer running; ending with it off
    // would let a remembered state pass unnoticed.
    p.appBarButtonBuzzer->ReportClick();
    page.reset();
    auto& again = MakePage();
    again.SyncSettingsToControls();
    EXPECT_FALSE(again.useBuzzer);
    EXPECT_EQ(again.appBarButtonBuzzer->IconGlyph(), QString(QChar(0xE767)));
}

TEST_F(PageFixture, SortingTwiceQuicklySortsOnce) {
    auto& p = MakePage();
    p.appBarButtonSort->ReportClick();
    EXPECT_FALSE(p.appBarButtonSort->IsEnabled());
    EXPECT_TRUE(p.networkData->markForManualSort);
    // Taken back by hand, so that a second press that got through would show by setting it again.
    // No time is run between the presses.
    p.networkData->markForManualSort = false;
    p.appBarButtonSort->ReportClick(); // disabled: takes no press
    EXPECT_FALSE(p.networkData->markForManualSort);
}

TEST_F(PageFixture, DetailsFlipWhatTheRowsShowNotWhatIsStored) {
    auto& p = MakePage();
    // Setting and rows are made to disagree. Flipping the rows turns false into true; flipping the
    // stored value would turn true into false and fail both checks.
    p.appSettings->SetIsAdvancedMode(true);
    p.networkData->ShowMoreData(false);
    p.appBarButtonShowMoreData->ReportClick();
    EXPECT_TRUE(p.networkData->isMoreDataView);
    EXPECT_TRUE(p.appSettings->IsAdvancedMode());
}

TEST_F(PageFixture, BandAndViewRedrawEvenBeforeTheFirstReportFlyoutItemsDoNot) {
    auto& p = MakePage();
    ASSERT_FALSE(p.wiFiScan->report);
    p.appBarButtonNetworkIdFadeGraphs->ReportClick();
    EXPECT_FALSE(p.buttonPressed);
    p.appBarButtonBand->ReportClick();
    // Needed beside the next check, because buttonPressed is also false when no press was handled
    // at all.
    EXPECT_TRUE(p.bandChangedMarker);
    // The refresh ran and cleared its request.
    EXPECT_FALSE(p.buttonPressed);
}

} // namespace
