#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

class QObject;

namespace platform {

using std::chrono::milliseconds;

// How long work on the UI thread may hold the thread before one of its pause points gives it
// back, and how long such a pause lasts at most. With no slice every pause point pauses in full.
struct Pacing {
    milliseconds slice{0};
    milliseconds longestPause = milliseconds::max();
};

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

    // A point in long work on the UI thread where it may pause for `pause` and where other work
    // may run. Until the current slice of the thread's time is used up, the work goes on at
    // once; then it pauses (for `pause`, at most the pacing's longest pause) and a new slice
    // starts when it resumes. A slice also ends when the thread gets back to its event loop by
    // itself, so that the next event's work starts a slice of its own.
    QCoro::Task<> PausePoint(milliseconds pause);

    void SetPacing(Pacing pacing) { pacing_ = pacing; }
    const Pacing& CurrentPacing() const { return pacing_; }

protected:
    // Monotonic time that slices are measured in.
    virtual std::chrono::nanoseconds Elapsed() const;
    // Runs `callback` once the thread is back in its event loop.
    virtual void Post(std::function<void()> callback);

private:
    void OpenSlice();

    Pacing pacing_;
    bool sliceOpen_ = false;
    std::chrono::nanoseconds sliceStart_{0};
    std::uint64_t sliceGeneration_ = 0;
};

// Qt's event loop. "1 ms" intervals get a one-frame floor so that a timer asked to run as fast
// as possible never turns into a busy loop. Long work holds the thread for a few milliseconds
// at a time, well inside a frame, and then leaves it at most a frame for input and drawing.
class QtScheduler final : public Scheduler {
public:
    static constexpr milliseconds kFrame{16};
    static constexpr Pacing kPacing{milliseconds{4}, kFrame};

    QtScheduler();
    ~QtScheduler() override;
    QtScheduler(const QtScheduler&) = delete;
    QtScheduler& operator=(const QtScheduler&) = delete;

    QDateTime Now() const override;
    QCoro::Task<> Delay(milliseconds duration) override;
    std::unique_ptr<Timer> CreateTimer() override;

protected:
    std::chrono::nanoseconds Elapsed() const override;
    void Post(std::function<void()> callback) override;

private:
    // Posted callbacks go with the scheduler.
    std::unique_ptr<QObject> context_;
};

} // namespace platform
