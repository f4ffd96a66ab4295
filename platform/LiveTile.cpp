#include "platform/LiveTile.h"

#include "platform/OwnerOnlyFiles.h"
#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>

namespace platform {

namespace {

QString StateHome() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG base directories ignore a relative path.
    if (!state.isEmpty() && QDir::isAbsolutePath(state)) {
        return state;
    }
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// A file that is already missing counts as removed, so clearing an empty tile succeeds.
void RemoveFile(const QString& path) {
    if (QFile::exists(path) && !QFile::remove(path)) {
        throw PlatformError(QStringLiteral("\"%1\" could not be removed.").arg(path).toStdString());
    }
}

} // namespace

FileTileUpdater::FileTileUpdater(QString directory) : directory_(std::move(directory)) {}

QString FileTileUpdater::DefaultDirectory() {
    return StateHome() + QStringLiteral("/tolvane");
}

void FileTileUpdater::EnableNotificationQueue(bool /*enable*/) {
    // One file holds one document: there is no queue to switch.
}

void FileTileUpdater::Update(const TileNotification& notification) {
    const QDir dir(directory_);
    // The expiry first: a reader that sees the new document never pairs it with an older,
    // earlier expiry than its own.
    WriteOwnerOnlyFile(dir.filePath(QLatin1String(kExpiryFileName)),
                       notification.ExpirationTime.toString(Qt::ISODateWithMs).toUtf8());
    WriteOwnerOnlyFile(dir.filePath(QLatin1String(kTileFileName)), notification.Content.toUtf8());
    Changed.Raise();
}

void FileTileUpdater::Clear() {
    const QDir dir(directory_);
    // The document goes first, since Read stops without one. In the other order a reader in
    // between would find a document without expiry, which counts as expired.
    RemoveFile(dir.filePath(QLatin1String(kTileFileName)));
    RemoveFile(dir.filePath(QLatin1String(kExpiryFileName)));
    Changed.Raise();
}

std::optional<StoredTile> FileTileUpdater::Read(const QString& directory) {
    const QDir dir(directory);
    QFile tile(dir.filePath(QLatin1String(kTileFileName)));
    if (!tile.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    StoredTile stored;
    stored.content = QString::fromUtf8(tile.readAll());
    QFile expiry(dir.filePath(QLatin1String(kExpiryFileName)));
    // A missing or unparsable expiry leaves the time invalid: the document is still returned, but
    // ExpiredAt is true.
    if (expiry.open(QIODevice::ReadOnly)) {
        stored.expirationTime =
            QDateTime::fromString(QString::fromUtf8(expiry.readAll()).trimmed(), Qt::ISODateWithMs);
    }
    return stored;
}

} // namespace platform
