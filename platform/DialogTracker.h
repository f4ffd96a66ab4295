#pragma once

#include "platform/MessageDialog.h"

#include <memory>

namespace platform {

// Passes dialogs on to the real dialog service and knows how many of them are on screen, so
// that the app can tell a dialog guard that still covers an open dialog from one that a closed
// dialog left behind.
class DialogTracker final : public DialogService {
public:
    explicit DialogTracker(std::shared_ptr<DialogService> inner) : inner_(std::move(inner)) {}

    QCoro::Task<std::optional<UICommand>> ShowAsync(MessageDialog dialog) override;

    bool IsShowing() const { return *open_ > 0; }
    // Dialogs asked for and not closed yet: the one on screen and any waiting behind it.
    int OpenCount() const { return *open_; }

private:
    std::shared_ptr<DialogService> inner_;
    // Shared with the running calls: a dialog may close after the tracker is gone.
    std::shared_ptr<int> open_ = std::make_shared<int>(0);
};

} // namespace platform
