#pragma once

#include <QDateTime>

namespace Tolvane {

// How long ago a stored time stamp lies, in minutes with fraction. A stamp in the future (a clock
// set back, a hand edit) or one that is no time at all counts as infinitely long ago: a wait
// measured from it is over, rather than frozen until the clock catches up.
double MinutesSince(const QDateTime& stamp, const QDateTime& now);

} // namespace Tolvane
