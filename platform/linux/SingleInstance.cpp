/*
 * Makes one process the owner of the app id and lets later starts hand their activation over to
 * it. Claim tries the session bus first: it offers an object, asks for the name and, when another
 * process has it, calls Activate there. Without a connected bus it does the same with a lock file
 * and a local socket. In the owner both ways end in ActivateRequested, and the answer goes out
 * before that is raised. One timer bounds the waiting in Claim, and the destructor gives the name,
 * object and socket back.
 */
#include "platform/linux/SingleInstance.h"
#include "platform/Logging.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

namespace platform {

namespace {

// Longer lines are not the app's own: whoever sends them is cut off.
constexpr qint64 kMaxLine = 64;
constexpr int kRetryPauseMs = 100;

// Never negative, since Qt takes a negative timeout as no limit or as its default. With a timeout
// of 20000 ms and 20500 ms gone it gives 0; the blocking calls raise that to 1, so each still gets
// a brief try.
int MillisecondsLeft(const QElapsedTimer& timer, std::chrono::milliseconds timeout) {
    return static_cast<int>(std::max<qint64>(0, timeout.count() - timer.elapsed()));
}

} // namespace

// Answers org.freedesktop.Application.Activate; everything else on the path is unknown.
class SingleInstance::BusObject final : public QDBusVirtualObject {
public:
    explicit BusObject(SingleInstance& owner) : owner_(owner) {}

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\"><method name=\"Activate\">"
                              "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>"
                              "</method></interface>")
            .arg(QLatin1String(kInterface));
    }

    // Returning false leaves the message to QtDBus, which answers the caller with an error. The
    // arguments of Activate are not read.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.type() != QDBusMessage::MethodCallMessage ||
            message.interface() != QLatin1String(kInterface) ||
            message.member() != QLatin1String("Activate")) {
            return false;
        }
        // The reply goes first because the later start blocks on it, and the subscribers may take
        // a while to show a window.
        connection.send(message.createReply());
        owner_.ActivateRequested.Raise();
        return true;
    }

private:
    SingleInstance& owner_;
};

// Gives "/org/example/My_App" for "org.example.My-App": an object path may not contain a hyphen,
// though a bus name may. Both starts compute the path this way, so they meet at the same object.
QString SingleInstance::ObjectPathFor(const QString& appId) {
    QString path = QLatin1Char('/') + appId;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

SingleInstance::~SingleInstance() {
    if (bus_) {
        // busName_ is set only once the name was won. An instance that lost the claim therefore
        // takes back its object and leaves the name alone.
        if (!busName_.isEmpty()) {
            bus_->interface()->unregisterService(busName_);
        }
        bus_->unregisterObject(objectPath_);
    }
    if (server_) {
        server_->close();
    }
}

SingleInstance::Claimed SingleInstance::Claim(const Options& options) {
    const QDBusConnection bus = options.bus.value_or(QDBusConnection::sessionBus());
    QElapsedTimer timer;
    timer.start();
    if (bus.isConnected()) {
        const QString path = ObjectPathFor(options.appId);
        // Twice: the owner may end between our request and our call.
        for (int round = 0; round < 2; ++round) {
            std::unique_ptr<SingleInstance> instance(new SingleInstance);
            instance->bus_ = bus;
            instance->objectPath_ = path;
            instance->busObject_ = std::make_unique<BusObject>(*instance);
            // The object is there before the name, so an activation never finds it missing.
            if (!instance->bus_->registerVirtualObject(path, instance->busObject_.get())) {
                return {Start::Unguarded, nullptr,
                        QStringLiteral("cannot offer %1 on the session bus").arg(path)};
            }
            // DontQueueService makes a lost claim return at once; a queued request could make this
            // process the owner later, after it had already handed over.
            const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
                instance->bus_->interface()->registerService(
                    options.appId, QDBusConnectionInterface::DontQueueService,
                    QDBusConnectionInterface::DontAllowReplacement);
            if (!reply.isValid()) {
                return {Start::Unguarded, nullptr,
                        QStringLiteral("cannot own the name %1 on the session bus: %2")
                            .arg(options.appId, reply.error().message())};
            }
            if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
                instance->busName_ = options.appId;
                return {Start::First, std::move(instance), {}};
            }
            // Destroying the losing instance removes its object from the bus before the running
            // app is called.
            instance.reset();
            QDBusMessage call = QDBusMessage::createMethodCall(
                options.appId, path, QLatin1String(kInterface), QStringLiteral("Activate"));
            call << QVariantMap{};
            const QDBusMessage answer =
                bus.call(call, QDBus::Block, std::max(1, MillisecondsLeft(timer, options.timeout)));
            if (answer.type() == QDBusMessage::ReplyMessage) {
                return {Start::HandedOver, nullptr, {}};
            }
            // These two errors mean the name has no owner any more, so the next round may win it.
            // Another error, such as a timeout, means the owner exists but did not answer, and
            // trying again would not help.
            if (answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") &&
                answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
                return {Start::NoAnswer, nullptr, answer.errorMessage()};
            }
        }
        return {Start::NoAnswer, nullptr, QStringLiteral("the running app left the bus")};
    }

    // No session bus: a socket in the user's own runtime folder, with a lock file that tells
    // which process owns it (a lock of a process that died counts as free).
    const QString directory =
        options.runtimeDirectory.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
            : options.runtimeDirectory;
    if (directory.isEmpty() || !QDir().mkpath(directory)) {
        return {Start::Unguarded, nullptr,
                QStringLiteral("neither a session bus nor a runtime folder: another start of the "
                               "app cannot find this one")};
    }
    const QString socketPath = QDir(directory).filePath(options.appId + QStringLiteral(".socket"));
    const QString lockPath = QDir(directory).filePath(options.appId + QStringLiteral(".lock"));
    while (true) {
        auto lock = std::make_unique<QLockFile>(lockPath);
        lock->setStaleLockTime(0); // stale only when its process is gone, never by age
        // Does not wait for the lock; the pause at the end of the loop does that, so each turn can
        // also try the socket.
        if (lock->tryLock(0)) {
            std::unique_ptr<SingleInstance> instance(new SingleInstance);
            instance->lock_ = std::move(lock);
            instance->server_ = std::make_unique<QLocalServer>();
            QLocalServer* server = instance->server_.get();
            // Has to be set before listen, which creates the socket with these access rights.
            server->setSocketOptions(QLocalServer::UserAccessOption);
            QLocalServer::removeServer(socketPath); // left by an app that did not end cleanly
            if (!server->listen(socketPath)) {
                return {Start::Unguarded, nullptr,
                        QStringLiteral("cannot listen on %1: %2")
                            .arg(socketPath, server->errorString())};
            }
            // A plain pointer is enough: the instance owns the server, and the connection below
            // ends with the server.
            SingleInstance* owner = instance.get();
            QObject::connect(server, &QLocalServer::newConnection, server, [owner, server] {
                while (QLocalSocket* client = server->nextPendingConnection()) {
                    QObject::connect(client, &QLocalSocket::disconnected, client,
                                     &QObject::deleteLater);
                    QObject::connect(client, &QLocalSocket::readyRead, client, [owner, client] {
                        // A line may arrive in pieces. A short piece waits for the next readyRead,
                        // while more than kMaxLine bytes without a line end close the connection.
                        if (!client->canReadLine()) {
                            if (client->bytesAvailable() > kMaxLine) {
                                client->abort();
                            }
                            return;
                        }
                        const QByteArray line = client->readLine(kMaxLine);
                        // The comparison includes the line end, so "activate" followed by anything
                        // else is refused.
                        const bool activate = line == kActivateLine;
                        if (!activate) {
                            LogFailure(lcDesktop(), QtDebugMsg,
                                       QStringLiteral("a line on the app's socket was not an "
                                                      "activation"),
                                       QString::fromUtf8(line.left(16)));
                        }
                        if (activate) {
                            client->write(kAnswerLine);
                            client->flush();
                        }
                        // Bytes still to be written are sent before the socket closes, so the
                        // answer is not lost.
                        client->disconnectFromServer();
                        if (activate) {
                            owner->ActivateRequested.Raise();
                        }
                    });
                }
            });
            return {Start::First, std::move(instance), {}};
        }
        // LockFailedError means another process holds the lock. Any other error, such as missing
        // rights, would not pass with time, so it ends the attempt.
        if (lock->error() != QLockFile::LockFailedError) {
            return {Start::Unguarded, nullptr, QStringLiteral("cannot use %1").arg(lockPath)};
        }
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(std::max(1, MillisecondsLeft(timer, options.timeout)))) {
            socket.write(kActivateLine);
            socket.flush();
            // Ends with a whole line, at the time limit or when the other side disconnects; a
            // partial line goes round again. After that a missing or different answer counts as
            // NoAnswer, without a new connection.
            while (!socket.canReadLine() &&
                   socket.waitForReadyRead(std::max(1, MillisecondsLeft(timer, options.timeout)))) {
            }
            if (socket.readLine(kMaxLine) == kAnswerLine) {
                return {Start::HandedOver, nullptr, {}};
            }
            return {Start::NoAnswer, nullptr, QStringLiteral("no answer on ") + socketPath};
        }
        // It may not listen yet, or may just have ended: look again until the time is up.
        if (MillisecondsLeft(timer, options.timeout) == 0) {
            return {Start::NoAnswer, nullptr, QStringLiteral("no answer on ") + socketPath};
        }
        QThread::msleep(kRetryPauseMs);
    }
}

} // namespace platform
