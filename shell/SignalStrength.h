#pragma once

#include <cstdint>

namespace Tolvane {

// Whole dBm as the dashboard shows them and the buzzer takes them. No real reading lies outside
// this range; a value from a driver, a daemon or a scenario file may.
inline constexpr std::int32_t kLowestWholeDbm = -200;
inline constexpr std::int32_t kHighestWholeDbm = 200;

// A signal reading in dBm as a whole number: truncated toward zero and clamped to the range
// above, so that no conversion or later arithmetic leaves an int. NaN, the infinities and the
// gap marker of the signal history (the largest double) are no signal and give the weakest value.
std::int32_t WholeDbm(double dbm);

} // namespace Tolvane
