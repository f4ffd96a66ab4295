#include "platform/linux/SignalQuality.h"

#include <gtest/gtest.h>

namespace {

// NetworkManager reports only a percentage; its estimate is shown beside measured values, so it
// is whole dBm like them, and stays on the scale for values outside 0-100.
TEST(SignalQualityTest, PercentagesBecomeWholeDbmOnTheBackendScale) {
    const struct {
        int percentage;
        double dbm;
    } cases[] = {{0, -100}, {54, -68}, {32, -81}, {50, -70}, {100, -40}, {-5, -100}, {250, -40}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::DbmFromPercentage(c.percentage), c.dbm) << c.percentage << " %";
    }
}

} // namespace
