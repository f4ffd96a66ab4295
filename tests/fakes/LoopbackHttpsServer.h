#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace fakes {

// A CA and a server certificate for 127.0.0.1 signed by it, made with the openssl command in a
// temporary directory the first time a test asks for them.
struct TestCertificates {
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;
    QString error; // why they could not be made; empty on success

    static const TestCertificates& Get();
};

// An HTTPS server on 127.0.0.1 with canned replies per path, for the web lookups' tests. It
// speaks just enough HTTP/1.1: one request per connection, then it closes.
class LoopbackHttpsServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        std::chrono::milliseconds delay{0};
        bool neverAnswer = false;
    };

    LoopbackHttpsServer();
    ~LoopbackHttpsServer();

    bool IsListening() const { return server_.isListening(); }
    // "https://127.0.0.1:<port>"
    QUrl Base() const;

    void SetRoute(const QString& path, Reply reply) { routes_.insert(path, std::move(reply)); }
    // The reply for a path without a route of its own (404 until set).
    void SetFallback(Reply reply) { fallback_ = std::move(reply); }

    // Paths in the order the requests arrived.
    const QStringList& RequestedPaths() const { return requested_; }
    // The most requests for one path that were open at the same time.
    int MaxConcurrentForOnePath() const { return maxConcurrentSamePath_; }

private:
    void Serve(QSslSocket* socket);
    void Respond(QSslSocket* socket, const QString& path);

    QSslServer server_;
    QHash<QString, Reply> routes_;
    Reply fallback_{404, "not found", {}, std::chrono::milliseconds{0}, false};
    QStringList requested_;
    QHash<QString, int> open_;
    int maxConcurrentSamePath_ = 0;
};

// A loopback port on which nothing listens.
quint16 ClosedLoopbackPort();

} // namespace fakes
