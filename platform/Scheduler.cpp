/*
 * Lets long work share the UI thread with the event loop. PausePoint lets work run on while a
 * slice is open and waits once its time is used up; OpenSlice starts a slice and posts a callback
 * that closes it. QtScheduler supplies the clock, waits, queue and timers from Qt.
 */
#include "platform/Scheduler.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <qcoro/qcorotimer.h>

namespace platform {

namespace {

milliseconds WithFloor(milliseconds interval) {
    return std::max(interval, QtScheduler::kFrame);
}

class QtTimer final : public Timer {
public:
    QtTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // QTimer restarts on setInterval, so a changed interval is applied here, between
            // ticks, where a restart costs nothing.
            if (timer_.intervalAsDuration() != WithFloor(interval_)) {
                timer_.setInterval(WithFloor(interval_));
            }
            if (Tick) {
                Tick();
            }
        });
    }

    // While the timer runs the value is only stored, and the timeout handler applies it. A request
    // for 1 ms reads back as 1 but runs at 16.
    void SetInterval(milliseconds interval) override {
        interval_ = std::max(interval, milliseconds{0});
        if (!timer_.isActive()) {
            timer_.setInterval(WithFloor(interval_));
        }
    }
    milliseconds Interval() const override { return interval_; }
    void Start() override {
        timer_.setInterval(WithFloor(interval_));
        timer_.start();
    }
    void Stop() override { timer_.stop(); }
    bool IsEnabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    milliseconds interval_{0};
};

} // namespace

// Under kPacing, take points reached at 0, 3 and 5 ms with a 50 ms pause: the first opens a slice,
// the second goes on, the third waits min(50, 16) = 16 ms.
QCoro::Task<> Scheduler::PausePoint(milliseconds pause) {
    if (pacing_.slice <= milliseconds{0}) {
        co_await Delay(pause);
        co_return;
    }
    if (!sliceOpen_) {
        OpenSlice();
        co_return;
    }
    if (Elapsed() - sliceStart_ < pacing_.slice) {
        co_return;
    }
    sliceOpen_ = false;
    co_await Delay(std::min(pause, pacing_.longestPause));
    OpenSlice();
}

void Scheduler::OpenSlice() {
    sliceOpen_ = true;
    sliceStart_ = Elapsed();
    const std::uint64_t generation = ++sliceGeneration_;
    Post([this, generation] {
        // A callback left from slice 1 finds 1 != 2 once slice 2 is open, and leaves the newer
        // slice alone.
        if (generation == sliceGeneration_) {
            sliceOpen_ = false;
        }
    });
}

std::chrono::nanoseconds Scheduler::Elapsed() const {
    return std::chrono::milliseconds(Now().toMSecsSinceEpoch());
}

// By value for the overrides, which keep the callback until the loop runs it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Scheduler::Post(std::function<void()> callback) {
    // Without an event loop of its own the scheduler has no later turn to wait for.
    callback();
}

QtScheduler::QtScheduler() : context_(std::make_unique<QObject>()) {
    SetPacing(kPacing);
}

QtScheduler::~QtScheduler() = default;

std::chrono::nanoseconds QtScheduler::Elapsed() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void QtScheduler::Post(std::function<void()> callback) {
    // Deleting context_ drops calls still queued for it, such as OpenSlice's, which captures this.
    QMetaObject::invokeMethod(context_.get(), std::move(callback), Qt::QueuedConnection);
}

QDateTime QtScheduler::Now() const {
    const QDateTime local = QDateTime::currentDateTime();
    // With a fixed offset, ISO text carries it, such as +02:00; plain local time leaves it out.
    return local.toOffsetFromUtc(local.offsetFromUtc());
}

QCoro::Task<> QtScheduler::Delay(milliseconds duration) {
    co_await QCoro::sleepFor(std::max(duration, milliseconds{0}));
}

std::unique_ptr<Timer> QtScheduler::CreateTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace platform
