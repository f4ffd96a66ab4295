/*
 * Checks when a row tells its subscribers that a property changed. A Recorder subscribes to a
 * NetworkItem or ChannelItem and collects the notified names; a test then calls setters and
 * compares the collected list with the names it expects. Taking the list also empties it, so an
 * expectation covers just the setters called since the previous one. The last two NetworkItem
 * tests use plain counters instead, to show who gets called when rows are copied or when
 * subscriptions change during a notification.
 */
#include "wifi/NetworkItem.h"
#include "wifi/ChannelItem.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Connectivity::WiFi::ChannelItem;
using Connectivity::WiFi::NetworkItem;
using platform::GridLength;
using platform::Thickness;
using platform::Visibility;

// Records the names a row notifies.
template <typename Row> struct Recorder {
    // The handler keeps a pointer to this recorder and is never unsubscribed, so the recorder must
    // not be moved or copied, and the row must not be changed once the recorder is gone. The tests
    // declare it right after the row, so it is destroyed first. The name is copied with its
    // explicit size because a string_view need not end in a zero byte.
    explicit Recorder(Row& row) {
        row.SubscribePropertyChanged([this](const Row&, std::string_view name) {
            names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        });
    }
    QStringList Take() { return std::exchange(names, {}); }
    QStringList names;
};

TEST(NetworkItemNotification, OnlyARealChangeNotifies) {
    NetworkItem item;
    Recorder recorder(item);

    // Strings by value.
    item.SetPhyKind("802.11n");
    // Builds an equal text at run time, so the single recorded entry shows that contents are
    // compared and not string buffers.
    item.SetPhyKind(QString("802.11") + "n");
    EXPECT_EQ(recorder.Take(), QStringList{"PhyKind"});

    // Optional texts: null and "" are different values.
    item.SetBssid(std::nullopt);
    // A fresh row already holds null here, so setting null is no change.
    EXPECT_TRUE(recorder.Take().isEmpty());
    // Going from null to "" counts as a change and the repeated "" does not, which leaves one
    // entry for the two calls.
    item.SetBssid(QString(""));
    item.SetBssid(QString(""));
    EXPECT_EQ(recorder.Take(), QStringList{"Bssid"});
    EXPECT_TRUE(item.Bssid().has_value());
    item.SetBssid(std::nullopt);
    EXPECT_EQ(recorder.Take(), QStringList{"Bssid"});

    // Doubles numerically.
    item.SetNetworkRssiInPercentage(50.0);
    // 100.0 / 2 is exactly 50.0 in binary floating point, so no rounding blurs this case.
    item.SetNetworkRssiInPercentage(100.0 / 2);
    EXPECT_EQ(recorder.Take(), QStringList{"NetworkRssiInPercentage"});
    item.SetProgressBarWidth(-0.0); // equal to the stored 0.0
    EXPECT_TRUE(recorder.Take().isEmpty());

    // Visibility: a fresh row is Visible everywhere.
    item.SetIsOutOfRange(Visibility::Visible);
    EXPECT_TRUE(recorder.Take().isEmpty());
    item.SetIsOutOfRange(Visibility::Collapsed);
    EXPECT_EQ(recorder.Take(), QStringList{"IsOutOfRange"});

    // Structures member by member.
    item.SetNetworkRssiInPercentageTextMargin(Thickness{0, 0, 154, 0});
    item.SetNetworkRssiInPercentageTextMargin(Thickness{0, 0, 154, 0});
    // Only the last member differs, 0 against 1. Of the three calls the first and third notify and
    // the second is silent, hence the same name twice below.
    item.SetNetworkRssiInPercentageTextMargin(Thickness{0, 0, 154, 1});
    EXPECT_EQ(recorder.Take(), (QStringList{"NetworkRssiInPercentageTextMargin",
                                            "NetworkRssiInPercentageTextMargin"}));
    item.SetProgressBarGridWidth(GridLength(12));
    item.SetProgressBarGridWidth(GridLength(12));
    item.SetRightSpaceOfPregressBar(GridLength(-3)); // clamps to the stored 0
    EXPECT_EQ(recorder.Take(), QStringList{"ProgressBarGridWidth"});
}

// Brushes are compared as objects, not by colour. Code that sets a brush repeatedly has to keep
// and reuse the same object if it wants no notification.
TEST(NetworkItemNotification, BrushesCompareByIdentity) {
    NetworkItem item;
    Recorder recorder(item);
    const auto red = platform::MakeBrush({255, 255, 0, 0});
    item.SetProgressbarColor(red);
    item.SetProgressbarColor(red);
    EXPECT_EQ(recorder.Take(), QStringList{"ProgressbarColor"});
    // Same colour values in a new object, so this notifies although nothing would look different.
    item.SetProgressbarColor(platform::MakeBrush({255, 255, 0, 0}));
    EXPECT_EQ(recorder.Take(), QStringList{"ProgressbarColor"});
    // Null is an ordinary value: leaving a brush for null notifies once, and null after null is
    // silent.
    item.SetProgressbarColor(nullptr);
    item.SetProgressbarColor(nullptr);
    EXPECT_EQ(recorder.Take(), QStringList{"ProgressbarColor"});
}

// These setters store their value but raise no notification, so code that shows these values
// cannot rely on a subscription to learn of a change.
TEST(NetworkItemNotification, SilentPropertiesStoreWithoutNotifying) {
    NetworkItem item;
    Recorder recorder(item);
    item.SetCompany("Acme");
    item.SetCountry("NZ");
    item.SetManufacturerLoaded(true);
    item.SetChannelBandwidth(82);
    item.SetIsLowBand(true);
    item.SetFilterApplied(true);
    item.SetNotUpdated(true);
    item.SetNetworkConnectivityLevel(platform::NetworkConnectivityLevel::InternetAccess);
    // Dbm() gives access to the stored vector itself, so samples are added without passing through
    // a setter.
    item.Dbm().push_back(-40);
    EXPECT_TRUE(recorder.Take().isEmpty());
    EXPECT_EQ(item.Company(), "Acme");
    EXPECT_EQ(item.ChannelBandwidth(), 82);
    EXPECT_EQ(item.Dbm(), std::vector<double>{-40});
}

// Sets every notifying property once, to a value that differs from the fresh one, and compares the
// names with the property table. The comparison is ordered, so the calls must follow the order of
// Properties(). A new notifying property needs its call at the matching place, or this test fails.
TEST(NetworkItemNotification, EveryNotifyingPropertyUsesItsOwnName) {
    NetworkItem item;
    Recorder recorder(item);
    const auto brush = platform::MakeBrush({});
    item.SetBeaconInterval(platform::TimeSpan(1));
    item.SetBssid(QString("A"));
    item.SetChannelCenterFrequencyInGigahertz(2.4);
    item.SetChannelNumber(1);
    item.SetIsWiFiDirect(Visibility::Collapsed);
    item.SetIsAdHoc(Visibility::Collapsed);
    item.SetNetworkKind("k");
    item.SetNetworkRssiInDecibelMilliwatts(-1);
    item.SetNetworkRssiInPercentage(1);
    item.SetSimpleNetworkEncryptionMargin({1, 0, 0, 0});
    item.SetNetworkRssiInPercentageTextMargin({1, 0, 0, 0});
    item.SetPhyKind("p");
    item.SetIsNotSecure(Visibility::Collapsed);
    item.SetAuthenticationType(QString("a"));
    item.SetEncryptionType(QString("e"));
    item.SetSignalBars(1);
    item.SetSignalBarsString("s");
    item.SetSsid(QString("s"));
    item.SetUptime(platform::TimeSpan(1));
    item.SetUptimeString("u");
    item.SetLastUpdate(QDateTime::fromSecsSinceEpoch(1));
    item.SetIsAdvanced(Visibility::Collapsed);
    item.SetIsFrequencyView(Visibility::Collapsed);
    item.SetIsNotOutOfRange(Visibility::Collapsed);
    item.SetIsOutOfRange(Visibility::Collapsed);
    item.SetSimpleNetworkEncryptionVisible(Visibility::Collapsed);
    item.SetSimpleNetworkEncryption("s");
    item.SetIanaInterfaceType("i");
    item.SetStarColor(brush);
    item.SetProgressBarWidth(1);
    item.SetRightSpaceOfPregressBar(GridLength(1));
    item.SetProgressBarGridWidth(GridLength(1));
    item.SetIsOverlapping(true);
    item.SetProgressbarColor(brush);
    item.SetOutOfRangeColor(brush);
    item.SetOutOfRangeText("o");
    item.SetManufacturer("m");
    item.SetChannelBandwidthRounded("20");
    item.SetChannelBandwidthRangeString("r");
    item.SetSecurityString("s");
    item.SetSecurityIcon("i");

    QStringList expected;
    // The table also lists properties that do not notify; they are filtered out, as no setter call
    // above belongs to them.
    for (const auto& property : NetworkItem::Properties()) {
        if (property.notifies) {
            expected << QString::fromLatin1(property.name.data(),
                                            static_cast<qsizetype>(property.name.size()));
        }
    }
    EXPECT_EQ(recorder.Take(), expected);
}

TEST(NetworkItemNotification, SubscriptionsBelongToOneRow) {
    NetworkItem item;
    int calls = 0;
    const auto id =
        item.SubscribePropertyChanged([&](const NetworkItem&, std::string_view) { ++calls; });
    // A copy takes over the values but not the subscribers, so changing the copy leaves the
    // counter at 0.
    NetworkItem copy = item;
    copy.SetChannelNumber(6);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.ChannelNumber(), 6);

    // The original was untouched by the copy's change, so 6 is still a new value for it and the
    // handler runs once.
    item.SetChannelNumber(6);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(item.UnsubscribePropertyChanged(id));
    // An id works once: removing it a second time reports false instead of failing.
    EXPECT_FALSE(item.UnsubscribePropertyChanged(id));
    item.SetChannelNumber(11);
    EXPECT_EQ(calls, 1);
}

// Subscribers may be added and removed from inside a handler. A removed handler gets no further
// calls, the ones after it are still reached in the same round, and one added during a round is
// first called in the next.
TEST(NetworkItemNotification, HandlerMayUnsubscribeAndSubscribeWhileNotified) {
    NetworkItem item;
    int first = 0;
    int second = 0;
    int late = 0;
    // Declared ahead of the subscription because the handler captures it by reference. It is read
    // only when the handler runs, by which time the returned id has been assigned.
    platform::SubscriptionId firstId = 0;
    firstId = item.SubscribePropertyChanged([&](const NetworkItem&, std::string_view) {
        ++first;
        item.UnsubscribePropertyChanged(firstId);
        item.SubscribePropertyChanged([&](const NetworkItem&, std::string_view) { ++late; });
    });
    item.SubscribePropertyChanged([&](const NetworkItem&, std::string_view) { ++second; });
    item.SetChannelNumber(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 0);
    // Second round: the first handler is gone and stays at 1, the second reaches 2, and the late
    // one gets its first call.
    item.SetChannelNumber(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(late, 1);
}

// Seven different properties are set but only five names are expected, since RatingValue and
// ChannelBandwidth store silently. StarColor and PrimaryColor share one brush object and still
// notify separately, because each setter compares with its own stored value.
TEST(ChannelItemNotification, OnlyARealChangeNotifies) {
    ChannelItem item;
    Recorder recorder(item);
    const auto star = platform::MakeBrush({255, 255, 200, 0});
    item.SetRating("\u2605\u2605");
    item.SetRating("\u2605\u2605");
    item.SetChannelCenterFrequencyInGigahertz(5.18);
    item.SetChannelCenterFrequencyInGigahertz(5.18);
    item.SetIsFrequencyView(Visibility::Collapsed);
    item.SetIsFrequencyView(Visibility::Collapsed);
    item.SetStarColor(star);
    item.SetStarColor(star);
    item.SetPrimaryColor(star);
    item.SetRatingValue(3.5);
    item.SetChannelBandwidth(22);
    EXPECT_EQ(recorder.Take(), (QStringList{"Rating", "ChannelCenterFrequencyInGigahertz",
                                            "IsFrequencyView", "StarColor", "PrimaryColor"}));
    EXPECT_EQ(item.RatingValue(), 3.5);
}

} // namespace
