// Feeds replies of any shape to the handling of the two web lookups: how the reply is judged
// (status, Retry-After, the body against the size cap) and how the vendor and public-address
// bodies are read. Input: two bytes of HTTP status (little-endian; 0: none came), one byte of
// flags, the Retry-After value up to the first newline, then the body.
#include "platform/Http.h"
#include "wifi/RestData.h"

#include <QDateTime>
#include <cstddef>
#include <cstdint>

namespace {

using Connectivity::WiFi::RestData;

// A cap small enough that inputs reach past it.
constexpr std::int64_t kCap = 512;

const QNetworkReply::NetworkError kErrors[] = {
    QNetworkReply::NoError,
    QNetworkReply::OperationCanceledError,
    QNetworkReply::InsecureRedirectError,
    QNetworkReply::SslHandshakeFailedError,
    QNetworkReply::TimeoutError,
    QNetworkReply::ContentNotFoundError,
    QNetworkReply::ConnectionRefusedError,
    QNetworkReply::UnknownServerError,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    platform::HttpReply reply;
    const int status = data[0] | data[1] << 8;
    if (status != 0) {
        reply.statusCode = status;
    }
    const std::uint8_t flags = data[2];
    reply.timedOut = (flags & 0x01) != 0;
    reply.tooLarge = (flags & 0x02) != 0;
    reply.error = kErrors[(flags >> 2) % std::size(kErrors)];
    const QByteArray rest(reinterpret_cast<const char*>(data) + 3,
                          static_cast<qsizetype>(size - 3));
    const qsizetype newline = rest.indexOf('\n');
    if (newline >= 0) {
        reply.retryAfter = rest.left(newline);
        reply.body = rest.mid(newline + 1);
    } else {
        reply.body = rest;
    }

    static const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    const platform::HttpResult result = platform::JudgeReply(reply, kCap, now);
    if (result.ok()) {
        if (result.body().toUtf8().size() > kCap * 3) {
            __builtin_trap(); // the cap let a larger body through
        }
        (void)RestData::ParseVendorReply(QStringLiteral("00:11:22:33:44:55"), result.body());
        const QString address = RestData::ParsePublicIpReply(result.body());
        if (!address.isEmpty() && RestData::ParsePublicIpReply(address) != address) {
            __builtin_trap(); // an accepted address must read back as itself
        }
    } else if (const auto pause = result.failure().retryAfter; pause && pause->count() < 0) {
        __builtin_trap(); // a pause before now
    }
    // The body as it could also come without any HTTP framing.
    (void)RestData::ParseVendorReply(QStringLiteral("00:11:22:33:44:55"),
                                     QString::fromUtf8(reply.body));
    return 0;
}
