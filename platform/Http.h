#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <variant>

class QNetworkAccessManager;

namespace platform {

// Why a request gave no body. Callers treat every kind as "no answer": none of them says
// anything about what the service would have answered.
enum class HttpFailureKind : std::int32_t {
    UnsafeUrl = 0, // not an https URL (or a redirect that left https); nothing was sent
    Network = 1,   // name resolution, connection refused or reset, protocol error
    Tls = 2,       // handshake failed, certificate not trusted or not for this host
    Status = 3,    // the server answered with a status other than 2xx
    Timeout = 4,   // no complete reply within the time bound
    TooLarge = 5,  // the reply is larger than the size cap
};

struct HttpFailure {
    HttpFailureKind kind = HttpFailureKind::Network;
    int statusCode = 0; // the HTTP status for kind Status, else 0
    // The server's Retry-After (429, 503), when it sent a usable one.
    std::optional<std::chrono::seconds> retryAfter;
    QString detail; // for diagnostics only; never shown as a value
};

// The body of a successful reply, or why there is none.
class HttpResult {
public:
    // A failure of kind Network; exists so that results can be awaited and stored.
    HttpResult() : value_(HttpFailure{}) {}
    static HttpResult Success(QString body) { return HttpResult(std::move(body)); }
    static HttpResult Failure(HttpFailure failure) { return HttpResult(std::move(failure)); }

    bool ok() const { return std::holds_alternative<QString>(value_); }
    const QString& body() const { return std::get<QString>(value_); }
    const HttpFailure& failure() const { return std::get<HttpFailure>(value_); }

private:
    explicit HttpResult(QString body) : value_(std::move(body)) {}
    explicit HttpResult(HttpFailure failure) : value_(std::move(failure)) {}
    std::variant<QString, HttpFailure> value_;
};

// What came back for one request, as the network stack left it: the facts the result is judged
// from. Everything but timedOut and tooLarge comes from the server or the path to it.
struct HttpReply {
    bool timedOut = false; // the time bound aborted it
    bool tooLarge = false; // the size cap aborted it
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    std::optional<int> statusCode;
    std::optional<QByteArray> retryAfter;
    QByteArray body; // at most one byte past the cap
};

// The result of a reply, capped at maxBodyBytes; the Retry-After of a refusal is read against
// now.
HttpResult JudgeReply(const HttpReply& reply, std::int64_t maxBodyBytes, const QDateTime& now);

// Text requests to the app's two web services.
class Http {
public:
    virtual ~Http() = default;
    // GET url and give the reply body as text (UTF-8). Never throws.
    virtual QCoro::Task<HttpResult> GetStringAsync(QUrl url) = 0;
};

// Qt's network stack. HTTPS only, certificates always checked, redirects only to https, a
// time bound for the whole request and a cap on the reply size.
class QtHttp final : public Http {
public:
    struct Options {
        std::chrono::milliseconds timeout{10000};
        std::int64_t maxReplyBytes = std::int64_t{64} * 1024;
        // Trust anchors. Empty: the system's CA store. Tests pass the CA of their own
        // loopback server here; there is deliberately no way to switch verification off.
        QList<QSslCertificate> caCertificates;
    };

    QtHttp();
    explicit QtHttp(Options options);
    ~QtHttp() override;

    QCoro::Task<HttpResult> GetStringAsync(QUrl url) override;

    // Parses a Retry-After value (delta seconds or an HTTP date) against now.
    static std::optional<std::chrono::seconds> ParseRetryAfter(const QByteArray& value,
                                                               const QDateTime& now);

private:
    std::shared_ptr<QNetworkAccessManager> Manager();

    Options options_;
    std::shared_ptr<QNetworkAccessManager> manager_;
};

} // namespace platform
