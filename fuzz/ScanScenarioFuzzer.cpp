// Feeds arbitrary bytes to the reader of scenario files, which a user may hand the app with
// TOLVANE_WIFI=simulated:PATH. Anything but a valid scenario must end in a ScenarioError (the
// app reports it and stops); any other exception escaping is a fault.
#include "platform/simulated/ScanScenario.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const platform::simulated::ScanScenario scenario =
            platform::simulated::ParseScanScenario(json, QStringLiteral("fuzz.json"));
        if (scenario.adapters.size() > platform::simulated::kMaxAdapters) {
            __builtin_trap();
        }
        for (const auto& adapter : scenario.adapters) {
            if (adapter.scans.size() > platform::simulated::kMaxScansPerAdapter) {
                __builtin_trap();
            }
        }
    } catch (const platform::simulated::ScenarioError&) {
    }
    return 0;
}
