/*
 * Checks that the channel graph's first drawing leaves the other children of the curves layer
 * alone, while later drawings rebuild that layer. The flag firstStartDone selects between the two.
 */
#include "ui/PageTestPlatform.h"

#include <gtest/gtest.h>

namespace {

using pagetest::PageFixture;
namespace shapes = platform::ui::shapes;

TEST_F(PageFixture, TheFirstDrawingRenewsOnlyTheFrameOfTheCurvesLayer) {
    auto& p = MakePage(QStringLiteral("US"));
    p.ChannelGridLines->ReportActualSize(800, 324);
    p.networkData->SetActualProgressChannelGridHeight(300);
    shapes::Text kept;
    kept.Content = QStringLiteral("kept");
    // Three placeholders stand in the layer so that each slot can be checked: the first must
    // survive, the second becomes the frame group and the third the band label.
    p.GridParabolas->SetChildren({kept, shapes::Text{}, shapes::Text{}});

    p.firstStartDone = false;
    p.CreateChannelLines();
    // The factor is twice the grid height of 300, spread over 90 steps, or about 6.67.
    EXPECT_NEAR(p.rssiHightFactor, 600.0 / 90.0, 1e-9);
    EXPECT_EQ(p.ChannelStackPanelLines->ChildCount(), 9);
    const auto& children = p.GridParabolas->Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(std::get<shapes::Text>(children[0]).Content, QStringLiteral("kept"));
    EXPECT_TRUE(std::holds_alternative<shapes::Group>(children[1]));
    EXPECT_EQ(std::get<shapes::Text>(children[2]).Content, QStringLiteral("2.4 GHz"));

    // From the second drawing on, the whole layer is drawn: no network yet, so its text.
    p.firstStartDone = true;
    p.CreateChannelLines();
    const auto& drawn = p.GridParabolas->Children();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(std::get<shapes::Text>(drawn[1]).Content, QStringLiteral("NO NETWORKS FOUND"));
}

} // namespace
