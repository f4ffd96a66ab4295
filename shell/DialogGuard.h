#pragma once

#include "platform/MessageDialog.h"

#include <functional>
#include <qcoro/qcorotask.h>

namespace Tolvane {

// Shows a dialog unless another one is open, which the app-wide guard
// AppData::messageBoxAlreadyOpen tells: a dialog asked for meanwhile is dropped, not queued, and
// the result is false. Otherwise the guard is set, the dialog shown, and the handler called with
// the command it closed with (an empty command when it closed without one); the result is true.
// The guard is cleared after the handler whatever happens, also when showing or the handler
// throws (the exception then goes on to the caller), so no way of closing leaves it set.
QCoro::Task<bool> ShowGuardedDialog(platform::DialogService& dialogs,
                                    platform::MessageDialog dialog,
                                    std::function<void(const platform::UICommand&)> handler);

} // namespace Tolvane
