/*
 * Times Rating::ApplyNetwork with a list of access points against the channels of both bands.
 * MakeBand reads the channels from ChannelTable, MakeNetworks places access points on them, and
 * the timed loop applies each one to a score list per band.
 */
#include "wifi/ChannelRating.h"
#include "wifi/ChannelTable.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using Connectivity::WiFi::ChannelTable;
namespace Rating = Connectivity::WiFi::ChannelRating;

// Parallel lists: halfWidths[i] belongs to channels[i], and the score lists in the benchmark have
// the same length and order.
struct Band {
    std::vector<Rating::Channel> channels;
    std::vector<std::int32_t> halfWidths;
};

// The rated channels of the full channel plan, built as the channel lists build them.
Band MakeBand(bool low) {
    const ChannelTable table;
    const QString region = QStringLiteral("All");
    Band band;
    const int from = low ? 2412 : static_cast<int>(table.GetMinHighFrequency(region));
    const int to = static_cast<int>(low ? table.GetMaxLowFrequency(region)
                                        : table.GetMaxHighFrequency(region));
    // Tries each step and keeps the frequencies that Resolve knows. The step of 5 finds a high
    // channel only if it lies a multiple of 5 MHz above the lowest one.
    for (int f = from; f <= to; f += low ? 1 : 5) {
        if (table.Resolve(f, region) == 0) {
            continue;
        }
        const std::int32_t width = table.GetBandwidth(f);
        band.channels.push_back({f, width});
        band.halfWidths.push_back(width / 2);
    }
    return band;
}

// Access points spread over the channels of both bands, at signals around the connected one.
std::vector<Rating::Network> MakeNetworks(const Band& low, const Band& high, int count) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> dbm(-95.0, -35.0);
    std::vector<Rating::Network> networks;
    for (int i = 0; i < count; ++i) {
        // Every third access point is on the low band, 334 of 1000.
        const Band& band = i % 3 == 0 ? low : high;
        // The modulo needs a band with at least one channel.
        const Rating::Channel& channel = band.channels[random() % band.channels.size()];
        networks.push_back({channel.centreMhz, channel.channelBandwidth / 2, dbm(random)});
    }
    return networks;
}

// One merge's rating work: every access point applied to every channel of both bands.
void BM_RateBothBandsAgainst1000AccessPoints(benchmark::State& state) {
    const Band low = MakeBand(true);
    const Band high = MakeBand(false);
    const std::vector<Rating::Network> networks =
        MakeNetworks(low, high, static_cast<int>(state.range(0)));
    const double connectedDbm = -60.0;
    for (auto _ : state) {
        // ApplyNetwork changes the scores in place, so each iteration starts again from 100;
        // reused lists would carry over the previous result.
        std::vector<double> lowScores(low.channels.size(), 100.0);
        std::vector<double> highScores(high.channels.size(), 100.0);
        for (const Rating::Network& network : networks) {
            Rating::ApplyNetwork(lowScores, low.halfWidths, low.channels, connectedDbm, network);
            Rating::ApplyNetwork(highScores, high.halfWidths, high.channels, connectedDbm, network);
        }
        benchmark::DoNotOptimize(lowScores.data());
        benchmark::DoNotOptimize(highScores.data());
        benchmark::ClobberMemory();
    }
    state.counters["channels"] = static_cast<double>(low.channels.size() + high.channels.size());
    // An item is one access point applied to both bands, not one channel.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RateBothBandsAgainst1000AccessPoints)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
