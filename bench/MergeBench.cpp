#include "MergeSite.h"

#include <benchmark/benchmark.h>

namespace {

using namespace merge_bench;

// One page cycle: the merge, the filtered-list rebuild and the bars sort, each to its end.
void RunCycle(NetworkData& model, std::shared_ptr<const WiFiNetworkReport> report) {
    auto merge = model.RefreshData(nullptr, std::move(report), true, QStringLiteral("EU"), true,
                                   false, false, 0, QString(), false);
    auto rebuild = model.UpdateFilteredCollection();
    auto sort = model.CollectionToBarsSortElements();
    benchmark::DoNotOptimize(merge.isReady() && rebuild.isReady() && sort.isReady());
}

// The steady state: a site the model already knows, scanned again every 5 s.
void BM_MergeKnownSite(benchmark::State& state) {
    const auto scheduler = std::make_shared<InstantScheduler>();
    const auto model = Model(scheduler);
    const auto site = Site(static_cast<int>(state.range(0)));
    std::mt19937 random(17);
    // A minute of scans first, so that every row carries a full signal history.
    for (int i = 0; i < 12; ++i) {
        scheduler->now = scheduler->now.addSecs(5);
        RunCycle(*model, Scan(site, random, scheduler->now));
    }
    for (auto _ : state) {
        state.PauseTiming();
        scheduler->now = scheduler->now.addSecs(5);
        auto report = Scan(site, random, scheduler->now);
        state.ResumeTiming();
        RunCycle(*model, std::move(report));
    }
    state.SetComplexityN(state.range(0));
    state.counters["rows"] = static_cast<double>(model->networkItemsExcellent.Count());
}

// The first scan: every access point becomes a new row at its place in the bars order.
void BM_MergeNewSite(benchmark::State& state) {
    const auto site = Site(static_cast<int>(state.range(0)));
    std::mt19937 random(17);
    for (auto _ : state) {
        state.PauseTiming();
        const auto scheduler = std::make_shared<InstantScheduler>();
        auto model = Model(scheduler);
        auto report = Scan(site, random, scheduler->now);
        state.ResumeTiming();
        RunCycle(*model, std::move(report));
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_MergeKnownSite)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_MergeNewSite)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
