#include "platform/HelpPages.h"

#include "platform/BuildConfig.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// The page every folder of help pages holds. A plain literal: the help addresses are made
// while the process initialises its statics, in no set order with this file's.
constexpr const char* kIndexPage = "index.html";

} // namespace

QString HelpDirectory() {
    return ResolveDataDirectory(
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
    return LocalFileAddress(directory, fileName);
}

} // namespace platform
