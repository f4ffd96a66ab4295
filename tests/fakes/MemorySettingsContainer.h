#pragma once

#include "platform/SettingsContainer.h"

#include <map>
#include <utility>
#include <vector>

namespace fakes {

// Settings held in memory. Every write is also logged, so that a test can see which keys were
// written, in which order, and that a step wrote nothing. Tests seed `values` directly.
class MemorySettingsContainer final : public platform::SettingsContainer {
public:
    std::optional<platform::SettingValue> Value(const QString& key) const override {
        const auto found = values.find(key);
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    void SetValue(const QString& key, const platform::SettingValue& value) override {
        values[key] = value;
        writes.emplace_back(key, value);
    }

    std::map<QString, platform::SettingValue> values;
    std::vector<std::pair<QString, platform::SettingValue>> writes;
};

} // namespace fakes
