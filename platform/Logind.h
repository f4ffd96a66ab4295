#pragma once

#include <QString>

// The names of systemd-logind on the system bus, for the pieces that follow the session and the
// machine's sleep.
namespace platform::logind {

inline const QString kService = QStringLiteral("org.freedesktop.login1");
inline const QString kPath = QStringLiteral("/org/freedesktop/login1");
inline const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

} // namespace platform::logind
