#pragma once

#include "platform/Scheduler.h"
#include "platform/Subscribers.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <memory>
#include <qcoro/qcorotask.h>

namespace platform {

// A handler of the Suspending event that still has work to finish takes a deferral and
// completes it when done; the suspension waits for every deferral, within its time bound.
class SuspendingDeferral {
public:
    explicit SuspendingDeferral(std::shared_ptr<int> pending) : pending_(std::move(pending)) {}
    // Completing twice counts once.
    void Complete();

private:
    std::shared_ptr<int> pending_;
    bool completed_ = false;
};

class SuspendingOperation {
public:
    std::shared_ptr<SuspendingDeferral> GetDeferral();
    bool AllDeferralsComplete() const { return *pending_ == 0; }

private:
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
};

// The application's suspend and resume events. On a Linux desktop the app is "suspended" when
// the machine goes to sleep and when the app quits, and "resumed" when the machine wakes up.
class AppSuspension {
public:
    explicit AppSuspension(Scheduler& scheduler) : scheduler_(scheduler) {}

    Subscribers<SuspendingOperation&> Suspending;
    Subscribers<> Resuming;

    // Raises Suspending and completes once every deferral that its handlers took is complete or
    // `bound` has passed; true when all of them completed in time. While suspended, a second
    // suspension (quitting during sleep) only waits for the first one's deferrals.
    QCoro::Task<bool> SuspendAsync(milliseconds bound);
    // Raises Resuming, only after a suspension.
    void Resume();
    bool IsSuspended() const { return suspended_; }

private:
    static constexpr milliseconds kPollStep{10};

    Scheduler& scheduler_;
    bool suspended_ = false;
    std::shared_ptr<SuspendingOperation> current_;
};

// Follows logind's PrepareForSleep signal on the system bus: the machine about to sleep
// suspends the app, waking up resumes it. A "delay" inhibitor lock gives the app's suspension
// handlers time to finish before the machine sleeps; it is released as soon as they are done
// (logind caps the delay itself). Without a system bus or logind nothing happens.
class LogindSleepWatcher final : public QObject {
    Q_OBJECT

public:
    static constexpr milliseconds kSleepBound{4000};

    LogindSleepWatcher(AppSuspension& suspension,
                       QDBusConnection bus = QDBusConnection::systemBus());

private Q_SLOTS:
    void OnPrepareForSleep(bool start);

private:
    QCoro::Task<> TakeInhibitor();
    QCoro::Task<> SuspendThenRelease();

    AppSuspension& suspension_;
    QDBusConnection bus_;
    QDBusUnixFileDescriptor inhibitor_;
};

} // namespace platform
