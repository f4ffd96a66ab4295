#include "wifi/RestItem.h"

// RestItem is a header-only record; this unit keeps it in the library's build so that a broken
// header shows up on its own.
