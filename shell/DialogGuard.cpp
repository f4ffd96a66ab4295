#include "shell/DialogGuard.h"

#include "shell/AppData.h"

#include <exception>
#include <optional>

namespace Tolvane {

namespace {

// Clears the guard when the dialog's run ends, however it ends.
struct GuardRelease {
    GuardRelease() = default;
    GuardRelease(const GuardRelease&) = delete;
    GuardRelease& operator=(const GuardRelease&) = delete;
    ~GuardRelease() { AppData::messageBoxAlreadyOpen = false; }
};

} // namespace

QCoro::Task<bool> ShowGuardedDialog(platform::DialogService& dialogs,
                                    platform::MessageDialog dialog,
                                    std::function<void(const platform::UICommand&)> handler) {
    if (AppData::messageBoxAlreadyOpen) {
        co_return false;
    }
    AppData::messageBoxAlreadyOpen = true;
    const GuardRelease release;
    auto pendingCommand = dialogs.ShowAsync(std::move(dialog));
    const std::optional<platform::UICommand> command = co_await std::move(pendingCommand);
    if (handler) {
        handler(command.value_or(platform::UICommand{}));
    }
    co_return true;
}

} // namespace Tolvane
