#include "platform/Platform.h"
#include "platform/ui/IconFont.h"
#include "platform/ui/ShapePainter.h"
#include "ui/ChannelGraph.h"
#include "wifi/NetworkData.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using Connectivity::WiFi::NetworkItem;
namespace CG = Tolvane::ChannelGraph;

// Access points spread over the "All" plan's channels of both bands (or all on 2.4 GHz), each
// with a history of `historySeconds` samples one second apart.
std::vector<std::shared_ptr<NetworkItem>> MakeRows(int count, int historySeconds,
                                                   const QDateTime& now, bool allLowBand) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> lowChannel(1, 13);
    std::uniform_int_distribution<int> highChannel(0, 24);
    std::uniform_real_distribution<double> signal(-95.0, -30.0);
    const auto brush = platform::MakeBrush({0xFF, 0x40, 0x80, 0xC0});
    std::vector<std::shared_ptr<NetworkItem>> rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<NetworkItem>();
        const bool low = allLowBand || i % 2 == 0;
        const int mhz = low ? 2407 + 5 * lowChannel(random) : 5180 + 20 * highChannel(random);
        row->SetSsid(QStringLiteral("Network %1").arg(i));
        row->SetBssid(QStringLiteral("02:00:00:00:%1:%2")
                          .arg(i / 256, 2, 16, QLatin1Char('0'))
                          .arg(i % 256, 2, 16, QLatin1Char('0')));
        row->SetChannelCenterFrequencyInGigahertz(mhz / 1000.0);
        row->SetChannelNumber(low ? (mhz - 2407) / 5 : (mhz - 5000) / 5);
        row->SetChannelBandwidth(22);
        row->SetIsLowBand(low);
        row->SetNetworkRssiInDecibelMilliwatts(signal(random));
        row->SetIsNotOutOfRange(platform::Visibility::Visible);
        row->SetFilterApplied(true);
        row->SetProgressbarColor(brush);
        std::vector<double> dbm;
        std::vector<QDateTime> times;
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
    Connectivity::WiFi::NetworkData model{platform::Platform{},  false, false,
                                          QStringLiteral("All"), true,  1};
    CG::Input in;
    std::vector<std::shared_ptr<NetworkItem>> rows;

    Fixture(int count, int historySeconds, bool lowBand, bool overTime, bool allLowBand = false) {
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
        in.now = QDateTime::currentDateTimeUtc();
        in.connected = std::make_shared<NetworkItem>();
        rows = MakeRows(count, historySeconds, in.now, allLowBand);
        in.networks.assign(rows.begin(), rows.end());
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

// The drawing of the page's channel tab: a momentary graph of 1,000 networks, on both bands
// (half of them shown) or all on the band shown, painted by software into an image of the
// graph's size.
struct RedrawFixture : Fixture {
    QImage image{1100, 900, QImage::Format_ARGB32_Premultiplied};
    std::vector<platform::ui::shapes::Shape> shown;
    // A row below the strongest, so that its change does not fade every other curve.
    std::shared_ptr<NetworkItem> changing;
    double changingDbm = 0.0;

    explicit RedrawFixture(bool allShown) : Fixture(1000, 0, true, false, allShown) {
        EnsureGui();
        double strongest = -200.0;
        for (const auto& row : rows) {
            strongest = std::max(strongest, row->NetworkRssiInDecibelMilliwatts());
        }
        for (const auto& row : rows) {
            if (row->IsLowBand() && row->NetworkRssiInDecibelMilliwatts() < strongest - 10.0) {
                changing = row;
                break;
            }
        }
        changingDbm = changing->NetworkRssiInDecibelMilliwatts();
        shown = Curves();
        Paint(shown, QRect());
    }

    static void EnsureGui() {
        if (QCoreApplication::instance() == nullptr) {
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            static int argc = 1;
            static char name[] = "tolvane_bench";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv); // lives as long as the process
        }
    }

    std::vector<platform::ui::shapes::Shape> Curves() const {
        CG::Drawing drawing = CG::Build(in);
        std::vector<platform::ui::shapes::Shape> layer = std::move(drawing.curves);
        for (auto& shape : drawing.frame) {
            layer.push_back(std::move(shape));
        }
        return layer;
    }

    // Paints the layer with its origin on the graph's bottom line, everything or only `dirty`,
    // in this thread or, as the app's painted items do, in one of the thread pool's.
    void Paint(const std::vector<platform::ui::shapes::Shape>& layer, const QRect& dirty,
               bool inPool = false) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect all = image.rect();
        if (!dirty.isNull()) {
            painter.setClipRect(dirty);
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(dirty.isNull() ? all : dirty, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPointF origin(100.0, 850.0);
        painter.translate(origin);
        const QRectF area = dirty.isNull() ? QRectF() : QRectF(dirty).translated(-origin);
        if (inPool) {
            platform::ui::ShapePainter::DrawInPool(painter, layer, Qt::black,
                                                   platform::ui::IconFont::Family(), area);
        } else {
            platform::ui::ShapePainter::Draw(painter, layer, Qt::black,
                                             platform::ui::IconFont::Family(), area);
        }
    }

    // The next signal of the changing row: one dB up and down again.
    void ChangeOneRow(int iteration) {
        changing->SetNetworkRssiInDecibelMilliwatts(changingDbm + (iteration % 2 == 0 ? 1.0 : 0.0));
    }
};

// Both redraws are measured alike: with half of the rows on the band shown, and with all.
void AsRedraw(benchmark::internal::Benchmark* redraw) {
    redraw
        ->MeasureProcessCPUTime() // the rasteriser spreads its fills over threads
        ->Arg(0)
        ->Arg(1)
        ->ArgName("allShown")
        ->Unit(benchmark::kMillisecond);
}

// A redraw after one row of 1,000 changed, as the app drew it before: the graph built and
// painted whole.
void BM_ChannelGraphRedrawWhole(benchmark::State& state) {
    RedrawFixture f(state.range(0) != 0);
    int iteration = 0;
    for (auto _ : state) {
        f.ChangeOneRow(iteration++);
        f.shown = f.Curves();
        f.Paint(f.shown, QRect());
    }
}
BENCHMARK(BM_ChannelGraphRedrawWhole)->Apply(AsRedraw);

// The same redraw as the app draws it now: the graph built, compared with the one shown, and
// only the changed area painted again, in a pool thread. Target: under a quarter of the whole
// redraw.
void BM_ChannelGraphRedrawOneRow(benchmark::State& state) {
    RedrawFixture f(state.range(0) != 0);
    int iteration = 0;
    double pixels = 0.0;
    for (auto _ : state) {
        f.ChangeOneRow(iteration++);
        std::vector<platform::ui::shapes::Shape> next = f.Curves();
        const QRectF changed = platform::ui::ShapePainter::ChangedArea(
            f.shown, next, platform::ui::IconFont::Family());
        f.shown = std::move(next);
        const QRect dirty = changed.translated(100.0, 850.0).toAlignedRect().adjusted(-1, -1, 1, 1);
        f.Paint(f.shown, dirty, true);
        pixels += static_cast<double>(dirty.width()) * dirty.height();
    }
    state.counters["repainted"] =
        benchmark::Counter(pixels / (static_cast<double>(f.image.width()) * f.image.height()),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChannelGraphRedrawOneRow)->Apply(AsRedraw);

} // namespace
