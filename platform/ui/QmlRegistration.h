#pragma once

namespace platform::ui {

// Makes the renderer's C++ types known to QML ("import Tolvane.Elements"): the shape painter
// and the icon font. Safe to call more than once.
void RegisterQmlTypes();

} // namespace platform::ui
