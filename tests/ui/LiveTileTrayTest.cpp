/*
 * Checks how a live tile's texts become a tray icon and its tooltip. Tile documents built from
 * sample data are either parsed straight into a summary or handed to a file-backed updater that
 * shares its directory with the tray. A fake scheduler supplies the time, so refreshes and expiry
 * happen when a test moves the clock. The icon itself is checked by sampling pixels of the drawn
 * image.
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

Tolvane::Notifications::TileData Network(const QString& ssid) {
    Tolvane::Notifications::TileData data = fakes::SampleTileData();
    data.ssid = ssid;
    return data;
}

// The updater and the tray are given the same directory, which links what one writes to what the
// other shows. dir is declared before tile because members are initialised in order and tile needs
// the path.
struct TrayRig : fakes::FakePlatform {
    QTemporaryDir dir;
    std::shared_ptr<platform::FileTileUpdater> tile =
        std::make_shared<platform::FileTileUpdater>(dir.path());
    std::optional<int> bars = 3;
    TrayRig() { platform.tileUpdater = tile; }
    // The tray reads bars through a lambda that captures this, so a test can change the value
    // later, and the rig has to outlive the tray.
    std::unique_ptr<LiveTileTray> Tray() {
        return std::make_unique<LiveTileTray>(
            platform, [this] { return bars; }, dir.path());
    }
    void Enable(bool on) { Tolvane::AppSettings(platform).SetEnableLiveTile(on); }
};

} // namespace

TEST(LiveTileTrayTest, TheTooltipHoldsTheWideTilesTextsAsPlainText) {
    const LiveTileSummary summary =
        LiveTileSummary::FromDocument(LiveTileNotification::WithoutLinkSpeedDocument(
            Network(QStringLiteral("<b>Cafe</b> & Co"))));
    EXPECT_FALSE(summary.isError);
    // The name is upper-cased but its markup is still raw at this stage. Tooltip() does the
    // escaping, and the breaks it puts between the lines stay unescaped.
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

    rig.tile->Update(
        {LiveTileNotification::WithoutLinkSpeedDocument(Network(QStringLiteral("home"))),
         rig.scheduler->Now().addSecs(qint64{20} * 60)});
    EXPECT_TRUE(tray->ShouldShow()) << "an update of this process shows at once";
    EXPECT_TRUE(tray->Summary().texts.contains(QStringLiteral("HOME")));
    EXPECT_EQ(tray->Bars(), 3);

    rig.bars.reset();
    rig.scheduler->AdvanceBy(LiveTileTray::kRefreshInterval);
    EXPECT_FALSE(tray->Bars());
    // Together with the refresh interval above, this passes the 20 minutes after which the tile
    // expires.
    rig.scheduler->AdvanceBy(std::chrono::minutes{21});
    EXPECT_FALSE(tray->ShouldShow()) << "an expired tile is gone";

    rig.tile->Update({LiveTileNotification::ErrorDocument(QStringLiteral("Offline")),
                      rig.scheduler->Now().addSecs(qint64{20} * 60)});
    EXPECT_TRUE(tray->ShouldShow());
    rig.Enable(false);
    tray->Refresh();
    EXPECT_FALSE(tray->ShouldShow());
    // Without a tray host (as here), the icon is never made and nothing fails.
    EXPECT_FALSE(tray->HasTrayIcon());
}

TEST(LiveTileTrayTest, TheIconFillsOneBarPerSignalBar) {
    // Samples one pixel inside each bar of the 64 pixel icon. The margin is 4, a bar is (64 - 20)
    // / 4 = 11 wide and the gap is 4, so the bars start 15 apart and x is 10, 25, 40 and 55. Row
    // 56 is close to the bottom, where even a short bar has pixels.
    const auto filledBars = [](const QImage& image) {
        int filled = 0;
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>(64 / 16.0 + i * ((64 - 5 * 4.0) / 4.0 + 4.0) + 6);
            if (image.pixelColor(x, 56) == QColor(0x00, 0x78, 0xD7)) {
                ++filled;
            }
        }
        return filled;
    };
    for (int bars = 0; bars <= 4; ++bars) {
        EXPECT_EQ(filledBars(LiveTileTray::DrawIcon(bars, false)), bars) << bars;
    }
    EXPECT_EQ(filledBars(LiveTileTray::DrawIcon(4, true)), 0) << "an error tile fills none";
    EXPECT_EQ(filledBars(LiveTileTray::DrawIcon(std::nullopt, false)), 0);
    // For looking at: the icons side by side in the build tree.
    QImage strip(64 * 6, 64, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before the icons are drawn over it.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int bars = 0; bars <= 4; ++bars) {
        painter.drawImage(64 * bars, 0, LiveTileTray::DrawIcon(bars, false));
    }
    painter.drawImage(64 * 5, 0, LiveTileTray::DrawIcon(2, true));
    painter.end();
    strip.save(QStringLiteral(TOLVANE_SCREENSHOT_PATH)
                   .replace(QLatin1String("tolvane-window"), QLatin1String("tolvane-tray-icons")));
}
