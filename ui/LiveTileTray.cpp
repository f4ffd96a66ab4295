/*
 * Keeps a tray icon in step with the stored tile and the current signal. Everything goes through
 * Refresh, which runs at construction, when the file updater reports a change and on each timer
 * tick. It stores the outcome in the members the accessors return before it touches the icon, so
 * they are valid without a tray too. DrawIcon uses no object state, just its arguments and the
 * image files they name.
 */
#include "ui/LiveTileTray.h"

#include "platform/LiveTile.h"
#include "shell/AppSettings.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QUrl>
#include <algorithm>

namespace Tolvane {

LiveTileTray::LiveTileTray(const platform::Platform& platform, SignalBars signalBars,
                           QString tileDirectory)
    : platform_(platform), signalBars_(std::move(signalBars)),
      tileDirectory_(std::move(tileDirectory)) {
    // QSystemTrayIcon is a widget-world class: it needs a QApplication and a tray host.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        // Owned through the QObject parent; it stays null without a tray, which Refresh checks
        // for.
        icon_ = new QSystemTrayIcon(this);
    }
    // With another kind of updater the cast gives null, and the timer alone picks up changes.
    if (auto* files = dynamic_cast<platform::FileTileUpdater*>(platform_.tileUpdater.get())) {
        changedSubscription_ = files->Changed.Subscribe([this] { Refresh(); });
    }
    if (platform_.scheduler) {
        // Also catches the tile written by a run of the background task and its expiry.
        timer_ = platform_.scheduler->CreateTimer();
        timer_->SetInterval(kRefreshInterval);
        timer_->Tick = [this] { Refresh(); };
        timer_->Start();
    }
    Refresh();
}

LiveTileTray::~LiveTileTray() {
    if (auto* files = dynamic_cast<platform::FileTileUpdater*>(platform_.tileUpdater.get());
        files != nullptr && changedSubscription_ != 0) {
        files->Changed.Unsubscribe(changedSubscription_);
    }
}

void LiveTileTray::Refresh() {
    bool enabled = false;
    // Without settings the tile counts as switched off.
    if (platform_.settings) {
        enabled = AppSettings(platform_).EnableLiveTile();
    }
    const std::optional<platform::StoredTile> tile =
        platform::FileTileUpdater::Read(tileDirectory_);
    // Expiry is judged by the scheduler's clock when there is one, the same source that drives the
    // timer.
    const QDateTime now =
        platform_.scheduler ? platform_.scheduler->Now() : QDateTime::currentDateTime();
    shouldShow_ = enabled && tile && !tile->ExpiredAt(now);
    summary_ = shouldShow_ ? Notifications::LiveTileSummary::FromDocument(tile->content)
                           : Notifications::LiveTileSummary{};
    bars_ = signalBars_ ? signalBars_() : std::nullopt;
    iconImage_ = shouldShow_ ? DrawIcon(bars_, summary_) : QImage();
    if (icon_ == nullptr) {
        return;
    }
    if (!shouldShow_) {
        icon_->hide();
        return;
    }
    icon_->setIcon(QIcon(QPixmap::fromImage(iconImage_)));
    icon_->setToolTip(summary_.Tooltip());
    icon_->show();
}

QRectF LiveTileTray::ImageCell(int index, int size) {
    // At size 64 the bars take 38.4 and the gap 2.67, so left is 41.07; side is min(22.93, 21.33)
    // = 21.33, and centring puts the cell at x = 41.87.
    const double gap = size / 24.0;
    const double left = BarsWidth(size) + gap;
    const double side = std::min(size - left, size / 3.0);
    return {left + (size - left - side) / 2.0, index * size / 3.0 + (size / 3.0 - side) / 2.0, side,
            side};
}

QImage LiveTileTray::DrawIcon(std::optional<int> bars, const Notifications::LiveTileSummary& tile,
                              int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor ink(0x00, 0x78, 0xD7);
    const QColor hollow(0x80, 0x80, 0x80);
    const bool error = tile.isError;
    // Zero bars and no value both fill nothing, but just the missing value, or an error, adds the
    // cross below.
    const int filled = error || !bars ? 0 : std::clamp(*bars, 0, 4);
    const double gap = size / 24.0;
    // Five gaps: one before each bar and one after the last. At size 64 a bar is (38.4 - 13.33) /
    // 4 = 6.27 wide.
    const double width = (BarsWidth(size) - 5 * gap) / 4.0;
    for (int i = 0; i < 4; ++i) {
        const double height = size * (i + 1) / 4.0 - gap;
        const QRectF bar(gap + i * (width + gap), size - height, width, height - gap);
        if (i < filled) {
            painter.fillRect(bar, ink);
        } else {
            painter.setPen(QPen(hollow, std::max(1.0, size / 32.0)));
            painter.drawRect(bar);
        }
    }
    if (error || !bars) {
        // Above the two short bars, clear of the tall ones.
        const double start = size * 0.08;
        // At size 64 the cross spans 5.12 to 16.13; with half the 6.4 pen it ends near 19.3, short
        // of the third bar at 20.5.
        const double end = BarsWidth(size) * 0.42;
        painter.setPen(QPen(QColor(0xC4, 0x2B, 0x1C), size / 10.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(start, start), QPointF(end, end));
        painter.drawLine(QPointF(end, start), QPointF(start, end));
    }
    // The tile's own images; one that cannot be read leaves its place empty.
    const QString images[] = {tile.internetImage, tile.speedImage, tile.securityImage};
    for (int i = 0; i < 3; ++i) {
        const QUrl address(images[i]);
        if (!address.isLocalFile()) {
            continue;
        }
        const QImage picture(address.toLocalFile());
        if (!picture.isNull()) {
            // The picture is stretched to the square cell, and its index fixes the slot, so a
            // skipped image does not move the others.
            painter.drawImage(ImageCell(i, size), picture);
        }
    }
    return image;
}

} // namespace Tolvane
