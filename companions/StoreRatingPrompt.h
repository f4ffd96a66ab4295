#pragma once

#include "platform/Platform.h"

#include <qcoro/qcorotask.h>

namespace Tolvane {

// The reminder to rate the app: once, at the first start after fourteen counted starts that lay
// more than twelve hours apart. No app store exists on this desktop, so the store's own rating
// prompt is never available; the rate button opens the app's web page in its place.
class StoreRatingPrompt {
public:
    static constexpr std::int32_t kStartsBeforeReminder = 15;
    static constexpr double kHoursBetweenCountedStarts = 12.0;

    // Counts this start and shows the reminder when it is due; without a store to show it, a due
    // reminder stays due. Never throws; the caller need not wait (the internet check is the only
    // wait).
    static QCoro::Task<> CalculateReminder(platform::Platform platform);
    // includeLegacyStore: asked by the rate button (true) rather than by the reminder (false).
    static QCoro::Task<> Show(platform::Platform platform, bool includeLegacyStore);
    // Whether the platform offers the store's rating prompt: never on this desktop.
    static bool IsStoreContractPresent(const platform::Platform& platform);
};

} // namespace Tolvane
