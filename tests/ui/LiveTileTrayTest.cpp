/*
 * Checks the tray icon that mirrors the live tile: what is read out of a tile document, when the
 * icon should show and which pixels it draws. Documents go through a file-based updater into a
 * temporary directory that the tray is given too, so data runs from document to file to summary to
 * image. Signal bars reach the tray separately, through a callback. The tests advance the rig's
 * scheduler by hand, so refresh and expiry need no real waiting.
 */
#include "ui/LiveTileTray.h"
#include "companions/LiveTileNotification.h"
#include "companions/LiveTileSummary.h"
#include "fakes/FakeLiveTile.h"
#include "fakes/FakePlatform.h"
#include "platform/LiveTile.h"
#include "shell/AppSettings.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Tolvane::LiveTileTray;
using Tolvane::Notifications::LiveTileNotification;
using Tolvane::Notifications::LiveTileSummary;

namespace {

// Only the SSID is replaced; the other texts that the tooltip test expects, such as WPA2, come
// from the sample.
Tolvane::Notifications::TileData Network(const QString& ssid) {
    Tolvane::Notifications::TileData data = fakes::SampleTileData();
    data.ssid = ssid;
    return data;
}

// The directory comes before the updater because members are initialised in declared order and the
// updater takes its path. The tray's callback points back at the rig and reads bars when called,
// so the rig has to outlive the tray and the tests declare it first.
struct TrayRig : fakes::FakePlatform {
    QTemporaryDir dir;
    std::shared_ptr<platform::FileTileUpdater> tile =
        std::make_shared<platform::FileTileUpdater>(dir.path());
    std::optional<int> bars = 3;
    TrayRig() { platform.tileUpdater = tile; }
    std::unique_ptr<LiveTileTray> Tray() {
        return std::make_unique<LiveTileTray>(
            platform, [this] { return bars; }, dir.path());
    }
    // The settings object is a temporary: the switch reaches the tray through the platform that
    // both are built on.
    void Enable(bool on) { Tolvane::AppSettings(platform).SetEnableLiveTile(on); }
};

} // namespace

// The SSID holds tags and an ampersand to show the order of the steps. The summary's texts are
// upper-cased but not yet escaped, and the tooltip escapes them afterwards, which is why the
// escapes stay in lower case.
TEST(LiveTileTrayTest, TheTooltipHoldsTheWideTilesTextsAsPlainText) {
    const LiveTileSummary summary =
        LiveTileSummary::FromDocument(LiveTileNotification::WithoutLinkSpeedDocument(
            Network(QStringLiteral("<b>Cafe</b> & Co"))));
    EXPECT_FALSE(summary.isError);
    EXPECT_EQ(summary.texts,
              (QStringList{"203.0.113.7", "WPA2", "<B>CAFE</B> & CO",
                           "00:1A:2B:3C:4D:5E (Maker, DE)", "192.168.1.5 | 255.255.255.0"}));
    EXPECT_EQ(summary.Tooltip(),
              QStringLiteral("203.0.113.7<br/>WPA2<br/>&lt;B&gt;CAFE&lt;/B&gt; &amp; CO<br/>"
                             "00:1A:2B:3C:4D:5E (Maker, DE)<br/>192.168.1.5 | 255.255.255.0"));

    const LiveTileSummary error = LiveTileSummary::FromDocument(
        LiveTileNotification::ErrorDocument(QStringLiteral("Offline")));
    EXPECT_TRUE(error.isError);
    EXPECT_EQ(error.texts, QStringList{QStringLiteral("Offline")});
    EXPECT_TRUE(LiveTileSummary::FromDocument(QStringLiteral("<tile><broken")).texts.isEmpty());
}

TEST(LiveTileTrayTest, ShownWhileTheTileIsOnAndCurrent) {
    TrayRig rig;
    rig.Enable(true);
    const std::unique_ptr<LiveTileTray> tray = rig.Tray();
    EXPECT_FALSE(tray->ShouldShow()) << "no tile yet";

    // The tile expires after 20 minutes on the rig's clock. One refresh interval plus the 21
    // minutes further down take the clock past that.
    rig.tile->Update(
        {LiveTileNotification::WithoutLinkSpeedDocument(Network(QStringLiteral("home"))),
         rig.scheduler->Now().addSecs(qint64{20} * 60)});
    EXPECT_TRUE(tray->ShouldShow()) << "an update of this process shows at once";
    EXPECT_TRUE(tray->Summary().texts.contains(QStringLiteral("HOME")));
    EXPECT_EQ(tray->Bars(), 3);

    rig.bars.reset();
    rig.scheduler->AdvanceBy(LiveTileTray::kRefreshInterval);
    EXPECT_FALSE(tray->Bars());
    rig.scheduler->AdvanceBy(std::chrono::minutes{21});
    EXPECT_FALSE(tray->ShouldShow()) << "an expired tile is gone";

    rig.tile->Update({LiveTileNotification::ErrorDocument(QStringLiteral("Offline")),
                      rig.scheduler->Now().addSecs(qint64{20} * 60)});
    EXPECT_TRUE(tray->ShouldShow());
    // The error tile still has its 20 minutes to run, so the setting alone hides it.
    rig.Enable(false);
    tray->Refresh();
    EXPECT_FALSE(tray->ShouldShow());
    // Without a tray host (as here), the icon is never made and nothing fails.
    EXPECT_FALSE(tray->HasTrayIcon());
}

TEST(LiveTileTrayTest, TheIconFillsOneBarPerSignalBar) {
    // Looks at one pixel per bar. Four bars and five gaps share the width, a gap being 64 / 24,
    // about 2.7 pixels. The colour must match exactly, so x is the middle of the bar, away from
    // smoothed edges, and row 58 of 64 is near the bottom, where a short bar is filled too.
    const auto filledBars = [](const QImage& image) {
        int filled = 0;
        const double gap = 64 / 24.0;
        const double width = (LiveTileTray::BarsWidth(64) - 5 * gap) / 4.0;
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>(gap + i * (width + gap) + width / 2);
            if (image.pixelColor(x, 58) == QColor(0x00, 0x78, 0xD7)) {
                ++filled;
            }
        }
        return filled;
    };
    const LiveTileSummary network;
    LiveTileSummary error;
    error.isError = true;
    for (int bars = 0; bars <= 4; ++bars) {
        EXPECT_EQ(filledBars(LiveTileTray::DrawIcon(bars, network)), bars) << bars;
    }
    EXPECT_EQ(filledBars(LiveTileTray::DrawIcon(4, error)), 0) << "an error tile fills none";
    EXPECT_EQ(filledBars(LiveTileTray::DrawIcon(std::nullopt, network)), 0);
}

namespace {

// How many pixels of one of the icon's image cells are (nearly) this colour.
int PixelsOf(const QImage& icon, int cell, QColor colour) {
    // The cell is rounded outwards to whole pixels, so an edge row or column can take in a few
    // pixels from next to it. QRect's bottom and right are inclusive, hence the <= in both loops.
    const QRect area = LiveTileTray::ImageCell(cell, icon.width()).toAlignedRect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            if (pixel.alpha() > 250 && std::abs(pixel.red() - colour.red()) < 12 &&
                std::abs(pixel.green() - colour.green()) < 12 &&
                std::abs(pixel.blue() - colour.blue()) < 12) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

// The icon shows what the tile's images say: the internet mark, the speed class and a closed
// lock for an encrypted network (an open one otherwise), read from the tile file as written.
TEST(LiveTileTrayTest, TheIconShowsTheLockTheSpeedAndTheInternetMark) {
    TrayRig rig;
    rig.Enable(true);
    const std::unique_ptr<LiveTileTray> tray = rig.Tray();
    // Writes one tile and returns the icon drawn from it. Summary() then describes that latest
    // tile, so it has to be checked before the next call.
    const auto show = [&](const QString& document) {
        rig.tile->Update({document, rig.scheduler->Now().addSecs(qint64{20} * 60)});
        return tray->Icon();
    };
    Tolvane::Notifications::TileData slowOpen = Network(QStringLiteral("cafe"));
    slowOpen.encrypted = false;
    slowOpen.outboundRate = QStringLiteral("10");

    const QImage encrypted =
        show(LiveTileNotification::LinkSpeedDocument(Network(QStringLiteral("home"))));
    ASSERT_FALSE(encrypted.isNull());
    EXPECT_EQ(tray->Summary().encrypted, true);
    const QImage open = show(LiveTileNotification::LinkSpeedDocument(slowOpen));
    EXPECT_EQ(tray->Summary().encrypted, false);
    const QImage plain = show(LiveTileNotification::WithoutLinkSpeedDocument(slowOpen));
    const QImage error = show(LiveTileNotification::ErrorDocument(QStringLiteral("Offline")));

    // The globe's blue is also the colour of a filled signal bar, so it is counted inside the
    // image cells and not over the whole icon.
    const QColor globe(0x00, 0x78, 0xD7), lock(0xB3, 0x6B, 0x00), grey(0x76, 0x76, 0x76);
    const QColor excellent(0x10, 0x7C, 0x10), slow(0xD1, 0x34, 0x38);
    EXPECT_GT(PixelsOf(encrypted, 0, globe), 60) << "the internet mark";
    EXPECT_GT(PixelsOf(encrypted, 1, excellent), 20) << "144 of 300 Mbps: excellent";
    EXPECT_GT(PixelsOf(encrypted, 2, lock), 60) << "the closed lock";
    EXPECT_LT(PixelsOf(encrypted, 2, grey), 5) << "an edge pixel at most";
    EXPECT_GT(PixelsOf(open, 1, slow), 10) << "10 of 300 Mbps: slow";
    EXPECT_LT(PixelsOf(open, 2, lock), 5) << "no closed lock on an open network";
    EXPECT_GT(PixelsOf(open, 2, grey), 60) << "the open lock";
    EXPECT_EQ(PixelsOf(plain, 1, excellent) + PixelsOf(plain, 1, slow), 0) << "no speed";
    for (int cell = 0; cell < 3; ++cell) {
        EXPECT_EQ(PixelsOf(error, cell, globe) + PixelsOf(error, cell, lock), 0) << cell;
    }

    // For looking at: the icons side by side in the build tree.
    QImage strip(64 * 6, 64, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is filled before painting. Its six places of 64
    // pixels take the four tile icons and two drawn from an empty summary, at 256 and 320.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    int at = 0;
    for (const QImage& icon : {encrypted, open, plain, error}) {
        painter.drawImage(64 * at++, 0, icon);
    }
    painter.drawImage(64 * at++, 0, LiveTileTray::DrawIcon(1, LiveTileSummary{}));
    painter.drawImage(64 * at, 0, LiveTileTray::DrawIcon(std::nullopt, LiveTileSummary{}));
    painter.end();
    strip.save(QStringLiteral(TOLVANE_SCREENSHOT_PATH)
                   .replace(QLatin1String("tolvane-window"), QLatin1String("tolvane-tray-icons")));
}
