/*
 * Runs a suspension as an event with a shared count of unfinished work: taking a deferral raises
 * the count, completing it lowers it, and the suspension polls until it is zero or time is up. The
 * logind watcher drives this from the sleep signal, giving up its delay lock once the wait ends
 * and asking for a new one on waking.
 */
#include "platform/AppSuspension.h"

#include "platform/Logind.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QPointer>
#include <qcoro/qcorodbuspendingcall.h>

namespace platform {

void SuspendingDeferral::Complete() {
    // The flag belongs to one deferral, so a repeated call cannot lower the count on behalf of
    // another handler's unfinished work.
    if (!completed_) {
        completed_ = true;
        --*pending_;
    }
}

std::shared_ptr<SuspendingDeferral> SuspendingOperation::GetDeferral() {
    ++*pending_;
    return std::make_shared<SuspendingDeferral>(pending_);
}

QCoro::Task<bool> AppSuspension::SuspendAsync(milliseconds bound) {
    // The state is set before the event is raised, so a handler that suspends again joins this
    // operation instead of raising the event twice.
    if (!suspended_) {
        suspended_ = true;
        current_ = std::make_shared<SuspendingOperation>();
        Suspending.Raise(*current_);
    }
    // Kept alive here: a resume during the wait replaces current_.
    const std::shared_ptr<SuspendingOperation> operation = current_;
    // The clock starts after the handlers have returned, so their synchronous work does not use up
    // the bound.
    const QDateTime deadline = scheduler_.Now().addMSecs(bound.count());
    while (!operation->AllDeferralsComplete() && scheduler_.Now() < deadline) {
        co_await scheduler_.Delay(kPollStep);
    }
    co_return operation->AllDeferralsComplete();
}

void AppSuspension::Resume() {
    if (!suspended_) {
        return;
    }
    suspended_ = false;
    current_.reset();
    Resuming.Raise();
}

LogindSleepWatcher::LogindSleepWatcher(AppSuspension& suspension, QDBusConnection bus)
    : suspension_(suspension), bus_(std::move(bus)) {
    if (!bus_.isConnected()) {
        return;
    }
    bus_.connect(logind::kService, logind::kPath, logind::kManager,
                 QStringLiteral("PrepareForSleep"), this, SLOT(OnPrepareForSleep(bool)));
    TakeInhibitor();
}

QCoro::Task<> LogindSleepWatcher::TakeInhibitor() {
    // The watcher may be destroyed while the reply is pending; its members are touched only if it
    // still exists.
    QPointer<LogindSleepWatcher> self(this);
    QDBusMessage call = QDBusMessage::createMethodCall(logind::kService, logind::kPath,
                                                       logind::kManager, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Tolvane")
         << QStringLiteral("Updating the tile before the system sleeps") << QStringLiteral("delay");
    const QDBusPendingCall pending = bus_.asyncCall(call, static_cast<int>(kSleepBound.count()));
    const QDBusReply<QDBusUnixFileDescriptor> reply = co_await pending;
    if (self && reply.isValid()) {
        inhibitor_ = reply.value();
    }
}

QCoro::Task<> LogindSleepWatcher::SuspendThenRelease() {
    QPointer<LogindSleepWatcher> self(this);
    co_await suspension_.SuspendAsync(kSleepBound);
    if (self) {
        // Dropping our copy of the lock's descriptor releases it: the machine may sleep now.
        inhibitor_ = QDBusUnixFileDescriptor();
    }
}

void LogindSleepWatcher::OnPrepareForSleep(bool start) {
    if (start) {
        // The task is not awaited, so the slot returns and the event loop can run the handlers'
        // remaining work.
        SuspendThenRelease();
    } else {
        TakeInhibitor();
        suspension_.Resume();
    }
}

} // namespace platform
