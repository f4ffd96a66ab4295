/*
 * Turns timer ticks, NetworkManager state changes and session unlocks into activations of the
 * registered tile tasks. Reload copies the registrations into tasks_ and builds one timer per time
 * trigger, while the two bus slots go through FireSystemTrigger; every path ends in Fire. Fire may
 * wait for logind's lock state, so it compares its task with tasks_ again before it activates
 * anything. FindSession fills sessionPath_ some time after construction, and until then neither
 * the lock check nor the unlock signal is in effect. Coroutines that touch members after a wait
 * first test alive_, because the object may be gone by then.
 */
#include "platform/linux/BackgroundTriggers.h"

#include "platform/Logging.h"
#include "platform/Logind.h"
#include "platform/linux/DBusCalls.h"
#include "platform/linux/NetworkManagerDevice.h"

#include <QDBusObjectPath>
#include <QDBusReply>
#include <unistd.h>

namespace platform {

namespace {
constexpr const char* kUnreadableTasks = "the tile's task registrations could not be read";
} // namespace

namespace {
// Replaces the default call timeout of dbus::Service, so the lock check in Fire holds back an
// activation for about two seconds at most.
constexpr milliseconds kBusCallBound{2000};
} // namespace

BackgroundTriggers::BackgroundTriggers(std::shared_ptr<BackgroundTaskRegistry> registry,
                                       Scheduler& scheduler, Activate activate, QDBusConnection bus)
    : registry_(std::move(registry)), scheduler_(scheduler), activate_(std::move(activate)),
      bus_(std::move(bus)) {
    if (registry_) {
        changedSubscription_ = registry_->Changed.Subscribe([this] { Reload(); });
    }
    if (bus_.isConnected()) {
        bus_.connect(nm::kManager, nm::kManagerPath, nm::kManager, QStringLiteral("StateChanged"),
                     this, SLOT(OnNetworkStateChanged(uint)));
        // Runs only up to its first wait here; the constructor goes on without a session path.
        FindSession();
    }
    Reload();
}

BackgroundTriggers::~BackgroundTriggers() {
    // The subscribed callback holds a bare this, and the shared registry can outlive this object.
    // An id of 0 means nothing was subscribed.
    if (registry_ && changedSubscription_ != 0) {
        registry_->Changed.Unsubscribe(changedSubscription_);
    }
}

void BackgroundTriggers::Reload() {
    // Both lists are emptied before the read, so a failed read leaves no timer running for an old
    // registration.
    timers_.clear();
    tasks_.clear();
    try {
        if (registry_) {
            tasks_ = registry_->AllTasks();
        }
        LogRecovered(lcTile(), kUnreadableTasks);
    } catch (const std::exception&) {
        // Unreadable registrations fire nothing until they can be read again.
        LogFailure(lcTile(), QtWarningMsg, kUnreadableTasks, CurrentFailure());
    }
    for (const BackgroundTaskRegistration& task : tasks_) {
        // A freshness time of zero gets no timer, since it would give an interval of 0 ms.
        if (task.Trigger.kind != BackgroundTrigger::Kind::Time ||
            task.Trigger.freshnessTimeInMinutes == 0) {
            continue;
        }
        // Widened to 64 bits before multiplying: 15 minutes give 900000 ms, and 100000 minutes
        // give 6000000000 ms, which would not fit in 32 bits.
        std::unique_ptr<Timer> timer = scheduler_.CreateTimer();
        timer->SetInterval(milliseconds{
            static_cast<std::int64_t>(task.Trigger.freshnessTimeInMinutes) * 60 * 1000});
        timer->Tick = [this, task] { Fire(task); };
        timer->Start();
        timers_.push_back(std::move(timer));
    }
}

void BackgroundTriggers::FireSystemTrigger(SystemTriggerType type) {
    // A copy: an activation may change the registrations while this runs.
    const std::vector<BackgroundTaskRegistration> tasks = tasks_;
    for (const BackgroundTaskRegistration& task : tasks) {
        if (task.Trigger.kind == BackgroundTrigger::Kind::System &&
            task.Trigger.systemTriggerType == type) {
            Fire(task);
        }
    }
}

// The reported state is ignored: a lost connection fires these tasks just as a new one does.
void BackgroundTriggers::OnNetworkStateChanged(uint /*state*/) {
    FireSystemTrigger(SystemTriggerType::NetworkStateChange);
}

void BackgroundTriggers::OnSessionUnlocked() {
    FireSystemTrigger(SystemTriggerType::UserPresent);
}

QCoro::Task<> BackgroundTriggers::FindSession() {
    // Taken before the wait, while the object certainly exists; it expires when the destructor
    // releases alive_.
    const std::weak_ptr<char> alive = alive_;
    const dbus::Service logindService{bus_, logind::kService, kBusCallBound};
    QCoro::Task<QDBusMessage> call =
        dbus::Call(logindService, logind::kPath, logind::kManager,
                   QStringLiteral("GetSessionByPID"), {static_cast<uint>(::getpid())});
    const QDBusMessage reply = co_await std::move(call);
    if (alive.expired() || dbus::IsError(reply) || reply.arguments().isEmpty()) {
        co_return; // no logind, or a process outside any session: no unlock to follow
    }
    const QString path = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    if (path.isEmpty()) {
        co_return;
    }
    sessionPath_ = path;
    bus_.connect(logind::kService, sessionPath_, logind::kSession, QStringLiteral("Unlock"), this,
                 SLOT(OnSessionUnlocked()));
}

// The task is taken by value because the coroutine outlives the caller's loop variable and Reload
// may replace tasks_ during the wait.
QCoro::Task<> BackgroundTriggers::Fire(BackgroundTaskRegistration task) {
    const std::weak_ptr<char> alive = alive_;
    // With no known session the condition cannot be tested, and the task goes ahead as if the user
    // were present.
    if (task.Condition == SystemConditionType::UserPresent && !sessionPath_.isEmpty()) {
        const dbus::Service logindService{bus_, logind::kService, kBusCallBound};
        QCoro::Task<std::optional<QVariant>> read =
            dbus::Get(logindService, sessionPath_, logind::kSession, QStringLiteral("LockedHint"));
        const std::optional<QVariant> locked = co_await std::move(read);
        if (alive.expired()) {
            co_return;
        }
        // Only a definite true stops the task; a failed read or a value that is not a boolean
        // counts as unlocked.
        if (locked && dbus::AsBool(*locked).value_or(false)) {
            co_return; // nobody is there to see the tile; the unlock brings it up to date
        }
    }
    // Unregistered meanwhile (the switch went off while the condition was read): not fired.
    const bool stillRegistered =
        std::any_of(tasks_.begin(), tasks_.end(),
                    [&task](const BackgroundTaskRegistration& current) { return current == task; });
    if (!stillRegistered || !activate_) {
        co_return;
    }
    try {
        QCoro::Task<> activation = activate_(task.Name);
        co_await std::move(activation);
    } catch (...) {
        // The activation completes whatever happened inside it.
        LogFailure(lcTile(), QtDebugMsg, "a triggered tile task failed", CurrentFailure());
    }
}

} // namespace platform
