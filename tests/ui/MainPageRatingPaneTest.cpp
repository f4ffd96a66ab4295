/*
 * Tests the channel rating pane: its height calculation, its opening and closing animation, its
 * minimise label, and the lists it shows. Heights are checked first as plain numbers and then on a
 * page whose size is reported by hand and whose animation runs on the scheduler's virtual time.
 * The page's paneIsOpen and windowSizeHasChanged flags choose the direction and whether the change
 * is animated, so tests set them before calling PaneAnimation. The last test uses the list model
 * without a page and follows changes from an item through to the model's signals.
 */
#include "ui/ChannelListModel.h"
#include "ui/PageTestPlatform.h"

#include <gtest/gtest.h>

namespace {

using pagetest::PageFixture;
using platform::Visibility;
using Heights = Tolvane::MainPage::RatingPaneHeights;

struct HeightCase {
    const char* name;
    double page;
    bool hide;
    // Expected base height; the closed and open heights are worked out from it and from the page
    // height in the test.
    double base;
};

class RatingPaneHeightTest : public testing::TestWithParam<HeightCase> {};

// For a 700 high page that is not minimised, the base is 112, closed is 112 - 8 = 104 and open is
// 700 - 92 = 608. A third argument of 32 lowers only the open height checked here, to 576.
TEST_P(RatingPaneHeightTest, BaseOpenAndClosedHeights) {
    const HeightCase& c = GetParam();
    const Heights h = Heights::For(c.page, c.hide, 0.0);
    EXPECT_DOUBLE_EQ(h.base, c.base);
    EXPECT_DOUBLE_EQ(h.closed, c.base - 8.0);
    EXPECT_DOUBLE_EQ(h.open, c.page - 92.0);
    EXPECT_DOUBLE_EQ(Heights::For(c.page, c.hide, 32.0).open, c.page - 92.0 - 32.0);
}

// The limit of 460 is inclusive: exactly 460 still gets the base of 112, while 459.9 drops to 40.
// Minimising gives 40 even on a high page.
INSTANTIATE_TEST_SUITE_P(Table, RatingPaneHeightTest,
                         testing::Values(HeightCase{"Exactly460", 460.0, false, 112.0},
                                         HeightCase{"Below460", 459.9, false, 40.0},
                                         HeightCase{"Minimised", 700.0, true, 40.0},
                                         HeightCase{"Normal", 700.0, false, 112.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageFixture, ThePaneAnimatesOpenAndAResizeSetsItAtOnce) {
    auto& p = MakePage();
    p.mainGrid->ReportActualSize(800, 700);
    p.PaneAnimation();
    EXPECT_DOUBLE_EQ(p.GridChannelPane->Height(), 104.0);
    scheduler->AdvanceBy(platform::milliseconds{100});
    const double midway = p.GridChannelPane->Height();
    // Circle easing out: most of the way after half the time.
    EXPECT_GT(midway, 104.0 + (608.0 - 104.0) * 0.75);
    EXPECT_LT(midway, 608.0);
    scheduler->AdvanceBy(platform::milliseconds{150});
    EXPECT_DOUBLE_EQ(p.GridChannelPane->Height(), 608.0);
    // PaneAnimation takes its direction from this flag, so setting it makes the next call collapse
    // the pane.
    p.paneIsOpen = true;

    // Collapsing starts, then the window is resized: the new height stays, the animation stops.
    p.PaneAnimation();
    // Less than half the running time, so the collapse is still under way when the new size
    // arrives.
    scheduler->AdvanceBy(platform::milliseconds{48});
    p.mainGrid->ReportActualSize(800, 600);
    // Makes the next PaneAnimation call set the height directly. A 600 high page has the same base
    // of 112, hence 104 for the closed pane and 112 as the bottom margin of the grid lines.
    p.windowSizeHasChanged = true;
    p.paneIsOpen = false;
    p.PaneAnimation();
    EXPECT_DOUBLE_EQ(p.GridChannelPane->Height(), 104.0);
    EXPECT_EQ(p.ChannelGridLines->Margin(), (platform::Thickness{0, 96, 0, 112}));
    scheduler->AdvanceBy(platform::milliseconds{300});
    EXPECT_DOUBLE_EQ(p.GridChannelPane->Height(), 104.0);
}

TEST_F(PageFixture, TheMinimiseLabelFlipsTheSettingOnlyWhileCollapsed) {
    auto& p = MakePage();
    p.tabKind = QStringLiteral("channel");
    p.firstStartDone = true;
    platform::ui::TappedRoutedEventArgs tap;
    p.ChangeButtonHidePaneToggle(false);
    EXPECT_EQ(p.paneMinimzeButtonTextBlock->Text(), QStringLiteral("MINIMIZE"));
    EXPECT_EQ(p.appBarButtonNetworkIdMarkBetterChannel->Visibility(), Visibility::Collapsed);

    // While the pane is open, a tap on the label must leave both the setting and the label's text
    // alone.
    p.paneIsOpen = true;
    p.BorderLabel_Tapped(nullptr, tap);
    EXPECT_FALSE(p.appSettings->HideRatingPane());
    EXPECT_EQ(p.paneMinimzeButtonTextBlock->Text(), QStringLiteral("MINIMIZE"));

    // Before the first report: the setting and the label follow at once, the graph waits.
    p.paneIsOpen = false;
    p.BorderLabel_Tapped(nullptr, tap);
    EXPECT_TRUE(p.appSettings->HideRatingPane());
    EXPECT_EQ(p.paneMinimzeButtonTextBlock->Text(), QStringLiteral("RESTORE"));
    EXPECT_EQ(p.RatingRecommend->Margin(), (platform::Thickness{0, 12, 0, 0}));
    EXPECT_EQ(p.appBarButtonNetworkIdMarkBetterChannel->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.appBarButtonNetworkIdMarkBetterChannelSeperator->Visibility(), Visibility::Visible);
    // Left set so that the next pane update takes the new height at once, without an animation.
    EXPECT_TRUE(p.windowSizeHasChanged);
    EXPECT_EQ(p.GridParabolas->ChildCount(), 0);

    // With a report the graph is redrawn at once.
    ScanFinished(Report(3));
    p.BorderLabel_Tapped(nullptr, tap);
    EXPECT_FALSE(p.appSettings->HideRatingPane());
    EXPECT_EQ(p.paneMinimzeButtonTextBlock->Text(), QStringLiteral("MINIMIZE"));
    EXPECT_GE(p.GridParabolas->ChildCount(), 2);
}

TEST_F(PageFixture, TheListsShowTheShownBandAndAreAssignedOnce) {
    auto& p = MakePage();
    p.ChangeRatingItemsSource(false);
    // The cast gives null for a source of another type, so the ASSERT comes before the first use
    // of the pointer.
    auto* all = qobject_cast<Tolvane::ChannelListModel*>(p.ListViewChannelsAll->ItemsSource());
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Source(), &p.networkData->channelItemsAllLow);
    int assignments = 0;
    // Connected after the first assignment, so the counter sees only later ones: none when the
    // band is unchanged, one after the switch to the high band.
    QObject::connect(p.ListViewChannelsAll, &platform::ui::ListView::ItemsSourceChanged,
                     [&] { ++assignments; });
    p.ChangeRatingItemsSource(false);
    EXPECT_EQ(assignments, 0);

    p.appSettings->SetFrequencyIsLowBand(false);
    p.ChangeRatingItemsSource(false);
    EXPECT_EQ(assignments, 1);
    auto* high = qobject_cast<Tolvane::ChannelListModel*>(p.ListViewChannelsAll->ItemsSource());
    EXPECT_EQ(high->Source(), &p.networkData->channelItemsAllHigh);
    auto* recommended =
        qobject_cast<Tolvane::ChannelListModel*>(p.ListViewChannelsRecommended->ItemsSource());
    EXPECT_EQ(recommended->Source(), &p.networkData->channelItemsRecommendedHigh);
}

TEST(ChannelListModelTest, RowsFollowTheirItemsRoleByRole) {
    platform::ObservableList<Connectivity::WiFi::ChannelItem> list;
    auto item = std::make_shared<Connectivity::WiFi::ChannelItem>();
    item->SetChannelNumber(6);
    item->SetIsFrequencyView(Visibility::Collapsed);
    // One star character followed by nine null characters, ten in all. The model must hand out
    // just the first.
    item->SetRating(QString(QChar(0xE0B4)) + QString(9, QChar(0)));
    list.Add(item);
    // The item is in the list before the model exists, so the model has to follow items it finds
    // there and not just those added later.
    Tolvane::ChannelListModel model(&list);
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex row = model.index(0);
    EXPECT_EQ(model.data(row, Tolvane::ChannelListModel::ChannelNumberRole).toString(), "6");
    // A null text shows as empty; the padding of the star text is not drawn.
    EXPECT_EQ(model.data(row, Tolvane::ChannelListModel::FrequencyInfoRole).toString(), "");
    EXPECT_EQ(model.data(row, Tolvane::ChannelListModel::RatingRole).toString(),
              QString(QChar(0xE0B4)));
    EXPECT_EQ(model.data(row, Tolvane::ChannelListModel::IsFrequencyViewRole).toInt(), 1);

    std::vector<QList<int>> changes;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         changes.push_back(roles);
                     });
    item->SetFrequencyInfo(QStringLiteral("2.437 GHz"));
    // Setting the centre frequency raises no dataChanged, so the two setters together give exactly
    // one signal, naming the single role of the changed text.
    item->SetChannelCenterFrequencyInGigahertz(2.437);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], QList<int>{Tolvane::ChannelListModel::FrequencyInfoRole});

    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    // Clearing must arrive as one model reset. The local pointer keeps the item alive beyond it,
    // so the item can still change and show that the model has disconnected from it.
    list.Clear();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.rowCount(), 0);
    // The old item is no longer followed.
    item->SetRating(QStringLiteral("x"));
    EXPECT_EQ(changes.size(), 1u);
}

} // namespace
