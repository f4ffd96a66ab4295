#pragma once

#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QString>

namespace platform {

// Whether a hardware keyboard is attached. Asked at every page tick, so implementations answer
// from memory and look at the system only now and then.
class KeyboardCapabilities {
public:
    virtual ~KeyboardCapabilities() = default;
    virtual bool KeyboardPresent() const = 0;
};

// Whether the kernel's input device list (the text of /proc/bus/input/devices) names a real
// keyboard: a device handled as "kbd" that has keys and key repeat. Power and media buttons are
// handled as "kbd" too, but they do not repeat.
bool InputDevicesListKeyboard(QByteArrayView devicesText);

// Reads the kernel's input device list, at most once per refresh period. When the list cannot be
// read (a sandbox), a desktop is assumed to have a keyboard.
class LinuxKeyboardCapabilities final : public KeyboardCapabilities {
public:
    static constexpr int kRefreshMs = 2000;

    explicit LinuxKeyboardCapabilities(
        QString devicesPath = QStringLiteral("/proc/bus/input/devices"));
    bool KeyboardPresent() const override;

private:
    QString devicesPath_;
    mutable QDeadlineTimer nextRead_;
    mutable bool present_ = true;
};

} // namespace platform
