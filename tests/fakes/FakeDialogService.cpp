/*
 * Shows dialogs as records in a list and suspends the caller until a test closes them. ShowAsync
 * adds a record and waits on it; the closing methods pick the oldest open record and pass through
 * Close, which stores the outcome and resumes the waiter. ShowAsync then turns that outcome into a
 * result or an exception.
 */
#include "fakes/FakeDialogService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace fakes {

QCoro::Task<std::optional<platform::UICommand>>
FakeDialogService::ShowAsync(platform::MessageDialog dialog) {
    Shown shown;
    shown.dialog = std::move(dialog);
    shown_.push_back(std::move(shown));
    const std::size_t index = shown_.size() - 1;
    if (autoAnswer_) {
        // Closing before the wait makes the waiter ready, so the coroutine never suspends. An
        // automatic answer that matches no command closes the dialog without one, whereas Answer
        // throws.
        Close(shown_[index], FindCommand(shown_[index].dialog, *autoAnswer_));
    }
    co_await Waiter{this, index};
    if (shown_[index].fail) {
        throw std::runtime_error("the dialog could not be shown");
    }
    co_return shown_[index].result;
}

void FakeDialogService::Answer(const QString& commandId) {
    Shown& shown = OldestOpen();
    std::optional<platform::UICommand> command = FindCommand(shown.dialog, commandId);
    if (!command) {
        throw std::invalid_argument("the open dialog has no command " + commandId.toStdString());
    }
    Close(shown, std::move(command));
}

void FakeDialogService::Dismiss() {
    Shown& shown = OldestOpen();
    std::optional<platform::UICommand> command;
    const auto& cancel = shown.dialog.CancelCommandIndex;
    // An index of -1 or one past the commands counts as no cancel command, and the dialog closes
    // with an empty result.
    if (cancel && *cancel >= 0 &&
        static_cast<std::size_t>(*cancel) < shown.dialog.Commands.size()) {
        command = shown.dialog.Commands[static_cast<std::size_t>(*cancel)];
    }
    Close(shown, std::move(command));
}

void FakeDialogService::CloseWithoutCommand() {
    Close(OldestOpen(), std::nullopt);
}

void FakeDialogService::FailShowing() {
    Close(OldestOpen(), std::nullopt, true);
}

bool FakeDialogService::IsShowing() const {
    return OpenCount() > 0;
}

std::size_t FakeDialogService::OpenCount() const {
    return static_cast<std::size_t>(
        std::count_if(shown_.begin(), shown_.end(), [](const Shown& s) { return s.open; }));
}

FakeDialogService::Shown& FakeDialogService::OldestOpen() {
    const auto found =
        std::find_if(shown_.begin(), shown_.end(), [](const Shown& s) { return s.open; });
    if (found == shown_.end()) {
        throw std::logic_error("no dialog is open");
    }
    return *found;
}

void FakeDialogService::Close(Shown& shown, std::optional<platform::UICommand> result, bool fail) {
    shown.open = false;
    shown.result = std::move(result);
    shown.fail = fail;
    // The outcome is stored first because ShowAsync reads it as soon as it resumes. The handle is
    // cleared before the call so that it cannot be resumed twice.
    if (const std::coroutine_handle<> waiting = std::exchange(shown.waiting, {})) {
        waiting.resume();
    }
}

std::optional<platform::UICommand>
FakeDialogService::FindCommand(const platform::MessageDialog& dialog, const QString& commandId) {
    const auto found =
        std::find_if(dialog.Commands.begin(), dialog.Commands.end(),
                     [&](const platform::UICommand& c) { return c.Id == commandId; });
    if (found == dialog.Commands.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace fakes
