/*
 * Acts on the settings controls of a MainPage as a user would, then checks the settings store, the
 * controls and the calls that reached the display and orientation fakes. The store belongs to the
 * fixture and outlives a page, so destroying the page and starting another stands for restarting
 * the app. At a start the controls are filled from the store first, and only then is the page
 * marked as initialized, since slider reports are stored from then on. Parameterized suites cover
 * the round trip and the timer delays; single tests cover refusals, absent hardware and late
 * answers.
 */
#include "PageTestPlatform.h"

#include "fakes/FakeDisplayRequest.h"
#include "fakes/FakeOrientationLock.h"

#include <functional>

namespace {

using pagetest::PageFixture;
using platform::SettingValue;
using platform::Visibility;
using Tolvane::MainPage;

// A page as it is after start-up: the controls hold the stored values, and the display can be
// kept on and the orientation locked through fakes.
struct SettingsFixture : PageFixture {
    std::shared_ptr<fakes::FakeDisplayRequest> display =
        std::make_shared<fakes::FakeDisplayRequest>();
    std::shared_ptr<fakes::FakeOrientationLock> orientation =
        std::make_shared<fakes::FakeOrientationLock>();

    SettingsFixture() {
        platform.displayRequest = display;
        platform.orientationLock = orientation;
    }

    // The returned reference is good only while this page lives: Restart() or page.reset()
    // destroys the object behind it, so take the new reference and drop the old one.
    MainPage& Start() {
        auto& p = MakePage();
        // As the page's start does.
        p.ChangeSliderPerformanceInterval();
        p.SyncSettingsToControls();
        // Set last: slider reports made while this is false are not stored, so filling the
        // controls cannot pass for the user's own changes and overwrite what was read.
        p.appSettingsInitialized = true;
        return p;
    }
    // The old page is destroyed before the new one is made, so by then it has given back what it
    // held, such as the display. With no page yet, the reset does nothing and this equals Start().
    MainPage& Restart() {
        page.reset();
        return Start();
    }
    SettingValue StoredValue(const char* key) const {
        return settings->values.at(QString::fromLatin1(key));
    }
};

struct SettingCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and use only
    // letters, digits and underscores.
    const char* name;
    std::function<void(MainPage&)> change; // what the user does, as the renderer reports it
    const char* key;
    SettingValue stored;
    // Gets the page made after the restart, not the one the user acted on, so what it sees has
    // come through the store.
    std::function<bool(MainPage&)> shownAfterRestart;
};
class SettingRoundTrip : public SettingsFixture, public testing::WithParamInterface<SettingCase> {};

TEST_P(SettingRoundTrip, TheChangeIsStoredAndShownAfterARestart) {
    const SettingCase& c = GetParam();
    auto& p = Start();
    c.change(p);
    EXPECT_EQ(StoredValue(c.key), c.stored);
    auto& again = Restart();
    // Checked a second time because a start can itself write settings: a stored upper border of
    // -4, for instance, is turned into 0 while the page starts.
    EXPECT_EQ(StoredValue(c.key), c.stored);
    EXPECT_TRUE(c.shownAfterRestart(again));
}

// One toggle takes a switch from its default to the opposite. That stores true for the switches
// that start off and false for the live tile, which starts on; the switch for the upper border
// stores a number, 0.0, instead of a bool.
INSTANTIATE_TEST_SUITE_P(
    Controls, SettingRoundTrip,
    testing::Values(
        SettingCase{
            "KeepDisplayOn", [](MainPage& p) { p.AutoDisplayOffToggleSwitch->ReportToggle(); },
            "displayStaysOn", true,
            [](MainPage& p) { return p.AutoDisplayOffToggleSwitch->IsOn() && p.displayIsOn; }},
        SettingCase{"OrientationLock",
                    [](MainPage& p) { p.OrientationToPortraitToggleSwitch->ReportToggle(); },
                    "forcePortraitOrientation", true,
                    [](MainPage& p) {
                        return p.OrientationToPortraitToggleSwitch->IsOn() &&
                               p.RotationComboBox->Visibility() == Visibility::Visible &&
                               p.preferredOrientations != 0;
                    }},
        SettingCase{"Rotation",
                    [](MainPage& p) {
                        // The lock goes on first because the chosen rotation takes effect only
                        // while it is on; with the lock off, the orientation requested is 0, which
                        // means free.
                        p.OrientationToPortraitToggleSwitch->ReportToggle();
                        p.RotationComboBox->ReportSelection(3);
                    },
                    "useDisplayOrientation", QStringLiteral("LandscapeFlipped"),
                    [](MainPage& p) {
                        // The list index and the requested orientation are separate numberings,
                        // joined by the stored name: index 3 is kept as "LandscapeFlipped" and
                        // requested as 4, index 2 as "PortraitFlipped" and requested as 8.
                        return p.RotationComboBox->SelectedIndex() == 3 &&
                               p.preferredOrientations == 4;
                    }},
        SettingCase{"Interval",
                    [](MainPage& p) { p.PerformanceIntervalValueDbmSlider->ReportValue(5); },
                    "intervalValue", std::int32_t{5},
                    [](MainPage& p) {
                        return p.PerformanceIntervalValueDbmSlider->Value() == 5 &&
                               p.delayInMsNormal == 500;
                    }},
        SettingCase{
            "ProcessedNetworks",
            [](MainPage& p) { p.PerformanceProcessedNetworksValueDbmSlider->ReportValue(20); },
            "processedNetworksPerChannelValue", std::int32_t{20},
            [](MainPage& p) {
                return p.PerformanceProcessedNetworksValueDbmSlider->Value() == 20 &&
                       p.PerformanceProcessedNetworksCountTextBlock->Visibility() ==
                           Visibility::Visible &&
                       p.ProcessedNetworksLimit() == 20;
            }},
        SettingCase{
            "UpperBorder",
            [](MainPage& p) { p.SignalStrengthUpperBorderDbmToZeroToggleSwitch->ReportToggle(); },
            "maxRssi", 0.0,
            [](MainPage& p) {
                return p.SignalStrengthUpperBorderDbmToZeroToggleSwitch->IsOn() &&
                       p.networkData->maxRssi == 0.0;
            }},
        SettingCase{
            "LowerBorder",
            [](MainPage& p) { p.SignalStrengthLowerBorderValueDbmSlider->ReportValue(-80); },
            "minRssi", -80.0,
            [](MainPage& p) {
                return p.SignalStrengthLowerBorderValueDbmSlider->Value() == -80 &&
                       p.networkData->minRssi == -80;
            }},
        SettingCase{"BuzzerVolume", [](MainPage& p) { p.BuzzerVolumeSlider->ReportValue(40); },
                    "buzzerVolume", 40.0,
                    [](MainPage& p) { return p.BuzzerVolumeSlider->Value() == 40; }},
        SettingCase{"Trapezoids", [](MainPage& p) { p.GraphViewToggleSwitch->ReportToggle(); },
                    "useTrapezoid", true,
                    [](MainPage& p) { return p.GraphViewToggleSwitch->IsOn(); }},
        SettingCase{"FadedOpacity", [](MainPage& p) { p.MinGraphOpacitySlider->ReportValue(35); },
                    "useFadingGraphsOpacityInPercent", 35.0,
                    [](MainPage& p) { return p.MinGraphOpacitySlider->Value() == 35; }},
        SettingCase{"History", [](MainPage& p) { p.MaxOutOfRangeTimeSlider->ReportValue(90); },
                    "maxGraphTimeInMinutes", 1.5,
                    [](MainPage& p) {
                        // The slider counts seconds, the store and the model count minutes: 90 /
                        // 60 = 1.5. Whole-number division would give 1 minute and bring the slider
                        // back at 60.
                        return p.MaxOutOfRangeTimeSlider->Value() == 90 &&
                               p.networkData->maxMinutes == 1.5;
                    }},
        SettingCase{"ShortSecurity",
                    [](MainPage& p) { p.SimpleEncryptionToggleSwitch->ReportToggle(); },
                    "showSimpleEncryption", true,
                    [](MainPage& p) {
                        return p.SimpleEncryptionToggleSwitch->IsOn() &&
                               p.networkData->showSimpleEncryption;
                    }},
        SettingCase{"AutoSorting", [](MainPage& p) { p.ListSortingToggleSwitch->ReportToggle(); },
                    "isAutoSorting", true,
                    [](MainPage& p) { return p.ListSortingToggleSwitch->IsOn(); }},
        SettingCase{"LiveTile", [](MainPage& p) { p.EnableLiveTileToggleSwitch->ReportToggle(); },
                    "enableLiveTile", false,
                    [](MainPage& p) { return !p.EnableLiveTileToggleSwitch->IsOn(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The slider value is cut to a whole number n. The store keeps n, and the delay is n * 100 ms,
// with 50 ms in place of 0. So 1.9 gives n = 1 and 100 ms, while 0.5 gives n = 0 and 50 ms.
struct IntervalCase {
    double value;
    int delay;
    std::int32_t stored;
};
class IntervalTest : public SettingsFixture, public testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalTest, SetsEveryTimerFromTheTruncatedValue) {
    const IntervalCase& c = GetParam();
    // The page starts at 3, a value that no case uses, so a delay or stored number that matches
    // must come from the report and not from the start.
    Store(QStringLiteral("intervalValue"), std::int32_t{3});
    auto& p = Start();
    p.PerformanceIntervalValueDbmSlider->ReportValue(c.value);
    EXPECT_EQ(p.delayInMsNormal, c.delay);
    // The main timer runs at a tenth of the pace of the other two: slider value 5 makes it tick
    // every 5000 ms and them every 500 ms.
    EXPECT_EQ(p.timer->Interval(), platform::milliseconds{10 * c.delay});
    EXPECT_EQ(p.timerSignalMeter->Interval(), platform::milliseconds{c.delay});
    EXPECT_EQ(p.secondGraphDrawing->Interval(), platform::milliseconds{c.delay});
    EXPECT_EQ(p.wiFiScan->delayInMs, c.delay);
    EXPECT_EQ(p.networkData->delayInMs, c.delay);
    EXPECT_EQ(StoredValue("intervalValue"), SettingValue{c.stored});
}

INSTANTIATE_TEST_SUITE_P(Values, IntervalTest,
                         testing::Values(IntervalCase{0, 50, 0}, IntervalCase{0.5, 50, 0},
                                         IntervalCase{1, 100, 1}, IntervalCase{1.9, 100, 1},
                                         IntervalCase{5, 500, 5}, IntervalCase{10, 1000, 10}));

// A switch can only say zero or not zero, so a stored value near zero is shown as on. The start
// then writes 0 back; otherwise the page would show one border while the store kept another.
TEST_F(SettingsFixture, ANearZeroUpperBorderIsShownOnAndStoredAsZero) {
    Store(QStringLiteral("maxRssi"), -4.0);
    auto& p = Start();
    EXPECT_TRUE(p.SignalStrengthUpperBorderDbmToZeroToggleSwitch->IsOn());
    EXPECT_EQ(StoredValue("maxRssi"), SettingValue{0.0});
}

TEST_F(SettingsFixture, SlidersStoreNothingBeforeStartUpHasFinished) {
    auto& p = MakePage();
    p.SyncSettingsToControls();
    // Read after the sync, which may itself write settings, so that the comparison covers the
    // slider report alone.
    const SettingValue before = StoredValue("minRssi");
    p.SignalStrengthLowerBorderValueDbmSlider->ReportValue(-60);
    EXPECT_EQ(StoredValue("minRssi"), before);
}

// The store keeps the slider's top as an ordinary number, while the model gets 0 for it. With a
// top of T, moving to T - 10 leaves "no limit", so it warns and the limit becomes T - 10; the
// warning does not take the change back. Returning to T gives 0 again without a dialog.
TEST_F(SettingsFixture, LeavingNoLimitWarnsAndTheTopOfTheSliderMeansNoLimit) {
    auto& p = Start();
    const double top = p.PerformanceProcessedNetworksValueDbmSlider->Maximum();
    ASSERT_EQ(StoredValue("processedNetworksPerChannelValue"),
              SettingValue{static_cast<std::int32_t>(top)});
    EXPECT_EQ(p.ProcessedNetworksLimit(), 0) << "the model knows no limit as 0";
    p.PerformanceProcessedNetworksValueDbmSlider->ReportValue(top - 10);
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    EXPECT_EQ(dialogs->Last().Title,
              p.GetStringFromResource("MessageBoxProcessedNetworksWarningTitle"));
    dialogs->Answer(QString());
    EXPECT_EQ(p.ProcessedNetworksLimit(), static_cast<std::int32_t>(top - 10));
    p.PerformanceProcessedNetworksValueDbmSlider->ReportValue(top);
    EXPECT_EQ(dialogs->ShownCount(), 1U) << "moving onto the top warns of nothing";
    EXPECT_EQ(p.PerformanceProcessedNetworksInfinityTextBlock->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.PerformanceProcessedNetworksCountTextBlock->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(p.ProcessedNetworksLimit(), 0);
}

TEST_F(SettingsFixture, APhoneHidesTheFlippedPortraitButKeepsTheStoredRotation) {
    device->family = QString::fromLatin1(platform::DeviceInfo::kMobileFamily);
    Store(QStringLiteral("forcePortraitOrientation"), true);
    Store(QStringLiteral("useDisplayOrientation"), QStringLiteral("LandscapeFlipped"));
    auto& p = Start();
    // The item is collapsed, not removed, so the items after it keep their index. Taking it out
    // would move LandscapeFlipped from 3 to 2.
    EXPECT_EQ(p.RotationPortraitFlippedComboBoxItem->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(p.RotationComboBox->SelectedIndex(), 3);
    EXPECT_EQ(StoredValue("useDisplayOrientation"),
              SettingValue{QStringLiteral("LandscapeFlipped")});
}

TEST_F(SettingsFixture, WhereTheOrientationLocksTheSwitchAndTheListSetIt) {
    auto& p = Start();
    EXPECT_EQ(p.OrientationToPortraitToggleSwitch->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.RotationComboBox->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(orientation->preferences, std::vector<std::int32_t>{0}) << "free at start";
    p.OrientationToPortraitToggleSwitch->ReportToggle();
    EXPECT_EQ(p.RotationComboBox->Visibility(), Visibility::Visible);
    EXPECT_EQ(orientation->preferences.back(), 1) << "the stored landscape";
    p.RotationComboBox->ReportSelection(2);
    EXPECT_EQ(orientation->preferences.back(), 8) << "portrait, flipped";
    EXPECT_EQ(StoredValue("useDisplayOrientation"),
              SettingValue{QStringLiteral("PortraitFlipped")});
    p.OrientationToPortraitToggleSwitch->ReportToggle();
    EXPECT_EQ(orientation->preferences.back(), 0);
    EXPECT_EQ(p.RotationComboBox->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(StoredValue("forcePortraitOrientation"), SettingValue{false});
}

// Where nothing can lock the orientation (every desktop), neither control is offered, and what
// is stored stays as it is, even a name that the list would read as "Portrait".
TEST_F(SettingsFixture, WithoutAnOrientationLockItsControlsAreLeftOutAndItsSettingsKept) {
    // Just the platform's pointer is cleared. The fixture still holds the fake, so the last check
    // can show that no request reached it.
    platform.orientationLock = nullptr;
    const struct {
        bool locked;
        const char* rotation;
    } stored[] = {{true, "LandscapeFlipped"}, {true, "Sideways"}, {false, "Landscape"}};
    for (const auto& c : stored) {
        SCOPED_TRACE(c.rotation);
        Store(QStringLiteral("forcePortraitOrientation"), c.locked);
        Store(QStringLiteral("useDisplayOrientation"), QString::fromLatin1(c.rotation));
        auto& p = Restart();
        EXPECT_EQ(p.OrientationToPortraitToggleSwitch->Visibility(), Visibility::Collapsed);
        EXPECT_EQ(p.RotationComboBox->Visibility(), Visibility::Collapsed);
        // Nothing the page could still be asked (a stray selection) rewrites them either.
        p.RotationComboBox->ReportSelection(0);
        EXPECT_EQ(StoredValue("forcePortraitOrientation"), SettingValue{c.locked});
        EXPECT_EQ(StoredValue("useDisplayOrientation"),
                  SettingValue{QString::fromLatin1(c.rotation)});
    }
    EXPECT_TRUE(orientation->preferences.empty());
}

struct AdapterFixture : SettingsFixture {
    using Table = Connectivity::WiFi::WiFiScan::AdapterTable;
    // Puts a whole new table in place and leaves the old one unaltered, since the array is shared
    // and const. The scan is reached through the page, so after a restart the table has to be set
    // again.
    void Adapters(MainPage& p, Table table) {
        p.wiFiScan->adaptersArray = std::make_shared<const Table>(std::move(table));
    }
};

TEST_F(AdapterFixture, ARebuildShowsTheStoredAdapterAndNeverChoosesOne) {
    auto& p = Start();
    EXPECT_FALSE(p.AdapterComboBox->IsEnabled()) << "no adapter table yet";
    EXPECT_EQ(p.AdapterComboBox->ItemCount(), 0);

    Store(QStringLiteral("useAdapterId"), QString());
    Adapters(p, {{QStringLiteral("id-a"), QStringLiteral("Adapter A")},
                 {QStringLiteral("id-b"), QStringLiteral("Adapter B")}});
    p.ChangeButtonSecondaryAdapter();
    EXPECT_TRUE(p.AdapterComboBox->IsEnabled());
    // -1 means no selection. Falling back to the first adapter would put an id in the store that
    // the user never chose.
    EXPECT_EQ(p.AdapterComboBox->SelectedIndex(), -1);
    EXPECT_EQ(StoredValue("useAdapterId"), SettingValue{QString()});

    p.AdapterComboBox->ReportSelection(1);
    EXPECT_EQ(StoredValue("useAdapterId"), SettingValue{QStringLiteral("id-b")});
    // The same id twice: the last row wins; the stored id stays as it is.
    Adapters(p, {{QStringLiteral("id-b"), QStringLiteral("Adapter B")},
                 {QStringLiteral("id-c"), QStringLiteral("Adapter C")},
                 {QStringLiteral("id-b"), QStringLiteral("Adapter B again")}});
    p.wiFiScan->adaptersHaveChanged = true;
    p.ChangeButtonSecondaryAdapter();
    // Matching goes by id, not by position: index 1 is Adapter C now, so the selection moves to 2.
    // That move comes from the page and must not be stored as a user's choice.
    EXPECT_EQ(p.AdapterComboBox->SelectedIndex(), 2);
    EXPECT_FALSE(p.wiFiScan->adaptersHaveChanged);
    EXPECT_EQ(StoredValue("useAdapterId"), SettingValue{QStringLiteral("id-b")});

    auto& again = Restart();
    Adapters(again, {{QStringLiteral("id-a"), QStringLiteral("Adapter A")},
                     {QStringLiteral("id-b"), QStringLiteral("Adapter B")}});
    again.ChangeButtonSecondaryAdapter();
    EXPECT_EQ(again.AdapterComboBox->SelectedIndex(), 1);
}

TEST_F(AdapterFixture, AnOpenDropDownIsClosedAndRebuiltLater) {
    auto& p = Start();
    Adapters(p, {{QStringLiteral("id-a"), QStringLiteral("Adapter A")}});
    p.ChangeButtonSecondaryAdapter();
    p.AdapterComboBox->ReportDropDownOpen(true);
    Adapters(p, {{QStringLiteral("id-a"), QStringLiteral("Adapter A")},
                 {QStringLiteral("id-b"), QStringLiteral("Adapter B")}});
    // With the list open, this call only closes it, keeps the one old item and sets changeAdapter.
    // The next call finds it closed and builds both rows. Rebuilding at once would swap the rows
    // under the user's pointer.
    p.ChangeButtonSecondaryAdapter();
    EXPECT_FALSE(p.AdapterComboBox->IsDropDownOpen());
    EXPECT_EQ(p.AdapterComboBox->ItemCount(), 1);
    EXPECT_TRUE(p.changeAdapter);
    p.ChangeButtonSecondaryAdapter();
    EXPECT_EQ(p.AdapterComboBox->ItemCount(), 2);
}

TEST_F(SettingsFixture, ARefusedDisplayRequestTurnsTheSettingOffAndSaysSo) {
    display->refuseActive = true;
    auto& p = Start();
    p.AutoDisplayOffToggleSwitch->ReportToggle();
    // The switch, the store and displayIsOn go back together. If the store kept true, the next
    // start would ask for the display again.
    EXPECT_FALSE(p.AutoDisplayOffToggleSwitch->IsOn());
    EXPECT_EQ(StoredValue("displayStaysOn"), SettingValue{false});
    EXPECT_FALSE(p.displayIsOn);
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    EXPECT_TRUE(dialogs->Last().Content.startsWith(
        p.GetStringFromResource("MessageBoxDisplayStayOnError")));
    dialogs->Answer(QStringLiteral("OK"));
    // This flag is not part of the page, so if the answer left it set, it would carry over to
    // later pages and tests.
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
}

TEST_F(SettingsFixture, ARefusedReleaseKeepsTheRequestAndSaysSo) {
    Store(QStringLiteral("displayStaysOn"), true);
    auto& p = Start();
    ASSERT_TRUE(display->active);
    display->refuseRelease = true;
    p.AutoDisplayOffToggleSwitch->ReportToggle();
    EXPECT_TRUE(p.displayIsOn);
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    EXPECT_TRUE(dialogs->Last().Content.startsWith(
        p.GetStringFromResource("MessageBoxDisplayStayOffError")));
    dialogs->Answer(QStringLiteral("OK"));
}

// The switch moves while the screen saver has not answered yet: once every answer is in, the
// display is held exactly when the switch says on.
TEST_F(SettingsFixture, SwitchChangesBeforeTheAnswerEndAsTheSwitchSays) {
    // At most one request is on its way at a time. Its answer is compared with the switch, and a
    // further request is sent only if they differ. On, off: the inhibit is sent, the switch is off
    // when it is answered, so one release follows. On, off, on: the answer already agrees with the
    // switch, so there is no release. Off, on from a held display: the release is answered, then
    // one new activation follows.
    const struct {
        const char* what;
        bool onAtStart;
        int toggles;
        bool on;
        int activations;
        int releases;
    } cases[] = {
        {"on, off before the inhibit is answered", false, 2, false, 1, 1},
        {"on, off, on before the inhibit is answered", false, 3, true, 1, 0},
        {"off, on before the release is answered", true, 2, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fake for each case, so neither its slowness nor its counts carry over. It must be
        // in the platform before Restart() makes the page.
        display = std::make_shared<fakes::FakeDisplayRequest>();
        platform.displayRequest = display;
        Store(QStringLiteral("displayStaysOn"), c.onAtStart);
        auto& p = Restart();
        scheduler->AdvanceBy(platform::milliseconds{1000});
        ASSERT_EQ(display->active, c.onAtStart);
        // Answers are slowed only after the start has settled, so just the toggles below race with
        // them.
        display->slow = scheduler;
        // Counted from here because the third case has already activated the display during its
        // start.
        const int activationsBefore = display->activations;
        const int releasesBefore = display->releases;
        for (int i = 0; i < c.toggles; ++i) {
            p.AutoDisplayOffToggleSwitch->ReportToggle();
        }
        scheduler->AdvanceBy(platform::milliseconds{5000});
        EXPECT_EQ(p.AutoDisplayOffToggleSwitch->IsOn(), c.on);
        EXPECT_EQ(display->active, c.on);
        EXPECT_EQ(p.displayIsOn, c.on);
        EXPECT_EQ(display->activations - activationsBefore, c.activations);
        EXPECT_EQ(display->releases - releasesBefore, c.releases);
        EXPECT_EQ(dialogs->ShownCount(), 0U);
    }
}

TEST_F(SettingsFixture, TheDisplayIsGivenBackOnSuspensionAndExitAndTakenAgainOnResume) {
    Store(QStringLiteral("displayStaysOn"), true);
    auto& p = Start();
    ASSERT_TRUE(display->active);
    // The release is checked without waiting for the suspension to finish: it has to happen within
    // this call, as a suspended app may get no further chance to run.
    auto suspending = platform.suspension->SuspendAsync(platform::milliseconds{1000});
    static_cast<void>(suspending);
    EXPECT_FALSE(display->active);
    platform.suspension->Resume();
    EXPECT_TRUE(display->active);
    static_cast<void>(p);
    page.reset();
    EXPECT_FALSE(display->active);
}

} // namespace

namespace {

// The interval text shows the delay in use and not the slider's number, with the same lower bound
// as the timers: 0 reads "50 ms" and 3 reads "300 ms". The history slider is shown in seconds
// although it is stored in minutes.
TEST_F(SettingsFixture, EachSliderShowsItsValueBesideIt) {
    auto& p = Start();
    EXPECT_EQ(p.SignalStrengthLowerBorderValueTextBlock->Text(), QStringLiteral("-100 dBm"));
    EXPECT_EQ(p.PerformanceIntervalValueTextBlock->Text(), QStringLiteral("50 ms"));
    p.SignalStrengthLowerBorderValueDbmSlider->ReportValue(-80);
    p.PerformanceIntervalValueDbmSlider->ReportValue(3);
    p.MaxOutOfRangeTimeSlider->ReportValue(90);
    EXPECT_EQ(p.SignalStrengthLowerBorderValueTextBlock->Text(), QStringLiteral("-80 dBm"));
    EXPECT_EQ(p.PerformanceIntervalValueTextBlock->Text(), QStringLiteral("300 ms"));
    EXPECT_EQ(p.MaxOutOfRangeValueTextBlock->Text(), QStringLiteral("90 s"));
}

} // namespace

namespace {

TEST_F(SettingsFixture, TheResetButtonAsksThenWritesTheDefaultsAndEnds) {
    auto& p = Start();
    // Moves one setting off its default, so that Cancel, which keeps true, and Reset, which writes
    // false, leave different values behind.
    p.GraphViewToggleSwitch->ReportToggle();
    p.ResetButton->ReportClick();
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    dialogs->Answer(QStringLiteral("Cancel"));
    EXPECT_EQ(StoredValue("useTrapezoid"), SettingValue{true});
    EXPECT_EQ(lifetime->exitRequests, 0);

    p.ResetButton->ReportClick();
    dialogs->Answer(QStringLiteral("Reset"));
    EXPECT_EQ(StoredValue("useTrapezoid"), SettingValue{false});
    EXPECT_EQ(lifetime->exitRequests, 1);
}

} // namespace
