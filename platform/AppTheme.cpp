/*
 * Reads the accent colour and the light or dark preference from the desktop's settings portal over
 * D-Bus. Both go through one blocking read that gives nothing when the bus is down, the call fails
 * or the reply is empty. The theme then falls back to the GTK_THEME variable and at last to light,
 * while the accent colour is simply absent.
 */
#include "platform/AppTheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>
#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr int kPortalTimeoutMs = 500;
constexpr uint kPortalPreferDark = 1;

// Reads one key of org.freedesktop.appearance; the value comes wrapped in one or two variants
// depending on the portal's version.
std::optional<QVariant> PortalAppearance(const QDBusConnection& bus, const QString& key) {
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << key;
    // This blocks the calling thread for up to 500 ms. A timeout comes back as an error message,
    // which the next check turns into no value.
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    QVariant value = reply.arguments().constFirst();
    // Unwrapping stops at the first value that is not a variant, so one layer takes one pass and
    // two layers take two.
    for (int unwrap = 0; unwrap < 2 && value.canConvert<QDBusVariant>(); ++unwrap) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

std::optional<uint> PortalColorScheme(const QDBusConnection& bus) {
    const std::optional<QVariant> value = PortalAppearance(bus, QStringLiteral("color-scheme"));
    if (!value) {
        return std::nullopt;
    }
    bool ok = false;
    const uint scheme = value->toUInt(&ok);
    return ok ? std::optional<uint>(scheme) : std::nullopt;
}

} // namespace

// The portal's accent-color is three doubles 0 to 1 (red, green, blue); values outside mean
// that the user chose none.
std::optional<Color> PortalAccentColor(const QDBusConnection& bus) {
    const std::optional<QVariant> value = PortalAppearance(bus, QStringLiteral("accent-color"));
    if (!value || !value->canConvert<QDBusArgument>()) {
        return std::nullopt;
    }
    const QDBusArgument argument = value->value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType) {
        return std::nullopt;
    }
    double r = -1.0;
    double g = -1.0;
    double b = -1.0;
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128. It is called only after the range
    // check, so the result fits a byte.
    const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v * 255.0)); };
    for (const double v : {r, g, b}) {
        // The negated form also rejects NaN, for which both comparisons are false.
        if (!(v >= 0.0 && v <= 1.0)) {
            return std::nullopt;
        }
    }
    return Color{0xFF, byte(r), byte(g), byte(b)};
}

ApplicationTheme SystemAppTheme(const QDBusConnection& sessionBus) {
    if (const std::optional<uint> scheme = PortalColorScheme(sessionBus)) {
        // Any answer from the portal settles the theme: 1 is dark, every other number is light,
        // and GTK_THEME is not consulted.
        return *scheme == kPortalPreferDark ? ApplicationTheme::Dark : ApplicationTheme::Light;
    }
    const QByteArray gtkTheme = qgetenv("GTK_THEME");
    return gtkTheme.endsWith(":dark") ? ApplicationTheme::Dark : ApplicationTheme::Light;
}

} // namespace platform
