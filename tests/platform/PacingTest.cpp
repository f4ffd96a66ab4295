/*
 * Drives a coroutine that does 1 ms steps of work against the virtual scheduler and reads back
 * from a trace which steps ran before each pause. The scheduler holds the clock, the current slice
 * and the running total of pauses, so pieces of work started on the same scheduler can share a
 * slice. Spend moves the clock as busy work, while AdvanceBy lets pauses run out and resumes the
 * coroutine.
 */
#include "fakes/VirtualScheduler.h"

#include <gtest/gtest.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Long work on the UI thread: each step takes 1 ms of the thread, then comes a pause point.
QCoro::Task<> Steps(fakes::VirtualScheduler& scheduler, std::vector<int>& trace, int first,
                    int count, platform::milliseconds pause) {
    for (int i = first; i < first + count; ++i) {
        trace.push_back(i);
        scheduler.Spend(1ms);
        co_await scheduler.PausePoint(pause);
    }
}

// Both ends are included, so Range(0, 0) is the single step 0.
std::vector<int> Range(int first, int last) {
    std::vector<int> range;
    for (int i = first; i <= last; ++i) {
        range.push_back(i);
    }
    return range;
}

TEST(Pacing, ASliceYieldsAtTheFirstPausePointPastItsBudgetForAtMostItsLongestPause) {
    fakes::VirtualScheduler scheduler;
    scheduler.SetPacing({4ms, 16ms});
    std::vector<int> trace;
    auto work = Steps(scheduler, trace, 0, 20, 50ms);

    // The slice opens at the first pause point (t = 1) and is used up at t = 5.
    EXPECT_EQ(trace, Range(0, 4));
    EXPECT_EQ(scheduler.TotalDelayed(), 16ms) << "the 50 ms asked for, cut to the longest pause";
    scheduler.AdvanceBy(15ms);
    EXPECT_EQ(trace, Range(0, 4)) << "still pausing";
    // The pause that began at t = 5 ends at t = 21; steps 5 to 8 then bring the clock to t = 25,
    // where the next pause starts.
    scheduler.AdvanceBy(1ms);
    EXPECT_EQ(trace, Range(0, 8)) << "a new slice from the resumption: four steps of 1 ms";
    EXPECT_EQ(scheduler.TotalDelayed(), 32ms);

    // A pause shorter than the longest one is kept as asked.
    scheduler.SetPacing({4ms, 100ms});
    // The pause already under way keeps its 16 ms. The new limit applies to the one after step 12,
    // which adds the full 50 ms: 32 + 50 = 82.
    scheduler.AdvanceBy(16ms);
    EXPECT_EQ(trace, Range(0, 12));
    EXPECT_EQ(scheduler.TotalDelayed(), 82ms);
    scheduler.AdvanceBy(1s);
    EXPECT_TRUE(work.isReady());
}

TEST(Pacing, ASliceEndsWhenTheThreadGetsBackToItsLoop) {
    struct Case {
        const char* name;
        bool loopTurnBetween;
        std::vector<int> runAtOnce; // steps of the second piece of work done before it pauses
    };
    // The first piece opens a slice at t = 1 and finishes at t = 3. Sharing it, step 11 ends at t
    // = 5 and uses up the 4 ms; with a slice of its own from t = 4, the second piece has used only
    // 2 ms when it finishes.
    const Case cases[] = {
        {"the next event's work starts its own slice", true, {10, 11, 12}},
        {"work in the same turn shares the slice", false, {10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::VirtualScheduler scheduler;
        scheduler.SetPacing({4ms, 16ms});
        std::vector<int> trace;
        auto first = Steps(scheduler, trace, 0, 3, 50ms);
        ASSERT_TRUE(first.isReady()) << "3 ms of work stay within the slice";
        if (c.loopTurnBetween) {
            scheduler.RunDue();
        }
        trace.clear();
        auto second = Steps(scheduler, trace, 10, 3, 50ms);
        EXPECT_EQ(trace, c.runAtOnce);
        EXPECT_EQ(second.isReady(), c.loopTurnBetween);
        scheduler.AdvanceBy(1s);
        EXPECT_TRUE(second.isReady());
    }
}

TEST(Pacing, WithoutASliceEveryPausePointPausesInFull) {
    fakes::VirtualScheduler scheduler;
    std::vector<int> trace;
    // No pacing is set here, so a single 1 ms step is followed by the whole 50 ms pause.
    auto work = Steps(scheduler, trace, 0, 3, 50ms);
    EXPECT_EQ(trace, Range(0, 0));
    EXPECT_EQ(scheduler.TotalDelayed(), 50ms);
    scheduler.AdvanceBy(50ms);
    EXPECT_EQ(trace, Range(0, 1));
    EXPECT_EQ(scheduler.TotalDelayed(), 100ms);
    scheduler.AdvanceBy(1s);
    EXPECT_TRUE(work.isReady());
}

} // namespace
