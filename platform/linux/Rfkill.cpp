/*
 * Folds the kernel's rfkill switches, read from sysfs, into one radio per device, and turns radios
 * on and off by writing events to the control device. The state is not cached: a radio keeps the
 * id, name and kind it was made with and asks its owner for the state, which reads the switches
 * again. A platform switch affects each Wi-Fi or Bluetooth device of its type, so switching on
 * clears it as well, while switching off sets only the device's own switch.
 */
#include "platform/linux/Rfkill.h"

#include "platform/Logging.h"
#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/rfkill.h>
#include <map>
#include <unistd.h>

namespace platform {

namespace {

// No value means the file could not be opened; an empty file gives an empty string.
std::optional<QString> ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // sysfs attributes are short; a bound keeps a strange file from being read whole.
    return QString::fromUtf8(file.read(256)).trimmed();
}

// Missing, empty and non-numeric files all give no value, so the caller can tell them from a real
// 0.
std::optional<int> ReadNumber(const QString& path) {
    const auto text = ReadText(path);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = text->toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Types without a kind of their own here, such as "gps", become Other and still show up as radios.
RadioKind KindOf(const QString& type) {
    if (type == QLatin1String("wlan")) {
        return RadioKind::WiFi;
    }
    if (type == QLatin1String("bluetooth")) {
        return RadioKind::Bluetooth;
    }
    if (type == QLatin1String("wwan")) {
        return RadioKind::MobileBroadband;
    }
    if (type == QLatin1String("fm")) {
        return RadioKind::FM;
    }
    return RadioKind::Other;
}

// The switch of a device itself, as opposed to a platform switch of the same type: the
// wireless stack names a Wi-Fi device's switch after its wiphy, Bluetooth after its hci.
bool IsDeviceSwitch(const RfkillSwitch& s) {
    // Anchored at both ends: "phy0" is a device's switch, while "laptop-wlan" or "phy0-extra"
    // counts as a platform switch.
    static const QRegularExpression kWiphy(QStringLiteral("^phy[0-9]+$"));
    static const QRegularExpression kHci(QStringLiteral("^hci[0-9]+$"));
    if (s.type == QLatin1String("wlan")) {
        return kWiphy.match(s.name).hasMatch();
    }
    if (s.type == QLatin1String("bluetooth")) {
        return kHci.match(s.name).hasMatch();
    }
    return true; // other kinds have no folding: every switch is a radio
}

// One state for all the switches that act on a radio. An unreadable or hard-blocked switch decides
// at once, in list order; a soft block is only noted, since a later switch may be hard-blocked. An
// open device switch with a soft-blocked platform switch gives Off.
RadioState Fold(const std::vector<const RfkillSwitch*>& switches) {
    bool soft = false;
    for (const RfkillSwitch* s : switches) {
        if (!s->readable) {
            return RadioState::Unknown;
        }
        if (s->hard) {
            return RadioState::Disabled;
        }
        soft = soft || s->soft;
    }
    return soft ? RadioState::Off : RadioState::On;
}

// Keeps the backend alive through a strong pointer; MakeRadio does not store the radio, so there
// is no cycle.
class RfkillRadio final : public Radio {
public:
    RfkillRadio(std::shared_ptr<RfkillRadios> owner, RfkillRadioInfo info)
        : owner_(std::move(owner)), info_(std::move(info)) {}

    QString Id() const override { return info_.id; }
    QString Name() const override { return info_.name; }
    RadioKind Kind() const override { return info_.kind; }
    RadioState State() const override {
        // Looked up by id on each call, so a radio whose device has been removed reads as Unknown.
        const auto now = owner_->Current(info_.id);
        return now ? now->state : RadioState::Unknown;
    }
    QCoro::Task<RadioAccessStatus> SetStateAsync(RadioState state) override {
        return owner_->Switch(info_.id, state);
    }

private:
    std::shared_ptr<RfkillRadios> owner_;
    RfkillRadioInfo info_;
};

} // namespace

// A missing directory gives an empty list. Switches come back in order of their index.
std::vector<RfkillSwitch> ReadRfkillSwitches(const QString& root) {
    static const QRegularExpression kEntry(QStringLiteral("^rfkill([0-9]+)$"));
    std::vector<RfkillSwitch> switches;
    const QDir directory(root);
    for (const QString& entry : directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto match = kEntry.match(entry);
        if (!match.hasMatch()) {
            continue;
        }
        const QString base = directory.filePath(entry) + QLatin1Char('/');
        RfkillSwitch s;
        s.index = match.captured(1).toUInt();
        // Without a readable name the directory entry, such as "rfkill3", stands in, so the
        // radio's id is not left without one.
        s.name = ReadText(base + QStringLiteral("name")).value_or(entry);
        s.type = ReadText(base + QStringLiteral("type")).value_or(QString());
        const auto soft = ReadNumber(base + QStringLiteral("soft"));
        const auto hard = ReadNumber(base + QStringLiteral("hard"));
        // Both files are needed; if either cannot be read, the single state file is tried instead.
        if (soft && hard) {
            s.soft = *soft != 0;
            s.hard = *hard != 0;
        } else if (const auto state = ReadNumber(base + QStringLiteral("state"))) {
            // Older kernels: 0 soft-blocked, 1 unblocked, 2 hard-blocked.
            s.soft = *state == 0;
            s.hard = *state == 2;
        } else {
            // The switch stays in the list, so its radio shows as Unknown instead of vanishing.
            s.readable = false;
        }
        switches.push_back(s);
    }
    // Sorted by number, because by name rfkill10 would come before rfkill2.
    std::sort(switches.begin(), switches.end(),
              [](const RfkillSwitch& a, const RfkillSwitch& b) { return a.index < b.index; });
    return switches;
}

// With a platform wlan switch at index 0 and phy0 at index 1, the result is one radio
// "rfkill:phy0" with ownSwitch 1 and platformSwitches {0}. A platform switch with no device of its
// type gives no radio. The pointers used inside refer into the argument; the result holds only
// copies and indexes.
std::vector<RfkillRadioInfo> FoldRadios(const std::vector<RfkillSwitch>& switches) {
    std::map<QString, std::vector<const RfkillSwitch*>> platformByType;
    for (const RfkillSwitch& s : switches) {
        if (!IsDeviceSwitch(s)) {
            platformByType[s.type].push_back(&s);
        }
    }
    std::vector<RfkillRadioInfo> radios;
    for (const RfkillSwitch& s : switches) {
        if (!IsDeviceSwitch(s)) {
            continue;
        }
        RfkillRadioInfo info;
        info.id = QStringLiteral("rfkill:") + s.name;
        info.name = s.name;
        info.kind = KindOf(s.type);
        info.ownSwitch = s.index;
        // The device's own switch goes first, so Fold looks at it before the platform switches.
        std::vector<const RfkillSwitch*> all{&s};
        if (const auto found = platformByType.find(s.type); found != platformByType.end()) {
            for (const RfkillSwitch* extra : found->second) {
                all.push_back(extra);
                info.platformSwitches.push_back(extra->index);
            }
        }
        info.state = Fold(all);
        radios.push_back(std::move(info));
    }
    return radios;
}

// The change applies to the one switch with this index; RFKILL_TYPE_ALL lets it match whatever
// type that switch has. Only the soft block can be set this way, not the hard one.
std::vector<std::uint8_t> RfkillChangeEvent(std::uint32_t index, bool softBlock) {
    rfkill_event event{};
    event.idx = index;
    event.type = RFKILL_TYPE_ALL;
    event.op = RFKILL_OP_CHANGE;
    event.soft = softBlock ? 1 : 0;
    event.hard = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&event);
    // The first version of the event, which every kernel with /dev/rfkill takes.
    return std::vector<std::uint8_t>(bytes, bytes + RFKILL_EVENT_SIZE_V1);
}

std::shared_ptr<RfkillRadios> RfkillRadios::Create(Options options) {
    return std::shared_ptr<RfkillRadios>(new RfkillRadios(std::move(options)));
}

RfkillRadios::RfkillRadios(Options options) : options_(std::move(options)) {}

QCoro::Task<RadioAccessStatus> RfkillRadios::RequestAccessAsync() {
    const QFileInfo root(options_.sysfsRoot);
    // Without rfkill in the kernel there are no switches to read: nothing is denied, and the
    // list is empty.
    if (!root.exists()) {
        co_return RadioAccessStatus::Allowed;
    }
    // Listing a directory and opening what is in it takes both read and search permission. This
    // tells about reading only; a refused write shows later as DeniedBySystem from Switch.
    co_return root.isReadable() && root.isExecutable() ? RadioAccessStatus::Allowed
                                                       : RadioAccessStatus::DeniedBySystem;
}

QCoro::Task<std::vector<DeviceInformation>> RfkillRadios::FindAllAsync() {
    std::vector<DeviceInformation> devices;
    for (const RfkillRadioInfo& info : FoldRadios(ReadRfkillSwitches(options_.sysfsRoot))) {
        devices.push_back(DeviceInformation{info.id, info.name, true});
    }
    co_return devices;
}

// An id that no current radio has gives a null pointer.
QCoro::Task<std::shared_ptr<Radio>> RfkillRadios::FromIdAsync(QString deviceId) {
    const auto info = Current(deviceId);
    co_return info ? MakeRadio(*info) : nullptr;
}

QCoro::Task<std::vector<std::shared_ptr<Radio>>> RfkillRadios::GetRadiosAsync() {
    std::vector<std::shared_ptr<Radio>> radios;
    for (const RfkillRadioInfo& info : FoldRadios(ReadRfkillSwitches(options_.sysfsRoot))) {
        radios.push_back(MakeRadio(info));
    }
    co_return radios;
}

std::optional<RfkillRadioInfo> RfkillRadios::Current(const QString& id) const {
    for (RfkillRadioInfo& info : FoldRadios(ReadRfkillSwitches(options_.sysfsRoot))) {
        if (info.id == id) {
            // The element can be moved out because the vector is a temporary of this loop and is
            // dropped on return.
            return std::move(info);
        }
    }
    return std::nullopt;
}

std::shared_ptr<Radio> RfkillRadios::MakeRadio(const RfkillRadioInfo& info) {
    return std::make_shared<RfkillRadio>(shared_from_this(), info);
}

// Switching on first tries enableWireless for Wi-Fi, then the rfkill device. A refused write
// returns DeniedBySystem; a missing radio, a hard block or another failure throws.
QCoro::Task<RadioAccessStatus> RfkillRadios::Switch(QString id, RadioState state) {
    // Keeps the radios alive while the switch is awaited.
    const auto self = shared_from_this();
    const auto info = Current(id);
    if (!info) {
        throw PlatformError("The radio is gone.");
    }
    if (state == RadioState::On) {
        // Writing events cannot lift a hard block, so this is refused before anything is tried.
        if (info->state == RadioState::Disabled) {
            throw PlatformError("The radio is switched off by hardware or firmware; only its "
                                "switch can turn it on.");
        }
        if (info->state == RadioState::On) {
            co_return RadioAccessStatus::Allowed;
        }
        // Only a true answer ends here. False or an exception goes on to the rfkill events below.
        if (info->kind == RadioKind::WiFi && options_.enableWireless) {
            try {
                QCoro::Task<bool> enabling = options_.enableWireless();
                if (co_await std::move(enabling)) {
                    co_return RadioAccessStatus::Allowed;
                }
            } catch (const std::exception&) {
                // the network service refused or is gone: switch through rfkill below
                LogFailure(lcRadio(), QtDebugMsg, "NetworkManager did not switch Wi-Fi on",
                           CurrentFailure());
            }
        }
        // The platform switches must be cleared too: a soft block on any one of them would keep
        // the folded state at Off.
        std::vector<std::uint32_t> blocked{info->ownSwitch};
        blocked.insert(blocked.end(), info->platformSwitches.begin(), info->platformSwitches.end());
        co_return WriteEvents(blocked, false) ? RadioAccessStatus::Allowed
                                              : RadioAccessStatus::DeniedBySystem;
    }
    if (state == RadioState::Off) {
        // Only the device's own switch, so that other devices of the same type stay on.
        co_return WriteEvents({info->ownSwitch}, true) ? RadioAccessStatus::Allowed
                                                       : RadioAccessStatus::DeniedBySystem;
    }
    throw PlatformError("A radio can only be switched on or off.");
}

// Returns false only when permission is lacking; other failures throw. Each switch takes a write
// of its own, so if one is refused, the changes already written stay in effect.
bool RfkillRadios::WriteEvents(const std::vector<std::uint32_t>& indexes, bool softBlock) const {
    const QByteArray path = QFile::encodeName(options_.controlDevice);
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) {
            return false;
        }
        throw PlatformError("Cannot open the radio switch device " + path.toStdString() + ".");
    }
    bool permitted = true;
    for (const std::uint32_t index : indexes) {
        const auto event = RfkillChangeEvent(index, softBlock);
        const ssize_t written = ::write(fd, event.data(), event.size());
        // errno is meaningful only after a negative result, so that is tested first.
        if (written < 0 && (errno == EACCES || errno == EPERM)) {
            permitted = false;
            break;
        }
        // Covers other errors and a partly taken event. The descriptor is a plain int, so it has
        // to be closed by hand before the throw.
        if (written != static_cast<ssize_t>(event.size())) {
            ::close(fd);
            throw PlatformError("The radio switch device did not take the change.");
        }
    }
    ::close(fd);
    return permitted;
}

} // namespace platform
