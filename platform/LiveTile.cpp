#include "platform/LiveTile.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyDirectory =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString StateHome() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG base directories ignore a relative path.
    if (!state.isEmpty() && QDir::isAbsolutePath(state)) {
        return state;
    }
    return QDir::homePath() + QStringLiteral("/.local/state");
}

void RemoveFile(const QString& path) {
    if (QFile::exists(path) && !QFile::remove(path)) {
        throw PlatformError(QStringLiteral("\"%1\" could not be removed.").arg(path).toStdString());
    }
}

} // namespace

bool MakeOwnerOnlyFolder(const QString& folder) {
    if (QDir(folder).exists()) {
        return true;
    }
    if (!QDir().mkpath(folder)) {
        return false;
    }
    QFile::setPermissions(folder, kOwnerOnlyDirectory);
    return true;
}

void WriteOwnerOnlyFile(const QString& path, const QByteArray& contents) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!MakeOwnerOnlyFolder(folder)) {
        throw PlatformError(
            QStringLiteral("The folder \"%1\" could not be made.").arg(folder).toStdString());
    }
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerOnly) &&
                         file.write(contents) == contents.size() && file.commit();
    if (!written) {
        const QString problem = file.errorString();
        file.cancelWriting();
        throw PlatformError(
            QStringLiteral("\"%1\" could not be written: %2.").arg(path, problem).toStdString());
    }
}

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
    if (expiry.open(QIODevice::ReadOnly)) {
        stored.expirationTime =
            QDateTime::fromString(QString::fromUtf8(expiry.readAll()).trimmed(), Qt::ISODateWithMs);
    }
    return stored;
}

} // namespace platform
