#include "platform/DataFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {

QString ResolveDataDirectory(const QString& binaryDir, const QString& fromBinary,
                             const QString& checkoutDir,
                             const std::function<bool(const QString&)>& hasFiles) {
    // The path is cleaned as text, without resolving links: "/usr/bin" with "../share/x" gives
    // "/usr/share/x".
    QString installed = binaryDir.isEmpty()
                            ? QString()
                            : QDir::cleanPath(binaryDir + QLatin1Char('/') + fromBinary);
    if (!installed.isEmpty() && hasFiles(installed)) {
        return installed;
    }
    if (!checkoutDir.isEmpty() && hasFiles(checkoutDir)) {
        return QDir::cleanPath(checkoutDir);
    }
    return installed.isEmpty() ? QDir::cleanPath(checkoutDir) : installed;
}

// Read from the kernel rather than QCoreApplication: some addresses are made before the
// application object exists.
QString RunningBinaryDirectory() {
    const QString binary = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // An unresolved link gives an empty path, which must not reach absolutePath, as that would
    // answer with a folder.
    return binary.isEmpty() ? QString() : QFileInfo(binary).absolutePath();
}

QString LocalFileAddress(const QString& directory, const QString& fileName) {
    return QUrl::fromLocalFile(QDir(directory).filePath(fileName)).toString(QUrl::FullyEncoded);
}

} // namespace platform
