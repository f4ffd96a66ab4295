#pragma once

#include "app/Program.h"

namespace Tolvane {

// The user interface of a windowed start: the Qt Quick application, the in-window dialogs and
// the app's window. The executable and the start-up tests use the same one.
UiHost MakeDesktopUiHost();

} // namespace Tolvane
