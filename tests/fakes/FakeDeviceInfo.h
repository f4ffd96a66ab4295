#pragma once

#include "platform/DeviceInfo.h"

namespace fakes {

// Device facts that a test sets as it needs; a desktop by default.
class FakeDeviceInfo final : public platform::DeviceInfo {
public:
    QString DeviceFamily() const override { return family; }
    QString OperatingSystemVersion() const override { return operatingSystemVersion; }
    QString Architecture() const override { return architecture; }
    QString SystemManufacturer() const override { return manufacturer; }
    QString SystemProductName() const override { return productName; }
    bool IsStoreContractPresent() const override { return storePresent; }

    QString family = QString::fromLatin1(kDesktopFamily);
    QString operatingSystemVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm), linux 6.1.0");
    QString architecture = QStringLiteral("x86_64");
    QString manufacturer = QStringLiteral("LENOVO");
    QString productName = QStringLiteral("20XW0026GE");
    // A store lets a test see what the reminder decides where one would show it.
    bool storePresent = false;
};

} // namespace fakes
