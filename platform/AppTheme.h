#pragma once

#include <QDBusConnection>
#include <cstdint>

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

private:
    ApplicationTheme theme_;
};

// The desktop's light or dark preference: the freedesktop appearance setting of the desktop
// portal ("prefer dark" gives Dark), else a GTK_THEME ending in ":dark"; Light otherwise.
ApplicationTheme SystemAppTheme(const QDBusConnection& sessionBus = QDBusConnection::sessionBus());

} // namespace platform
