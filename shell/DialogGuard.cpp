#include "shell/DialogGuard.h"

#include "shell/AppData.h"

#include <optional>
#include <utility>

namespace Tolvane {

namespace {

// The claim that set the guard last; a clear by anyone else moves it on, which ends every claim.
std::uint64_t currentClaim = 0;

} // namespace

DialogGuardHold::DialogGuardHold(DialogGuardHold&& other) noexcept
    : claim_(std::exchange(other.claim_, 0)) {}

DialogGuardHold& DialogGuardHold::operator=(DialogGuardHold&& other) noexcept {
    if (this != &other) {
        Release();
        claim_ = std::exchange(other.claim_, 0);
    }
    return *this;
}

DialogGuardHold DialogGuardHold::Take() {
    if (AppData::messageBoxAlreadyOpen) {
        return {};
    }
    AppData::messageBoxAlreadyOpen = true;
    return DialogGuardHold(++currentClaim);
}

bool DialogGuardHold::Holds() const {
    return claim_ != 0 && claim_ == currentClaim && AppData::messageBoxAlreadyOpen;
}

void DialogGuardHold::Release() {
    if (Holds()) {
        AppData::messageBoxAlreadyOpen = false;
    }
    claim_ = 0;
}

void ClearDialogGuard() {
    AppData::messageBoxAlreadyOpen = false;
    ++currentClaim;
}

QCoro::Task<bool> ShowGuardedDialog(platform::DialogService& dialogs,
                                    platform::MessageDialog dialog,
                                    std::function<void(const platform::UICommand&)> handler) {
    // The claim goes to the adapter below and ends when it returns, after the handler.
    QCoro::Task<bool> shown = ShowHeldDialog(
        dialogs, std::move(dialog), DialogGuardHold::Take(),
        [handler = std::move(handler)](const platform::UICommand& command, DialogGuardHold hold) {
            if (handler) {
                handler(command);
            }
            hold.Release();
        });
    co_return co_await std::move(shown);
}

QCoro::Task<bool>
ShowHeldDialog(platform::DialogService& dialogs, platform::MessageDialog dialog,
               DialogGuardHold hold,
               std::function<void(const platform::UICommand&, DialogGuardHold)> handler) {
    // A local, so that a failure below lets go of it at once; a parameter would live on with
    // the frame.
    DialogGuardHold held = std::move(hold);
    if (!held.Holds()) {
        co_return false;
    }
    QCoro::Task<std::optional<platform::UICommand>> showing = dialogs.ShowAsync(std::move(dialog));
    const std::optional<platform::UICommand> command = co_await std::move(showing);
    if (handler) {
        handler(command.value_or(platform::UICommand{}), std::move(held));
    } else {
        held.Release();
    }
    co_return true;
}

} // namespace Tolvane
