#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace platform {

using std::chrono::milliseconds;

// A repeating timer on the UI thread. Like the page timers of the app, its interval can be
// changed while it runs; the change applies from the next tick on.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetInterval(milliseconds interval) = 0;
    virtual milliseconds Interval() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsEnabled() const = 0;

    std::function<void()> Tick;
};

// Wall clock, awaited pauses and timers. Every wait of the app goes through one of these so
// that tests can run on virtual time.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Current time with the local UTC offset.
    virtual QDateTime Now() const = 0;
    QDateTime UtcNow() const { return Now().toUTC(); }

    virtual QCoro::Task<> Delay(milliseconds duration) = 0;
    virtual std::unique_ptr<Timer> CreateTimer() = 0;
};

// Qt's event loop. "1 ms" intervals get a one-frame floor so that a timer asked to run as fast
// as possible never turns into a busy loop.
class QtScheduler final : public Scheduler {
public:
    static constexpr milliseconds kFrame{16};

    QDateTime Now() const override;
    QCoro::Task<> Delay(milliseconds duration) override;
    std::unique_ptr<Timer> CreateTimer() override;
};

} // namespace platform
