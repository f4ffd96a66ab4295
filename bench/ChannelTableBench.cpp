#include "wifi/ChannelTable.h"

#include <QString>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <vector>

// Counts every heap allocation of the process, so that the benchmark can show that a lookup
// makes none.
namespace {
std::atomic<std::size_t> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Connectivity::WiFi::ChannelTable;

// Every region code plus the texts that fall back to the full plan.
std::vector<QString> Regions() {
    std::vector<QString> regions;
    for (const QStringView code : ChannelTable::RegionCodes()) {
        regions.push_back(code.toString());
    }
    regions.push_back(QStringLiteral("All"));
    regions.push_back(QString());
    regions.push_back(QStringLiteral("us"));
    return regions;
}

// All MHz values from below the 2.4 GHz band to above the 5 GHz band, every region each.
void BM_ResolveAllFrequenciesAndRegions(benchmark::State& state) {
    const ChannelTable table;
    const std::vector<QString> regions = Regions();
    std::size_t calls = 0;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (const QString& region : regions) {
            for (std::int32_t f = 2400; f <= 5900; ++f) {
                sum += table.Resolve(f, region);
            }
        }
        benchmark::DoNotOptimize(sum);
        calls += regions.size() * (5900 - 2400 + 1);
    }
    const std::size_t made = allocations.load() - before;
    state.SetItemsProcessed(static_cast<std::int64_t>(calls));
    state.counters["allocs_per_call"] =
        calls == 0 ? 0.0 : static_cast<double>(made) / static_cast<double>(calls);
}
BENCHMARK(BM_ResolveAllFrequenciesAndRegions);

// The rating lists' question, over the channel centres only.
void BM_ResolveRecommendChannelCentres(benchmark::State& state) {
    const ChannelTable table;
    const std::vector<QString> regions = Regions();
    std::vector<std::int32_t> centres;
    for (std::int32_t f = 2400; f <= 5900; ++f) {
        if (table.Resolve(f, u"All") != 0) {
            centres.push_back(f);
        }
    }
    std::size_t calls = 0;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (const QString& region : regions) {
            for (const std::int32_t f : centres) {
                sum += table.ResolveRecommend(f, region) + table.GetBandwidth(f);
            }
        }
        benchmark::DoNotOptimize(sum);
        calls += regions.size() * centres.size();
    }
    const std::size_t made = allocations.load() - before;
    state.SetItemsProcessed(static_cast<std::int64_t>(calls));
    state.counters["allocs_per_call"] =
        calls == 0 ? 0.0 : static_cast<double>(made) / static_cast<double>(calls);
}
BENCHMARK(BM_ResolveRecommendChannelCentres);

} // namespace
