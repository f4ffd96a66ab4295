/*
 * Keeps the display on by asking the screen saver service on the session bus for an inhibit, and
 * holds the cookie it answers with in cookie_. RequestActive fetches the cookie; RequestRelease
 * hands it back and waits for the answer, while ReleaseNow sends the same release without waiting,
 * so the destructor can use it. Both coroutines watch life_ across their await, because the object
 * may be destroyed while a call is in flight.
 */
#include "platform/linux/ScreenSaverDisplayRequest.h"

#include "platform/PlatformError.h"

#include <QCoreApplication>

namespace platform {

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr dbus::milliseconds kCallTimeout{3000};

QString ApplicationName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Tolvane") : name;
}

} // namespace

ScreenSaverDisplayRequest::ScreenSaverDisplayRequest(QDBusConnection bus, QString service)
    : service_{std::move(bus), std::move(service), kCallTimeout} {}

ScreenSaverDisplayRequest::~ScreenSaverDisplayRequest() {
    ReleaseNow();
}

QCoro::Task<> ScreenSaverDisplayRequest::RequestActive() {
    // A second Inhibit would overwrite the first cookie, and without that cookie the first inhibit
    // could not be released.
    if (cookie_) {
        co_return;
    }
    if (!service_.bus.isConnected()) {
        throw PlatformError("no session bus: the display cannot be kept on");
    }
    // Taken before the await: afterwards the code works on locals until this shows that the
    // members still exist.
    const std::weak_ptr<char> alive = life_;
    const QVariantList arguments{ApplicationName(), QStringLiteral("Showing the Wi-Fi signal")};
    auto pendingReply =
        dbus::Call(service_, kPath, kInterface, QStringLiteral("Inhibit"), arguments);
    const QDBusMessage reply = co_await std::move(pendingReply);
    if (dbus::IsError(reply)) {
        throw PlatformError("the screen saver refused to stay off: " +
                            reply.errorMessage().toStdString());
    }
    const std::optional<quint32> cookie =
        reply.arguments().isEmpty() ? std::nullopt : dbus::AsUInt(reply.arguments().constFirst());
    if (!cookie) {
        throw PlatformError("the screen saver answered without a cookie");
    }
    if (alive.expired()) {
        co_return;
    }
    cookie_ = cookie;
}

QCoro::Task<> ScreenSaverDisplayRequest::RequestRelease() {
    if (!cookie_) {
        co_return;
    }
    const std::weak_ptr<char> alive = life_;
    const QVariantList arguments{QVariant::fromValue(*cookie_)};
    auto pendingReply =
        dbus::Call(service_, kPath, kInterface, QStringLiteral("UnInhibit"), arguments);
    const QDBusMessage reply = co_await std::move(pendingReply);
    // The cookie stays set when the call fails, so the release can be tried again.
    if (dbus::IsError(reply)) {
        throw PlatformError("the screen saver did not take the release: " +
                            reply.errorMessage().toStdString());
    }
    if (!alive.expired()) {
        cookie_.reset();
    }
}

void ScreenSaverDisplayRequest::ReleaseNow() {
    // Without a connection there is nobody to tell, so forgetting the cookie is all that is left
    // to do.
    if (!cookie_ || !service_.bus.isConnected()) {
        cookie_.reset();
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(service_.name, kPath, kInterface,
                                                          QStringLiteral("UnInhibit"));
    message.setArguments({QVariant::fromValue(*cookie_)});
    // No answer is awaited: the service also drops the inhibit when our connection goes.
    service_.bus.send(message);
    cookie_.reset();
}

} // namespace platform
