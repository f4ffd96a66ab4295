#pragma once

#include "platform/Logging.h"

// The companions' log categories; the tile's work logs in platform::lcTile (tolvane.tile), the
// buzzer in platform::lcSound (tolvane.sound), which the loading of its clips shares.
namespace Tolvane {

Q_DECLARE_LOGGING_CATEGORY(lcStore) // tolvane.store: the rating reminder and the feedback prompt

} // namespace Tolvane
