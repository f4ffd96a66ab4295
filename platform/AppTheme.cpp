#include "platform/AppTheme.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>
#include <optional>

namespace platform {

namespace {

constexpr int kPortalTimeoutMs = 500;
constexpr uint kPortalPreferDark = 1;

// Reads org.freedesktop.appearance color-scheme; the value comes wrapped in one or two
// variants depending on the portal's version.
std::optional<uint> PortalColorScheme(const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    QVariant value = reply.arguments().constFirst();
    for (int unwrap = 0; unwrap < 2 && value.canConvert<QDBusVariant>(); ++unwrap) {
        value = value.value<QDBusVariant>().variant();
    }
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok ? std::optional<uint>(scheme) : std::nullopt;
}

} // namespace

ApplicationTheme SystemAppTheme(const QDBusConnection& sessionBus) {
    if (const std::optional<uint> scheme = PortalColorScheme(sessionBus)) {
        return *scheme == kPortalPreferDark ? ApplicationTheme::Dark : ApplicationTheme::Light;
    }
    const QByteArray gtkTheme = qgetenv("GTK_THEME");
    return gtkTheme.endsWith(":dark") ? ApplicationTheme::Dark : ApplicationTheme::Light;
}

} // namespace platform
