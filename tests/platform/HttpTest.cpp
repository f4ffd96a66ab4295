/*
 * Runs QtHttp against an HTTPS server on the loopback interface, so that real TLS, timeouts and
 * redirects are covered without leaving the machine. A test registers a canned reply with
 * SetRoute, builds a client from TrustingOptions and waits for the answer through Get. The
 * HttpResult then holds either a body or a failure, whose kind is compared. Where a request or
 * redirect must be refused, the paths recorded by the server are checked as well. The Retry-After
 * parser is tested by itself with a fixed clock.
 */
#include "platform/Http.h"
#include "fakes/LoopbackHttpsServer.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace {

using fakes::LoopbackHttpsServer;
using platform::HttpFailureKind;
using platform::HttpResult;
using platform::QtHttp;
using namespace std::chrono_literals;

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp keeps the test body from running, so trouble with the certificates
        // shows its own text here instead of a puzzling TLS failure later.
        ASSERT_TRUE(fakes::TestCertificates::Get().error.isEmpty())
            << fakes::TestCertificates::Get().error.toStdString();
        ASSERT_TRUE(server.IsListening());
    }

    QtHttp::Options TrustingOptions(std::chrono::milliseconds timeout = 5000ms) const {
        QtHttp::Options options;
        options.timeout = timeout;
        // Without this certificate the handshake with the loopback server fails, as the test with
        // default options shows.
        options.caCertificates = {fakes::TestCertificates::Get().ca};
        return options;
    }

    HttpResult Get(QtHttp& http, const QString& path) {
        QUrl url = server.Base();
        url.setPath(path);
        // waitFor runs a Qt event loop until the task completes, so the test reads as blocking
        // code while network events are still handled.
        return QCoro::waitFor(http.GetStringAsync(url));
    }

    LoopbackHttpsServer server;
};

TEST_F(HttpTest, GivesTheBodyOfASuccessfulReply) {
    server.SetRoute("/", {200, "203.0.113.7\n", {}, 0ms, false});
    QtHttp http(TrustingOptions());
    const HttpResult result = Get(http, "/");
    ASSERT_TRUE(result.ok()) << result.failure().detail.toStdString();
    EXPECT_EQ(result.body(), "203.0.113.7\n");
}

TEST_F(HttpTest, StatusFailuresCarryTheCodeAndRetryAfter) {
    struct Case {
        int status;
        QByteArray retryAfter;
        std::optional<std::chrono::seconds> expectedRetry;
    };
    const Case cases[] = {
        {404, {}, std::nullopt},
        {500, {}, std::nullopt},
        {429, "120", 120s},
        {503, "7", 7s},
    };
    QtHttp http(TrustingOptions());
    for (const Case& c : cases) {
        LoopbackHttpsServer::Reply reply{c.status, "{\"errors\":{}}", {}, 0ms, false};
        if (!c.retryAfter.isEmpty()) {
            // Added only where the case has a value, so 404 and 500 check that a missing header
            // gives nullopt and not zero.
            reply.headers.append({"Retry-After", c.retryAfter});
        }
        server.SetRoute("/s", reply);
        const HttpResult result = Get(http, "/s");
        ASSERT_FALSE(result.ok()) << c.status;
        EXPECT_EQ(result.failure().kind, HttpFailureKind::Status) << c.status;
        EXPECT_EQ(result.failure().statusCode, c.status);
        EXPECT_EQ(result.failure().retryAfter, c.expectedRetry) << c.status;
    }
}

TEST_F(HttpTest, AReplyThatNeverComesEndsInATimeout) {
    server.SetRoute("/slow", {200, "late", {}, 0ms, true});
    // The last field of the route makes the server hold back its reply. 300 ms keeps the wait
    // short, where the 5000 ms default would stall the test run.
    QtHttp http(TrustingOptions(300ms));
    const HttpResult result = Get(http, "/slow");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, HttpFailureKind::Timeout);
}

TEST_F(HttpTest, AClosedPortIsANetworkFailure) {
    QtHttp http(TrustingOptions());
    // Nothing listens on this port, so the connection fails before TLS begins and must not be
    // reported as Tls or Timeout.
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/").arg(fakes::ClosedLoopbackPort()));
    const HttpResult result = QCoro::waitFor(http.GetStringAsync(url));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, HttpFailureKind::Network);
}

TEST_F(HttpTest, AServerThatTheSystemStoreDoesNotTrustIsRefused) {
    server.SetRoute("/", {200, "should not be read", {}, 0ms, false});
    QtHttp http; // system CA store only
    const HttpResult result = Get(http, "/");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, HttpFailureKind::Tls);
}

TEST_F(HttpTest, OnlyHttpsIsSent) {
    QtHttp http(TrustingOptions());
    // Three other schemes, an https URL without a host and a text without any scheme.
    for (const char* url : {"http://127.0.0.1/", "ftp://127.0.0.1/", "file:///etc/passwd",
                            "https:///nohost", "not a url"}) {
        const HttpResult result = QCoro::waitFor(http.GetStringAsync(QUrl(url)));
        ASSERT_FALSE(result.ok()) << url;
        EXPECT_EQ(result.failure().kind, HttpFailureKind::UnsafeUrl) << url;
    }
    EXPECT_TRUE(server.RequestedPaths().isEmpty());
}

TEST_F(HttpTest, ARedirectToPlainHttpIsNotFollowed) {
    QUrl target = server.Base();
    target.setScheme("http");
    target.setPath("/plain");
    // The target keeps the server's host and port, so its scheme is the reason for the refusal.
    server.SetRoute("/moved", {302, "", {{"Location", target.toEncoded()}}, 0ms, false});
    QtHttp http(TrustingOptions());
    const HttpResult result = Get(http, "/moved");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, HttpFailureKind::UnsafeUrl);
    // The first request did go out, so the refusal concerns the redirect target and not the
    // original URL.
    EXPECT_EQ(server.RequestedPaths(), QStringList{"/moved"});
}

TEST_F(HttpTest, AReplyAboveTheSizeCapIsDropped) {
    server.SetRoute("/big", {200, QByteArray(4096, 'x'), {}, 0ms, false});
    server.SetRoute("/fits", {200, QByteArray(1024, 'x'), {}, 0ms, false});
    QtHttp::Options options = TrustingOptions();
    // The cap is inclusive: 4096 bytes are refused, exactly 1024 pass. The same client makes both
    // requests, so a dropped reply must not spoil the next one.
    options.maxReplyBytes = 1024;
    QtHttp http(options);
    const HttpResult big = Get(http, "/big");
    ASSERT_FALSE(big.ok());
    EXPECT_EQ(big.failure().kind, HttpFailureKind::TooLarge);
    const HttpResult fits = Get(http, "/fits");
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(fits.body().size(), 1024);
}

TEST(HttpRetryAfterTest, ReadsSecondsAndDates) {
    // A fixed clock makes the dates exact: 10:01:30 less 10:00:00 is 90 s, and 09:00:00, an hour
    // in the past, gives 0 s and not -3600 s.
    const QDateTime now(QDate(2026, 3, 14), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(QtHttp::ParseRetryAfter("120", now), 120s);
    EXPECT_EQ(QtHttp::ParseRetryAfter(" 0 ", now), 0s);
    EXPECT_EQ(QtHttp::ParseRetryAfter("Sat, 14 Mar 2026 10:01:30 GMT", now), 90s);
    EXPECT_EQ(QtHttp::ParseRetryAfter("Sat, 14 Mar 2026 09:00:00 GMT", now), 0s);
    // A negative number is no valid wait and gives nullopt, unlike a past date, which counts as
    // zero.
    EXPECT_EQ(QtHttp::ParseRetryAfter("-5", now), std::nullopt);
    EXPECT_EQ(QtHttp::ParseRetryAfter("soon", now), std::nullopt);
    EXPECT_EQ(QtHttp::ParseRetryAfter("", now), std::nullopt);
}

} // namespace
