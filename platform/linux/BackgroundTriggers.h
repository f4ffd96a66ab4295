#pragma once

#include "platform/BackgroundTasks.h"
#include "platform/Scheduler.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

namespace platform {

// Fires the registered background tasks in the running app: a time trigger on a repeating timer
// of its freshness time, the network-state trigger on NetworkManager's StateChanged, the
// user-present trigger when the user's session is unlocked (logind). A task with the
// user-present condition is skipped while the session is locked. Follows the registry: a task
// unregistered is never fired again. Without a system bus only the time triggers fire.
class BackgroundTriggers final : public QObject {
    Q_OBJECT

public:
    using Activate = std::function<QCoro::Task<>(QString taskName)>;

    BackgroundTriggers(std::shared_ptr<BackgroundTaskRegistry> registry, Scheduler& scheduler,
                       Activate activate, QDBusConnection bus = QDBusConnection::systemBus());
    ~BackgroundTriggers() override;

    // Reads the registrations again (done by itself whenever the registry changes).
    void Reload();
    // Fires every registered task with a system trigger of this type.
    void FireSystemTrigger(SystemTriggerType type);

private Q_SLOTS:
    void OnNetworkStateChanged(uint state);
    void OnSessionUnlocked();

private:
    QCoro::Task<> FindSession();
    QCoro::Task<> Fire(BackgroundTaskRegistration task);

    std::shared_ptr<BackgroundTaskRegistry> registry_;
    Scheduler& scheduler_;
    Activate activate_;
    QDBusConnection bus_;
    SubscriptionId changedSubscription_ = 0;
    std::vector<BackgroundTaskRegistration> tasks_;
    std::vector<std::unique_ptr<Timer>> timers_;
    QString sessionPath_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace platform
