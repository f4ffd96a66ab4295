/*
 * Checks the minutes between a stamp and a given now, with infinity standing for a future or
 * invalid stamp.
 */
#include "shell/TimeSince.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(TimeSince, AStampInTheFutureOrNoneAtAllIsLongAgo) {
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::OffsetFromUTC, 3600);
    constexpr double kLongAgo = std::numeric_limits<double>::infinity();
    // Fractions are kept: 90 seconds give 1.5. The UTC stamp reads 10:59 against 12:00 at +01:00,
    // yet counts as one minute.
    const struct {
        const char* what;
        QDateTime stamp;
        double minutes;
    } cases[] = {
        {"now", now, 0.0},
        {"90 seconds ago", now.addSecs(-90), 1.5},
        {"the same instant in another offset", now.toUTC().addSecs(-60), 1.0},
        {"a second ahead", now.addSecs(1), kLongAgo},
        {"a day ahead", now.addDays(1), kLongAgo},
        {"no time at all", QDateTime(), kLongAgo},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tolvane::MinutesSince(c.stamp, now), c.minutes) << c.what;
    }
}

} // namespace
