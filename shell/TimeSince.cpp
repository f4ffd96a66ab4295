/*
 * Measures the minutes from a stamp to now, infinite without a usable pair.
 */
#include "shell/TimeSince.h"

#include <limits>

namespace Tolvane {

double MinutesSince(const QDateTime& stamp, const QDateTime& now) {
    if (!stamp.isValid() || !now.isValid() || stamp > now) {
        return std::numeric_limits<double>::infinity();
    }
    // 90000 ms give 1.5.
    return static_cast<double>(stamp.msecsTo(now)) / 60000.0;
}

} // namespace Tolvane
