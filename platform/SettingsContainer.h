#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace platform {

// The five kinds of value a setting can hold.
using SettingValue = std::variant<bool, std::int32_t, double, QString, QDateTime>;

// The app's persistent key-value store. Every reader in the process sees a write at once.
class SettingsContainer {
public:
    virtual ~SettingsContainer() = default;

    virtual std::optional<SettingValue> Value(const QString& key) const = 0;
    virtual void SetValue(const QString& key, const SettingValue& value) = 0;
};

} // namespace platform
