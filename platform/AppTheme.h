#pragma once

#include "platform/ValueTypes.h"

#include <QDBusConnection>
#include <cstdint>
#include <optional>

namespace platform {

enum class ApplicationTheme : std::int32_t {
    Light = 0,
    Dark = 1,
};

// The theme the whole app is drawn in, fixed at start-up: the user's stored choice, or else the
// desktop's. The page reads it for the few colours that differ between the two.
class AppTheme {
public:
    explicit AppTheme(ApplicationTheme theme = ApplicationTheme::Light) : theme_(theme) {}

    ApplicationTheme RequestedTheme() const { return theme_; }
    void SetRequestedTheme(ApplicationTheme theme) { theme_ = theme; }

    // The desktop's accent colour where the desktop names one (read at start-up).
    const std::optional<Color>& AccentColor() const { return accent_; }
    void SetAccentColor(std::optional<Color> accent) { accent_ = accent; }

private:
    ApplicationTheme theme_;
    std::optional<Color> accent_;
};

// The desktop's light or dark preference: the freedesktop appearance setting of the desktop
// portal ("prefer dark" gives Dark), else a GTK_THEME ending in ":dark"; Light otherwise.
ApplicationTheme SystemAppTheme(const QDBusConnection& sessionBus = QDBusConnection::sessionBus());

// The accent colour the desktop portal offers (freedesktop accent-color); none when the portal
// is absent or the user chose none.
std::optional<Color>
PortalAccentColor(const QDBusConnection& sessionBus = QDBusConnection::sessionBus());

} // namespace platform
