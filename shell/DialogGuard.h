#pragma once

#include "platform/MessageDialog.h"

#include <cstdint>
#include <functional>
#include <qcoro/qcorotask.h>

namespace Tolvane {

// One claim on the app-wide dialog guard AppData::messageBoxAlreadyOpen: whoever took the guard
// holds it until it lets go, and letting go clears the guard only while it is still this claim's.
// A guard that was cleared meanwhile (a resume) and perhaps taken by another dialog stays as it
// is, so that an old claim never frees the guard of the dialog now on screen.
class DialogGuardHold {
public:
    // Holds nothing.
    DialogGuardHold() = default;
    DialogGuardHold(const DialogGuardHold&) = delete;
    DialogGuardHold& operator=(const DialogGuardHold&) = delete;
    DialogGuardHold(DialogGuardHold&& other) noexcept;
    DialogGuardHold& operator=(DialogGuardHold&& other) noexcept;
    ~DialogGuardHold() { Release(); }

    // Sets the guard and holds it when it is clear; otherwise holds nothing.
    static DialogGuardHold Take();

    // Whether the guard is still this claim's: set, and neither cleared nor taken since.
    bool Holds() const;
    // Clears the guard when it is still this claim's; a claim is let go of only once.
    void Release();

private:
    explicit DialogGuardHold(std::uint64_t claim) : claim_(claim) {}
    std::uint64_t claim_ = 0;
};

// Clears the guard whoever holds it; every claim on it ends (a resume: a guard that no dialog
// on screen covers must not keep every later dialog away).
void ClearDialogGuard();

// Shows a dialog unless another one is open, which the app-wide guard
// AppData::messageBoxAlreadyOpen tells: a dialog asked for meanwhile is dropped, not queued, and
// the result is false. Otherwise the guard is set, the dialog shown, and the handler called with
// the command it closed with (an empty command when it closed without one); the result is true.
// The guard is cleared after the handler whatever happens, also when showing or the handler
// throws (the exception then goes on to the caller), so no way of closing leaves it set.
QCoro::Task<bool> ShowGuardedDialog(platform::DialogService& dialogs,
                                    platform::MessageDialog dialog,
                                    std::function<void(const platform::UICommand&)> handler);

// As ShowGuardedDialog, under a claim the caller took (Take, perhaps before a pause): the dialog
// is dropped when the claim no longer holds the guard. The handler gets the claim with the
// command, so that work it goes on with after it returns (a launch it waits for) keeps other
// dialogs away until it lets go; a handler that keeps nothing lets go when it returns.
QCoro::Task<bool>
ShowHeldDialog(platform::DialogService& dialogs, platform::MessageDialog dialog,
               DialogGuardHold hold,
               std::function<void(const platform::UICommand&, DialogGuardHold)> handler);

} // namespace Tolvane
