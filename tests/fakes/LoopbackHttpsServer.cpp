/*
 * Runs a small HTTPS server inside the test process, using a certificate chain that openssl makes
 * on first use. The constructor takes the shared certificates, sets up TLS and listens; accepted
 * sockets go to Serve, which gathers bytes until the request head is complete, records the path
 * and counts it as open. A timer then hands over to Respond, which writes the canned reply and
 * closes. All of this happens in callbacks, so a test must keep the Qt event loop running. If the
 * certificates fail the server does not listen, so check IsListening() before using Base().
 */
#include "fakes/LoopbackHttpsServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

namespace fakes {

namespace {

// Returns an empty string on success and otherwise a text for TestCertificates::error. Merged
// channels put what openssl prints on stderr into that text.
QString RunOpenssl(const QString& directory, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted(5000)) {
        return QStringLiteral("openssl could not be started (is it installed?)");
    }
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Filling both places in one call keeps a "%1" inside the openssl output from being taken
        // as a placeholder.
        return QStringLiteral("openssl %1 failed: %2")
            .arg(arguments.join(u' '), QString::fromLocal8Bit(process.readAll()));
    }
    return {};
}

// An unreadable file gives empty bytes, which parse to a null certificate or key; Make checks for
// that.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The temporary directory is deleted on return, so the certificates and the key are loaded into
// memory before that.
TestCertificates Make() {
    TestCertificates made;
    QTemporaryDir directory;
    if (!directory.isValid()) {
        made.error = QStringLiteral("no temporary directory");
        return made;
    }
    const QString dir = directory.path();
    {
        // The inner scope closes the file, which flushes it to disk before openssl reads it.
        QFile extensions(dir + QStringLiteral("/server.ext"));
        if (!extensions.open(QIODevice::WriteOnly)) {
            made.error = QStringLiteral("cannot write the extension file");
            return made;
        }
        extensions.write("basicConstraints=critical,CA:FALSE\n"
                         "keyUsage=critical,digitalSignature\n"
                         "extendedKeyUsage=serverAuth\n"
                         "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    }
    // The order matters: the last step signs server.csr with ca.pem and ca.key, which the first
    // two steps write. "-nodes" leaves the keys unencrypted, so openssl asks for no passphrase.
    const QList<QStringList> steps = {
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Tolvane Test CA"},
        {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
         "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"},
    };
    for (const QStringList& step : steps) {
        made.error = RunOpenssl(dir, step);
        if (!made.error.isEmpty()) {
            return made;
        }
    }
    made.ca = QSslCertificate(ReadFile(dir + QStringLiteral("/ca.pem")), QSsl::Pem);
    made.server = QSslCertificate(ReadFile(dir + QStringLiteral("/server.pem")), QSsl::Pem);
    // The algorithm must match the "ec" keys made above, or the key comes out null.
    made.serverKey = QSslKey(ReadFile(dir + QStringLiteral("/server.key")), QSsl::Ec, QSsl::Pem);
    if (made.ca.isNull() || made.server.isNull() || made.serverKey.isNull()) {
        made.error = QStringLiteral("the generated certificates could not be read");
    }
    return made;
}

QByteArray ReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

const TestCertificates& TestCertificates::Get() {
    // Made once per process and shared; a failure is kept as well and not tried again.
    static const TestCertificates certificates = Make();
    return certificates;
}

LoopbackHttpsServer::LoopbackHttpsServer() {
    const TestCertificates& certificates = TestCertificates::Get();
    if (!certificates.error.isEmpty()) {
        return;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificates.server);
    tls.setPrivateKey(certificates.serverKey);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // the client shows no certificate
    server_.setSslConfiguration(tls);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (server_.hasPendingConnections()) {
            auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
            if (socket == nullptr) {
                break;
            }
            Serve(socket);
        }
    });
    // Port 0 lets the system pick a free port, which Base() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    server_.close();
}

QUrl LoopbackHttpsServer::Base() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(server_.serverPort()));
}

void LoopbackHttpsServer::Serve(QSslSocket* socket) {
    socket->setParent(&server_);
    // Shared with the readyRead handler, because a request head may arrive in several pieces after
    // Serve has returned.
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0 || buffer->isEmpty()) {
            return;
        }
        // "GET /a?b=1 HTTP/1.1" splits into three parts, and the path kept is "/a?b=1", query
        // included. Routes must be set with the same text.
        const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
        buffer->clear();
        const QString path =
            requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
        requested_.append(path);
        // Two overlapping requests for "/a" take the count to 2, and the maximum stays 2 after
        // both are answered.
        const int open = ++open_[path];
        maxConcurrentSamePath_ = std::max(maxConcurrentSamePath_, open);
        // The request counts as open until it is answered or its connection goes away.
        auto answered = std::make_shared<bool>(false);
        // Without this, a client that hangs up early would leave its path counted as open. The
        // shared flag prevents counting down twice for an answered request.
        QObject::connect(socket, &QObject::destroyed, &server_, [this, path, answered] {
            if (!*answered) {
                --open_[path];
            }
        });
        const Reply& reply = routes_.contains(path) ? routes_[path] : fallback_;
        if (reply.neverAnswer) {
            return;
        }
        // With the socket as context, the timer is dropped if the connection goes first; the
        // destroyed handler then does the counting.
        QTimer::singleShot(reply.delay, socket, [this, socket, path, answered] {
            *answered = true;
            --open_[path];
            Respond(socket, path);
        });
    });
}

void LoopbackHttpsServer::Respond(QSslSocket* socket, const QString& path) {
    // The route is looked up again, so one replaced during the delay answers with its new content.
    const Reply& reply = routes_.contains(path) ? routes_[path] : fallback_;
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: text/plain; charset=utf-8\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    for (const auto& [name, value] : reply.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "\r\n";
    socket->write(head + reply.body);
    // Closes after the pending bytes are written; the disconnected signal then deletes the socket.
    socket->disconnectFromHost();
}

quint16 ClosedLoopbackPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before closing, since a closed server reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace fakes
