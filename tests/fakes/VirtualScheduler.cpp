/*
 * Keeps pauses and timers in one map ordered by due time and then by sequence number, and runs
 * them when the clock is advanced. Delay suspends its coroutine behind an entry made by Schedule,
 * and a timer holds one such entry at a time, renewing it after each tick. Callbacks run on the
 * caller's stack inside AdvanceBy.
 */
#include "fakes/VirtualScheduler.h"

#include <algorithm>

namespace fakes {

namespace {

struct DelayAwaiter {
    VirtualScheduler* scheduler;
    milliseconds duration;

    // Even a zero-length pause suspends, and goes on at the next AdvanceBy or RunDue.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        scheduler->Schedule(duration, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

class VirtualTimer final : public platform::Timer {
public:
    explicit VirtualTimer(VirtualScheduler& scheduler) : scheduler_(scheduler) {}
    // The pending entry captures this, so it must be cancelled before the timer goes.
    ~VirtualTimer() override { Stop(); }

    void SetInterval(milliseconds interval) override {
        interval_ = std::max(interval, milliseconds{0});
    }
    milliseconds Interval() const override { return interval_; }
    void Start() override {
        Stop();
        enabled_ = true;
        Arm();
    }
    void Stop() override {
        enabled_ = false;
        // 0 means no entry; sequence numbers start at 1.
        if (armed_ != 0) {
            scheduler_.Cancel(armed_);
            armed_ = 0;
        }
    }
    bool IsEnabled() const override { return enabled_; }

private:
    void Arm() {
        armed_ = scheduler_.Schedule(interval_, [this] {
            // Cleared before the tick, so that a Start() inside it leaves a new id that the check
            // below can see.
            armed_ = 0;
            if (Tick) {
                Tick();
            }
            // The tick may have stopped or restarted the timer; only a still-running timer
            // that nobody re-armed goes on with its own rhythm.
            if (enabled_ && armed_ == 0) {
                Arm();
            }
        });
    }

    VirtualScheduler& scheduler_;
    milliseconds interval_{0};
    bool enabled_ = false;
    std::uint64_t armed_ = 0;
};

} // namespace

QCoro::Task<> VirtualScheduler::Delay(milliseconds duration) {
    totalDelayed_ += duration;
    if (instantDelays_) {
        // Moves the clock without running entries that become due on the way.
        now_ = now_.addMSecs(duration.count());
        co_return;
    }
    co_await DelayAwaiter{this, duration};
}

std::unique_ptr<platform::Timer> VirtualScheduler::CreateTimer() {
    return std::make_unique<VirtualTimer>(*this);
}

std::uint64_t VirtualScheduler::Schedule(milliseconds after, std::function<void()> fire) {
    const std::uint64_t seq = nextSeq_++;
    pending_.emplace(Key{now_.toMSecsSinceEpoch() + std::max<qint64>(after.count(), 0), seq},
                     std::move(fire));
    return seq;
}

void VirtualScheduler::Cancel(std::uint64_t id) {
    // The map is sorted by due time, so finding an id takes a full scan. An id that has already
    // fired matches nothing.
    std::erase_if(pending_, [id](const auto& entry) { return entry.first.seq == id; });
}

void VirtualScheduler::AdvanceBy(milliseconds duration) {
    const qint64 target = now_.toMSecsSinceEpoch() + duration.count();
    while (!pending_.empty() && pending_.begin()->first.due <= target) {
        // Taken out before it runs, so the callback may schedule or cancel freely. A 10 ms timer
        // started at 0 ticks at 10, 20 and 30 within AdvanceBy(30).
        auto node = pending_.extract(pending_.begin());
        MoveClockTo(node.key().due);
        node.mapped()();
    }
    MoveClockTo(target);
}

void VirtualScheduler::MoveClockTo(qint64 msecsSinceEpoch) {
    // What ran may have spent time beyond it (Spend): the clock never goes back.
    if (now_.toMSecsSinceEpoch() < msecsSinceEpoch) {
        now_ = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::OffsetFromUTC,
                                              now_.offsetFromUtc());
    }
}

} // namespace fakes
