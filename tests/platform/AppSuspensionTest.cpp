/*
 * Checks how a suspension waits for deferrals, gives up at its bound and pairs with resuming. The
 * fixture starts SuspendAsync as a detached coroutine that stores its answer in `result`, and the
 * tests move virtual time to let it go on. An empty `result` means that the suspension is still
 * waiting.
 */
#include "platform/AppSuspension.h"
#include "fakes/VirtualScheduler.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using platform::milliseconds;

struct SuspensionFixture : testing::Test {
    fakes::VirtualScheduler scheduler;
    platform::AppSuspension suspension{scheduler};
    std::shared_ptr<platform::SuspendingDeferral> deferral;
    std::optional<bool> result;

    void StartSuspension(milliseconds bound) {
        // The lambda captures nothing and takes parameters instead: they are copied into the
        // coroutine frame, while captures would die with the temporary lambda at the first pause.
        [](SuspensionFixture* self, milliseconds b) -> QCoro::Task<> {
            self->result = co_await self->suspension.SuspendAsync(b);
        }(this, bound);
    }
};

TEST_F(SuspensionFixture, WaitsForADeferralUntilItCompletes) {
    suspension.Suspending.Subscribe(
        [this](platform::SuspendingOperation& operation) { deferral = operation.GetDeferral(); });
    StartSuspension(milliseconds{5000});
    // The handler has already run here, before any virtual time has passed.
    ASSERT_TRUE(deferral);
    scheduler.AdvanceBy(milliseconds{1000});
    EXPECT_FALSE(result.has_value());

    deferral->Complete();
    deferral->Complete(); // a second completion counts once
    scheduler.AdvanceBy(milliseconds{20});
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_TRUE(suspension.IsSuspended());
}

TEST_F(SuspensionFixture, GivesUpOnAHandlerThatNeverFinishesAfterTheBound) {
    suspension.Suspending.Subscribe(
        [this](platform::SuspendingOperation& operation) { deferral = operation.GetDeferral(); });
    StartSuspension(milliseconds{5000});
    // 4980 ms is just short of the 5000 ms bound; 40 more make 5020 and pass it.
    scheduler.AdvanceBy(milliseconds{4980});
    EXPECT_FALSE(result.has_value());
    scheduler.AdvanceBy(milliseconds{40});
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

TEST_F(SuspensionFixture, WithoutDeferralsCompletesAtOnceAndResumeRaisesOnlyAfterASuspension) {
    int suspendings = 0;
    int resumings = 0;
    suspension.Suspending.Subscribe([&](platform::SuspendingOperation&) { ++suspendings; });
    suspension.Resuming.Subscribe([&] { ++resumings; });

    // Nothing has been suspended yet, so this must raise nothing.
    suspension.Resume();
    EXPECT_EQ(resumings, 0);

    StartSuspension(milliseconds{5000});
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    // Quitting while asleep does not run the suspension handlers a second time.
    result.reset();
    StartSuspension(milliseconds{5000});
    // A result still missing counts as false, so this also checks that the second call completes
    // at once.
    EXPECT_TRUE(result.value_or(false));
    EXPECT_EQ(suspendings, 1);

    suspension.Resume();
    // The first call ended the suspension, so the second raises nothing.
    suspension.Resume();
    EXPECT_EQ(resumings, 1);
    EXPECT_FALSE(suspension.IsSuspended());
}

} // namespace
