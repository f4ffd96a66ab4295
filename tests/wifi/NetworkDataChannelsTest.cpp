/*
 * These tests check how a NetworkData model rates Wi-Fi channels and picks the one to recommend in
 * each band. A region change fills preset lists and separate rated lists; CalculateRating lowers a
 * vector of scores for one neighbouring row, and GetRatingLow or GetRatingHigh writes such a
 * vector into the rated list and refreshes the recommended item. Scores match channels by position
 * alone, so a vector must be as long as the list it is meant for and has to be built after the
 * region is set. The remaining tests cover star texts, view switches and colours, which reach
 * rows, channel items and the connected record through the same model.
 */
#include "RowsTestSupport.h"
#include "wifi/ChannelRating.h"
#include "wifi/NetworkData.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace {

using Connectivity::WiFi::ChannelItem;
using Connectivity::WiFi::NetworkData;
using Connectivity::WiFi::NetworkItem;
using platform::ObservableList;

const QChar kStar(u'\uE0B4');
const QChar kHalf(u'\uE7C6');
const QChar kNone(u'\0');

// Builds the expected rating text: whole stars, then halves, then NUL characters up to a length of
// ten. Text(3, 1) is three stars, one half and six NULs, and Text(0) is ten NULs, which does not
// compare equal to an empty string.
QString Text(int stars, int halves = 0) {
    QString text(stars, kStar);
    text += QString(halves, kHalf);
    text.resize(10, kNone);
    return text;
}

class NetworkDataChannelsTest : public ::testing::Test {
protected:
    // The members declared further down are already initialised when this body runs, so the
    // brushes exist here. They are assigned before ChangeRegion because the items present after it
    // are expected to carry both colours.
    NetworkDataChannelsTest() {
        model->starColor = star;
        model->accentColor = accent;
        model->ChangeRegion("EU");
    }

    // Scores for a band's rated list, all at `value`, with some set apart.
    std::vector<double> Scores(const ObservableList<ChannelItem>& list, double value,
                               const std::vector<std::pair<std::int32_t, double>>& byChannel = {}) {
        // One score per list entry, in list order, which is how the rating calls match scores to
        // channels. The pairs are looked up by channel number; a number the list does not hold
        // changes nothing, and for a repeated number the last pair wins.
        std::vector<double> scores(static_cast<std::size_t>(list.Count()), value);
        for (const auto& [channel, score] : byChannel) {
            for (qsizetype i = 0; i < list.Count(); ++i) {
                if (list[i]->ChannelNumber() == channel) {
                    scores[static_cast<std::size_t>(i)] = score;
                }
            }
        }
        return scores;
    }
    std::int32_t RecommendedLow() const {
        // The recommendation is read from the first entry of its list, so the list must not be
        // empty when this is called.
        return model->channelItemsRecommendedLow[0]->ChannelNumber();
    }
    std::int32_t RecommendedHigh() const {
        return model->channelItemsRecommendedHigh[0]->ChannelNumber();
    }

    std::unique_ptr<NetworkData> model = rows_test::MakeNetworkData();
    platform::Brush star = platform::MakeBrush({255, 200, 160, 0});
    platform::Brush accent = platform::MakeBrush({255, 0, 120, 215});
};

// The low band is checked by its count, the high band by the channels at its two ends. Those ends
// are positions, not the smallest and largest number: the "JP" list starts at 183 and ends at 144.
TEST_F(NetworkDataChannelsTest, RegionsGiveTheirChannelLists) {
    struct Case {
        const char* region;
        qsizetype low;
        std::int32_t firstHigh;
        std::int32_t lastHigh;
    };
    for (const Case& c : {Case{"US", 11, 36, 165}, Case{"JP", 14, 183, 144},
                          Case{"All", 13, 183, 173}, Case{"EU", 13, 32, 173}}) {
        model->ChangeRegion(c.region);
        EXPECT_EQ(static_cast<qsizetype>(model->channelItemsPresetLowBand.size()), c.low)
            << c.region;
        EXPECT_EQ(model->channelItemsAllLow.Count(), c.low) << c.region;
        // Stops the test on an empty list, where index 0 and Count() - 1 would both be out of
        // range.
        ASSERT_FALSE(model->channelItemsAllHigh.IsEmpty()) << c.region;
        EXPECT_EQ(model->channelItemsAllHigh[0]->ChannelNumber(), c.firstHigh) << c.region;
        EXPECT_EQ(
            model->channelItemsAllHigh[model->channelItemsAllHigh.Count() - 1]->ChannelNumber(),
            c.lastHigh)
            << c.region;
        EXPECT_EQ(model->channelItemsAllHigh.Count(),
                  static_cast<qsizetype>(model->channelItemsPresetHighBand.size()));
    }
    // The rated lists are items of their own, not the presets.
    EXPECT_NE(model->channelItemsAllLow[0], model->channelItemsPresetLowBand[0]);
    // "JP" may not recommend its 4.9 GHz channels.
    model->ChangeRegion("JP");
    // The first entry of the list is 183, so 36 shows that the pick skips entries that may not be
    // recommended instead of just taking the first.
    EXPECT_EQ(RecommendedHigh(), 36);
}

TEST_F(NetworkDataChannelsTest, NewItemsShowNoStarsAndTheirFrequencyRange) {
    // The "EU" list starts at channel 1 without gaps, so channel n sits at index n - 1.
    const ChannelItem& six = *model->channelItemsAllLow[5];
    EXPECT_EQ(six.ChannelNumber(), 6);
    EXPECT_DOUBLE_EQ(six.ChannelCenterFrequencyInGigahertz(), 2.437);
    EXPECT_EQ(six.ChannelBandwidth(), 22);
    // The label shows 20 MHz and a range of 10 MHz to each side of 2.437, while ChannelBandwidth
    // holds 22. The two numbers differ on purpose in these checks, so one cannot stand in for the
    // other.
    EXPECT_EQ(six.FrequencyInfo(), QStringLiteral("20 MHz | 2.437 GHz  (2.427-2.447) *"));
    EXPECT_EQ(six.Rating(), Text(0));
    EXPECT_EQ(six.RatingConnected(), Text(0));
    // A fresh item already has the full score of 100 but no stars: the star text only follows once
    // a rating has been written to the item.
    EXPECT_EQ(six.RatingValue(), 100.0);
    EXPECT_EQ(six.StarColor(), star);
    EXPECT_EQ(six.PrimaryColor(), accent);

    model->ChangeRegion("All");
    for (const auto& item : model->channelItemsAllHigh) {
        if (item->ChannelNumber() == 42) {
            EXPECT_EQ(item->FrequencyInfo(), QStringLiteral("80 MHz | 5.210 GHz  (5.170-5.250) *"));
        }
    }

    // The locale is passed when the model is made, so the decimal comma needs a model of its own.
    auto german = rows_test::MakeNetworkData(rows_test::EnglishTexts(),
                                             QLocale(QLocale::German, QLocale::Germany));
    german->ChangeRegion("EU");
    EXPECT_EQ(german->channelItemsAllLow[5]->FrequencyInfo(),
              QStringLiteral("20 MHz | 2,437 GHz  (2,427-2,447) *"));
}

// With full stars each glyph counts one point. Otherwise a whole glyph counts two and an odd point
// becomes a half: 7 gives three whole and one half, 1 gives a single half.
TEST_F(NetworkDataChannelsTest, StarTexts) {
    model->isFullStars = true;
    EXPECT_EQ(model->Stars(7), Text(7));
    EXPECT_EQ(model->Stars(10), Text(10));
    EXPECT_EQ(model->Stars(0), Text(0));
    model->isFullStars = false;
    EXPECT_EQ(model->Stars(7), Text(3, 1));
    EXPECT_EQ(model->Stars(10), Text(5));
    EXPECT_EQ(model->Stars(1), Text(0, 1));
    // The length stays at ten in the half scale too, where at most five glyphs are visible and
    // NULs fill the rest.
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(model->Stars(n).size(), 10) << n;
    }
}

// ShortStars does two things: it sets isFullStars from the available width and returns the
// matching row of empty stars, ten or five. With the frequency hidden, even a width of 100 keeps
// ten. With it shown and a right space of 172, the change to ten lies between 200 and 201, or
// between 188 and 188.5 with simple encryption.
TEST_F(NetworkDataChannelsTest, EmptyStarsFollowTheRoomBesideTheRows) {
    struct Case {
        bool frequencyShown;
        double barWidth;
        bool simpleEncryption;
        bool fullStars;
    };
    for (const Case& c : {Case{false, 100, false, true}, Case{true, 200, false, false},
                          Case{true, 201, false, true}, Case{true, 188, true, false},
                          Case{true, 188.5, true, true}}) {
        // Both widths and the encryption flag must be in place before ShortStars, whose result
        // depends on them.
        model->SetActualProgressBarWidth(c.barWidth);
        model->SetRightSpaceOfWidth(172.0);
        model->showSimpleEncryption = c.simpleEncryption;
        const QString empty = model->ShortStars(c.frequencyShown);
        EXPECT_EQ(model->isFullStars, c.fullStars) << c.barWidth;
        EXPECT_EQ(empty, QString(c.fullStars ? 10 : 5, kStar)) << c.barWidth;
    }
}

TEST_F(NetworkDataChannelsTest, WorkedExampleRatingAndRecommendation) {
    // A neighbour on channel 6 at -70 dBm against a connected network at -60 dBm.
    auto neighbour = std::make_shared<NetworkItem>();
    neighbour->SetBssid(QStringLiteral("00:11:22:33:44:55"));
    neighbour->SetChannelCenterFrequencyInGigahertz(2.437);
    neighbour->SetChannelBandwidth(22);
    neighbour->SetNetworkRssiInDecibelMilliwatts(-70.0);
    const std::vector<double> start(13, 100.0);
    // Half of the 22 MHz channel width, one entry per channel just like the scores.
    const std::vector<std::int32_t> halfWidths(13, 11);
    // CalculateRating is a coroutine; waitFor runs it to its end so the result can be compared
    // here. Channels up to 15 MHz from the neighbour (3 to 9) lose 64 points, those 20 MHz away (2
    // and 10) lose 32, and from 25 MHz on nothing is lost, as two half widths of 11 reach only 22
    // MHz.
    const std::vector<double> scores =
        QCoro::waitFor(model->CalculateRating(start, halfWidths, -60.0, true, neighbour));
    EXPECT_EQ(scores,
              (std::vector<double>{100, 68, 36, 36, 36, 36, 36, 36, 36, 68, 100, 100, 100}));

    model->isFullStars = true;
    model->GetRatingLow(scores, false, 36); // connected on 5 GHz
    // The scores 100, 68 and 36 become 10, 7 and 4 stars.
    const std::vector<int> stars{10, 7, 4, 4, 4, 4, 4, 4, 4, 7, 10, 10, 10};
    for (qsizetype i = 0; i < 13; ++i) {
        const ChannelItem& item = *model->channelItemsAllLow[i];
        EXPECT_EQ(item.Rating(), Text(stars[static_cast<std::size_t>(i)])) << i + 1;
        EXPECT_EQ(item.RatingValue(), scores[static_cast<std::size_t>(i)]) << i + 1;
        EXPECT_EQ(item.StarColor(), star) << i + 1;
    }
    // Channels 1, 11, 12 and 13 all keep 100 points; without a connection in this band the tie
    // goes to 1.
    EXPECT_EQ(RecommendedLow(), 1);
    EXPECT_EQ(model->channelItemsRecommendedLow[0]->Rating(), Text(10));
    EXPECT_EQ(model->channelItemsRecommendedLow[0]->RatingConnected(), "");

    // Connected on a 10-star channel: stay there.
    model->GetRatingLow(scores, true, 12);
    EXPECT_EQ(RecommendedLow(), 12);
    EXPECT_EQ(model->channelItemsAllLow[11]->StarColor(), accent);
    EXPECT_EQ(model->channelItemsRecommendedLow[0]->RatingConnected(), Text(10));
    // Connected on channel 6, which scores low: channel 1 is recommended.
    model->GetRatingLow(scores, true, 6);
    EXPECT_EQ(RecommendedLow(), 1);
    // The recommended item also carries the rating of the connected channel for comparison:
    // channel 6 has 36 points, so 4 stars.
    EXPECT_EQ(model->channelItemsRecommendedLow[0]->RatingConnected(), Text(4));
    EXPECT_EQ(model->channelItemsAllLow[5]->StarColor(), accent);
    EXPECT_EQ(model->channelItemsAllLow[0]->StarColor(), star);
}

// The cases fix the order of the tie-breaks. A connected channel of the same band wins if it is
// among the best; then the 2.4 GHz results fit the order 1, 11, 6; after that the first in the
// list wins. With 3 at 95 and 4 at 99 both count 9, so 3 is chosen although 4 scores higher.
TEST_F(NetworkDataChannelsTest, RecommendationPreferences) {
    struct Case {
        const char* name;
        bool lowList;
        std::vector<std::pair<std::int32_t, double>> scores; // the rest stay at `rest`
        double rest;
        bool connectedLow;
        std::int32_t connectedChannel;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"all equal, connected on 2.4 GHz channel 6", true, {}, 100, true, 6, 6},
        {"all equal, connected on 5 GHz", true, {}, 100, false, 36, 1},
        {"5 GHz all equal, connected on 2.4 GHz", false, {}, 100, true, 6, 32},
        {"5 GHz all equal, connected on 5 GHz channel 44", false, {}, 100, false, 44, 44},
        {"channels 6 and 11 best", true, {{6, 100}, {11, 100}}, 50, false, 36, 11},
        {"channel 6 best together with 3", true, {{3, 95}, {6, 99}}, 50, false, 36, 6},
        {"no preferred channel among the best", true, {{3, 95}, {4, 99}}, 50, false, 36, 3},
        // 89 and 99 both show 9 stars, but only 99 counts 9 for the recommendation.
        {"the coarser scale decides", true, {{4, 89}, {9, 99}}, 50, false, 36, 9},
        {"a connected channel of the other band is no reason to stay", true, {}, 100, false, 6, 1},
    };
    // All cases run on one model without a reset, so each call has to replace the recommendation
    // left by the case before it.
    for (const Case& c : cases) {
        ObservableList<ChannelItem>& list =
            c.lowList ? model->channelItemsAllLow : model->channelItemsAllHigh;
        const std::vector<double> scores = Scores(list, c.rest, c.scores);
        if (c.lowList) {
            model->GetRatingLow(scores, c.connectedLow, c.connectedChannel);
            EXPECT_EQ(RecommendedLow(), c.expected) << c.name;
        } else {
            model->GetRatingHigh(scores, c.connectedLow, c.connectedChannel);
            EXPECT_EQ(RecommendedHigh(), c.expected) << c.name;
        }
    }
}

TEST_F(NetworkDataChannelsTest, OnlyChannelsTheRegionAllowsAreRecommended) {
    // In "EU" only 32 to 48 may be recommended; DFS channel 100 rates best but is not a
    // candidate.
    const std::vector<double> scores =
        Scores(model->channelItemsAllHigh, 20, {{100, 100}, {44, 60}, {36, 40}});
    // The connection is on 2.4 GHz, so staying on a channel plays no part. Among the candidates 44
    // with 60 points beats 36 with 40, and the 100 points of channel 100 are passed over.
    model->GetRatingHigh(scores, true, 6);
    EXPECT_EQ(RecommendedHigh(), 44);
    EXPECT_EQ(model->channelItemsRecommendedHigh[0]->RatingValue(), 60);
}

// The recommended item takes on the number and width of the winning channel. If it were the same
// object as a preset, writing channel 42 and its width of 82 into it would alter the preset list
// as well, so widths are copied before the call and compared afterwards.
TEST_F(NetworkDataChannelsTest, RecommendingNeverChangesThePresetWidths) {
    model->ChangeRegion("US");
    std::vector<std::int32_t> presetWidths;
    for (const auto& item : model->channelItemsPresetHighBand) {
        presetWidths.push_back(item->ChannelBandwidth());
    }
    // Channel 42 (80 MHz) rates best and becomes the recommendation.
    model->GetRatingHigh(Scores(model->channelItemsAllHigh, 10, {{42, 100}}), false, 149);
    // The later checks only mean something if a wide channel really was recommended, hence the
    // assert.
    ASSERT_EQ(RecommendedHigh(), 42);
    EXPECT_EQ(model->channelItemsRecommendedHigh[0]->ChannelBandwidth(), 82);

    std::vector<std::int32_t> after;
    for (const auto& item : model->channelItemsPresetHighBand) {
        after.push_back(item->ChannelBandwidth());
    }
    EXPECT_EQ(after, presetWidths);
    EXPECT_EQ(model->channelItemsPresetHighBand[0]->ChannelNumber(), 36);
    EXPECT_NE(model->channelItemsRecommendedHigh[0], model->channelItemsPresetHighBand[0]);
}

TEST_F(NetworkDataChannelsTest, TheConnectedChannelIsMarkedInItsOwnBandOnly) {
    model->ChangeRegion("All"); // 5055 MHz is 5 GHz channel 11
    const std::vector<double> scores = Scores(model->channelItemsAllHigh, 100);
    // The number 11 exists in both lists here, so a comparison by number alone would mark the 5
    // GHz item. The band flag has to be checked along with it.
    model->GetRatingHigh(scores, true, 11); // connected on 2.4 GHz channel 11
    for (const auto& item : model->channelItemsAllHigh) {
        EXPECT_EQ(item->StarColor(), star) << item->ChannelNumber();
    }
    EXPECT_EQ(model->channelItemsRecommendedHigh[0]->RatingConnected(), "");
    // All scores are equal and the connection is in the other band, so the first entry wins;
    // unlike in "JP", 183 may be recommended in "All".
    EXPECT_EQ(RecommendedHigh(), 183);
}

TEST_F(NetworkDataChannelsTest, ScoresOfAnotherLengthKeepTheRatingsAsTheyAre) {
    model->GetRatingLow(Scores(model->channelItemsAllLow, 100, {{3, 0}}), false, 36);
    ASSERT_EQ(RecommendedLow(), 1);
    // The region changed while the rating ran: the values no longer fit the list.
    model->ChangeRegion("US");
    // Thirteen values meet the eleven channels of "US". They are all 0 so that even a partial
    // write would show against the 100 points and empty stars of the new items.
    model->GetRatingLow(std::vector<double>(13, 0.0), false, 36);
    for (const auto& item : model->channelItemsAllLow) {
        EXPECT_EQ(item->RatingValue(), 100.0);
        EXPECT_EQ(item->Rating(), Text(0));
    }
}

// (A region change in the middle of a merge's rating: NetworkDataMergeTest.)
TEST_F(NetworkDataChannelsTest, ARowWithoutABssidChangesNoRating) {
    // The default-made row has no BSSID, and the scores come back as they went in. Rows in the
    // other rating tests therefore set one first.
    const std::vector<double> unchanged = QCoro::waitFor(
        model->CalculateRating(std::vector<double>(11, 100.0), std::vector<std::int32_t>(11, 11),
                               -60.0, true, std::make_shared<NetworkItem>()));
    EXPECT_EQ(unchanged, std::vector<double>(11, 100.0));
}

TEST_F(NetworkDataChannelsTest, ViewSwitchesReachRowsItemsAndTheConnectedRecord) {
    auto row = std::make_shared<NetworkItem>();
    row->SetBssid(QStringLiteral("00:11:22:33:44:55"));
    model->networkItemsExcellent.Add(row);
    // A width no larger than the right space leaves no room for ten stars once the frequency is
    // shown, which makes the switch to five visible below.
    model->SetActualProgressBarWidth(100);
    model->SetRightSpaceOfWidth(100);

    // One call has to update the model's flags, the rows, the connected record and the channel
    // items, including the recommended ones, and the empty stars shrink to five along with it.
    model->ShowFrequency(true);
    EXPECT_TRUE(model->isNotChannelOnly);
    EXPECT_FALSE(model->isFullStars);
    EXPECT_EQ(row->IsFrequencyView(), platform::Visibility::Visible);
    EXPECT_EQ(model->connectedItem->IsFrequencyView(), platform::Visibility::Visible);
    EXPECT_EQ(model->channelItemsAllHigh[0]->RatingEmpty(), QString(5, kStar));
    EXPECT_EQ(model->channelItemsRecommendedLow[0]->IsFrequencyView(),
              platform::Visibility::Visible);
    model->ShowFrequency(false);
    EXPECT_EQ(row->IsFrequencyView(), platform::Visibility::Collapsed);
    EXPECT_EQ(model->channelItemsPresetLowBand[0]->IsFrequencyView(),
              platform::Visibility::Collapsed);
    // With the frequency hidden again the ten stars return, although the width is still 100.
    EXPECT_EQ(model->channelItemsAllLow[0]->RatingEmpty(), QString(10, kStar));

    model->ShowMoreData(false);
    EXPECT_FALSE(model->isMoreDataView);
    EXPECT_EQ(row->IsAdvanced(), platform::Visibility::Collapsed);
    EXPECT_EQ(model->connectedItem->IsAdvanced(), platform::Visibility::Collapsed);

    const platform::Brush newStar = platform::MakeBrush({255, 1, 2, 3});
    model->starColor = newStar;
    // Called after the new brush is assigned, because this call is expected to hand it on to the
    // rows and channel items.
    model->RefreshColor("EU");
    EXPECT_EQ(row->StarColor(), newStar);
    EXPECT_EQ(model->channelItemsAllLow[0]->StarColor(), newStar);
}

} // namespace

// Rows made from scan entries that report their width: a 20 MHz row rates as the worked example
// does, a bonded one over every channel of the block it occupies, whichever of them is its
// primary.
TEST_F(NetworkDataChannelsTest, AReportedWidthRatesTheChannelsItOccupies) {
    // Rates one neighbour at -70 dBm against a connection at -60 dBm, as in the worked example,
    // but lets ApplyChannel derive the row's channel data from a scan entry. The scores and half
    // widths are sized from the list at the time of the call, so the region must be set before.
    const auto rate = [this](int megahertz, int width, bool lowBand) {
        auto row = std::make_shared<NetworkItem>();
        row->SetBssid(QStringLiteral("00:11:22:33:44:55"));
        row->SetNetworkRssiInDecibelMilliwatts(-70.0);
        platform::WiFiAvailableNetwork entry;
        entry.ChannelCenterFrequencyInKilohertz = megahertz * 1000;
        entry.ChannelWidthInMegahertz = width;
        model->ApplyChannel(*row, entry, QStringLiteral("CH"));
        const ObservableList<ChannelItem>& list =
            lowBand ? model->channelItemsAllLow : model->channelItemsAllHigh;
        const std::size_t count = static_cast<std::size_t>(list.Count());
        std::vector<std::int32_t> halfWidths;
        for (const auto& item : list) {
            halfWidths.push_back(item->ChannelBandwidth() / 2);
        }
        return QCoro::waitFor(model->CalculateRating(std::vector<double>(count, 100.0), halfWidths,
                                                     -60.0, lowBand, row));
    };
    model->ChangeRegion("CH"); // 2.4 GHz channels 1 to 13; 36 to 64 and 149 to 165, 20 MHz apart

    EXPECT_EQ(rate(2437, 20, true),
              (std::vector<double>{100, 68, 36, 36, 36, 36, 36, 36, 36, 68, 100, 100, 100}));

    struct Case {
        const char* name;
        int megahertz, width;
        // Covers the eight channels from 36 to 64 only.
        std::vector<int> stars; // channels 36, 40, ..., 64, then 149 to 165 keep 10
    };
    // Channels inside the occupied block drop to 4 stars and the direct neighbours outside it to
    // 7. For 80 MHz the block is 36 to 48 whether the primary is 36 or 48, and 52 is the
    // neighbour. For 40 MHz on 48 the block is 44 and 48, with 40 and 52 beside it.
    const Case cases[] = {
        {"20 MHz on 36", 5180, 20, {4, 7, 10, 10, 10, 10, 10, 10}},
        {"80 MHz on 36", 5180, 80, {4, 4, 4, 4, 7, 10, 10, 10}},
        {"80 MHz on 48: the same block", 5240, 80, {4, 4, 4, 4, 7, 10, 10, 10}},
        {"40 MHz on 48", 5240, 40, {10, 7, 4, 4, 7, 10, 10, 10}},
    };
    model->isFullStars = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> scores = rate(c.megahertz, c.width, false);
        model->GetRatingHigh(scores, true, 165);
        // Eight channels from 36 to 64 plus five from 149 to 165; the index used below relies on
        // this layout.
        ASSERT_EQ(model->channelItemsAllHigh.Count(), 13);
        for (qsizetype i = 0; i < model->channelItemsAllHigh.Count(); ++i) {
            const ChannelItem& item = *model->channelItemsAllHigh[i];
            const std::size_t k = static_cast<std::size_t>(i);
            // From index 8 on the channels start at 149, far from every block in the table, so
            // they keep all 10 stars.
            EXPECT_EQ(item.Rating(), Text(k < c.stars.size() ? c.stars[k] : 10))
                << "channel " << item.ChannelNumber();
        }
    }
}
