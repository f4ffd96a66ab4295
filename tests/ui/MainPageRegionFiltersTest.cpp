/*
 * Checks that the region choice and the list filters stay in step between the stored settings, the
 * page's controls and the model. The region tests start from a stored code or a changed control
 * and compare the settings, the radio buttons, the Taiwan switch and the model's channel lists.
 * The filter tests change a box, text or slider and follow it into the settings, the model's
 * filter flags and the list on show. Several of them set appSettingsInitialized by hand, since
 * guarded handlers act only after that.
 */
#include "PageTestPlatform.h"

namespace {

using pagetest::PageFixture;
using platform::Visibility;

// Reduces the items to their numbers, in list order. Two models hold different item objects, so
// comparing the shared pointers would fail even for equal lists.
std::vector<std::int32_t>
ChannelNumbers(const std::vector<std::shared_ptr<Connectivity::WiFi::ChannelItem>>& items) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(items.size());
    for (const auto& item : items) {
        numbers.push_back(item->ChannelNumber());
    }
    return numbers;
}

// The channel lists a model has for this region.
std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>
RegionLists(platform::Platform& platform, const QString& region) {
    // A separate model serves as the yardstick. Its lists come from the same code as the page's,
    // so a comparison shows whether the page applied the right region, not whether the channel
    // numbers themselves are right.
    Connectivity::WiFi::NetworkData model(platform, false, false, region, true, 50);
    model.ChangeRegion(region);
    return {ChannelNumbers(model.channelItemsPresetLowBand),
            ChannelNumbers(model.channelItemsPresetHighBand)};
}

// stored is the code before start-up and storedAfter the one left in the settings. Taiwan has no
// radio button of its own: "TW" comes back as China's button with the switch on, "CH" as the same
// button with it off. An unknown code such as "xx" checks no button and is cleared.
struct RegionCase {
    const char* stored;
    const char* checkedRadio; // "" for none
    bool switchShown;
    bool switchOn;
    const char* storedAfter;
};

class RegionRoundTripTest : public PageFixture, public testing::WithParamInterface<RegionCase> {};

TEST_P(RegionRoundTripTest, StoredCodeComesBackAsItsRadioAndRegion) {
    const RegionCase& c = GetParam();
    auto& p = MakePage(QString::fromLatin1(c.stored));
    p.LocationChangerToRadioButton(p.appSettings->LastLocation());
    Settle();

    const QString stored = p.appSettings->LastLocation();
    EXPECT_EQ(stored, QLatin1String(c.storedAfter));
    // Goes through all the names on the page, so a region button added later is checked too and a
    // second checked button is caught. The colour theme's buttons share the name prefix and are
    // left out.
    for (const QString& name : p.Names().Names()) {
        if (auto* radio = qobject_cast<platform::ui::RadioButton*>(p.Names().FindName(name));
            radio != nullptr && name.startsWith(QLatin1String("radioButton")) &&
            !name.contains(QLatin1String("ColorTheme"))) {
            EXPECT_EQ(radio->IsChecked(), name == QLatin1String(c.checkedRadio))
                << name.toStdString();
        }
    }
    EXPECT_EQ(p.toggleSwitchTW->Visibility() == Visibility::Visible, c.switchShown);
    EXPECT_EQ(p.toggleSwitchTW->IsOn(), c.switchOn);
    // Holds for "All" as well, whose warning belongs to a choice made after start-up, when
    // regionToCheck is set.
    EXPECT_EQ(dialogs->ShownCount(), 0U) << "no region warning at start-up";
    if (!stored.isEmpty()) {
        // The model's channel lists are those of the stored region, never another's.
        const auto [low, high] = RegionLists(platform, stored);
        EXPECT_EQ(ChannelNumbers(p.networkData->channelItemsPresetLowBand), low);
        EXPECT_EQ(ChannelNumbers(p.networkData->channelItemsPresetHighBand), high);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, RegionRoundTripTest,
                         testing::Values(RegionCase{"US", "radioButtonUS", false, false, "US"},
                                         RegionCase{"All", "radioButtonAll", false, false, "All"},
                                         RegionCase{"CH", "radioButtonCH", true, false, "CH"},
                                         RegionCase{"TW", "radioButtonCH", true, true, "TW"},
                                         RegionCase{"xx", "", false, false, ""},
                                         RegionCase{"", "", false, false, ""}));

TEST_F(PageFixture, TaiwanAndChinaHaveDifferentPlans) {
    // The round trip above only shows the fault when the two plans differ.
    EXPECT_NE(RegionLists(platform, "TW"), RegionLists(platform, "CH"));
}

TEST_F(PageFixture, TheTaiwanSwitchStoresAndAppliesTheRegionAndRefreshes) {
    auto& p = MakePage(QStringLiteral("CH"));
    p.LocationChangerToRadioButton(QStringLiteral("CH"));
    p.wiFiScan->report = Report(0);
    Settle();
    // Starts from a slower pace, so that the 1 ms after the switch can only come from the switch's
    // own request for a refresh.
    p.timer->SetInterval(platform::milliseconds{500});

    p.toggleSwitchTW->SetIsOn(true);
    EXPECT_EQ(p.appSettings->LastLocation(), "TW");
    EXPECT_EQ(ChannelNumbers(p.networkData->channelItemsPresetHighBand),
              RegionLists(platform, "TW").second);
    EXPECT_EQ(p.timer->Interval(), platform::milliseconds{1}) << "a refresh was asked for";

    p.toggleSwitchTW->SetIsOn(false);
    EXPECT_EQ(p.appSettings->LastLocation(), "CH");
    EXPECT_EQ(ChannelNumbers(p.networkData->channelItemsPresetHighBand),
              RegionLists(platform, "CH").second);

    // Another region hides the switch; China hides the video links.
    EXPECT_EQ(p.LearnTabMenuFlyoutItemYoutube->Visibility(), Visibility::Collapsed);
    p.radioButtonEU->SetIsChecked(true);
    Settle();
    EXPECT_EQ(p.appSettings->LastLocation(), "EU");
    EXPECT_EQ(p.toggleSwitchTW->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(p.LearnTabMenuFlyoutItemYoutube->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.WebsiteYoutubeHyperlinkStackPanel->Visibility(), Visibility::Visible);
}

TEST_F(PageFixture, ChoosingAllAfterStartUpWarnsAndRefreshesOnceTheWarningIsClosed) {
    auto& p = MakePage(QString());
    // Marks the start-up as over. The same region restored at start-up shows no warning, as the
    // round trip above checks.
    p.regionToCheck = true;
    p.wiFiScan->report = Report(0);
    p.timer->SetInterval(platform::milliseconds{500});
    p.radioButtonAll->SetIsChecked(true);
    EXPECT_EQ(p.appSettings->LastLocation(), "All");
    EXPECT_TRUE(p.appBarButtonCloseRegionPane->IsEnabled());
    // The region is stored and the pane can be closed at once, but the refresh waits for the
    // dialog: the timer keeps its 500 ms until Dismiss and then goes to 1 ms.
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    const platform::MessageDialog& warning = dialogs->Last();
    EXPECT_TRUE(warning.Content.startsWith(QLatin1String("- ")));
    EXPECT_TRUE(warning.Content.contains(QLatin1String("\n- ")));
    // The first command is both the default and the cancel one, so confirming and cancelling from
    // the keyboard come to the same.
    EXPECT_EQ(warning.DefaultCommandIndex, 0);
    EXPECT_EQ(warning.CancelCommandIndex, 0);
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);
    EXPECT_EQ(p.timer->Interval(), platform::milliseconds{500}) << "refreshed before the close";

    dialogs->Dismiss();
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
    EXPECT_EQ(p.timer->Interval(), platform::milliseconds{1});
}

struct FilterTextCase {
    const char* text;
    const char* stored;
    bool italic;
};

class FilterTextTest : public PageFixture, public testing::WithParamInterface<FilterTextCase> {};

// White space is cut at the end only: "  Home  " is stored as "  home". Italic marks a term with a
// sign followed by text in quotes, with or without a space before the sign. A lone opening quote
// after the sign is not enough, and neither are quotes without a sign.
TEST_P(FilterTextTest, StoresTheLowerCaseTextAndMarksQuotedTerms) {
    const FilterTextCase& c = GetParam();
    auto& p = MakePage();
    p.FilterSsidTextBox->SetText(QString::fromUtf8(c.text));
    EXPECT_EQ(p.appSettings->FilterSsidValue(), QString::fromUtf8(c.stored));
    EXPECT_EQ(p.networkData->filterSsid, QString::fromUtf8(c.stored));
    EXPECT_EQ(p.FilterSsidTextBox->FontStyle() == platform::ui::FontStyle::Italic, c.italic);
}

INSTANTIATE_TEST_SUITE_P(Texts, FilterTextTest,
                         testing::Values(FilterTextCase{"  Home  ", "  home", false},
                                         FilterTextCase{"-\"abc\"", "-\"abc\"", true},
                                         FilterTextCase{"+\"ABC\"", "+\"abc\"", true},
                                         FilterTextCase{"-\"", "-\"", false},
                                         FilterTextCase{"\"abc\"", "\"abc\"", false},
                                         FilterTextCase{" -\"x\" ", " -\"x\"", true}));

TEST_F(PageFixture, ClearingTheFilterTextClearsTheFilter) {
    auto& p = MakePage();
    p.SetFilterStandard(false);
    p.appSettingsInitialized = true;
    p.FilterSsidTextBox->SetText(QStringLiteral("Office"));
    EXPECT_EQ(p.ResetFilterButton->Visibility(), Visibility::Visible);
    // The text was the one filter away from its standard, so clearing it has to switch filtering
    // off as a whole and hide the reset button.
    p.FilterSsidClearButton_Click(p.FilterSsidClearButton, platform::ui::RoutedEventArgs{});
    EXPECT_EQ(p.networkData->filterSsid, "");
    EXPECT_EQ(p.appSettings->FilterSsidValue(), "");
    EXPECT_EQ(p.ResetFilterButton->Visibility(), Visibility::Collapsed);
    EXPECT_FALSE(p.networkData->filtersEnabled);
}

TEST_F(PageFixture, BarsSliderRoundsHalvesToEvenAndKeepsTheSettingAsIs) {
    auto& p = MakePage();
    p.SetFilterStandard(false);
    p.appSettingsInitialized = true;
    // Two halves are needed to pin the rounding: 2.5 gives 2 and 3.5 gives 4. Rounding halves up
    // would give 3 for the first, cutting the fraction off would give 3 for the second. The
    // setting keeps the unrounded value.
    p.FilterBarsSlider->SetValue(2.5);
    EXPECT_EQ(p.networkData->filterBars, 2);
    EXPECT_DOUBLE_EQ(p.appSettings->FilterBarsValue(), 2.5);
    p.FilterBarsSlider->SetValue(3.5);
    EXPECT_EQ(p.networkData->filterBars, 4);
    EXPECT_DOUBLE_EQ(p.appSettings->FilterBarsValue(), 3.5);
}

TEST_F(PageFixture, AFilterAwayFromItsStandardSwitchesTheListAndResetBringsItBack) {
    auto& p = MakePage();
    p.SetFilterStandard(false);
    p.appSettingsInitialized = true;
    p.wiFiScan->report = Report(0);
    // Kept to tell the two sources apart by address: an active filter puts another list in the
    // view, and a reset has to bring back this very one.
    auto* fullList = p.ListViewNetworksExcellent->ItemsSource();

    p.FilterLowBandCheckBox->SetIsChecked(false);
    EXPECT_FALSE(p.networkData->filterLowBand);
    EXPECT_FALSE(p.appSettings->FilterLowBandValue());
    EXPECT_TRUE(p.networkData->filtersEnabled);
    EXPECT_TRUE(p.networkData->markForFilterHasChanged);
    EXPECT_NE(p.ListViewNetworksExcellent->ItemsSource(), fullList);
    EXPECT_EQ(p.ResetFilterButton->Visibility(), Visibility::Visible);
    ASSERT_TRUE(p.appBarButtonFilter->Background());
    EXPECT_EQ(p.appBarButtonFilter->Background()->Color.A, 0x66) << "tinted under the light theme";
    EXPECT_EQ(p.SplitViewMainScrollViewer->Margin(), (platform::Thickness{0, 0, 0, 32}));
    // Raised although no scan has finished, so that the next tick has new data and the model
    // applies the filter without waiting for a scan.
    EXPECT_TRUE(p.wiFiScan->hasChanged);

    // Cleared by hand so that the check below shows the reset raising it itself.
    p.networkData->markForFilterHasChanged = false;
    p.ResetFilterButton_Click(p.ResetFilterButton, platform::ui::RoutedEventArgs{});
    EXPECT_TRUE(p.FilterLowBandCheckBox->IsChecked());
    EXPECT_TRUE(p.networkData->filterLowBand);
    EXPECT_TRUE(p.appSettings->FilterLowBandValue());
    EXPECT_FALSE(p.networkData->filtersEnabled);
    EXPECT_TRUE(p.networkData->markForFilterHasChanged);
    EXPECT_EQ(p.ListViewNetworksExcellent->ItemsSource(), fullList);
    EXPECT_EQ(p.ResetFilterButton->Visibility(), Visibility::Collapsed);
}

TEST_F(PageFixture, ADisabledOverlappingOnlyBoxIsNoActiveFilter) {
    auto& p = MakePage();
    p.SetFilterStandard(false);
    p.appSettingsInitialized = true;
    p.FilterOverlappingOnlyCheckBox->SetIsEnabled(false);
    p.FilterOverlappingOnlyCheckBox->SetIsChecked(true);
    EXPECT_FALSE(p.networkData->filtersEnabled);
    p.FilterOverlappingOnlyCheckBox->SetIsEnabled(true);
    // Called here because the filters are judged at this point and not when the box is enabled.
    // The tick was there all along; it counts once the box is enabled.
    p.TestIfFiltersAreStandard(false);
    EXPECT_TRUE(p.networkData->filtersEnabled);
}

TEST_F(PageFixture, FiltersSurviveARestartOnlyWhenRemembered) {
    Store(QStringLiteral("filterLowBandValue"), false);
    Store(QStringLiteral("filterSsidValue"), QStringLiteral("cafe"));
    Store(QStringLiteral("rememberFilters"), false);
    {
        auto& p = MakePage();
        // With rememberFilters off, SetFilterStandard(false) passes over the stored values and
        // puts the standards in the controls and the model; with it on, further down, it takes the
        // stored ones.
        p.SetFilterStandard(false);
        EXPECT_TRUE(p.FilterLowBandCheckBox->IsChecked());
        EXPECT_EQ(p.FilterSsidTextBox->Text(), "");
        EXPECT_TRUE(p.networkData->filterLowBand);
    }
    // Stored again so that the second page starts from a known value, whatever the first one has
    // written.
    Store(QStringLiteral("filterLowBandValue"), false);
    Store(QStringLiteral("rememberFilters"), true);
    auto& p = MakePage();
    p.SetFilterStandard(false);
    EXPECT_FALSE(p.FilterLowBandCheckBox->IsChecked());
    EXPECT_FALSE(p.networkData->filterLowBand);
    EXPECT_TRUE(p.networkData->filterHighBand);
}

// "Only networks overlapping mine" applies only while a network is connected: a tick made or
// remembered while none is never empties the list, and it comes back with the connection.
struct OverlappingStep {
    enum class Event { None, Tick, Connect, Disconnect } event;
    bool applies; // the model filters by it, the list shows the filtered rows, Reset shows
};
struct OverlappingCase {
    const char* name;
    bool rememberedTick;
    std::vector<OverlappingStep> steps;
};
class OverlappingOnlyTest : public PageFixture,
                            public testing::WithParamInterface<OverlappingCase> {};

TEST_P(OverlappingOnlyTest, AppliesOnlyWhileConnected) {
    const OverlappingCase& c = GetParam();
    Store(QStringLiteral("rememberFilters"), c.rememberedTick);
    Store(QStringLiteral("filterOverlappingOnlyValue"), c.rememberedTick);
    auto& p = MakePage();
    const auto* fullList = p.ListViewNetworksExcellent->ItemsSource();
    p.wiFiScan->report = Report(3);
    // As start-up has it: the guarded handlers act from here on.
    p.appSettingsInitialized = true;
    p.SetFilterStandard(false);
    bool connected = false;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const OverlappingStep& step = c.steps[i];
        switch (step.event) {
        case OverlappingStep::Event::None:
            break;
        case OverlappingStep::Event::Tick:
            // The box can be ticked from code while it is disabled, which is how a tick without a
            // connection comes about here.
            p.FilterOverlappingOnlyCheckBox->SetIsChecked(true);
            break;
        case OverlappingStep::Event::Connect:
            connected = true;
            // Called directly in place of a refresh that finds a connection; it enables the box
            // and has the filters judged again.
            p.UpdateConnectedTabIcon(true);
            break;
        case OverlappingStep::Event::Disconnect:
            connected = false;
            p.UpdateConnectedTabIcon(false);
            break;
        }
        const std::string at = std::string(c.name) + ", step " + std::to_string(i);
        // These five have to move together. A filter flag without the matching list, or a reset
        // button without a filter, would leave the page showing something other than what the
        // model does.
        EXPECT_EQ(p.FilterOverlappingOnlyCheckBox->IsEnabled(), connected) << at;
        EXPECT_EQ(p.networkData->filterOverlappingOnly, step.applies) << at;
        EXPECT_EQ(p.networkData->filtersEnabled, step.applies) << at;
        EXPECT_EQ(p.ResetFilterButton->Visibility() == Visibility::Visible, step.applies) << at;
        EXPECT_EQ(p.ListViewNetworksExcellent->ItemsSource() != fullList, step.applies) << at;
    }
}

using Event = OverlappingStep::Event;
// ConnectionLostAndBack traced: connecting alone filters nothing, the tick then applies, the loss
// suspends it while the box stays ticked, and the next connection applies it again without a new
// tick.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlappingOnlyTest,
    testing::Values(
        OverlappingCase{"TickedWhileNotConnected",
                        false,
                        {{Event::None, false}, {Event::Tick, false}, {Event::Connect, true}}},
        OverlappingCase{"RememberedTickWhileNotConnected",
                        true,
                        {{Event::None, false}, {Event::Connect, true}}},
        OverlappingCase{"ConnectionLostAndBack",
                        false,
                        {{Event::Connect, false},
                         {Event::Tick, true},
                         {Event::Disconnect, false},
                         {Event::Connect, true}}},
        OverlappingCase{"RememberedTickConnectedAtStart",
                        true,
                        {{Event::Connect, true}, {Event::Disconnect, false}}}),
    [](const testing::TestParamInfo<OverlappingCase>& info) { return info.param.name; });

} // namespace
