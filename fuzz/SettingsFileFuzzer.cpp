// Feeds arbitrary bytes to the reader of the settings file, as a damaged disk, another program
// or a half-finished copy could leave them. What it keeps must write and read back unchanged.
#include "platform/JsonSettingsContainer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

bool Same(const platform::SettingValue& a, const platform::SettingValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return (std::isnan(*x) && std::isnan(y)) || *x == y;
    }
    if (const auto* x = std::get_if<QDateTime>(&a)) {
        const QDateTime& y = std::get<QDateTime>(b);
        return *x == y && x->offsetFromUtc() == y.offsetFromUtc();
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const platform::SettingsFileContents contents = platform::ParseSettingsFile(bytes);
    if (!contents.error.isEmpty()) {
        if (!contents.values.empty() || !contents.dropped.isEmpty()) {
            __builtin_trap(); // a rejected file must yield nothing
        }
        return 0;
    }
    const platform::SettingsFileContents again =
        platform::ParseSettingsFile(platform::SettingsFileBytes(contents.values));
    if (!again.error.isEmpty() || !again.dropped.isEmpty() ||
        again.values.size() != contents.values.size()) {
        __builtin_trap();
    }
    for (const auto& [key, value] : contents.values) {
        const auto found = again.values.find(key);
        if (found == again.values.end() || !Same(value, found->second)) {
            __builtin_trap(); // a kept value did not survive a write
        }
    }
    return 0;
}
