#pragma once

#include "platform/Subscribers.h"
#include "platform/ValueTypes.h"
#include "platform/WiFiTypes.h"
#include "wifi/ChannelRating.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Connectivity::WiFi {

// One access point (one BSSID) as a row of the network list; also the record of the connected
// network, which never enters the list. Views read the properties by name, so names and types
// are a contract. Rows are shared between the lists and pending work as
// std::shared_ptr<NetworkItem>.
//
// Notification: a notifying property raises PropertyChanged with its own name (a static string,
// valid for the program's lifetime) only when the value assigned differs from the stored one:
// strings by value, brushes by identity (platform::Brush is a shared_ptr: the same object or
// not), structures member by member, doubles numerically. Handlers are called synchronously on
// the assigning thread; subscribe with SubscribePropertyChanged (the list adapter turns each call
// into dataChanged for the property's role). The non-notifying properties store silently.
// Copying (or moving) a row carries its values, not its subscribers.
//
// Nulls: Bssid, Ssid, AuthenticationType and EncryptionType are std::optional<QString>, because
// callers tell "not set" (nullopt) from "" (a null Bssid means no connected network; two texts
// are "similar" only when both are set). Every other text is a plain QString that starts empty;
// for those nothing distinguishes a null from "".
class NetworkItem : public platform::NotifyPropertyChanged<NetworkItem> {
public:
    // Every property in declaration order, with whether it notifies.
    static std::span<const PropertyInfo> Properties();

    platform::TimeSpan BeaconInterval() const { return beaconInterval_; }
    void SetBeaconInterval(platform::TimeSpan value) {
        Assign(beaconInterval_, value, "BeaconInterval");
    }

    const std::optional<QString>& Bssid() const { return bssid_; }
    // Going from nullopt to an empty text counts as a change and notifies, because the two
    // optionals compare unequal.
    void SetBssid(std::optional<QString> value) { Assign(bssid_, std::move(value), "Bssid"); }

    double ChannelCenterFrequencyInGigahertz() const { return channelCenterFrequencyInGigahertz_; }
    void SetChannelCenterFrequencyInGigahertz(double value) {
        Assign(channelCenterFrequencyInGigahertz_, value, "ChannelCenterFrequencyInGigahertz");
    }

    // Looked up from the frequency together with the region, so it has to be applied again when
    // the region changes.
    std::int32_t ChannelNumber() const { return channelNumber_; }
    void SetChannelNumber(std::int32_t value) { Assign(channelNumber_, value, "ChannelNumber"); }

    // A Visibility, not a flag: compare it with Visibility::Visible instead of testing it for
    // truth.
    platform::Visibility IsWiFiDirect() const { return isWiFiDirect_; }
    void SetIsWiFiDirect(platform::Visibility value) {
        Assign(isWiFiDirect_, value, "IsWiFiDirect");
    }

    // Collapsed for a Wi-Fi Direct entry whatever its network kind, because IsWiFiDirect marks
    // that case.
    platform::Visibility IsAdHoc() const { return isAdHoc_; }
    void SetIsAdHoc(platform::Visibility value) { Assign(isAdHoc_, value, "IsAdHoc"); }

    const QString& NetworkKind() const { return networkKind_; }
    void SetNetworkKind(QString value) { Assign(networkKind_, std::move(value), "NetworkKind"); }

    double NetworkRssiInDecibelMilliwatts() const { return networkRssiInDecibelMilliwatts_; }
    void SetNetworkRssiInDecibelMilliwatts(double value) {
        Assign(networkRssiInDecibelMilliwatts_, value, "NetworkRssiInDecibelMilliwatts");
    }

    // From 0 to 100 as the model computes it. Setting it does not move the text beside the bar;
    // ApplyPercentageTextMargin has to follow.
    double NetworkRssiInPercentage() const { return networkRssiInPercentage_; }
    void SetNetworkRssiInPercentage(double value) {
        Assign(networkRssiInPercentage_, value, "NetworkRssiInPercentage");
    }

    // Belongs with SimpleNetworkEncryptionVisible: the model sets a left margin of 12 when the
    // label is shown and 0 when it is not, so change both together.
    const platform::Thickness& SimpleNetworkEncryptionMargin() const {
        return simpleNetworkEncryptionMargin_;
    }
    void SetSimpleNetworkEncryptionMargin(platform::Thickness value) {
        Assign(simpleNetworkEncryptionMargin_, value, "SimpleNetworkEncryptionMargin");
    }

    const platform::Thickness& NetworkRssiInPercentageTextMargin() const {
        return networkRssiInPercentageTextMargin_;
    }
    void SetNetworkRssiInPercentageTextMargin(platform::Thickness value) {
        Assign(networkRssiInPercentageTextMargin_, value, "NetworkRssiInPercentageTextMargin");
    }

    const QString& PhyKind() const { return phyKind_; }
    void SetPhyKind(QString value) { Assign(phyKind_, std::move(value), "PhyKind"); }

    // Visible for an entry whose encryption is None. Collapsed also covers an entry without
    // security settings, so it does not prove that the network is encrypted.
    platform::Visibility IsNotSecure() const { return isNotSecure_; }
    void SetIsNotSecure(platform::Visibility value) { Assign(isNotSecure_, value, "IsNotSecure"); }

    const std::optional<QString>& AuthenticationType() const { return authenticationType_; }
    void SetAuthenticationType(std::optional<QString> value) {
        Assign(authenticationType_, std::move(value), "AuthenticationType");
    }

    const std::optional<QString>& EncryptionType() const { return encryptionType_; }
    void SetEncryptionType(std::optional<QString> value) {
        Assign(encryptionType_, std::move(value), "EncryptionType");
    }

    // The model caps it at 4. The type is a character type, so convert it to int before streaming
    // it as text.
    std::uint8_t SignalBars() const { return signalBars_; }
    void SetSignalBars(std::uint8_t value) { Assign(signalBars_, value, "SignalBars"); }

    const QString& SignalBarsString() const { return signalBarsString_; }
    void SetSignalBarsString(QString value) {
        Assign(signalBarsString_, std::move(value), "SignalBarsString");
    }

    // For a hidden network the model stores its placeholder label here, not an empty text. Read
    // the name in WiFiAvailableNetworkCopy to tell whether the network really sent one.
    const std::optional<QString>& Ssid() const { return ssid_; }
    void SetSsid(std::optional<QString> value) { Assign(ssid_, std::move(value), "Ssid"); }

    platform::TimeSpan Uptime() const { return uptime_; }
    // Leaves UptimeString as it was. The text is refreshed by ApplyUptimeString, which reads this
    // value.
    void SetUptime(platform::TimeSpan value) { Assign(uptime_, value, "Uptime"); }

    const QString& UptimeString() const { return uptimeString_; }
    void SetUptimeString(QString value) { Assign(uptimeString_, std::move(value), "UptimeString"); }

    // Compared as instants, as date-times with an offset are.
    const QDateTime& LastUpdate() const { return lastUpdate_; }
    // 12:00 at UTC and 14:00 at UTC+2 are the same instant, so assigning one over the other raises
    // nothing.
    void SetLastUpdate(QDateTime value) { Assign(lastUpdate_, std::move(value), "LastUpdate"); }

    platform::Visibility IsAdvanced() const { return isAdvanced_; }
    void SetIsAdvanced(platform::Visibility value) { Assign(isAdvanced_, value, "IsAdvanced"); }

    platform::Visibility IsFrequencyView() const { return isFrequencyView_; }
    void SetIsFrequencyView(platform::Visibility value) {
        Assign(isFrequencyView_, value, "IsFrequencyView");
    }

    // Independent of IsOutOfRange: neither setter touches the other, and both start Visible. Code
    // that changes the range state has to set the pair.
    platform::Visibility IsNotOutOfRange() const { return isNotOutOfRange_; }
    void SetIsNotOutOfRange(platform::Visibility value) {
        Assign(isNotOutOfRange_, value, "IsNotOutOfRange");
    }

    platform::Visibility IsOutOfRange() const { return isOutOfRange_; }
    void SetIsOutOfRange(platform::Visibility value) {
        Assign(isOutOfRange_, value, "IsOutOfRange");
    }

    platform::Visibility SimpleNetworkEncryptionVisible() const {
        return simpleNetworkEncryptionVisible_;
    }
    void SetSimpleNetworkEncryptionVisible(platform::Visibility value) {
        Assign(simpleNetworkEncryptionVisible_, value, "SimpleNetworkEncryptionVisible");
    }

    // Also an input to SecurityString, which may contain this label. Rebuild that text after
    // changing it.
    const QString& SimpleNetworkEncryption() const { return simpleNetworkEncryption_; }
    void SetSimpleNetworkEncryption(QString value) {
        Assign(simpleNetworkEncryption_, std::move(value), "SimpleNetworkEncryption");
    }

    const QString& IanaInterfaceType() const { return ianaInterfaceType_; }
    void SetIanaInterfaceType(QString value) {
        Assign(ianaInterfaceType_, std::move(value), "IanaInterfaceType");
    }

    // Inside the class this method hides the enum of the same name, so the type has to be written
    // with its platform prefix.
    platform::NetworkConnectivityLevel NetworkConnectivityLevel() const {
        return networkConnectivityLevel_;
    }
    void SetNetworkConnectivityLevel(platform::NetworkConnectivityLevel value) {
        networkConnectivityLevel_ = value;
    }

    // The signal history: entry k of Dbm and TimeOffset is one sample. A Dbm value above 0 is a
    // gap marker, not a signal. The mutable accessors let the merge append in place.
    const std::vector<double>& Dbm() const { return dbm_; }
    // A non-const row selects this overload even for reading. Edits through the reference raise no
    // notification, and each sample added or removed here needs the same change in TimeOffset.
    std::vector<double>& Dbm() { return dbm_; }
    // Replaces one half of the history. Follow it with SetTimeOffset of the same length, or index
    // k no longer pairs a value with its time.
    void SetDbm(std::vector<double> value) { dbm_ = std::move(value); }

    const std::vector<QDateTime>& TimeOffset() const { return timeOffset_; }
    std::vector<QDateTime>& TimeOffset() { return timeOffset_; }
    void SetTimeOffset(std::vector<QDateTime> value) { timeOffset_ = std::move(value); }

    // True below 4 GHz as ApplyChannel sets it. It is stored silently, so views learn of a band
    // change through the frequency or channel properties.
    bool IsLowBand() const { return isLowBand_; }
    void SetIsLowBand(bool value) { isLowBand_ = value; }

    const platform::Brush& StarColor() const { return starColor_; }
    // A new brush of the same colour is a different object and does notify. Reuse the existing
    // brush to avoid needless repaints.
    void SetStarColor(platform::Brush value) { Assign(starColor_, std::move(value), "StarColor"); }

    // The model gives this and ProgressBarGridWidth the same number, once as a plain width and
    // once as a grid length. Keep them equal so that the bar fits its column.
    double ProgressBarWidth() const { return progressBarWidth_; }
    void SetProgressBarWidth(double value) { Assign(progressBarWidth_, value, "ProgressBarWidth"); }

    const platform::GridLength& RightSpaceOfPregressBar() const { return rightSpaceOfPregressBar_; }
    void SetRightSpaceOfPregressBar(platform::GridLength value) {
        Assign(rightSpaceOfPregressBar_, value, "RightSpaceOfPregressBar");
    }

    const platform::GridLength& ProgressBarGridWidth() const { return progressBarGridWidth_; }
    void SetProgressBarGridWidth(platform::GridLength value) {
        Assign(progressBarGridWidth_, value, "ProgressBarGridWidth");
    }

    bool IsOverlapping() const { return isOverlapping_; }
    // Does not recolour the row. Unless hashed colours are on, the bar and out-of-range brushes
    // depend on this flag, so ApplyColors has to run after it.
    void SetIsOverlapping(bool value) { Assign(isOverlapping_, value, "IsOverlapping"); }

    const platform::Brush& ProgressbarColor() const { return progressbarColor_; }
    void SetProgressbarColor(platform::Brush value) {
        Assign(progressbarColor_, std::move(value), "ProgressbarColor");
    }

    const platform::Brush& OutOfRangeColor() const { return outOfRangeColor_; }
    void SetOutOfRangeColor(platform::Brush value) {
        Assign(outOfRangeColor_, std::move(value), "OutOfRangeColor");
    }

    const QString& OutOfRangeText() const { return outOfRangeText_; }
    void SetOutOfRangeText(QString value) {
        Assign(outOfRangeText_, std::move(value), "OutOfRangeText");
    }

    const QString& Manufacturer() const { return manufacturer_; }
    void SetManufacturer(QString value) { Assign(manufacturer_, std::move(value), "Manufacturer"); }

    bool ManufacturerLoaded() const { return manufacturerLoaded_; }
    // Silent, unlike SetManufacturer: a view showing the name reacts to the text, not to this
    // flag.
    void SetManufacturerLoaded(bool value) { manufacturerLoaded_ = value; }

    const QString& Company() const { return company_; }
    void SetCompany(QString value) { company_ = std::move(value); }

    const QString& Country() const { return country_; }
    void SetCountry(QString value) { country_ = std::move(value); }

    // The scan entry the row was made from; nullopt on a fresh row.
    const std::optional<platform::WiFiAvailableNetwork>& WiFiAvailableNetworkCopy() const {
        return wiFiAvailableNetworkCopy_;
    }
    // The model stores the entry as scanned, so its BSSID can differ in letter case from the
    // upper-cased Bssid property. Pass nullopt to clear it.
    void SetWiFiAvailableNetworkCopy(std::optional<platform::WiFiAvailableNetwork> value) {
        wiFiAvailableNetworkCopy_ = std::move(value);
    }

    bool FilterApplied() const { return filterApplied_; }
    // Raises nothing, so code that depends on this flag must read it again after it changes. The
    // same holds for NotUpdated.
    void SetFilterApplied(bool value) { filterApplied_ = value; }

    bool NotUpdated() const { return notUpdated_; }
    void SetNotUpdated(bool value) { notUpdated_ = value; }

    // The channel table's width in MHz, unreduced. ChannelBandwidthRounded is the text of this
    // number less 2: 22 here goes with "20" there.
    std::int32_t ChannelBandwidth() const { return channelBandwidth_; }
    void SetChannelBandwidth(std::int32_t value) { channelBandwidth_ = value; }

    // How far the centre of the frequencies the network occupies lies from its primary
    // channel's centre, in MHz (+30 for an 80 MHz network on channel 36); none while the
    // platform reports no width and the row is taken to sit centred on its primary channel.
    const std::optional<std::int32_t>& ChannelBlockOffsetInMegahertz() const {
        return channelBlockOffsetInMegahertz_;
    }
    void SetChannelBlockOffsetInMegahertz(std::optional<std::int32_t> value) {
        channelBlockOffsetInMegahertz_ = value;
    }
    // Centre in whole MHz of the frequencies the network occupies: what it is drawn around,
    // overlap-tested and rated by.
    std::int32_t OccupiedCenterInMegahertz() const {
        return ChannelRating::Megahertz(channelCenterFrequencyInGigahertz_) +
               channelBlockOffsetInMegahertz_.value_or(0);
    }

    const QString& ChannelBandwidthRounded() const { return channelBandwidthRounded_; }
    void SetChannelBandwidthRounded(QString value) {
        Assign(channelBandwidthRounded_, std::move(value), "ChannelBandwidthRounded");
    }

    const QString& ChannelBandwidthRangeString() const { return channelBandwidthRangeString_; }
    void SetChannelBandwidthRangeString(QString value) {
        Assign(channelBandwidthRangeString_, std::move(value), "ChannelBandwidthRangeString");
    }

    // Combined from the short label, the authentication type and the encryption type, for example
    // "WPA2 (RSNA-PSK, AES-CCMP)". Changing one of those leaves this text as it was until
    // ApplySecurityString runs.
    const QString& SecurityString() const { return securityString_; }
    void SetSecurityString(QString value) {
        Assign(securityString_, std::move(value), "SecurityString");
    }

    // Empty when the entry carries no security settings, otherwise a single glyph that needs an
    // icon font.
    const QString& SecurityIcon() const { return securityIcon_; }
    void SetSecurityIcon(QString value) { Assign(securityIcon_, std::move(value), "SecurityIcon"); }

private:
    platform::TimeSpan beaconInterval_{0};
    std::optional<QString> bssid_;
    double channelCenterFrequencyInGigahertz_ = 0.0;
    std::int32_t channelNumber_ = 0;
    platform::Visibility isWiFiDirect_ = platform::Visibility::Visible;
    platform::Visibility isAdHoc_ = platform::Visibility::Visible;
    QString networkKind_;
    double networkRssiInDecibelMilliwatts_ = 0.0;
    double networkRssiInPercentage_ = 0.0;
    platform::Thickness simpleNetworkEncryptionMargin_;
    platform::Thickness networkRssiInPercentageTextMargin_;
    QString phyKind_;
    platform::Visibility isNotSecure_ = platform::Visibility::Visible;
    std::optional<QString> authenticationType_;
    std::optional<QString> encryptionType_;
    std::uint8_t signalBars_ = 0;
    QString signalBarsString_;
    std::optional<QString> ssid_;
    platform::TimeSpan uptime_{0};
    QString uptimeString_;
    QDateTime lastUpdate_;
    platform::Visibility isAdvanced_ = platform::Visibility::Visible;
    platform::Visibility isFrequencyView_ = platform::Visibility::Visible;
    platform::Visibility isNotOutOfRange_ = platform::Visibility::Visible;
    platform::Visibility isOutOfRange_ = platform::Visibility::Visible;
    platform::Visibility simpleNetworkEncryptionVisible_ = platform::Visibility::Visible;
    QString simpleNetworkEncryption_;
    QString ianaInterfaceType_;
    platform::NetworkConnectivityLevel networkConnectivityLevel_ =
        platform::NetworkConnectivityLevel::None;
    std::vector<double> dbm_;
    std::vector<QDateTime> timeOffset_;
    bool isLowBand_ = false;
    platform::Brush starColor_;
    double progressBarWidth_ = 0.0;
    platform::GridLength rightSpaceOfPregressBar_;
    platform::GridLength progressBarGridWidth_;
    bool isOverlapping_ = false;
    platform::Brush progressbarColor_;
    platform::Brush outOfRangeColor_;
    QString outOfRangeText_;
    QString manufacturer_;
    bool manufacturerLoaded_ = false;
    QString company_;
    QString country_;
    std::optional<platform::WiFiAvailableNetwork> wiFiAvailableNetworkCopy_;
    bool filterApplied_ = false;
    bool notUpdated_ = false;
    std::int32_t channelBandwidth_ = 0;
    std::optional<std::int32_t> channelBlockOffsetInMegahertz_;
    QString channelBandwidthRounded_;
    QString channelBandwidthRangeString_;
    QString securityString_;
    QString securityIcon_;
};

} // namespace Connectivity::WiFi
