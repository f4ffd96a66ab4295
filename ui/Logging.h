#pragma once

#include "platform/Logging.h"

// The page's log category (its element layer's markup warnings are tolvane.ui.names and
// tolvane.ui.icons).
namespace Tolvane {

Q_DECLARE_LOGGING_CATEGORY(lcUi) // tolvane.ui

} // namespace Tolvane
