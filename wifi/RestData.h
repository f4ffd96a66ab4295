#pragma once

#include "platform/Http.h"
#include "wifi/RestItem.h"

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace Connectivity::WiFi {

// The two web lookups: the vendor of an access point (GET <vendor base>/api/<BSSID>, JSON with
// "company" and an optional "country", usually inside a "result" object) and the device's
// public address (GET <public-IP base>/, the address as text). Holds no state of its own.
class RestData {
public:
    // What one vendor lookup came to.
    //   item set, something set in it  : the vendor is known
    //   item set, nothing set in it    : the service answered and knows no vendor
    //   item unset                     : no usable answer (network or HTTP failure, a reply
    //                                    that is no JSON object, a field of the wrong type,
    //                                    a BSSID that may not be sent); ask again later
    struct VendorAnswer {
        std::optional<RestItem> item;
        std::optional<platform::HttpFailure> failure; // set when the request itself failed
    };

    explicit RestData(std::shared_ptr<platform::Http> http);
    RestData(std::shared_ptr<platform::Http> http, QUrl vendorLookupBase, QUrl publicIpBase);

    // The echo service's reply.
    QCoro::Task<platform::HttpResult> GetPublicIpAsync() const;
    // The public address as the service sent it (checked to be exactly one address), or "" when
    // there is no valid one.
    QCoro::Task<QString> ParsePublicIp() const;

    // The vendor service's reply for bssid. Nothing is sent unless bssid is six hex octets.
    QCoro::Task<platform::HttpResult> GetManufacturerAsync(QString bssid) const;
    // The vendor record for bssid: filled, empty (no vendor known) or unset (no answer).
    QCoro::Task<std::optional<RestItem>> ParseJson(QString bssid) const;
    // The same with the failure of the request, for callers that back off on it.
    QCoro::Task<VendorAnswer> LookupManufacturerAsync(QString bssid) const;

    // Reads a vendor reply body. The fields sit in a "result" object when there is one, else at
    // the top level.
    static std::optional<RestItem> ParseVendorReply(const QString& bssid, const QString& body);
    // The address in a public-IP reply body as the service wrote it (white space around it
    // left out), or "" when the body is not exactly one address.
    static QString ParsePublicIpReply(const QString& body);

    // Six hexadecimal octets joined by ":" (either case).
    static bool IsValidBssid(const QString& bssid);
    // A locally administered (for example randomised) address: no vendor owns it, and sending
    // it would only leak an identifier of the device around us.
    static bool IsLocallyAdministered(const QString& bssid);

private:
    std::shared_ptr<platform::Http> http_;
    QUrl vendorLookupBase_;
    QUrl publicIpBase_;
};

} // namespace Connectivity::WiFi
