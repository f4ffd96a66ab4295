#pragma once

#include "platform/Subscribers.h"
#include "platform/ValueTypes.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

namespace Connectivity::WiFi {

// One channel of the channel rating lists. Notification works as for NetworkItem: a notifying
// property raises PropertyChanged with its own name (a static string) only on a real change
// (strings by value, brushes by identity, doubles numerically), synchronously; the others store
// silently. Copying copies the values, not the subscribers. Rows are shared as
// std::shared_ptr<ChannelItem>.
class ChannelItem : public platform::NotifyPropertyChanged<ChannelItem> {
public:
    // Every property in declaration order, with whether it notifies.
    static std::span<const PropertyInfo> Properties();

    std::int32_t ChannelNumber() const { return channelNumber_; }
    void SetChannelNumber(std::int32_t value) { Assign(channelNumber_, value, "ChannelNumber"); }

    double ChannelCenterFrequencyInGigahertz() const { return channelCenterFrequencyInGigahertz_; }
    void SetChannelCenterFrequencyInGigahertz(double value) {
        Assign(channelCenterFrequencyInGigahertz_, value, "ChannelCenterFrequencyInGigahertz");
    }

    const QString& Rating() const { return rating_; }
    void SetRating(QString value) { Assign(rating_, std::move(value), "Rating"); }

    const QString& RatingConnected() const { return ratingConnected_; }
    void SetRatingConnected(QString value) {
        Assign(ratingConnected_, std::move(value), "RatingConnected");
    }

    const QString& RatingEmpty() const { return ratingEmpty_; }
    void SetRatingEmpty(QString value) { Assign(ratingEmpty_, std::move(value), "RatingEmpty"); }

    const QString& FrequencyInfo() const { return frequencyInfo_; }
    void SetFrequencyInfo(QString value) {
        Assign(frequencyInfo_, std::move(value), "FrequencyInfo");
    }

    platform::Visibility IsFrequencyView() const { return isFrequencyView_; }
    void SetIsFrequencyView(platform::Visibility value) {
        Assign(isFrequencyView_, value, "IsFrequencyView");
    }

    double RatingValue() const { return ratingValue_; }
    void SetRatingValue(double value) { ratingValue_ = value; }

    const platform::Brush& StarColor() const { return starColor_; }
    void SetStarColor(platform::Brush value) { Assign(starColor_, std::move(value), "StarColor"); }

    const platform::Brush& PrimaryColor() const { return primaryColor_; }
    void SetPrimaryColor(platform::Brush value) {
        Assign(primaryColor_, std::move(value), "PrimaryColor");
    }

    std::int32_t ChannelBandwidth() const { return channelBandwidth_; }
    void SetChannelBandwidth(std::int32_t value) { channelBandwidth_ = value; }

private:
    std::int32_t channelNumber_ = 0;
    double channelCenterFrequencyInGigahertz_ = 0.0;
    QString rating_;
    QString ratingConnected_;
    QString ratingEmpty_;
    QString frequencyInfo_;
    platform::Visibility isFrequencyView_ = platform::Visibility::Visible;
    double ratingValue_ = 0.0;
    platform::Brush starColor_;
    platform::Brush primaryColor_;
    std::int32_t channelBandwidth_ = 0;
};

} // namespace Connectivity::WiFi
