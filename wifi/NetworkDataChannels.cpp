/*
 * Builds the channel items of a region for both bands, turns scores into star texts and picks the
 * channel to recommend in each band. ChangeRegion fills the presets and then, through UpdateBands,
 * the rated and recommended lists. CalculateRating applies one network to a set of scores and
 * returns the result, so calls can be chained over several networks before GetRatingLow or
 * GetRatingHigh writes the scores into the items. Scores and items are matched by position alone,
 * so scores belong to the list as it stood when they were calculated. ShortStars and Stars share
 * isFullStars, which decides how a star count is drawn.
 */
#include "wifi/NetworkData.h"

#include "wifi/ChannelRating.h"

#include <algorithm>

// Channel lists of the region and the channel rating: every other network lowers the score of
// the channels it reaches, by how strong it is against the connected network.
namespace Connectivity::WiFi {

namespace {

using platform::Visibility;

// Both star characters lie in Unicode's private use area, so they show as stars only in a font
// that defines them there.
constexpr char16_t kStar = u'\uE0B4';
constexpr char16_t kHalfStar = u'\uE7C6';
constexpr qsizetype kStarPositions = 10;

// Has the same length as a text from Stars, so an unrated item and a rated one take up the same
// number of characters.
QString NoStars() {
    return QString(kStarPositions, QChar(u'\0'));
}

} // namespace

// With isFullStars, n counts whole stars; otherwise it counts halves. For n = 7 that gives seven
// stars, or three stars and a half star, padded with null characters to ten. Zero or a negative n
// gives padding only.
QString NetworkData::Stars(std::int32_t n) const {
    QString text;
    if (n > 0) {
        const std::int32_t full = std::min<std::int32_t>(isFullStars ? n : n / 2, kStarPositions);
        text.fill(QChar(kStar), full);
        if (!isFullStars && n % 2 == 1) {
            text.append(QChar(kHalfStar));
        }
    }
    // Pads short texts and also cuts long ones: in half-star mode n = 21 gives ten full stars plus
    // a half star, and the eleventh character is dropped here.
    text.resize(kStarPositions, QChar(u'\0'));
    return text;
}

// Returns the row of background stars and, as a side effect, sets the mode that Stars uses from
// then on: ten positions of whole stars when the frequency is hidden or the width does not fit,
// else five positions that can show halves. Ratings have to be drawn after this call to match the
// background.
QString NetworkData::ShortStars(bool frequencyIsVisible) {
    const double room = 372.0 - (showSimpleEncryption ? 12.0 : 0.0);
    if (!frequencyIsVisible || ActualProgressBarWidth() + RightSpaceOfWidth() > room) {
        isFullStars = true;
        return QString(kStarPositions, QChar(kStar));
    }
    isFullStars = false;
    return QString(kStarPositions / 2, QChar(kStar));
}

// Returns a null pointer when the table knows no channel for the frequency in this region;
// FillBand relies on that to skip the gaps between channels.
std::shared_ptr<ChannelItem> NetworkData::MakeChannelItem(std::int32_t frequency,
                                                          const QString& location) {
    const std::int32_t channel = channelTable.Resolve(frequency, location);
    if (channel == 0) {
        return {};
    }
    const std::int32_t bandwidth = channelTable.GetBandwidth(frequency);
    // The table's bandwidth counts 2 MHz more than the text shows. With a bandwidth of 22, half is
    // 10, so 2412 MHz is described as 20 MHz wide, from 2.402 to 2.422 GHz.
    const std::int32_t half = (bandwidth - 2) / 2;
    const auto gigahertz = [this](std::int32_t megahertz) {
        return numbers_.Fixed(megahertz / 1000.0, 3);
    };
    auto item = std::make_shared<ChannelItem>();
    item->SetChannelCenterFrequencyInGigahertz(frequency / 1000.0);
    item->SetChannelNumber(channel);
    item->SetIsFrequencyView(isNotChannelOnly ? Visibility::Visible : Visibility::Collapsed);
    item->SetRating(NoStars());
    item->SetRatingConnected(NoStars());
    item->SetPrimaryColor(accentColor);
    item->SetRatingEmpty(ShortStars(isNotChannelOnly));
    // A new item starts with the full score but no stars; the stars appear once GetRating has
    // written a score.
    item->SetRatingValue(100.0);
    item->SetStarColor(starColor);
    item->SetChannelBandwidth(bandwidth);
    item->SetFrequencyInfo(numbers_.Whole(bandwidth - 2) + QStringLiteral(" MHz | ") +
                           gigahertz(frequency) + QStringLiteral(" GHz  (") +
                           gigahertz(frequency - half) + QStringLiteral("-") +
                           gigahertz(frequency + half) + QStringLiteral(") *"));
    return item;
}

// Appends to rated when it is given and to preset otherwise, never to both, and clears neither, so
// the caller has to empty the target first. Each call makes new items, which keeps the presets
// apart from the rated items that GetRating changes.
void NetworkData::FillBand(std::vector<std::shared_ptr<ChannelItem>>& preset,
                           platform::ObservableList<ChannelItem>* rated, bool lowBand,
                           const QString& location) {
    // The region's limits are cut to whole megahertz, and the upper one is included in the walk.
    const auto from =
        static_cast<std::int32_t>(lowBand ? 2412.0 : channelTable.GetMinHighFrequency(location));
    const auto to = static_cast<std::int32_t>(lowBand ? channelTable.GetMaxLowFrequency(location)
                                                      : channelTable.GetMaxHighFrequency(location));
    // Low band channels are not all evenly spaced, so every megahertz is tried; in the high band
    // channel numbers lie 5 MHz apart, so the walk has to start on that grid to meet them.
    const std::int32_t step = lowBand ? 1 : 5;
    for (std::int32_t f = from; f <= to; f += step) {
        if (std::shared_ptr<ChannelItem> item = MakeChannelItem(f, location)) {
            if (rated != nullptr) {
                rated->Add(std::move(item));
            } else {
                preset.push_back(std::move(item));
            }
        }
    }
}

// The presets have to be filled before UpdateBands runs, because it takes the recommended items
// from them.
void NetworkData::ChangeRegion(const QString& location) {
    channelItemsPresetLowBand.clear();
    FillBand(channelItemsPresetLowBand, nullptr, true, location);
    channelItemsPresetHighBand.clear();
    FillBand(channelItemsPresetHighBand, nullptr, false, location);
    UpdateBands(location);
}

void NetworkData::UpdateBands(const QString& location) {
    // Kept for RecommendChannelStars, which gets no location of its own and must judge by the same
    // region the lists were built for.
    channelRegion_ = location;
    // Puts at most one item in the list: the first preset channel the region allows to be
    // recommended. It serves as the slot GetRating later overwrites. If no channel qualifies, the
    // list stays empty and GetRating has nothing to fill.
    const auto recommendFirst = [&](const std::vector<std::shared_ptr<ChannelItem>>& preset,
                                    platform::ObservableList<ChannelItem>& recommended) {
        recommended.Clear();
        for (const std::shared_ptr<ChannelItem>& item : preset) {
            const std::int32_t megahertz =
                ChannelRating::Megahertz(item->ChannelCenterFrequencyInGigahertz());
            if (channelTable.ResolveRecommend(megahertz, location) > 0) {
                // A copy, because GetRating writes into the recommended item and the preset must
                // keep its own values.
                recommended.Add(std::make_shared<ChannelItem>(*item));
                return;
            }
        }
    };
    channelItemsAllLow.Clear();
    FillBand(channelItemsPresetLowBand, &channelItemsAllLow, true, location);
    recommendFirst(channelItemsPresetLowBand, channelItemsRecommendedLow);
    channelItemsAllHigh.Clear();
    FillBand(channelItemsPresetHighBand, &channelItemsAllHigh, false, location);
    recommendFirst(channelItemsPresetHighBand, channelItemsRecommendedHigh);
}

// The vectors are taken by value, so the coroutine owns them and the caller's scores stay as they
// were. A null row or one without a BSSID returns the scores unchanged, so a chain of calls can go
// on past it.
QCoro::Task<std::vector<double>> NetworkData::CalculateRating(std::vector<double> channelValues,
                                                              std::vector<std::int32_t> halfWidths,
                                                              double connectedDbm, bool lowBand,
                                                              Row row) {
    if (!row || !row->Bssid()) {
        co_return channelValues;
    }
    const ChannelRating::Network network{row->OccupiedCenterInMegahertz(),
                                         row->ChannelBandwidth() / 2,
                                         row->NetworkRssiInDecibelMilliwatts()};
    const platform::ObservableList<ChannelItem>& list =
        lowBand ? channelItemsAllLow : channelItemsAllHigh;
    // Built in list order, so that entry i describes the same channel as channelValues[i].
    std::vector<ChannelRating::Channel> channels;
    channels.reserve(static_cast<std::size_t>(list.Count()));
    for (const std::shared_ptr<ChannelItem>& item : list) {
        channels.push_back({ChannelRating::Megahertz(item->ChannelCenterFrequencyInGigahertz()),
                            item->ChannelBandwidth()});
    }
    ChannelRating::ApplyNetwork(channelValues, halfWidths, channels, connectedDbm, network);
    co_return channelValues;
}

void NetworkData::GetRatingLow(const std::vector<double>& channelValues, bool connectedIsLowBand,
                               std::int32_t connectedChannel) {
    GetRating(channelItemsAllLow, channelItemsRecommendedLow, true, channelValues,
              connectedIsLowBand, connectedChannel);
}

void NetworkData::GetRatingHigh(const std::vector<double>& channelValues, bool connectedIsLowBand,
                                std::int32_t connectedChannel) {
    GetRating(channelItemsAllHigh, channelItemsRecommendedHigh, false, channelValues,
              connectedIsLowBand, connectedChannel);
}

// Writes scores and stars into the band's items, then copies the best channel into the recommended
// item. The scores must be stored first, since RecommendChannelStars reads them back from the
// items.
void NetworkData::GetRating(platform::ObservableList<ChannelItem>& rated,
                            platform::ObservableList<ChannelItem>& recommended, bool isLowBandList,
                            const std::vector<double>& channelValues, bool connectedIsLowBand,
                            std::int32_t connectedChannel) {
    if (rated.IsEmpty()) {
        return;
    }
    // A channel of the other band can carry the same number (5 GHz channel 11 is 5055 MHz).
    const bool connectedBand = isLowBandList == connectedIsLowBand;
    qsizetype connectedIndex = -1;
    // A different length means the scores were made for another list, so none is applied. The
    // recommendation below then works from the values the items already hold, with no connected
    // channel to show.
    if (rated.Count() == static_cast<qsizetype>(channelValues.size())) {
        for (qsizetype i = 0; i < rated.Count(); ++i) {
            ChannelItem& item = *rated[i];
            const double score = channelValues[static_cast<std::size_t>(i)];
            item.SetRating(Stars(ChannelRating::StarsForScore(score)));
            item.SetRatingValue(score);
            if (connectedBand && item.ChannelNumber() == connectedChannel) {
                item.SetStarColor(accentColor);
                connectedIndex = i;
            } else {
                // Also resets the channel that was connected before, which would otherwise keep
                // the accent colour.
                item.SetStarColor(starColor);
            }
        }
    }
    const std::int32_t best =
        RecommendChannelStars(rated, isLowBandList, connectedIsLowBand, connectedChannel);
    // A negative index means that no channel in the list may be recommended; the recommended item
    // then keeps its previous content.
    if (best < 0 || best >= rated.Count() || recommended.IsEmpty()) {
        return;
    }
    const ChannelItem& source = *rated[best];
    // The existing item is updated in place, so the list itself does not change and whoever holds
    // the item sees the new values.
    ChannelItem& target = *recommended[0];
    target.SetChannelNumber(source.ChannelNumber());
    target.SetChannelCenterFrequencyInGigahertz(source.ChannelCenterFrequencyInGigahertz());
    target.SetRating(source.Rating());
    target.SetRatingValue(source.RatingValue());
    target.SetChannelBandwidth(source.ChannelBandwidth());
    target.SetFrequencyInfo(source.FrequencyInfo());
    target.SetRatingConnected(connectedIndex >= 0 ? rated[connectedIndex]->Rating()
                                                  : QStringLiteral(""));
}

// Returns an index into list, or -1 if the region allows none of its channels. Channels are
// compared by level, not by raw score, so near-equal scores can tie. Ties go to the connected
// channel, then in the low band to 1, 11 and 6, then to the first one found.
std::int32_t NetworkData::RecommendChannelStars(const platform::ObservableList<ChannelItem>& list,
                                                bool isLowBandList, bool connectedIsLowBand,
                                                std::int32_t connectedChannel) const {
    const bool connectedBand = isLowBandList == connectedIsLowBand;
    std::int32_t best = -1;
    // Starts below zero so that a channel of level 0 can still be chosen when nothing is better.
    std::int32_t bestLevel = -1;
    bool connectedAtTop = false;
    std::int32_t connectedIndex = -1;
    // Marks of the non-overlapping 2.4 GHz channels 1, 6 and 11 among the best.
    bool marked1 = false;
    bool marked6 = false;
    bool marked11 = false;
    const auto mark = [&](std::int32_t channel) {
        marked1 = marked1 || channel == 1;
        marked6 = marked6 || channel == 6;
        marked11 = marked11 || channel == 11;
    };
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const ChannelItem& item = *list[i];
        const std::int32_t megahertz =
            ChannelRating::Megahertz(item.ChannelCenterFrequencyInGigahertz());
        if (channelTable.ResolveRecommend(megahertz, channelRegion_) <= 0) {
            continue; // the region does not let this channel be recommended
        }
        const std::int32_t level = ChannelRating::RecommendationLevel(item.RatingValue());
        const bool isConnected = connectedBand && item.ChannelNumber() == connectedChannel;
        const auto index = static_cast<std::int32_t>(i);
        if (level > bestLevel) {
            best = index;
            bestLevel = level;
            // Overwritten at each new best level, so a connected channel that was on top loses its
            // claim as soon as a better one turns up.
            connectedAtTop = isConnected;
            if (isConnected) {
                connectedIndex = index;
            }
            if (isLowBandList) {
                // Marks belong to the current best level only. If channel 1 has level 3 and
                // channels 6 and 11 have level 5, the mark of 1 is dropped at channel 6, and the
                // result is 11 unless 6 is connected.
                marked1 = marked6 = marked11 = false;
                mark(item.ChannelNumber());
            }
        } else if (level == bestLevel) {
            if (isConnected) {
                connectedAtTop = true;
                connectedIndex = index;
            }
            if (isLowBandList) {
                mark(item.ChannelNumber());
            }
        }
    }
    if (connectedAtTop) {
        return connectedIndex; // the connected channel is among the best: stay on it
    }
    if (isLowBandList) {
        // Looks the channel up by number because list positions follow the region's channels and
        // need not match the numbers.
        const auto indexOf = [&](std::int32_t channel) {
            for (qsizetype i = 0; i < list.Count(); ++i) {
                if (list[i]->ChannelNumber() == channel) {
                    return static_cast<std::int32_t>(i);
                }
            }
            return std::int32_t{-1};
        };
        // Among the best, prefer the channels that do not overlap each other: 1, then 11, then 6.
        for (const auto& [isMarked, channel] :
             {std::pair{marked1, 1}, std::pair{marked11, 11}, std::pair{marked6, 6}}) {
            if (isMarked) {
                if (const std::int32_t index = indexOf(channel); index >= 0) {
                    return index;
                }
            }
        }
    }
    // Reached in the high band, or when none of the three preferred channels is at the best level;
    // best is then the lowest index at that level.
    return best;
}

// Channel items take their colours when they are made, so the lists are rebuilt; their ratings are
// blank again until the next GetRating. The network rows stay the same objects and are recoloured
// one by one.
void NetworkData::RefreshColor(const QString& location) {
    ChangeRegion(location);
    for (const Row& row : networkItemsExcellent) {
        if (row) {
            row->SetStarColor(starColor);
        }
    }
}

void NetworkData::ShowFrequency(bool show) {
    const Visibility visibility = show ? Visibility::Visible : Visibility::Collapsed;
    for (const Row& row : networkItemsExcellent) {
        if (row) {
            row->SetIsFrequencyView(visibility);
        }
    }
    // ShortStars is asked again for each item because the number of background stars depends on
    // whether the frequency is shown; the calls also leave isFullStars set for the new view.
    const auto apply = [&](const std::shared_ptr<ChannelItem>& item) {
        if (item) {
            item->SetRatingEmpty(ShortStars(show));
            item->SetIsFrequencyView(visibility);
        }
    };
    for (auto* list : {&channelItemsAllLow, &channelItemsRecommendedLow, &channelItemsAllHigh,
                       &channelItemsRecommendedHigh}) {
        std::for_each(list->begin(), list->end(), apply);
    }
    std::for_each(channelItemsPresetHighBand.begin(), channelItemsPresetHighBand.end(), apply);
    std::for_each(channelItemsPresetLowBand.begin(), channelItemsPresetLowBand.end(), apply);
    connectedItem->SetIsFrequencyView(visibility);
    // Remembered so that items made later by MakeChannelItem start in the same view as the ones
    // changed here.
    isNotChannelOnly = show;
}

void NetworkData::ShowMoreData(bool show) {
    const Visibility visibility = show ? Visibility::Visible : Visibility::Collapsed;
    for (const Row& row : networkItemsExcellent) {
        if (row) {
            row->SetIsAdvanced(visibility);
        }
    }
    connectedItem->SetIsAdvanced(visibility);
    isMoreDataView = show;
}

} // namespace Connectivity::WiFi
