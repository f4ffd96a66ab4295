/*
 * Times CG::Build, which turns a CG::Input into a Drawing, for a momentary picture and for lines
 * over time. A Fixture fills the input with synthetic rows, settings and brushes before the timed
 * loop starts, so the loop covers just Build and the release of its drawing. The input points at
 * the fixture's own model, so the fixture has to outlive the loop.
 */
#include "platform/Platform.h"
#include "ui/ChannelGraph.h"
#include "wifi/NetworkData.h"

#include <QDateTime>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using Connectivity::WiFi::NetworkItem;
namespace CG = Tolvane::ChannelGraph;

// Access points spread over the "All" plan's channels of both bands (or all on 2.4 GHz), each
// with a history of `historySeconds` samples one second apart.
std::vector<CG::Row> MakeRows(int count, int historySeconds, const QDateTime& now,
                              bool allLowBand) {
    // One generator feeds channels, signals and histories in turn. Its fixed seed repeats the rows
    // from run to run, but a different historySeconds also shifts the draws of the later rows.
    std::mt19937 random(99);
    std::uniform_int_distribution<int> lowChannel(1, 13);
    std::uniform_int_distribution<int> highChannel(0, 24);
    std::uniform_real_distribution<double> signal(-95.0, -30.0);
    const auto brush = platform::MakeBrush({0xFF, 0x40, 0x80, 0xC0});
    std::vector<CG::Row> rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<NetworkItem>();
        const bool low = allLowBand || i % 2 == 0;
        const int mhz = low ? 2407 + 5 * lowChannel(random) : 5180 + 20 * highChannel(random);
        row->SetSsid(QStringLiteral("Network %1").arg(i));
        // The index is split into two hexadecimal bytes, so 300 ends in 01:2c and the BSSIDs stay
        // distinct up to 65536 rows.
        row->SetBssid(QStringLiteral("02:00:00:00:%1:%2")
                          .arg(i / 256, 2, 16, QLatin1Char('0'))
                          .arg(i % 256, 2, 16, QLatin1Char('0')));
        row->SetChannelCenterFrequencyInGigahertz(mhz / 1000.0);
        // Inverts the frequency formulas: 2437 MHz gives channel 6 and 5180 MHz gives channel 36.
        row->SetChannelNumber(low ? (mhz - 2407) / 5 : (mhz - 5000) / 5);
        row->SetChannelBandwidth(22);
        row->SetIsLowBand(low);
        row->SetNetworkRssiInDecibelMilliwatts(signal(random));
        row->SetIsNotOutOfRange(platform::Visibility::Visible);
        row->SetFilterApplied(true);
        row->SetProgressbarColor(brush);
        std::vector<double> dbm;
        std::vector<QDateTime> times;
        // Both ends are included, oldest first: 120 seconds give 121 samples, the last one at now.
        // Zero leaves the history empty instead of adding a single sample.
        for (int s = historySeconds; s >= 0 && historySeconds > 0; --s) {
            dbm.push_back(signal(random));
            times.push_back(now.addSecs(-s));
        }
        row->SetDbm(std::move(dbm));
        row->SetTimeOffset(std::move(times));
        rows.push_back(std::move(row));
    }
    return rows;
}

struct Fixture {
    // in.model holds this member's address, so a Fixture must stay where it was built.
    Connectivity::WiFi::NetworkData model{platform::Platform{},  false, false,
                                          QStringLiteral("All"), true,  1};
    CG::Input in;

    // lowBand picks the band shown, while allLowBand decides where the rows lie.
    Fixture(int rows, int historySeconds, bool lowBand, bool overTime, bool allLowBand = false) {
        model.maxMinutes = 2;
        in.width = 900;
        in.height = 400;
        in.model = &model;
        in.settings.lastLocation = QStringLiteral("All");
        in.settings.frequencyIsLowBand = lowBand;
        in.settings.channelIsGraphView = overTime;
        in.settings.showNetworkId = true;
        in.settings.useFadingGraphs = true;
        in.settings.useFadingGraphsOpacityInPercent = 20;
        in.settings.showNetworkCountPerChannelInGraph = true;
        // Has to be set before MakeRows, which counts the sample times back from it.
        in.now = QDateTime::currentDateTimeUtc();
        in.connected = std::make_shared<NetworkItem>();
        in.networks = MakeRows(rows, historySeconds, in.now, allLowBand);
        in.brushes = {platform::MakeBrush({0xFF, 1, 0, 0}), platform::MakeBrush({0xFF, 2, 0, 0}),
                      platform::MakeBrush({0xFF, 3, 0, 0}), platform::MakeBrush({0xFF, 4, 0, 0}),
                      platform::MakeBrush({0xFF, 5, 0, 0})};
        for (int mhz = 2412; mhz <= 2472; mhz += 5) {
            in.bandChannels.push_back(mhz / 1000.0);
        }
    }
};

// One momentary drawing of rows on both bands (half of them on the band shown).
void BM_ChannelGraphMomentary(benchmark::State& state) {
    const Fixture f(static_cast<int>(state.range(0)), 0, state.range(1) != 0, false);
    for (auto _ : state) {
        CG::Drawing drawing = CG::Build(f.in);
        benchmark::DoNotOptimize(drawing);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChannelGraphMomentary)
    ->ArgsProduct({{250, 500, 1000}, {1, 0}})
    ->ArgNames({"rows", "lowBand"})
    ->Unit(benchmark::kMicrosecond);

// One drawing of the lines over time: rows with two minutes of history each, on both bands or
// all on the band shown.
void BM_ChannelGraphLinesOverTime(benchmark::State& state) {
    // The 120 seconds of history match the model's maxMinutes of 2; with 1000 rows Build gets
    // 121000 samples.
    const Fixture f(static_cast<int>(state.range(0)), 120, true, true, state.range(1) != 0);
    for (auto _ : state) {
        CG::Drawing drawing = CG::Build(f.in);
        benchmark::DoNotOptimize(drawing);
    }
}
BENCHMARK(BM_ChannelGraphLinesOverTime)
    ->ArgsProduct({{250, 500, 1000}, {0, 1}})
    ->ArgNames({"rows", "allShown"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
