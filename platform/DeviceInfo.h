#pragma once

#include <QString>

namespace platform {

// Facts about the machine the app runs on: its family (desktop or mobile), the system's version,
// the processor architecture and the maker's names for the hardware.
class DeviceInfo {
public:
    // The families this layer reports. The app's family tests compare with these, never with
    // literals, so that a family name can change in one place.
    static constexpr const char* kDesktopFamily = "Linux.Desktop";
    static constexpr const char* kMobileFamily = "Linux.Mobile";

    virtual ~DeviceInfo() = default;

    virtual QString DeviceFamily() const = 0;
    // The system's name and version for people, e.g. "Debian GNU/Linux 12 (bookworm), Linux 6.1.0".
    virtual QString OperatingSystemVersion() const = 0;
    // The processor architecture as the system names it, e.g. "x86_64".
    virtual QString Architecture() const = 0;
    // From the firmware tables; "" when the machine does not tell.
    virtual QString SystemManufacturer() const = 0;
    virtual QString SystemProductName() const = 0;
    // Whether an app store with its rating prompt is there: never on a Linux desktop.
    virtual bool IsStoreContractPresent() const { return false; }
};

// The running Linux machine. The firmware names come from the DMI directory, which a test can
// point elsewhere.
class LinuxDeviceInfo final : public DeviceInfo {
public:
    explicit LinuxDeviceInfo(QString dmiDirectory = QStringLiteral("/sys/class/dmi/id"));

    QString DeviceFamily() const override;
    QString OperatingSystemVersion() const override;
    QString Architecture() const override;
    QString SystemManufacturer() const override;
    QString SystemProductName() const override;

private:
    QString ReadDmi(const QString& name) const;

    QString dmiDirectory_;
};

} // namespace platform
