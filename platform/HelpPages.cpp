#include "platform/HelpPages.h"

#include "platform/BuildConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

// The page every folder of help pages holds. A plain literal: the help addresses are made
// while the process initialises its statics, in no set order with this file's.
constexpr const char* kIndexPage = "index.html";

// Read from the kernel rather than QCoreApplication: the addresses are made before the
// application object exists.
QString RunningBinaryDirectory() {
    const QString binary = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return binary.isEmpty() ? QString() : QFileInfo(binary).absolutePath();
}

} // namespace

QString ResolveHelpDirectory(const QString& binaryDir, const QString& fromBinary,
                             const QString& checkoutDir,
                             const std::function<bool(const QString&)>& hasPages) {
    QString installed = binaryDir.isEmpty()
                            ? QString()
                            : QDir::cleanPath(binaryDir + QLatin1Char('/') + fromBinary);
    if (!installed.isEmpty() && hasPages(installed)) {
        return installed;
    }
    if (!checkoutDir.isEmpty() && hasPages(checkoutDir)) {
        return QDir::cleanPath(checkoutDir);
    }
    return installed.isEmpty() ? QDir::cleanPath(checkoutDir) : installed;
}

QString HelpDirectory() {
    return ResolveHelpDirectory(
        RunningBinaryDirectory(), QString::fromUtf8(build::kHelpFromBinary),
        QString::fromUtf8(build::kCheckoutHelpDir), [](const QString& folder) {
            return QFileInfo(QDir(folder).filePath(QLatin1String(kIndexPage))).isFile();
        });
}

QString HelpPageAddress(const QString& webHost, const QString& webPath, const QString& directory,
                        const QString& fileName) {
    if (!webHost.isEmpty()) {
        QString base = webHost;
        while (base.endsWith(QLatin1Char('/')) && !webPath.isEmpty()) {
            base.chop(1);
        }
        return base + webPath;
    }
    return QUrl::fromLocalFile(QDir(directory).filePath(fileName)).toString(QUrl::FullyEncoded);
}

} // namespace platform
