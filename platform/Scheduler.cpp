#include "platform/Scheduler.h"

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

QDateTime QtScheduler::Now() const {
    const QDateTime local = QDateTime::currentDateTime();
    return local.toOffsetFromUtc(local.offsetFromUtc());
}

QCoro::Task<> QtScheduler::Delay(milliseconds duration) {
    co_await QCoro::sleepFor(std::max(duration, milliseconds{0}));
}

std::unique_ptr<Timer> QtScheduler::CreateTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace platform
