#pragma once

#include "platform/Radio.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Radios from the kernel's rfkill switches. A laptop has one switch per Wi-Fi device (named
// after its wiphy, "phy0") and often more of the same type from the platform (a hotkey or
// firmware switch such as "ideapad_wlan"). Those extra switches block every device of their
// type, so they are folded into the state of each device's radio instead of being radios of
// their own: then there is one Wi-Fi radio per Wi-Fi adapter, as the app counts them.
namespace platform {

struct RfkillSwitch {
    std::uint32_t index = 0; // N of rfkillN, the id /dev/rfkill uses
    QString name;
    QString type; // "wlan", "bluetooth", "wwan", "fm", ...
    bool soft = false;
    bool hard = false;
    bool readable = true; // its block state could be read
};

// The switches under a sysfs class directory (normally /sys/class/rfkill), by index.
std::vector<RfkillSwitch> ReadRfkillSwitches(const QString& root);

struct RfkillRadioInfo {
    QString id;   // "rfkill:" + device name, e.g. "rfkill:phy0"
    QString name; // the device name
    RadioKind kind = RadioKind::Other;
    RadioState state = RadioState::Unknown;
    std::uint32_t ownSwitch = 0;                 // the device's own switch
    std::vector<std::uint32_t> platformSwitches; // switches of the same type folded in
};

// One radio per device switch; for Wi-Fi and Bluetooth, the type's platform switches are
// folded in: any hard block makes it Disabled, else any soft block Off, else On, and a switch
// that cannot be read Unknown.
std::vector<RfkillRadioInfo> FoldRadios(const std::vector<RfkillSwitch>& switches);

// The event /dev/rfkill takes to change one switch (struct rfkill_event, first version).
std::vector<std::uint8_t> RfkillChangeEvent(std::uint32_t index, bool softBlock);

class RfkillRadios final : public Radios, public std::enable_shared_from_this<RfkillRadios> {
public:
    struct Options {
        QString sysfsRoot = QStringLiteral("/sys/class/rfkill");
        QString controlDevice = QStringLiteral("/dev/rfkill");
        // Switches Wi-Fi on through the network service (NetworkManager's WirelessEnabled),
        // which also lifts its own soft block; true when that was done. Unset: rfkill only.
        std::function<QCoro::Task<bool>()> enableWireless;
    };

    static std::shared_ptr<RfkillRadios> Create(Options options);

    QCoro::Task<RadioAccessStatus> RequestAccessAsync() override;
    QCoro::Task<std::vector<DeviceInformation>> FindAllAsync() override;
    QCoro::Task<std::shared_ptr<Radio>> FromIdAsync(QString deviceId) override;
    QCoro::Task<std::vector<std::shared_ptr<Radio>>> GetRadiosAsync() override;

    // Internal, for the radio objects.
    std::optional<RfkillRadioInfo> Current(const QString& id) const;
    QCoro::Task<RadioAccessStatus> Switch(QString id, RadioState state);

private:
    explicit RfkillRadios(Options options);
    std::shared_ptr<Radio> MakeRadio(const RfkillRadioInfo& info);
    // Writes change events; false when /dev/rfkill refuses us (permissions).
    bool WriteEvents(const std::vector<std::uint32_t>& indexes, bool softBlock) const;

    Options options_;
};

} // namespace platform
