/*
 * Works out how much nearby networks spoil each channel and puts scores on two coarser scales.
 * ApplyNetwork takes one network per call and only ever lowers scores within 0 to 100, so the
 * caller sets the starting scores once and may apply the networks in any order.
 */
#include "wifi/ChannelRating.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Connectivity::WiFi::ChannelRating {

void ApplyNetwork(std::span<double> scores, std::span<const std::int32_t> halfWidths,
                  std::span<const Channel> channels, double referenceDbm, const Network& network) {
    const std::size_t count = channels.size();
    if (count == 0 || scores.size() != count || halfWidths.size() != count) {
        return;
    }
    const double s = network.dbm;
    const double r = referenceDbm;
    if (!(s > r - 50.0)) {
        return; // far too weak to disturb the connected network (or not a number)
    }
    const std::int32_t f = network.centreMhz;
    const std::int32_t hN = network.halfWidth;
    const auto reaches = [&](std::size_t i) {
        // Widened to 64 bits so that neither the difference nor the sum can overflow.
        return std::abs(static_cast<std::int64_t>(channels[i].centreMhz) - f) <=
               static_cast<std::int64_t>(halfWidths[i]) + hN;
    };

    std::size_t first = count;
    std::size_t last = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (reaches(i)) {
            if (first == count) {
                first = i;
            }
            last = i;
        }
    }
    if (first == count) {
        return;
    }

    // A network that sticks out beyond the list's end covers its first or last reached channel
    // fully, so that channel weighs as much as an inner one.
    const Channel& lowest = channels.front();
    const Channel& highest = channels.back();
    // Relies on the list running from the lowest to the highest centre. With a first channel at
    // 2412 and bandwidth 22, its upper edge is 2423; a network at 2437 with half width 11 starts
    // at 2426, so lowOpen is false and its first reached channel counts as an edge.
    const bool lowOpen = f - hN < lowest.centreMhz + lowest.channelBandwidth / 2;
    const bool highOpen = f + hN > highest.centreMhz - highest.channelBandwidth / 2;

    // At r = -50 and s = -60, d is 40 and d * d / 50 is 32: an edge channel drops to at most 68,
    // an inner one, with double weight, to at most 36.
    const double d = 50.0 - std::abs(std::abs(r) - std::abs(s));
    for (std::size_t i = first; i <= last; ++i) {
        // Half widths differ between channels, so one between first and last may still be out of
        // reach.
        if (!reaches(i)) {
            continue;
        }
        if (s >= r) {
            scores[i] = 0.0;
            continue;
        }
        const bool edge = (i == first && !lowOpen) || (i == last && !highOpen);
        const double weight = edge ? 1.0 : 2.0;
        const double penalty = d * d / 50.0 * weight;
        scores[i] = std::max(0.0, std::min(scores[i], 100.0 - penalty));
    }
}

std::int32_t StarsForScore(double score) {
    // The division by -10 makes t negative or zero, so a lower score gives fewer stars: 100 gives
    // -9 and 10 stars, 50 gives -4.5, cut to -4, and 5 stars, 0 gives 1 star.
    const double t = std::trunc(score / 10.0 * 9.0 / -10.0);
    return static_cast<std::int32_t>(1.0 - t);
}

std::int32_t RecommendationLevel(double score) {
    // Cuts rather than rounds: 89 gives 8, and only a full 100 gives 10.
    return static_cast<std::int32_t>(std::trunc(score / 10.0));
}

} // namespace Connectivity::WiFi::ChannelRating
