#include "companions/Logging.h"

namespace Tolvane {

Q_LOGGING_CATEGORY(lcSound, "tolvane.sound")
Q_LOGGING_CATEGORY(lcStore, "tolvane.store")

} // namespace Tolvane
