#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// The page loop asks for 1 ms while it waits for an adapter or a region; on the real clock that
// must not become a busy loop.
TEST(QtSchedulerFloorTest, AOneMillisecondTimerTicksAtMostOncePerFrame) {
    platform::QtScheduler scheduler;
    const std::unique_ptr<platform::Timer> timer = scheduler.CreateTimer();
    int ticks = 0;
    timer->SetInterval(platform::milliseconds{1});
    timer->Tick = [&ticks] { ++ticks; };
    timer->Start();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 320) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    timer->Stop();
    const qint64 frames = clock.elapsed() / platform::QtScheduler::kFrame.count();
    EXPECT_GT(ticks, 0);
    EXPECT_LE(ticks, frames + 1);
}

} // namespace
