#pragma once

#include "companions/LiveTileSummary.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/Subscribers.h"

#include <QImage>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QSystemTrayIcon;

namespace Tolvane {

// The live tile on this desktop while the app runs: a tray icon drawn from the connected
// network's signal and from what the tile's images say (the internet mark, the speed class and
// the lock), with the tile's texts as its tooltip. Shown while the tile is on and holds
// a document that has not expired. Where the desktop has no tray (no StatusNotifier host), the
// tile is only the file the refresh writes.
class LiveTileTray final : public QObject {
    Q_OBJECT

public:
    static constexpr platform::milliseconds kRefreshInterval{5000};
    using SignalBars = std::function<std::optional<int>()>; // 0 to 4; none when not connected

    LiveTileTray(const platform::Platform& platform, SignalBars signalBars, QString tileDirectory);
    ~LiveTileTray() override;

    // Reads the tile and the signal again and updates the icon.
    void Refresh();

    // The icon: four bars, the first `bars` filled, and beside them the tile's own images, one
    // above the other: the internet mark, the speed image and the lock (closed or open), each
    // where the tile shows it. An error tile or no signal draws the bars hollow with a cross.
    static QImage DrawIcon(std::optional<int> bars, const Notifications::LiveTileSummary& tile,
                           int size = 64);
    // Where DrawIcon puts the bars and the three images.
    static double BarsWidth(int size) { return size * 0.6; }
    static QRectF ImageCell(int index, int size);

    // What the tray shows now; for tests and hosts without a tray.
    bool ShouldShow() const { return shouldShow_; }
    const Notifications::LiveTileSummary& Summary() const { return summary_; }
    std::optional<int> Bars() const { return bars_; }
    // The icon as last drawn, also where there is no tray to show it; null while not shown.
    const QImage& Icon() const { return iconImage_; }
    bool HasTrayIcon() const { return icon_ != nullptr; }

private:
    platform::Platform platform_;
    SignalBars signalBars_;
    QString tileDirectory_;
    std::unique_ptr<platform::Timer> timer_;
    QSystemTrayIcon* icon_ = nullptr;
    platform::SubscriptionId changedSubscription_ = 0;
    Notifications::LiveTileSummary summary_;
    std::optional<int> bars_;
    QImage iconImage_;
    bool shouldShow_ = false;
};

} // namespace Tolvane
