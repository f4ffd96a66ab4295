/*
 * Counts a dialog as open until its call returns or throws.
 */
#include "platform/DialogTracker.h"

namespace platform {

QCoro::Task<std::optional<UICommand>> DialogTracker::ShowAsync(MessageDialog dialog) {
    // Local copies keep the counter and the service alive across the wait.
    const std::shared_ptr<int> open = open_;
    const std::shared_ptr<DialogService> inner = inner_;
    ++*open;
    try {
        QCoro::Task<std::optional<UICommand>> shown = inner->ShowAsync(std::move(dialog));
        std::optional<UICommand> result = co_await std::move(shown);
        --*open;
        co_return result;
    } catch (...) {
        --*open;
        throw;
    }
}

} // namespace platform
