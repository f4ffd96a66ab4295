#pragma once

#include <cstdint>
#include <span>

// The arithmetic of the channel rating, over plain values so that it can be checked without any
// rows, lists or event loop. The merge runs it in place, on the UI thread.
namespace Connectivity::WiFi::ChannelRating {

// Whole MHz of a centre frequency in GHz. The small bias keeps a product such as 2.412 * 1000
// (2411.99999... in binary) from truncating to the MHz below.
inline std::int32_t Megahertz(double gigahertz) {
    return static_cast<std::int32_t>(gigahertz * 1000.0 + 1e-6);
}

// One channel of a rated list.
struct Channel {
    std::int32_t centreMhz = 0;
    std::int32_t channelBandwidth = 0; // drawn width: channel width + 2
};

// One network whose effect on the channels is applied.
struct Network {
    std::int32_t centreMhz = 0;
    std::int32_t halfWidth = 0; // its ChannelBandwidth / 2
    double dbm = 0.0;
};

// Lowers the scores of the channels that the network reaches, against a connected network at
// referenceDbm. Each score keeps the minimum over all networks applied to it, never below 0.
// Nothing changes when the three spans differ in length or are empty, or when the network is
// 50 dB or more below the reference.
void ApplyNetwork(std::span<double> scores, std::span<const std::int32_t> halfWidths,
                  std::span<const Channel> channels, double referenceDbm, const Network& network);

// Stars shown for a score from 0 to 100: 1 to 10.
std::int32_t StarsForScore(double score);

// The coarser scale the recommendation compares: the score's tens, 0 to 10.
std::int32_t RecommendationLevel(double score);

} // namespace Connectivity::WiFi::ChannelRating
