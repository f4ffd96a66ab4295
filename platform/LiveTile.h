#pragma once

#include "platform/Subscribers.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The app's own tile: the newest tile document with the time it expires. On this desktop the
// tile is a file under the user's state folder that the tray icon shows while the app runs, and
// that anything else of the user's may read.
namespace platform {

struct TileNotification {
    QString Content; // the tile document's XML text
    QDateTime ExpirationTime;
};

class TileUpdater {
public:
    virtual ~TileUpdater() = default;
    // Off: only the newest document is kept (the app never queues several tiles).
    virtual void EnableNotificationQueue(bool enable) = 0;
    // Throws PlatformError when the tile cannot be written.
    virtual void Update(const TileNotification& notification) = 0;
    // Empties the tile; an empty tile stays empty. Throws PlatformError on failure.
    virtual void Clear() = 0;
};

// The stored tile as its readers see it.
struct StoredTile {
    QString content;
    QDateTime expirationTime; // invalid when the expiry could not be read
    bool ExpiredAt(const QDateTime& now) const {
        return !expirationTime.isValid() || expirationTime <= now;
    }
};

// The tile in "tile.xml" with its expiry beside it in "tile.expiry" (ISO 8601 with offset), both
// replaced atomically and readable by the user alone: they name the network the machine is on.
class FileTileUpdater final : public TileUpdater {
public:
    static constexpr const char* kTileFileName = "tile.xml";
    static constexpr const char* kExpiryFileName = "tile.expiry";

    explicit FileTileUpdater(QString directory = DefaultDirectory());
    // $XDG_STATE_HOME/tolvane, or ~/.local/state/tolvane when that is not set.
    static QString DefaultDirectory();

    void EnableNotificationQueue(bool enable) override;
    void Update(const TileNotification& notification) override;
    void Clear() override;

    QString Directory() const { return directory_; }
    // The stored tile; none when there is none or it cannot be read.
    static std::optional<StoredTile> Read(const QString& directory);

    // Raised after every change this object made (an update or a clear).
    Subscribers<> Changed;

private:
    QString directory_;
};

} // namespace platform
