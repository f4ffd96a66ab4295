/*
 * Sends D-Bus method calls with a time limit and lets coroutines wait for D-Bus signals. Get,
 * GetAll, Set and NameHasOwner all go through Call, which logs a failure and returns the reply;
 * they then reduce an error to none, an empty map or false. For signals, SignalRelay::OnMessage
 * records the message and emits Fired, which wakes a NextSignal awaiter created by Next. Arguments
 * are taken by value where a coroutine needs them after a suspension.
 */
#include "platform/linux/DBusCalls.h"
#include "platform/Logging.h"

#include <QDBusPendingCall>
#include <QTimer>
#include <coroutine>
#include <limits>
#include <qcoro/qcorodbus.h>

namespace platform::dbus {

namespace {

const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// A timeout given for one call wins over the service's own and is raised to at least 1 ms, since
// Qt takes -1 as a request for its own default. With the 5000 ms default, no timeout gives 5000
// and -20 gives 1.
milliseconds TimeoutOf(const Service& service, std::optional<milliseconds> timeout) {
    return timeout ? std::max(*timeout, milliseconds{1}) : service.callTimeout;
}

} // namespace

// The steady clock keeps the budget unaffected when the system time is changed.
Deadline::Deadline(milliseconds budget) : end_(std::chrono::steady_clock::now() + budget) {}

// Rounds down to whole milliseconds, so 0.4 ms left would be 0 and is raised to 1. A deadline
// already passed gives 1 as well, so a loop must ask Expired to know when to stop.
milliseconds Deadline::Left() const {
    const auto left =
        std::chrono::duration_cast<milliseconds>(end_ - std::chrono::steady_clock::now());
    return std::max(left, milliseconds{1});
}

bool Deadline::Expired() const {
    return std::chrono::steady_clock::now() >= end_;
}

QCoro::Task<QDBusMessage> Call(Service service, QString path, QString interface, QString method,
                               QVariantList arguments, std::optional<milliseconds> timeout) {
    QDBusMessage message = QDBusMessage::createMethodCall(service.name, path, interface, method);
    message.setArguments(arguments);
    // Qt takes the timeout as an int, so the 64-bit count is capped before the cast: 3000000000 ms
    // becomes 2147483647.
    const int ms = static_cast<int>(std::min<std::int64_t>(TimeoutOf(service, timeout).count(),
                                                           std::numeric_limits<int>::max()));
    QDBusPendingCall pending = service.bus.asyncCall(message, ms);
    QDBusMessage reply = co_await pending;
    // Every caller has its fallback for a failed call; the log keeps why it was needed.
    const QLoggingCategory& category =
        service.name.startsWith(QLatin1String("org.freedesktop.NetworkManager"))
            ? lcNetworkManager()
            : lcDesktop();
    // The text names service, interface and method but not the object path, so calls of one method
    // on different objects share one failure entry. LogRecovered below must get the same text to
    // refer to it.
    const QString kind =
        QStringLiteral("the D-Bus call %1 %2.%3 failed").arg(service.name, interface, method);
    if (IsError(reply)) {
        LogFailure(category, QtDebugMsg, kind,
                   reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
    } else {
        LogRecovered(category, kind);
    }
    co_return reply;
}

// Anything but a proper reply is an error, including an invalid message that never came from the
// bus.
bool IsError(const QDBusMessage& reply) {
    return reply.type() != QDBusMessage::ReplyMessage;
}

QCoro::Task<std::optional<QVariant>> Get(Service service, QString path, QString interface,
                                         QString property, std::optional<milliseconds> timeout) {
    // Argument lists are built before the co_await: GCC 12 cannot keep a braced list's array
    // in a coroutine frame.
    const QVariantList arguments{interface, property};
    auto call =
        Call(service, path, kPropertiesInterface, QStringLiteral("Get"), arguments, timeout);
    const QDBusMessage reply = co_await std::move(call);
    if (IsError(reply) || reply.arguments().isEmpty()) {
        co_return std::nullopt;
    }
    // The Get reply carries the value inside a D-Bus variant, so callers would otherwise receive
    // the wrapper.
    co_return Unwrap(reply.arguments().constFirst());
}

// A failed call and an interface without properties look the same to the caller: both give an
// empty map.
QCoro::Task<QVariantMap> GetAll(Service service, QString path, QString interface,
                                std::optional<milliseconds> timeout) {
    const QVariantList arguments{interface};
    auto call =
        Call(service, path, kPropertiesInterface, QStringLiteral("GetAll"), arguments, timeout);
    const QDBusMessage reply = co_await std::move(call);
    if (IsError(reply) || reply.arguments().isEmpty()) {
        co_return QVariantMap{};
    }
    co_return AsPropertyMap(reply.arguments().constFirst()).value_or(QVariantMap{});
}

QCoro::Task<bool> Set(Service service, QString path, QString interface, QString property,
                      QVariant value, std::optional<milliseconds> timeout) {
    // The Set method expects a variant as its third argument; without QDBusVariant the value would
    // be sent under its plain type and the signature would not match.
    const QVariantList arguments{interface, property, QVariant::fromValue(QDBusVariant(value))};
    auto call =
        Call(service, path, kPropertiesInterface, QStringLiteral("Set"), arguments, timeout);
    const QDBusMessage reply = co_await std::move(call);
    co_return !IsError(reply);
}

// Asks the bus itself, not the service. False can also mean that the question failed or timed out.
QCoro::Task<bool> NameHasOwner(Service service) {
    // Keeps the caller's connection and timeout and changes only the destination.
    Service bus{service.bus, QStringLiteral("org.freedesktop.DBus"), service.callTimeout};
    const QVariantList arguments{service.name};
    auto call =
        Call(bus, QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
             QStringLiteral("NameHasOwner"), arguments);
    const QDBusMessage reply = co_await std::move(call);
    if (IsError(reply) || reply.arguments().isEmpty()) {
        co_return false;
    }
    co_return AsBool(reply.arguments().constFirst()).value_or(false);
}

bool SignalRelay::Subscribe(const Service& service, const QString& path, const QString& interface,
                            const QString& signal) {
    // connect is not a const method, so it needs a copy; copies of a QDBusConnection refer to the
    // same connection.
    QDBusConnection bus = service.bus;
    // A slot taking the whole QDBusMessage receives signals of any argument signature. Several
    // subscriptions on one relay share last_ and count_.
    return bus.connect(service.name, path, interface, signal, this, SLOT(OnMessage(QDBusMessage)));
}

namespace {

// Resumes the awaiting coroutine once, on the relay's next signal or when the time is up,
// whichever comes first; always from the event loop, after both are disconnected, so that the
// coroutine may end (and free this) without pulling anything from under a signal in progress.
class NextSignal {
public:
    NextSignal(SignalRelay* relay, milliseconds timeout) : relay_(relay), timeout_(timeout) {}

    // Always suspends: a signal that came before the wait does not satisfy it. Count and Last show
    // what arrived earlier.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        // Set up only here: until now the awaiter may still be moved.
        handle_ = handle;
        timer_ = std::make_unique<QTimer>();
        timer_->setSingleShot(true);
        timeout_connection_ =
            QObject::connect(timer_.get(), &QTimer::timeout, relay_, [this] { Finish(false); });
        signal_connection_ =
            QObject::connect(relay_, &SignalRelay::Fired, relay_, [this] { Finish(true); });
        timer_->start(timeout_);
    }
    bool await_resume() const noexcept { return fired_; }

private:
    void Finish(bool fired) {
        // Only the first of signal and timeout decides the result; a second call must not queue
        // another resume of the same coroutine.
        if (done_) {
            return;
        }
        done_ = true;
        // Stored before the resume is queued, because await_resume returns it.
        fired_ = fired;
        QObject::disconnect(signal_connection_);
        QObject::disconnect(timeout_connection_);
        timer_->stop();
        // The handle is copied into the lambda, so the resume does not depend on this awaiter,
        // which may be destroyed while the coroutine runs on.
        QMetaObject::invokeMethod(
            relay_, [handle = handle_] { handle.resume(); }, Qt::QueuedConnection);
    }

    SignalRelay* relay_;
    milliseconds timeout_;
    std::unique_ptr<QTimer> timer_;
    QMetaObject::Connection signal_connection_;
    QMetaObject::Connection timeout_connection_;
    std::coroutine_handle<> handle_;
    bool done_ = false;
    bool fired_ = false;
};

} // namespace

QCoro::Task<bool> SignalRelay::Next(milliseconds timeout) {
    co_return co_await NextSignal(this, std::max(timeout, milliseconds{1}));
}

// The message and count are updated before Fired, so direct listeners see the new values. A
// waiting coroutine resumes later from the event loop, and by then Last may already hold a newer
// message.
void SignalRelay::OnMessage(const QDBusMessage& message) {
    last_ = message;
    ++count_;
    emit Fired();
}

} // namespace platform::dbus
