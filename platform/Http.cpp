/*
 * Fetches text over https with a time limit and a size cap, and turns every outcome into an
 * HttpResult. GetStringAsync does the network work: it sends the request, lets the timer and the
 * size checks abort it, then copies what happened into a plain HttpReply. JudgeReply decides from
 * those facts alone, without touching the network, and the order of its tests settles which
 * failure is reported when several apply.
 */
#include "platform/Http.h"

#include "platform/BuildConfig.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <qcoro/qcoronetworkreply.h>

namespace platform {

namespace {

// Deletion waits for the event loop, because the frame that owns the reply may be resumed from one
// of the reply's own signals.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

HttpFailure MakeFailure(HttpFailureKind kind, QString detail) {
    HttpFailure failure;
    failure.kind = kind;
    failure.detail = std::move(detail);
    return failure;
}

// Sees only errors left over after JudgeReply has dealt with the HTTP status. The Timeout here is
// one the connection reported, not the deadline of GetStringAsync.
HttpFailureKind KindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailureKind::Tls;
    case QNetworkReply::InsecureRedirectError:
        return HttpFailureKind::UnsafeUrl;
    case QNetworkReply::TimeoutError:
        return HttpFailureKind::Timeout;
    default:
        return HttpFailureKind::Network;
    }
}

} // namespace

QtHttp::QtHttp() : QtHttp(Options{}) {}

QtHttp::QtHttp(Options options) : options_(std::move(options)) {}

QtHttp::~QtHttp() = default;

std::shared_ptr<QNetworkAccessManager> QtHttp::Manager() {
    // Made on first use so that it lives on the thread that sends the requests.
    if (!manager_) {
        manager_ = std::make_shared<QNetworkAccessManager>();
    }
    return manager_;
}

// Reads both forms of the header. "120" gives 120 seconds and "-5" gives none; a date 90 seconds
// after now gives 90, and one already past gives 0, meaning no wait is left.
std::optional<std::chrono::seconds> QtHttp::ParseRetryAfter(const QByteArray& value,
                                                            const QDateTime& now) {
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    bool isNumber = false;
    const qlonglong seconds = trimmed.toLongLong(&isNumber);
    if (isNumber) {
        if (seconds < 0) {
            return std::nullopt;
        }
        return std::chrono::seconds{seconds};
    }
    // An HTTP date always ends in "GMT", which Qt's RFC 2822 reader wants as a numeric zone.
    QString date = QString::fromLatin1(trimmed);
    if (date.endsWith(QLatin1String(" GMT"))) {
        date.chop(4);
        date += QLatin1String(" +0000");
    }
    const QDateTime when = QDateTime::fromString(date, Qt::RFC2822Date);
    if (!when.isValid()) {
        return std::nullopt;
    }
    return std::chrono::seconds{std::max<qint64>(0, now.secsTo(when))};
}

QCoro::Task<HttpResult> QtHttp::GetStringAsync(QUrl url) {
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        co_return HttpResult::Failure(
            MakeFailure(HttpFailureKind::UnsafeUrl, QStringLiteral("only https URLs are sent")));
    }

    // The frame keeps the manager alive while the reply is pending, even if this object goes.
    const std::shared_ptr<QNetworkAccessManager> manager = Manager();

    QNetworkRequest request(url);
    // Redirects are followed, but not from https to http; such a step ends in
    // InsecureRedirectError, which JudgeReply reports as UnsafeUrl.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Tolvane/%1").arg(QLatin1String(build::kAppVersion)));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // A given list replaces the default authorities instead of adding to them.
    if (!options_.caCertificates.isEmpty()) {
        tls.setCaCertificates(options_.caCertificates);
    }
    request.setSslConfiguration(tls);

    const std::unique_ptr<QNetworkReply, DeleteLater> reply(manager->get(request));
    const std::int64_t cap = options_.maxReplyBytes;
    // An abort looks the same in the reply whoever asked for it, so these flags record the reason
    // for JudgeReply.
    bool timedOut = false;
    bool tooLarge = false;

    // Connections live as long as this context, so nothing calls back into a finished frame.
    const QObject context;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Aborts are queued: the frame may end as soon as the reply finishes, and it must not end
    // inside a signal of the timer or the reply it owns.
    const auto abort = [&reply] {
        QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    };
    QObject::connect(&deadline, &QTimer::timeout, &context, [&] {
        timedOut = true;
        abort();
    });
    // Refuses early when the announced length is already over the cap. A reply without that header
    // is caught by the running count below.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &context, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) {
            tooLarge = true;
            abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &context,
                     [&](qint64 received, qint64 /*total*/) {
                         if (received > cap) {
                             tooLarge = true;
                             abort();
                         }
                     });
    // One deadline covers the whole exchange, redirects and body included; progress does not
    // restart it.
    deadline.start(options_.timeout);

    co_await reply.get();
    deadline.stop();

    HttpReply facts;
    facts.timedOut = timedOut;
    facts.tooLarge = tooLarge;
    facts.error = reply->error();
    facts.errorText = reply->errorString();
    if (const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        status.isValid()) {
        facts.statusCode = status.toInt();
    }
    if (reply->hasRawHeader("Retry-After")) {
        facts.retryAfter = reply->rawHeader("Retry-After");
    }
    // One byte beyond the cap is enough to prove an excess: with a cap of 1000, at most 1001 bytes
    // are read, and JudgeReply rejects 1001.
    if (facts.error == QNetworkReply::NoError) {
        facts.body = reply->read(cap + 1);
    }
    co_return JudgeReply(facts, cap, QDateTime::currentDateTimeUtc());
}

HttpResult JudgeReply(const HttpReply& reply, std::int64_t maxBodyBytes, const QDateTime& now) {
    // Both conditions are needed: a reply that finished before the queued abort ran is judged by
    // its own outcome, even though the timer had fired.
    if (reply.timedOut && reply.error == QNetworkReply::OperationCanceledError) {
        return HttpResult::Failure(
            MakeFailure(HttpFailureKind::Timeout, QStringLiteral("no reply in time")));
    }
    if (reply.tooLarge) {
        return HttpResult::Failure(
            MakeFailure(HttpFailureKind::TooLarge, QStringLiteral("reply exceeds the size cap")));
    }
    if (reply.error == QNetworkReply::InsecureRedirectError) {
        return HttpResult::Failure(MakeFailure(HttpFailureKind::UnsafeUrl, reply.errorText));
    }
    // Comes before the general error test because Qt also sets an error for statuses such as 404,
    // which would otherwise be reported as Network and lose the code and Retry-After. 204 passes;
    // 304 is a failure.
    if (reply.statusCode && (*reply.statusCode < 200 || *reply.statusCode >= 300)) {
        HttpFailure failure = MakeFailure(HttpFailureKind::Status, reply.errorText);
        failure.statusCode = *reply.statusCode;
        if (reply.retryAfter) {
            failure.retryAfter = QtHttp::ParseRetryAfter(*reply.retryAfter, now);
        }
        return HttpResult::Failure(std::move(failure));
    }
    if (reply.error != QNetworkReply::NoError) {
        return HttpResult::Failure(MakeFailure(KindOf(reply.error), reply.errorText));
    }
    // Catches a body that passed the cap without tooLarge being set; exactly maxBodyBytes is still
    // accepted.
    if (reply.body.size() > maxBodyBytes) {
        return HttpResult::Failure(
            MakeFailure(HttpFailureKind::TooLarge, QStringLiteral("reply exceeds the size cap")));
    }
    // Bytes that are not valid UTF-8 become replacement characters, not a failure.
    return HttpResult::Success(QString::fromUtf8(reply.body));
}

} // namespace platform
