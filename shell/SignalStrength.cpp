/*
 * Turns a dBm reading into a bounded whole number, the lowest one for no signal.
 */
#include "shell/SignalStrength.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tolvane {

std::int32_t WholeDbm(double dbm) {
    if (!std::isfinite(dbm) || dbm >= std::numeric_limits<double>::max()) {
        return kLowestWholeDbm;
    }
    const double clamped = std::clamp(dbm, static_cast<double>(kLowestWholeDbm),
                                      static_cast<double>(kHighestWholeDbm));
    // Truncation gives -67 for -67.9; 250 was clamped to 200.
    return static_cast<std::int32_t>(std::trunc(clamped));
}

} // namespace Tolvane
