/*
 * Rounds the estimate to whole dBm: 50 gives -70, 130 counts as 100.
 */
#include "platform/linux/SignalQuality.h"

#include <algorithm>
#include <cmath>

namespace platform {

double DbmFromPercentage(int percentage) {
    const int clamped = std::clamp(percentage, 0, 100);
    return std::round(-100.0 + 60.0 * clamped / 100.0);
}

} // namespace platform
