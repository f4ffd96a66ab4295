/*
 * Checks the virtual scheduler that other tests use as their clock, and the lookup of string
 * resources. Time stands still until AdvanceBy is called; it then passes through the due times in
 * order, resuming coroutines and firing timers on the way. One call can thus run several rounds of
 * work, including pauses and ticks set up during that same call.
 */
#include "fakes/VirtualScheduler.h"
#include "platform/StringResources.h"

#include <gtest/gtest.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

QCoro::Task<> PauseTwice(platform::Scheduler& scheduler, std::vector<int>& trace, int id) {
    trace.push_back(id);
    co_await scheduler.Delay(50ms);
    trace.push_back(id + 1);
    co_await scheduler.Delay(50ms);
    trace.push_back(id + 2);
}

TEST(VirtualScheduler, PausesResumeInDueOrderOnlyWhenTimeAdvances) {
    fakes::VirtualScheduler scheduler;
    const QDateTime start = scheduler.Now();
    std::vector<int> trace;
    auto first = PauseTwice(scheduler, trace, 10);
    scheduler.AdvanceBy(20ms);
    auto second = PauseTwice(scheduler, trace, 20);
    EXPECT_EQ(trace, (std::vector<int>{10, 20}));

    scheduler.AdvanceBy(30ms); // t = 50: the first one's pause ends
    EXPECT_EQ(trace, (std::vector<int>{10, 20, 11}));
    // Runs from t = 50 to t = 150 and passes three due times: 70 for trace entry 21, 100 for 12
    // and 120 for 22.
    scheduler.AdvanceBy(100ms);
    EXPECT_EQ(trace, (std::vector<int>{10, 20, 11, 21, 12, 22}));
    EXPECT_EQ(start.msecsTo(scheduler.Now()), 150);
    EXPECT_TRUE(first.isReady());
    EXPECT_TRUE(second.isReady());
}

TEST(VirtualScheduler, TimerTicksFollowIntervalChangesAndStops) {
    fakes::VirtualScheduler scheduler;
    auto timer = scheduler.CreateTimer();
    int ticks = 0;
    timer->Tick = [&] {
        ++ticks;
        if (ticks == 2) {
            // Called from inside the tick at t = 20, so the next tick comes at t = 120, and the
            // one after it at t = 220 stops the timer.
            timer->SetInterval(100ms);
        }
        if (ticks == 4) {
            timer->Stop();
        }
    };
    timer->SetInterval(10ms);
    timer->Start();
    scheduler.AdvanceBy(20ms);
    EXPECT_EQ(ticks, 2);
    scheduler.AdvanceBy(99ms);
    EXPECT_EQ(ticks, 2);
    scheduler.AdvanceBy(1ms);
    EXPECT_EQ(ticks, 3);
    scheduler.AdvanceBy(1000ms);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(timer->IsEnabled());
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST(StringResources, KnownKeyHasItsTextAndUnknownKeyGivesEmpty) {
    platform::QmStringResources strings;
    EXPECT_EQ(strings.GetString(QStringLiteral("MessageBoxButtonOk")), QStringLiteral("OK"));
    const QString missing = strings.GetString(QStringLiteral("NoSuchKeyAnywhere"));
    EXPECT_TRUE(missing.isEmpty());
    // An empty QString and a null one both count as empty, so the difference needs its own check.
    EXPECT_FALSE(missing.isNull());
    platform::QmStringResources unknownLanguage(QStringLiteral("xx-YY"));
    // A language without texts falls back to the default ones instead of giving nothing.
    EXPECT_EQ(unknownLanguage.GetString(QStringLiteral("MessageBoxButtonCancel")),
              QStringLiteral("Cancel"));
}

} // namespace
