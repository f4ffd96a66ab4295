/*
 * Defines the companions' log category, silent below warnings unless logging rules enable more.
 */
#include "companions/Logging.h"

namespace Tolvane {

Q_LOGGING_CATEGORY(lcStore, "tolvane.store", QtWarningMsg)

} // namespace Tolvane
