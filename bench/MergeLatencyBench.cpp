#include "MergeSite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace merge_bench;

// The app's event loop, made once for the whole run.
void EnsureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "tolvane_bench";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

// The longest stretch in which the event loop did not get to a 1 ms timer: a bound of the
// longest slice of work that held the thread (and of the frame a view would have missed).
class LoopWatch {
public:
    LoopWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, sinceTick_.nsecsElapsed());
            sinceTick_.restart();
        });
    }
    void Start() {
        longest_ = 0;
        sinceTick_.start();
        timer_.start();
    }
    // In milliseconds, the last stretch up to now included.
    double Stop() {
        timer_.stop();
        return static_cast<double>(std::max(longest_, sinceTick_.nsecsElapsed())) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    qint64 longest_ = 0;
};

// What the page does with a report: the merge (the status line's count is true when it ends),
// then the bars sort it asks for.
QCoro::Task<> PageCycle(NetworkData& model, std::shared_ptr<const WiFiNetworkReport> report) {
    auto refresh = model.RefreshData(nullptr, std::move(report), true, QStringLiteral("EU"), true,
                                     false, false, 0, QString(), false);
    co_await std::move(refresh);
    if (model.markForManualSort) {
        model.markForManualSort = false;
        co_await model.CollectionToBarsSortElements();
    }
}

struct Measured {
    double latencyMs = 0.0;
    double longestSliceMs = 0.0;
};

Measured Run(NetworkData& model, std::shared_ptr<const WiFiNetworkReport> report) {
    LoopWatch watch;
    QElapsedTimer wall;
    watch.Start();
    wall.start();
    QCoro::waitFor(PageCycle(model, std::move(report)));
    Measured measured;
    measured.latencyMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    measured.longestSliceMs = watch.Stop();
    return measured;
}

// From a report's arrival to the last row updated, on the app's scheduler with its pacing and
// the page's pause of 50 ms: the first scan of a new site, then a rescan of it.
void BM_MergeLatency(benchmark::State& state) {
    EnsureApplication();
    const auto scheduler = std::make_shared<platform::QtScheduler>();
    // TOLVANE_BENCH_UNPACED=1 brings back a full pause at every pause point, for comparison.
    if (std::getenv("TOLVANE_BENCH_UNPACED") != nullptr) {
        scheduler->SetPacing({});
    }
    const auto site = Site(static_cast<int>(state.range(0)));
    std::mt19937 random(17);
    double first = 0.0;
    double longest = 0.0;
    for (auto _ : state) {
        auto model = Model(scheduler, 50);
        const Measured newSite = Run(*model, Scan(site, random, scheduler->Now()));
        const Measured rescan = Run(*model, Scan(site, random, scheduler->Now()));
        state.SetIterationTime(rescan.latencyMs / 1000.0);
        first = std::max(first, newSite.latencyMs);
        longest = std::max({longest, newSite.longestSliceMs, rescan.longestSliceMs});
    }
    state.counters["first_scan_ms"] = first;
    state.counters["longest_slice_ms"] = longest;
}

BENCHMARK(BM_MergeLatency)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
