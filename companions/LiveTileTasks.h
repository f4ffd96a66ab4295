#pragma once

#include "companions/BackgroundTileWork.h"
#include "platform/BackgroundTasks.h"
#include "platform/Platform.h"

#include <QString>
#include <array>
#include <memory>

namespace Tolvane::Notifications {

// The three background tasks that keep the live tile current.
struct LiveTileTasks {
    static inline const QString kConnectionStatusChanged =
        QStringLiteral("LiveTileConnectionStatusChangedTrigger");
    static inline const QString kTime = QStringLiteral("LiveTileTimeTrigger");
    static inline const QString kUserPresent = QStringLiteral("LiveTileUserPresentTrigger");
    static constexpr std::uint32_t kFreshnessTimeInMinutes = 15;

    // In the order they are registered.
    static std::array<platform::BackgroundTaskRegistration, 3> Registrations();
    static bool IsTileTask(const QString& name);
    // Removes every registration of the three names, cancelling running instances. Throws
    // PlatformError.
    static void UnregisterAll(platform::BackgroundTaskRegistry& registry);
    // Removes the earlier registrations, then registers the three. Throws PlatformError.
    static void RegisterAll(platform::BackgroundTaskRegistry& registry);
};

// What a background activation does to the tile: a refresh, or the tile and its tasks taken
// away when the tile is switched off.
class LiveTileBackgroundWork final : public BackgroundTileWork {
public:
    explicit LiveTileBackgroundWork(const platform::Platform& platform) : platform_(platform) {}
    QCoro::Task<> SetLiveTile(bool isConnectivityTrigger) override;
    QCoro::Task<> RemoveLiveTile() override;

private:
    const platform::Platform& platform_;
};

} // namespace Tolvane::Notifications
