#include "companions/StoreRatingPrompt.h"

#include "companions/Logging.h"
#include "platform/Connectivity.h"
#include "platform/DeviceInfo.h"
#include "platform/Launcher.h"
#include "platform/Scheduler.h"
#include "shell/AppData.h"
#include "shell/AppSettings.h"
#include "shell/TimeSince.h"

#include <QUrl>
#include <limits>

namespace Tolvane {

bool StoreRatingPrompt::IsStoreContractPresent(const platform::Platform& platform) {
    return platform.deviceInfo && platform.deviceInfo->IsStoreContractPresent();
}

QCoro::Task<> StoreRatingPrompt::CalculateReminder(platform::Platform platform) {
    try {
        AppSettings appSettings(platform);
        const bool shown = appSettings.FirstRateAppReminderShown();
        const std::int32_t stored = appSettings.AppStartsCounter();
        // A count at the largest number stays there rather than wrap around to below zero.
        const std::int32_t counter =
            stored < std::numeric_limits<std::int32_t>::max() ? stored + 1 : stored;
        const QDateTime now = platform.scheduler->Now();
        const double hours = MinutesSince(appSettings.LastRateAppCounterIncrement(), now) / 60.0;
        if (counter >= kStartsBeforeReminder && !shown) {
            // Without a store the reminder would show nothing: it is kept for a start that can
            // show it instead of being spent on nothing. The rate button still opens the page.
            if (!IsStoreContractPresent(platform) || !platform.networkInformation) {
                co_return;
            }
            QCoro::Task<std::shared_ptr<const platform::ConnectionProfile>> read =
                platform.networkInformation->GetInternetConnectionProfile();
            const std::shared_ptr<const platform::ConnectionProfile> profile =
                co_await std::move(read);
            // Without internet nothing is stored: the next start tries again.
            if (!profile || profile->GetNetworkConnectivityLevel() !=
                                platform::NetworkConnectivityLevel::InternetAccess) {
                co_return;
            }
            appSettings.SetFirstRateAppReminderShown(true);
            appSettings.ResetRateAppReminder();
            Show(platform, false);
        } else if (hours > kHoursBetweenCountedStarts && counter < kStartsBeforeReminder) {
            appSettings.SetLastRateAppCounterIncrement(now);
            appSettings.SetAppStartsCounter(counter);
        }
    } catch (...) {
        // The reminder waits for another start.
        platform::LogFailure(lcStore(), QtDebugMsg, "the rating reminder failed",
                             platform::CurrentFailure());
    }
}

QCoro::Task<> StoreRatingPrompt::Show(platform::Platform platform, bool includeLegacyStore) {
    try {
        if (IsStoreContractPresent(platform)) {
            co_return; // the store's prompt would be asked here
        }
        if (includeLegacyStore && platform.launcher) {
            // The app's own page stands in for the store page a rating would be left on.
            QCoro::Task<bool> launch = platform.launcher->LaunchUriAsync(QUrl(AppData::WebsiteApp));
            co_await std::move(launch);
        }
    } catch (...) {
        // Nothing to tell the user: the page simply did not open.
        platform::LogFailure(lcStore(), QtDebugMsg, "the app's rating page could not be opened",
                             platform::CurrentFailure());
    }
}

} // namespace Tolvane
