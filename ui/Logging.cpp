/*
 * Defines the page's log category, silent below warnings by default.
 */
#include "ui/Logging.h"

namespace Tolvane {

Q_LOGGING_CATEGORY(lcUi, "tolvane.ui", QtWarningMsg)

} // namespace Tolvane
