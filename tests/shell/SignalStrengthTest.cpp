/*
 * Checks how a signal reading held as a double becomes a whole dBm value, with fractions, range
 * edges and values that are no reading at all.
 */
#include "shell/SignalStrength.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using Tolvane::kHighestWholeDbm;
using Tolvane::kLowestWholeDbm;
using Tolvane::WholeDbm;

TEST(WholeDbm, ReadingsBecomeWholeDbmWithoutOutOfRangeConversion) {
    using limits = std::numeric_limits<double>;
    // Truncation gives -67 for -67.9, where rounding down would give -68. Converting a double
    // outside the int range is undefined in C++, so the limits must apply before the cast. The
    // largest double maps to the lowest value although 1e300 maps to the highest, so that marker
    // needs its own check.
    const struct {
        double dbm;
        std::int32_t whole;
        const char* what;
    } cases[] = {
        {-67.9, -67, "truncated toward zero"},
        {-0.5, 0, "truncated toward zero"},
        {12.7, 12, "a positive reading"},
        {-200.0, kLowestWholeDbm, "the lowest edge"},
        {200.9, kHighestWholeDbm, "the highest edge"},
        {-1e12, kLowestWholeDbm, "far below"},
        {1e300, kHighestWholeDbm, "far above"},
        {2147483648.0, kHighestWholeDbm, "just past the int range"},
        {-2147483649.0, kLowestWholeDbm, "just below the int range"},
        {limits::lowest(), kLowestWholeDbm, "the lowest double"},
        {limits::max(), kLowestWholeDbm, "the gap marker is no signal"},
        {limits::infinity(), kLowestWholeDbm, "infinity is no signal"},
        {-limits::infinity(), kLowestWholeDbm, "minus infinity"},
        {std::nan(""), kLowestWholeDbm, "NaN is no signal"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeDbm(c.dbm), c.whole) << c.what << ": " << c.dbm;
    }
}
