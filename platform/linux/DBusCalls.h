#pragma once

#include "platform/linux/DBusValues.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

// Bounded D-Bus calls; their replies are read with the readers of DBusValues.h.
namespace platform::dbus {

using std::chrono::milliseconds;

// A point in time after which a series of calls gives up.
class Deadline {
public:
    explicit Deadline(milliseconds budget);
    // Time left, at least 1 ms while not expired.
    milliseconds Left() const;
    bool Expired() const;

private:
    std::chrono::steady_clock::time_point end_;
};

// Passed by value into coroutines: it is small, and a copy cannot dangle while a call waits.
struct Service {
    QDBusConnection bus;
    QString name;
    milliseconds callTimeout{5000};
};

// One method call; the reply is an error message when the call failed or ran out of time.
QCoro::Task<QDBusMessage> Call(Service service, QString path, QString interface, QString method,
                               QVariantList arguments,
                               std::optional<milliseconds> timeout = std::nullopt);

bool IsError(const QDBusMessage& reply);

QCoro::Task<std::optional<QVariant>> Get(Service service, QString path, QString interface,
                                         QString property,
                                         std::optional<milliseconds> timeout = std::nullopt);
// All properties of an interface; empty when the call fails.
QCoro::Task<QVariantMap> GetAll(Service service, QString path, QString interface,
                                std::optional<milliseconds> timeout = std::nullopt);
// true when the service took the value.
QCoro::Task<bool> Set(Service service, QString path, QString interface, QString property,
                      QVariant value, std::optional<milliseconds> timeout = std::nullopt);

// Whether a name has an owner on the bus.
QCoro::Task<bool> NameHasOwner(Service service);

// Turns D-Bus signals into a Qt signal that a coroutine can await. It also keeps the last
// message, for signals whose arguments matter (a state with its reason).
class SignalRelay : public QObject {
    Q_OBJECT
public:
    // Subscribes to a signal of an object; false when the bus refused the subscription.
    bool Subscribe(const Service& service, const QString& path, const QString& interface,
                   const QString& signal);
    std::optional<QDBusMessage> Last() const { return last_; }
    int Count() const { return count_; }

    // Waits for the next signal, at most timeout; true when one came.
    QCoro::Task<bool> Next(milliseconds timeout);

signals:
    void Fired();

public slots:
    void OnMessage(const QDBusMessage& message);

private:
    std::optional<QDBusMessage> last_;
    int count_ = 0;
};

} // namespace platform::dbus
