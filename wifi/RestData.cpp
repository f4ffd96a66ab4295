#include "wifi/RestData.h"

#include "platform/BuildConfig.h"
#include "platform/Logging.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace Connectivity::WiFi {

namespace {

// Appends path, which must begin with a slash, to the path the base already has. One trailing
// slash is dropped first: "/v1/" plus "/api/x" gives "/v1/api/x", not "/v1//api/x".
QUrl WithPath(QUrl base, const QString& path) {
    QString joined = base.path();
    if (joined.endsWith(u'/')) {
        joined.chop(1);
    }
    base.setPath(joined + path);
    return base;
}

constexpr const char* kVendorLookupFailed = "a vendor lookup failed";
constexpr const char* kPublicIpLookupFailed = "the public address lookup failed";

QString Described(const platform::HttpFailure& failure) {
    switch (failure.kind) {
    case platform::HttpFailureKind::UnsafeUrl:
        return QStringLiteral("not sent: ") + failure.detail;
    case platform::HttpFailureKind::Network:
        return QStringLiteral("network: ") + failure.detail;
    case platform::HttpFailureKind::Tls:
        return QStringLiteral("TLS: ") + failure.detail;
    case platform::HttpFailureKind::Status:
        return QStringLiteral("HTTP status %1").arg(failure.statusCode);
    case platform::HttpFailureKind::Timeout:
        return QStringLiteral("no reply in time");
    case platform::HttpFailureKind::TooLarge:
        return QStringLiteral("the reply is larger than allowed");
    }
    return failure.detail;
}

// Builds the failure for a request stopped before it reaches the network. The kind is the same for
// a bad BSSID and for an absent client, so only the detail text tells them apart.
platform::HttpFailure NotSent(QString why) {
    platform::HttpFailure failure;
    failure.kind = platform::HttpFailureKind::UnsafeUrl;
    failure.detail = std::move(why);
    return failure;
}

} // namespace

RestData::RestData(std::shared_ptr<platform::Http> http)
    : RestData(std::move(http), QUrl(QString::fromUtf8(platform::build::kVendorLookupBase)),
               QUrl(QString::fromUtf8(platform::build::kPublicIpBase))) {}

RestData::RestData(std::shared_ptr<platform::Http> http, QUrl vendorLookupBase, QUrl publicIpBase)
    : http_(std::move(http)), vendorLookupBase_(std::move(vendorLookupBase)),
      publicIpBase_(std::move(publicIpBase)) {}

bool RestData::IsValidBssid(const QString& bssid) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    return pattern.match(bssid).hasMatch();
}

bool RestData::IsLocallyAdministered(const QString& bssid) {
    bool ok = false;
    // The bit with value 2 in the first octet marks local administration: "DA" (binary 11011010)
    // has it, "3C" (00111100) does not. Text that is not hexadecimal yields false, so check the
    // format first.
    const uint firstOctet = bssid.left(2).toUInt(&ok, 16);
    return ok && (firstOctet & 0x02U) != 0;
}

QCoro::Task<platform::HttpResult> RestData::GetPublicIpAsync() const {
    if (!http_) {
        co_return platform::HttpResult::Failure(NotSent(QStringLiteral("no HTTP client")));
    }
    auto fetch = http_->GetStringAsync(WithPath(publicIpBase_, QStringLiteral("/")));
    co_return co_await std::move(fetch);
}

QCoro::Task<QString> RestData::ParsePublicIp() const {
    const platform::HttpResult reply = co_await GetPublicIpAsync();
    if (!reply.ok()) {
        platform::LogFailure(platform::lcWeb(), QtDebugMsg, kPublicIpLookupFailed,
                             Described(reply.failure()));
        co_return QString();
    }
    QString address = ParsePublicIpReply(reply.body());
    if (address.isEmpty()) {
        platform::LogFailure(platform::lcWeb(), QtDebugMsg, kPublicIpLookupFailed,
                             QStringLiteral("the reply is not an address"));
    } else {
        platform::LogRecovered(platform::lcWeb(), kPublicIpLookupFailed);
    }
    co_return address;
}

QString RestData::ParsePublicIpReply(const QString& body) {
    QString text = body.trimmed();
    if (text.contains(u':')) {
        QHostAddress address;
        if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv6Protocol ||
            !address.scopeId().isEmpty()) {
            return {};
        }
        // Checked, but shown as the service wrote it: the tile's shortening counts its groups.
        return text;
    }
    // Dotted quad only: the lenient forms a general parser takes ("127.1", "0x7f.0.0.1") are
    // not what an echo service sends, so they are treated as junk.
    static const QRegularExpression dottedQuad(
        QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])"
                       "(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    return dottedQuad.match(text).hasMatch() ? text : QString();
}

QCoro::Task<platform::HttpResult> RestData::GetManufacturerAsync(QString bssid) const {
    if (!IsValidBssid(bssid)) {
        co_return platform::HttpResult::Failure(NotSent(QStringLiteral("not a BSSID")));
    }
    if (!http_) {
        co_return platform::HttpResult::Failure(NotSent(QStringLiteral("no HTTP client")));
    }
    auto fetch =
        http_->GetStringAsync(WithPath(vendorLookupBase_, QStringLiteral("/api/") + bssid));
    co_return co_await std::move(fetch);
}

QCoro::Task<RestData::VendorAnswer> RestData::LookupManufacturerAsync(QString bssid) const {
    VendorAnswer answer;
    if (!IsValidBssid(bssid)) {
        answer.failure = NotSent(QStringLiteral("not a BSSID"));
        co_return answer;
    }
    if (IsLocallyAdministered(bssid)) {
        // Known without asking: no vendor owns a locally administered address.
        answer.item = RestItem{};
        co_return answer;
    }
    auto pendingReply = GetManufacturerAsync(bssid);
    const platform::HttpResult reply = co_await std::move(pendingReply);
    if (!reply.ok()) {
        platform::LogFailure(platform::lcWeb(), QtDebugMsg, kVendorLookupFailed,
                             Described(reply.failure()));
        answer.failure = reply.failure();
        co_return answer;
    }
    answer.item = ParseVendorReply(bssid, reply.body());
    if (answer.item) {
        platform::LogRecovered(platform::lcWeb(), kVendorLookupFailed);
    } else {
        platform::LogFailure(platform::lcWeb(), QtDebugMsg, kVendorLookupFailed,
                             QStringLiteral("the reply is not a vendor record"));
    }
    co_return answer;
}

QCoro::Task<std::optional<RestItem>> RestData::ParseJson(QString bssid) const {
    auto pendingAnswer = LookupManufacturerAsync(std::move(bssid));
    VendorAnswer answer = co_await std::move(pendingAnswer);
    co_return std::move(answer.item);
}

std::optional<RestItem> RestData::ParseVendorReply(const QString& bssid, const QString& body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // An HTML page or a cut-off body is not the service's answer (a portal or a proxy may
        // have sent it): it says nothing about the vendor.
        return std::nullopt;
    }
    const QJsonObject top = document.object();
    const QJsonValue wrapped = top.value(QLatin1String("result"));
    const QJsonObject fields = wrapped.isObject() ? wrapped.toObject() : top;

    RestItem item;
    const QJsonValue company = fields.value(QLatin1String("company"));
    if (company.isUndefined()) {
        return item; // the service answered, and knows no vendor
    }
    const QJsonValue country = fields.value(QLatin1String("country"));
    // A null company is present but not a string, so it makes the reply unusable instead of
    // meaning "no vendor".
    if (!company.isString() || (!country.isUndefined() && !country.isString())) {
        return std::nullopt;
    }
    item.SetBssid(bssid);
    item.SetCompany(company.toString());
    // A reply with a company but no country stores "", which keeps the field set.
    item.SetCountry(country.isString() ? country.toString() : QString(""));
    return item;
}

} // namespace Connectivity::WiFi
