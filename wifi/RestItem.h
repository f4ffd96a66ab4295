#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace Connectivity::WiFi {

// The answer of one vendor lookup. A plain record without notification; every text starts
// unset, which differs from "": a record with nothing set means "the service knows no vendor".
// Only Bssid, Company and Country are ever filled; the rest mirror the service's full record.
class RestItem {
public:
    using Text = std::optional<QString>;

    const Text& Bssid() const { return bssid_; }
    void SetBssid(Text value) { Store(bssid_, std::move(value)); }
    const Text& StartHex() const { return startHex_; }
    void SetStartHex(Text value) { Store(startHex_, std::move(value)); }
    const Text& EndHex() const { return endHex_; }
    void SetEndHex(Text value) { Store(endHex_, std::move(value)); }
    const Text& StartDec() const { return startDec_; }
    void SetStartDec(Text value) { Store(startDec_, std::move(value)); }
    const Text& EndDec() const { return endDec_; }
    void SetEndDec(Text value) { Store(endDec_, std::move(value)); }
    const Text& Company() const { return company_; }
    void SetCompany(Text value) { Store(company_, std::move(value)); }
    const Text& AddressL1() const { return addressL1_; }
    void SetAddressL1(Text value) { Store(addressL1_, std::move(value)); }
    const Text& AddressL2() const { return addressL2_; }
    void SetAddressL2(Text value) { Store(addressL2_, std::move(value)); }
    const Text& AddressL3() const { return addressL3_; }
    void SetAddressL3(Text value) { Store(addressL3_, std::move(value)); }
    const Text& Country() const { return country_; }
    void SetCountry(Text value) { Store(country_, std::move(value)); }
    const Text& Type() const { return type_; }
    void SetType(Text value) { Store(type_, std::move(value)); }

    friend bool operator==(const RestItem&, const RestItem&) = default;

private:
    static void Store(Text& field, Text value) {
        if (field != value) {
            field = std::move(value);
        }
    }

    Text bssid_;
    Text startHex_;
    Text endHex_;
    Text startDec_;
    Text endDec_;
    Text company_;
    Text addressL1_;
    Text addressL2_;
    Text addressL3_;
    Text country_;
    Text type_;
};

} // namespace Connectivity::WiFi
