/*
 * Checks how a Wi-Fi network lowers the scores of the channels it reaches, and how scores become
 * stars and levels. LowBand holds parallel lists that start at 100 points per channel;
 * ApplyNetwork changes the scores in place, so repeated calls keep the lowest result. The tests
 * compare the lists with worked numbers, then cover the 50 dB limit, lists of unequal length and
 * channels of mixed width.
 */
#include "wifi/ChannelRating.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace Rating = Connectivity::WiFi::ChannelRating;

// The 2.4 GHz list of channels 1 to 13, every drawn width 22.
struct LowBand {
    // Index i of the three lists is channel i + 1, so a change to one list must be made to the
    // others too.
    std::vector<Rating::Channel> channels;
    std::vector<std::int32_t> halfWidths;
    std::vector<double> scores;

    LowBand() {
        for (int channel = 1; channel <= 13; ++channel) {
            channels.push_back({2407 + 5 * channel, 22});
            halfWidths.push_back(11);
            scores.push_back(100.0);
        }
    }
    void Apply(double reference, Rating::Network network) {
        Rating::ApplyNetwork(scores, halfWidths, channels, reference, network);
    }
};

// The network covers 2426 to 2448 MHz. Channel 2 ends at 2428 and channel 10 starts at 2446, so
// both are just touched, while 1 and 11 stay clear. At 10 dB below the reference the loss matches
// 100 * (1 - 10 / 50)^2 = 64 points, and half of that at the two edge channels.
TEST(ChannelRatingKernelTest, WorkedExampleNeighbourOnChannel6) {
    LowBand band;
    band.Apply(-60.0, {2437, 11, -70.0});
    //                                  1      2     3     4     5     6     7
    const std::vector<double> expected{100.0, 68.0, 36.0, 36.0, 36.0, 36.0, 36.0,
                                       // 8    9     10    11     12     13
                                       36.0, 36.0, 68.0, 100.0, 100.0, 100.0};
    EXPECT_EQ(band.scores, expected);
    std::vector<std::int32_t> stars;
    for (double score : band.scores) {
        stars.push_back(Rating::StarsForScore(score));
    }
    EXPECT_EQ(stars, (std::vector<std::int32_t>{10, 7, 4, 4, 4, 4, 4, 4, 4, 7, 10, 10, 10}));
}

TEST(ChannelRatingKernelTest, Cases) {
    struct Case {
        const char* name;
        std::vector<Rating::Network> networks;
        std::vector<double> expected; // channels 1 to 13
    };
    const std::vector<double> untouched(13, 100.0);
    // A network 5 dB below loses 100 * (1 - 5 / 50)^2 = 81 points, which leaves 19, or 59.5 at
    // half weight. From equal strength on, reached channels drop to 0, edge channels included.
    const std::vector<Case> cases = {
        {"as strong as the connected one",
         {{2437, 11, -60.0}},
         {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100}},
        {"stronger than the connected one",
         {{2412, 11, -30.0}},
         {0, 0, 0, 0, 0, 100, 100, 100, 100, 100, 100, 100, 100}},
        {"exactly 50 dB below", {{2437, 11, -110.0}}, untouched},
        {"reach only outside the list", {{5180, 11, -61.0}}, untouched},
        // Sticking out below channel 1, channel 1 is covered fully and weighs 2.
        {"channel 1, open at the low end",
         {{2412, 11, -70.0}},
         {36, 36, 36, 36, 68, 100, 100, 100, 100, 100, 100, 100, 100}},
        {"channel 13, open at the high end",
         {{2472, 11, -70.0}},
         {100, 100, 100, 100, 100, 100, 100, 100, 68, 36, 36, 36, 36}},
        // The worst network decides; the two do not add up.
        {"two networks keep the minimum",
         {{2437, 11, -70.0}, {2437, 11, -65.0}},
         {100, 59.5, 19, 19, 19, 19, 19, 19, 19, 59.5, 100, 100, 100}},
        {"two networks in the other order",
         {{2437, 11, -65.0}, {2437, 11, -70.0}},
         {100, 59.5, 19, 19, 19, 19, 19, 19, 19, 59.5, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        LowBand band;
        for (const Rating::Network& network : c.networks) {
            band.Apply(-60.0, network);
        }
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_DOUBLE_EQ(band.scores[i], c.expected[i]) << c.name << ", channel " << i + 1;
        }
    }
}

// The loss here is about 100 * (0.1 / 50)^2 = 0.0004 points, so scores approach 100 without a jump
// at the limit.
TEST(ChannelRatingKernelTest, JustInsideTheFiftyDecibelsCountsALittle) {
    LowBand band;
    band.Apply(-60.0, {2437, 11, -109.9});
    EXPECT_LT(band.scores[5], 100.0);
    EXPECT_GT(band.scores[5], 99.99);
}

TEST(ChannelRatingKernelTest, ListsOfDifferentLengthsChangeNothing) {
    LowBand band;
    band.halfWidths.pop_back(); // a region change happened while the rating ran
    // With matching lists this network would take channels 2 to 10 to 0, so unchanged scores show
    // that nothing was applied.
    band.Apply(-60.0, {2437, 11, -60.0});
    EXPECT_EQ(band.scores, std::vector<double>(13, 100.0));

    std::vector<double> none;
    Rating::ApplyNetwork(none, {}, {}, -60.0, {2437, 11, -60.0});
    EXPECT_TRUE(none.empty());
}

TEST(ChannelRatingKernelTest, MixedWidthsCanLeaveAGapInTheReach) {
    // A wide channel, a narrow one and a very wide one: a 20 MHz network on 5210 MHz reaches the
    // first and the third but not the narrow one between them.
    const std::vector<Rating::Channel> channels{{5180, 42}, {5190, 12}, {5250, 162}};
    const std::vector<std::int32_t> halfWidths{21, 6, 81};
    std::vector<double> scores(3, 100.0);
    // The network covers 5199 to 5221 MHz, the narrow channel only 5184 to 5196. A search that
    // stopped at the first channel out of reach would miss the third.
    Rating::ApplyNetwork(scores, halfWidths, channels, -60.0, {5210, 11, -70.0});
    EXPECT_EQ(scores, (std::vector<double>{36.0, 100.0, 36.0}));
}

TEST(ChannelRatingKernelTest, StarsAndRecommendationLevels) {
    struct Case {
        double score;
        std::int32_t stars;
        std::int32_t level;
    };
    // The pairs match 1 + floor(score * 9 / 100) for stars and floor(score / 10) for levels, so 99
    // gives 1 + 8 = 9 stars.
    for (const Case& c : {Case{0, 1, 0}, Case{12, 2, 1}, Case{36, 4, 3}, Case{68, 7, 6},
                          Case{89, 9, 8}, Case{99, 9, 9}, Case{100, 10, 10}}) {
        EXPECT_EQ(Rating::StarsForScore(c.score), c.stars) << c.score;
        EXPECT_EQ(Rating::RecommendationLevel(c.score), c.level) << c.score;
    }
}

} // namespace
