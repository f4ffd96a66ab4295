#pragma once

#include "platform/MessageDialog.h"

#include <coroutine>
#include <cstddef>
#include <deque>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

namespace fakes {

// Dialogs that stay open until the test closes them. Every dialog shown is recorded; the test
// answers the oldest open one with a command id, closes it as the window manager or Escape would
// (the cancel command, if any), closes it with no command at all, makes showing fail, or leaves
// it open. Closing resumes the waiting code at once, inside the call.
//
// With an auto answer set, dialogs are answered as soon as they are shown.
//
// A dialog still open when the fake goes away is never resumed.
class FakeDialogService final : public platform::DialogService {
public:
    struct Shown {
        platform::MessageDialog dialog;
        bool open = true;
        std::optional<platform::UICommand> result;
        bool fail = false;
        std::coroutine_handle<> waiting;
    };

    QCoro::Task<std::optional<platform::UICommand>>
    ShowAsync(platform::MessageDialog dialog) override;

    // The command with this id; throws when the open dialog has none.
    void Answer(const QString& commandId);
    // Escape, or the window closed by the window manager: the cancel command when there is one.
    void Dismiss();
    // Closed with no command at all.
    void CloseWithoutCommand();
    // Showing fails: the waiting code gets an exception.
    void FailShowing();

    void SetAutoAnswer(std::optional<QString> commandId) { autoAnswer_ = std::move(commandId); }

    bool IsShowing() const;
    std::size_t OpenCount() const;
    std::size_t ShownCount() const { return shown_.size(); }
    const Shown& At(std::size_t index) const { return shown_.at(index); }
    const platform::MessageDialog& Last() const { return shown_.back().dialog; }

private:
    struct Waiter {
        FakeDialogService* service;
        std::size_t index;
        bool await_ready() const noexcept { return !service->shown_[index].open; }
        void await_suspend(std::coroutine_handle<> handle) noexcept {
            service->shown_[index].waiting = handle;
        }
        void await_resume() const noexcept {}
    };

    Shown& OldestOpen();
    void Close(Shown& shown, std::optional<platform::UICommand> result, bool fail = false);
    static std::optional<platform::UICommand> FindCommand(const platform::MessageDialog& dialog,
                                                          const QString& commandId);

    std::deque<Shown> shown_;
    std::optional<QString> autoAnswer_;
};

} // namespace fakes
