#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

namespace platform {

// The five kinds of value a setting can hold.
using SettingValue = std::variant<bool, std::int32_t, double, QString, QDateTime>;

// What the app makes of a value read back from its store when it cannot use it as stored: why
// not, and the value it uses instead. No replacement means the entry counts as missing, so that
// its default applies.
struct SettingRepair {
    QString reason;
    std::optional<SettingValue> replacement;
};
// Looks at one stored entry: nothing when its value can be used as it is.
using SettingCheck =
    std::function<std::optional<SettingRepair>(const QString& key, const SettingValue& value)>;

// The app's persistent key-value store. Every reader in the process sees a write at once.
class SettingsContainer {
public:
    virtual ~SettingsContainer() = default;

    virtual std::optional<SettingValue> Value(const QString& key) const = 0;
    virtual void SetValue(const QString& key, const SettingValue& value) = 0;
};

} // namespace platform
