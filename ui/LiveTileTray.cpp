/*
 * Turns the stored tile document and the current signal into a tray icon. The constructor, the
 * updater's Changed event and a timer lead to Refresh, which recomputes shouldShow_, summary_ and
 * bars_ and then hides or redraws the icon through DrawIcon. Because this state is set before the
 * icon is looked at, the accessors answer without a tray as well. The event callback captures
 * this, so the destructor has to end that subscription.
 */
#include "ui/LiveTileTray.h"

#include "platform/LiveTile.h"
#include "shell/AppSettings.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <algorithm>

namespace Tolvane {

LiveTileTray::LiveTileTray(const platform::Platform& platform, SignalBars signalBars,
                           QString tileDirectory)
    : platform_(platform), signalBars_(std::move(signalBars)),
      tileDirectory_(std::move(tileDirectory)) {
    // QSystemTrayIcon is a widget-world class: it needs a QApplication and a tray host.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        // The icon is a child of this object, which deletes it; without a tray the pointer stays
        // null.
        icon_ = new QSystemTrayIcon(this);
    }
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
    if (platform_.settings) {
        enabled = AppSettings(platform_).EnableLiveTile();
    }
    const std::optional<platform::StoredTile> tile =
        platform::FileTileUpdater::Read(tileDirectory_);
    const QDateTime now =
        platform_.scheduler ? platform_.scheduler->Now() : QDateTime::currentDateTime();
    // True implies that tile holds a value, which the next statement relies on when it reads the
    // content.
    shouldShow_ = enabled && tile && !tile->ExpiredAt(now);
    summary_ = shouldShow_ ? Notifications::LiveTileSummary::FromDocument(tile->content)
                           : Notifications::LiveTileSummary{};
    bars_ = signalBars_ ? signalBars_() : std::nullopt;
    if (icon_ == nullptr) {
        return;
    }
    if (!shouldShow_) {
        icon_->hide();
        return;
    }
    icon_->setIcon(QIcon(QPixmap::fromImage(DrawIcon(bars_, summary_.isError))));
    icon_->setToolTip(summary_.Tooltip());
    icon_->show();
}

QImage LiveTileTray::DrawIcon(std::optional<int> bars, bool error, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x00, 0x78, 0xD7);
    const QColor hollow(0x80, 0x80, 0x80);
    // A missing signal counts as no filled bars, and a value outside 0 to 4 is clamped to the four
    // bars drawn.
    const int filled = error || !bars ? 0 : std::clamp(*bars, 0, 4);
    // For size 64 the gap is 4 and a bar is 11 wide: five gaps and four bars make 64. The drawn
    // heights run from 8 to 56, and the bars end at y = 60, one gap above the lower edge.
    const double gap = size / 16.0;
    const double width = (size - 5 * gap) / 4.0;
    for (int i = 0; i < 4; ++i) {
        const double height = size * (i + 1) / 4.0 - gap;
        const QRectF bar(gap + i * (width + gap), size - gap - height + gap, width, height - gap);
        if (i < filled) {
            painter.fillRect(bar, ink);
        } else {
            painter.setPen(QPen(hollow, std::max(1.0, size / 32.0)));
            painter.drawRect(bar);
        }
    }
    if (error || !bars) {
        painter.setPen(QPen(QColor(0xC4, 0x2B, 0x1C), size / 10.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(size * 0.1, size * 0.1), QPointF(size * 0.45, size * 0.45));
        painter.drawLine(QPointF(size * 0.45, size * 0.1), QPointF(size * 0.1, size * 0.45));
    }
    return image;
}

} // namespace Tolvane
