/*
 * Writes a file so that a reader finds either the old contents or the new ones whole: the folder
 * is made first, then QSaveFile collects the bytes in a temporary file that commit() renames over
 * the target.
 */
#include "platform/OwnerOnlyFiles.h"

#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool MakeOwnerOnlyFolder(const QString& folder) {
    // A folder already there keeps its permissions.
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
    // Permissions come before the contents, and a short write counts as failure.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerOnly) &&
                         file.write(contents) == contents.size() && file.commit();
    if (!written) {
        // Read first: cancelWriting() sets an error text of its own.
        const QString problem = file.errorString();
        file.cancelWriting();
        throw PlatformError(
            QStringLiteral("\"%1\" could not be written: %2.").arg(path, problem).toStdString());
    }
}

} // namespace platform
