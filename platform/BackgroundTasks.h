#pragma once

#include "platform/Subscribers.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The app's background tasks: named registrations with a trigger and a condition that outlive
// the process. While the app runs, its trigger host (platform/linux/BackgroundTriggers.h) fires
// them in the process; when it does not, a user timer may run `tolvane --background-task NAME`.
namespace platform {

enum class BackgroundAccessStatus : std::int32_t {
    Unspecified = 0,
    AllowedWithAlwaysOnRealTimeConnectivity = 1,
    AllowedMayUseActiveRealTimeConnectivity = 2,
    Denied = 3,
    AlwaysAllowed = 4,
    AllowedSubjectToSystemPolicy = 5,
    DeniedBySystemPolicy = 6,
    DeniedByUser = 7,
};

enum class SystemTriggerType : std::int32_t {
    Invalid = 0,
    SmsReceived = 1,
    UserPresent = 2,
    UserAway = 3,
    NetworkStateChange = 4,
};

enum class SystemConditionType : std::int32_t {
    Invalid = 0,
    UserPresent = 1,
};

struct BackgroundTrigger {
    enum class Kind : std::int32_t { System = 0, Time = 1 };
    Kind kind = Kind::System;
    SystemTriggerType systemTriggerType = SystemTriggerType::Invalid; // for System
    std::uint32_t freshnessTimeInMinutes = 0;                         // for Time
    bool oneShot = false;

    static BackgroundTrigger System(SystemTriggerType type) {
        return BackgroundTrigger{Kind::System, type, 0, false};
    }
    static BackgroundTrigger Time(std::uint32_t minutes) {
        return BackgroundTrigger{Kind::Time, SystemTriggerType::Invalid, minutes, false};
    }
    friend bool operator==(const BackgroundTrigger&, const BackgroundTrigger&) = default;
};

// One registration, as it was registered.
struct BackgroundTaskRegistration {
    QString Name;
    BackgroundTrigger Trigger;
    std::optional<SystemConditionType> Condition;
    bool CancelOnConditionLoss = false;
    bool IsNetworkRequested = false;
    friend bool operator==(const BackgroundTaskRegistration&,
                           const BackgroundTaskRegistration&) = default;
};

class BackgroundTaskRegistry {
public:
    virtual ~BackgroundTaskRegistry() = default;
    // Whether the app may run background tasks at all.
    virtual QCoro::Task<BackgroundAccessStatus> RequestAccessAsync() = 0;
    // Every registration, in the order they were made. Throws PlatformError when the stored
    // registrations cannot be read.
    virtual std::vector<BackgroundTaskRegistration> AllTasks() const = 0;
    // Removes every registration of that name. Throws PlatformError on failure.
    virtual void Unregister(const QString& name, bool cancelTask) = 0;
    // Adds a registration (names are not unique by themselves). Throws PlatformError.
    virtual void Register(const BackgroundTaskRegistration& registration) = 0;

    // Raised after every change made through this object.
    Subscribers<> Changed;
};

// The registrations in "background-tasks.json" beside the settings, written atomically and
// readable by the user alone. Read anew at every call: the app and a headless run share it.
class FileBackgroundTaskRegistry final : public BackgroundTaskRegistry {
public:
    static constexpr const char* kFileName = "background-tasks.json";

    // directory: the settings folder ($XDG_CONFIG_HOME/tolvane).
    explicit FileBackgroundTaskRegistry(QString directory);

    QCoro::Task<BackgroundAccessStatus> RequestAccessAsync() override;
    std::vector<BackgroundTaskRegistration> AllTasks() const override;
    void Unregister(const QString& name, bool cancelTask) override;
    void Register(const BackgroundTaskRegistration& registration) override;

    QString FilePath() const;

private:
    void Store(const std::vector<BackgroundTaskRegistration>& tasks);

    QString directory_;
};

} // namespace platform
