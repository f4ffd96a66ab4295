#pragma once

#include "platform/Scheduler.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace fakes {

using platform::milliseconds;

// Virtual time: pauses and timers fire only when a test advances the clock, in due order.
// With instant pauses on, a Delay just moves the clock and carries on, which suits tests
// that only care about the result of a long awaited run.
class VirtualScheduler final : public platform::Scheduler {
public:
    explicit VirtualScheduler(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(10, 0),
                                                          Qt::OffsetFromUTC, 3600))
        : now_(std::move(start)) {}

    QDateTime Now() const override { return now_; }
    QCoro::Task<> Delay(milliseconds duration) override;
    std::unique_ptr<platform::Timer> CreateTimer() override;

    // Runs everything due up to now + duration, moving the clock to each due time first.
    void AdvanceBy(milliseconds duration);
    // Runs whatever is due right now (a zero-length pause, a 0 ms timer).
    void RunDue() { AdvanceBy(milliseconds{0}); }
    void SetNow(QDateTime now) { now_ = std::move(now); }
    void SetInstantDelays(bool on) { instantDelays_ = on; }

    std::size_t PendingCount() const { return pending_.size(); }
    // Total of all pauses asked for; lets a test see that a run paused where it should.
    milliseconds TotalDelayed() const { return totalDelayed_; }

    // Work "takes" virtual time by moving the clock without running what becomes due.
    void Spend(milliseconds duration) { now_ = now_.addMSecs(duration.count()); }

    // Internal: used by the awaiter and the timers.
    std::uint64_t Schedule(milliseconds after, std::function<void()> fire);
    void Cancel(std::uint64_t id);

protected:
    // The event loop's next turn is whatever runs next in due order.
    void Post(std::function<void()> callback) override {
        Schedule(milliseconds{0}, std::move(callback));
    }

private:
    void MoveClockTo(qint64 msecsSinceEpoch);

    struct Key {
        qint64 due;
        std::uint64_t seq;
        bool operator<(const Key& other) const {
            return due != other.due ? due < other.due : seq < other.seq;
        }
    };

    QDateTime now_;
    std::map<Key, std::function<void()>> pending_;
    std::uint64_t nextSeq_ = 1;
    bool instantDelays_ = false;
    milliseconds totalDelayed_{0};
};

} // namespace fakes
