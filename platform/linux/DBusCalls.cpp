#include "platform/linux/DBusCalls.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QTimer>
#include <coroutine>
#include <limits>
#include <qcoro/qcorodbus.h>

namespace platform::dbus {

namespace {

const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QVariant Unwrap(QVariant value) {
    // A value may come wrapped in one or more variants.
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

std::optional<QDBusArgument> ArgumentWithSignature(const QVariant& value, const char* signature) {
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return std::nullopt;
    }
    QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String(signature)) {
        return std::nullopt;
    }
    return argument;
}

milliseconds TimeoutOf(const Service& service, std::optional<milliseconds> timeout) {
    return timeout ? std::max(*timeout, milliseconds{1}) : service.callTimeout;
}

} // namespace

Deadline::Deadline(milliseconds budget) : end_(std::chrono::steady_clock::now() + budget) {}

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
    const int ms = static_cast<int>(std::min<std::int64_t>(TimeoutOf(service, timeout).count(),
                                                           std::numeric_limits<int>::max()));
    QDBusPendingCall pending = service.bus.asyncCall(message, ms);
    co_return co_await pending;
}

bool IsError(const QDBusMessage& reply) {
    return reply.type() != QDBusMessage::ReplyMessage;
}

QCoro::Task<std::optional<QVariant>> Get(Service service, QString path, QString interface,
                                         QString property, std::optional<milliseconds> timeout) {
    // Argument lists are built before the co_await: GCC 12 cannot keep a braced list's array
    // in a coroutine frame.
    const QVariantList arguments{interface, property};
    const QDBusMessage reply = co_await Call(service, path, kPropertiesInterface,
                                             QStringLiteral("Get"), arguments, timeout);
    if (IsError(reply) || reply.arguments().isEmpty()) {
        co_return std::nullopt;
    }
    co_return Unwrap(reply.arguments().constFirst());
}

QCoro::Task<QVariantMap> GetAll(Service service, QString path, QString interface,
                                std::optional<milliseconds> timeout) {
    const QVariantList arguments{interface};
    const QDBusMessage reply = co_await Call(service, path, kPropertiesInterface,
                                             QStringLiteral("GetAll"), arguments, timeout);
    if (IsError(reply) || reply.arguments().isEmpty()) {
        co_return QVariantMap{};
    }
    const auto argument = ArgumentWithSignature(reply.arguments().constFirst(), "a{sv}");
    if (!argument) {
        co_return QVariantMap{};
    }
    QVariantMap map;
    *argument >> map;
    for (auto it = map.begin(); it != map.end(); ++it) {
        it.value() = Unwrap(it.value());
    }
    co_return map;
}

QCoro::Task<bool> Set(Service service, QString path, QString interface, QString property,
                      QVariant value, std::optional<milliseconds> timeout) {
    const QVariantList arguments{interface, property, QVariant::fromValue(QDBusVariant(value))};
    const QDBusMessage reply = co_await Call(service, path, kPropertiesInterface,
                                             QStringLiteral("Set"), arguments, timeout);
    co_return !IsError(reply);
}

QCoro::Task<bool> NameHasOwner(Service service) {
    Service bus{service.bus, QStringLiteral("org.freedesktop.DBus"), service.callTimeout};
    const QVariantList arguments{service.name};
    const QDBusMessage reply = co_await Call(bus, QStringLiteral("/org/freedesktop/DBus"),
                                             QStringLiteral("org.freedesktop.DBus"),
                                             QStringLiteral("NameHasOwner"), arguments);
    if (IsError(reply) || reply.arguments().isEmpty()) {
        co_return false;
    }
    co_return AsBool(reply.arguments().constFirst()).value_or(false);
}

std::optional<quint32> AsUInt(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    const auto bounded = [](auto number) -> std::optional<quint32> {
        if (number < 0 ||
            static_cast<unsigned long long>(number) > std::numeric_limits<quint32>::max()) {
            return std::nullopt;
        }
        return static_cast<quint32>(number);
    };
    switch (value.metaType().id()) {
    case QMetaType::UChar:
        return value.value<uchar>();
    case QMetaType::UShort:
        return value.value<ushort>();
    case QMetaType::UInt:
        return value.value<uint>();
    case QMetaType::ULongLong:
        return bounded(value.value<qulonglong>());
    case QMetaType::Short:
        return bounded(value.value<short>());
    case QMetaType::Int:
        return bounded(value.value<int>());
    case QMetaType::LongLong:
        return bounded(value.value<qlonglong>());
    default:
        return std::nullopt;
    }
}

std::optional<qint64> AsInt64(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    switch (value.metaType().id()) {
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.value<qlonglong>();
    case QMetaType::ULongLong: {
        const qulonglong number = value.value<qulonglong>();
        if (number > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return static_cast<qint64>(number);
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> AsBool(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    if (value.metaType().id() != QMetaType::Bool) {
        return std::nullopt;
    }
    return value.toBool();
}

std::optional<QString> AsString(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    if (value.metaType().id() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<QByteArray> AsBytes(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    if (value.metaType().id() == QMetaType::QByteArray) {
        return value.toByteArray();
    }
    if (const auto argument = ArgumentWithSignature(value, "ay")) {
        QByteArray bytes;
        *argument >> bytes;
        return bytes;
    }
    return std::nullopt;
}

std::optional<QString> AsObjectPath(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    if (value.metaType() != QMetaType::fromType<QDBusObjectPath>()) {
        return std::nullopt;
    }
    const QString path = value.value<QDBusObjectPath>().path();
    if (path.isEmpty() || path == QLatin1String("/")) {
        return std::nullopt;
    }
    return path;
}

std::vector<QString> AsObjectPaths(const QVariant& raw) {
    const QVariant value = Unwrap(raw);
    QList<QDBusObjectPath> paths;
    if (value.metaType() == QMetaType::fromType<QList<QDBusObjectPath>>()) {
        paths = value.value<QList<QDBusObjectPath>>();
    } else if (const auto argument = ArgumentWithSignature(value, "ao")) {
        *argument >> paths;
    }
    std::vector<QString> result;
    for (const QDBusObjectPath& path : paths) {
        if (!path.path().isEmpty() && path.path() != QLatin1String("/")) {
            result.push_back(path.path());
        }
    }
    return result;
}

std::optional<std::pair<quint32, quint32>> AsUIntPair(const QVariant& raw) {
    const auto argument = ArgumentWithSignature(Unwrap(raw), "(uu)");
    if (!argument) {
        return std::nullopt;
    }
    quint32 first = 0;
    quint32 second = 0;
    argument->beginStructure();
    *argument >> first >> second;
    argument->endStructure();
    return std::make_pair(first, second);
}

std::optional<QMap<QString, QString>> AsStringMap(const QVariant& raw) {
    const auto argument = ArgumentWithSignature(Unwrap(raw), "a{ss}");
    if (!argument) {
        return std::nullopt;
    }
    QMap<QString, QString> map;
    *argument >> map;
    return map;
}

std::optional<Settings> AsSettings(const QVariant& raw) {
    const auto argument = ArgumentWithSignature(Unwrap(raw), "a{sa{sv}}");
    if (!argument) {
        return std::nullopt;
    }
    Settings settings;
    *argument >> settings;
    for (auto group = settings.begin(); group != settings.end(); ++group) {
        for (auto it = group.value().begin(); it != group.value().end(); ++it) {
            it.value() = Unwrap(it.value());
        }
    }
    return settings;
}

void RegisterTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<Settings>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        return true;
    }();
    (void)registered;
}

bool SignalRelay::Subscribe(const Service& service, const QString& path, const QString& interface,
                            const QString& signal) {
    QDBusConnection bus = service.bus;
    return bus.connect(service.name, path, interface, signal, this, SLOT(OnMessage(QDBusMessage)));
}

namespace {

// Resumes the awaiting coroutine once, on the relay's next signal or when the time is up,
// whichever comes first; always from the event loop, after both are disconnected, so that the
// coroutine may end (and free this) without pulling anything from under a signal in progress.
class NextSignal {
public:
    NextSignal(SignalRelay* relay, milliseconds timeout) : relay_(relay), timeout_(timeout) {}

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
        if (done_) {
            return;
        }
        done_ = true;
        fired_ = fired;
        QObject::disconnect(signal_connection_);
        QObject::disconnect(timeout_connection_);
        timer_->stop();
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

void SignalRelay::OnMessage(const QDBusMessage& message) {
    last_ = message;
    ++count_;
    emit Fired();
}

} // namespace platform::dbus
