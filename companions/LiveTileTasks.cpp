/*
 * Describes the background tasks that refresh the tile, registers and removes them by name, and
 * does the work of an activation. A refresh is passed on to LiveTileCalculation; switching off
 * removes the tasks and clears the tile.
 */
#include "companions/LiveTileTasks.h"

#include "companions/LiveTileCalculation.h"
#include "companions/LiveTileNotification.h"

namespace Tolvane::Notifications {

std::array<platform::BackgroundTaskRegistration, 3> LiveTileTasks::Registrations() {
    using platform::BackgroundTrigger;
    using platform::SystemConditionType;
    using platform::SystemTriggerType;
    const auto task = [](const QString& name, BackgroundTrigger trigger,
                         std::optional<SystemConditionType> condition) {
        platform::BackgroundTaskRegistration registration;
        registration.Name = name;
        registration.Trigger = trigger;
        registration.Condition = condition;
        registration.CancelOnConditionLoss = false;
        registration.IsNetworkRequested = true;
        return registration;
    };
    // The first two run under the condition that the user is present. The third is triggered by
    // that presence itself and needs no condition.
    return {task(kConnectionStatusChanged,
                 BackgroundTrigger::System(SystemTriggerType::NetworkStateChange),
                 SystemConditionType::UserPresent),
            task(kTime, BackgroundTrigger::Time(kFreshnessTimeInMinutes),
                 SystemConditionType::UserPresent),
            task(kUserPresent, BackgroundTrigger::System(SystemTriggerType::UserPresent),
                 std::nullopt)};
}

// A task added to Registrations must be named here too, or UnregisterAll would leave it behind.
bool LiveTileTasks::IsTileTask(const QString& name) {
    return name == kConnectionStatusChanged || name == kTime || name == kUserPresent;
}

void LiveTileTasks::UnregisterAll(platform::BackgroundTaskRegistry& registry) {
    for (const platform::BackgroundTaskRegistration& task : registry.AllTasks()) {
        if (IsTileTask(task.Name)) {
            registry.Unregister(task.Name, true);
        }
    }
}

void LiveTileTasks::RegisterAll(platform::BackgroundTaskRegistry& registry) {
    UnregisterAll(registry);
    for (const platform::BackgroundTaskRegistration& task : Registrations()) {
        registry.Register(task);
    }
}

// The calculation lives in this coroutine's frame. Awaiting the refresh here, instead of returning
// its task, keeps the calculation alive until the refresh has ended.
QCoro::Task<> LiveTileBackgroundWork::SetLiveTile(bool isConnectivityTrigger) {
    LiveTileCalculation calculation(platform_);
    QCoro::Task<> refresh =
        calculation.SetLiveTile(isConnectivityTrigger, false, QString(""), QString(""));
    co_await std::move(refresh);
}

// The tasks go first, so that no new activation of them can fill the tile again after it is
// cleared.
QCoro::Task<> LiveTileBackgroundWork::RemoveLiveTile() {
    if (platform_.backgroundTasks) {
        LiveTileTasks::UnregisterAll(*platform_.backgroundTasks);
    }
    LiveTileNotification(platform_).ClearTile();
    co_return;
}

} // namespace Tolvane::Notifications
