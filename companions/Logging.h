#pragma once

#include "platform/Logging.h"

// The companions' log categories; the tile's work logs in platform::lcTile (tolvane.tile).
namespace Tolvane {

Q_DECLARE_LOGGING_CATEGORY(lcSound) // tolvane.sound: the signal buzzer
Q_DECLARE_LOGGING_CATEGORY(lcStore) // tolvane.store: the rating reminder and the feedback prompt

} // namespace Tolvane
