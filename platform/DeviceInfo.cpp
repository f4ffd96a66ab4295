/*
 * Answers questions about the machine from two sources: QSysInfo for the system and processor, and
 * small text files in the DMI directory for the hardware names. Nothing is cached, so each call
 * asks again.
 */
#include "platform/DeviceInfo.h"

#include <QFile>
#include <QSysInfo>

namespace platform {

namespace {

// Firmware strings are short; anything longer is not a name worth showing.
constexpr qint64 kMaxDmiBytes = 256;

} // namespace

LinuxDeviceInfo::LinuxDeviceInfo(QString dmiDirectory) : dmiDirectory_(std::move(dmiDirectory)) {}

QString LinuxDeviceInfo::DeviceFamily() const {
    return QString::fromLatin1(kDesktopFamily);
}

QString LinuxDeviceInfo::OperatingSystemVersion() const {
    return QStringLiteral("%1, %2 %3")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion());
}

QString LinuxDeviceInfo::Architecture() const {
    return QSysInfo::currentCpuArchitecture();
}

QString LinuxDeviceInfo::SystemManufacturer() const {
    return ReadDmi(QStringLiteral("sys_vendor"));
}

QString LinuxDeviceInfo::SystemProductName() const {
    return ReadDmi(QStringLiteral("product_name"));
}

// A file that is missing or not readable by this user gives "", the same answer as an empty one.
QString LinuxDeviceInfo::ReadDmi(const QString& name) const {
    QFile file(dmiDirectory_ + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("");
    }
    // The size limit applies to bytes before decoding; trimming removes the newline that ends such
    // files.
    QString text = QString::fromUtf8(file.read(kMaxDmiBytes)).trimmed();
    // The firmware may hold anything; keep only printable characters.
    text.removeIf([](QChar c) { return !c.isPrint(); });
    return text;
}

} // namespace platform
