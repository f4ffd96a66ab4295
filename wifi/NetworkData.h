#pragma once

#include "platform/ObservableList.h"
#include "platform/Platform.h"
#include "platform/ValueTypes.h"
#include "platform/WiFiTypes.h"
#include "shell/NumberFormat.h"
#include "wifi/ChannelItem.h"
#include "wifi/ChannelTable.h"
#include "wifi/NetworkItem.h"
#include "wifi/RestData.h"
#include "wifi/RestItem.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringView>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace platform {
struct ConnectionProfile;
}

namespace Connectivity::WiFi {

// The page's model: the network rows, the connected record, the channel lists, and the
// translators that turn raw scan values into the rows' display values. One instance lives as
// long as the page; it is used on the UI thread only.
class NetworkData {
public:
    // platform: its string resources give every user-visible word (its scheduler paces the
    // model's long work). locale: the user's number format and case rules for display texts.
    NetworkData(const platform::Platform& platform, bool viewStatus, bool frequencyStatus,
                const QString& location, bool isLowBand, std::int32_t delayInMsNormal,
                const QLocale& locale = QLocale());

    // ---- Display settings: written by the page, read by the translators and rules ----

    ChannelTable channelTable;
    // Left stop of the percentage text on the signal bar, in pixels.
    double textLengthProgressBarLeftStop = 52.0;
    bool isMoreDataView = false;
    bool isNotChannelOnly = false;
    platform::Brush starColor;
    platform::Brush overlappingColor;
    platform::Brush primaryColor;
    platform::Brush accentColor;
    // The app's "SecondaryForegroundColor" brush, handed in by the page with the other colours.
    platform::Brush secondaryForegroundColor;
    bool useMoreGraphColors = false;
    // Hue, saturation and lightness (0 to 1) of the primary colour.
    std::array<double, 3> primaryColorHue{0.0, 0.0, 0.0};
    bool showSimpleEncryption = false;
    // SSID text shown for hidden networks.
    QString hiddenLabel;
    std::int32_t delayInMs = 0;
    // dBm shown as 100 % and as 0 %.
    double maxRssi = -10.0;
    double minRssi = -100.0;

    // Widths of a row's signal bar and of the column to its right, in pixels (set by the page).
    double ActualProgressBarWidth() const { return actualProgressBarWidth_; }
    void SetActualProgressBarWidth(double value) { actualProgressBarWidth_ = value; }
    double RightSpaceOfWidth() const { return rightSpaceOfWidth_; }
    void SetRightSpaceOfWidth(double value) { rightSpaceOfWidth_ = value; }

    const QLocale& Locale() const { return locale_; }
    // How the rows' display texts write their numbers.
    const Tolvane::NumberFormat& Numbers() const { return numbers_; }

    // The resource text for a key; "" when there is none.
    QString GetStringFromResource(const QString& key) const;

    // ---- Translators ----

    // Signal as 0 to 100 between minRssi and maxRssi; never NaN (an undefined input gives 0).
    double RssiPrecentageCalculation(double dbm) const;
    // The bar glyph followed by two spaces.
    QString SignalBarsToString(std::uint8_t bars) const;
    // The bar glyph alone.
    QString SignalBarsGraphToString(std::uint8_t bars) const;
    QString PhyTypeToString(platform::WiFiPhyKind phyKind) const;
    QString NetworkAuthenticationTranslator(platform::NetworkAuthenticationType type) const;
    QString NetworkEncryptionTranslator(platform::NetworkEncryptionType type) const;
    // The short security label ("WPA2", "WEP", ...), "" when there is none.
    static QString
    SimpleNetworkEncryptionTranslator(platform::NetworkAuthenticationType authentication,
                                      platform::NetworkEncryptionType encryption);
    // "2d 5h 17m"; the seconds follow only while days, hours and minutes are all 0.
    QString UptimeToString(platform::TimeSpan uptime) const;
    QString GetIanaInterfaceType(std::uint32_t type) const;
    QString NetworkKindToString(platform::WiFiNetworkKind kind) const;
    QString NetworkConnectivityLevelToString(platform::NetworkConnectivityLevel level) const;
    // A steady colour of the access point's own, away from the primary colour's hue. A new brush
    // object on every call.
    platform::Brush MakeHashedColors(const QString& bssid, const QString& ssidText) const;
    // An opaque colour from hue, saturation and lightness (0 to 1). Hues wrap around the colour
    // circle (1.0 is red like 0.0); undefined inputs count as 0.
    static platform::Color HSL2RGB(double h, double s, double l);
    static QString Reverse(const QString& text);

    // Steps of MakeHashedColors, public so that each can be checked on its own.
    // FNV-1a (32-bit, offset basis 2166136261, prime 16777619) over the UTF-16 code units, low
    // byte first, read as a signed 32-bit value: the same text gives the same value in every run
    // and build, so a network keeps its colour.
    static std::int32_t StableHash(QStringView text);
    // The reversed decimal digits of |hash|, cut to characters 1 to 3 when 4 or more.
    static QString HashedKeyStep(std::int32_t hash);
    // "0." followed by the digits of the key's integer value: "021" gives 0.21, "0" gives 0.0.
    static double HueFromKey(QStringView key);
    // A hue closer than 1/32 to the primary hue moves half-way round the circle.
    static double AvoidPrimaryHue(double hue, double primaryHue);

    // ---- Display rules: each applies one group of a scan entry's values to a row ----

    // Signal: dBm, percentage, bars (limited to 4) and the bar glyph.
    void ApplySignal(NetworkItem& item, const platform::WiFiAvailableNetwork& entry) const;
    // Radio standard text.
    void ApplyPhyKind(NetworkItem& item, const platform::WiFiAvailableNetwork& entry) const;
    // Frequency, channel number in the region, bandwidth and its texts, band.
    void ApplyChannel(NetworkItem& item, const platform::WiFiAvailableNetwork& entry,
                      QStringView region) const;
    // Authentication, encryption and short label; all "" when the entry has no security data.
    void ApplySecurityTexts(NetworkItem& item, const platform::WiFiAvailableNetwork& entry) const;
    // Open-network mark and lock glyph. Without security data the network is not marked open and
    // shows no lock: nothing is known about it.
    void ApplyOpenNetworkMark(NetworkItem& item, const platform::WiFiAvailableNetwork& entry) const;
    // The full security text, composed from the row's current texts.
    void ApplySecurityString(NetworkItem& item) const;
    // The open-network mark, the security texts and the full security text, in that order.
    void ApplySecurity(NetworkItem& item, const platform::WiFiAvailableNetwork& entry) const;
    // Signal bar width, its grid column and the column to its right.
    void ApplyProgressBarWidths(NetworkItem& item) const;
    // Where the percentage text stands on the signal bar, from the row's percentage.
    void ApplyPercentageTextMargin(NetworkItem& item) const;
    // Both of the above.
    void ApplyProgressBarGeometry(NetworkItem& item) const;
    // Margin and visibility of the short security label.
    void ApplySimpleEncryptionPlacement(NetworkItem& item) const;
    // Signal bar colour, from the row's Bssid, Ssid and IsOverlapping.
    void ApplyProgressbarColor(NetworkItem& item) const;
    // Out-of-range text colour, likewise.
    void ApplyOutOfRangeColor(NetworkItem& item) const;
    // Both colours (the hashed colour is computed once).
    void ApplyColors(NetworkItem& item) const;
    void ApplyStarColor(NetworkItem& item) const;
    // Uptime text from the row's Uptime.
    void ApplyUptimeString(NetworkItem& item) const;
    // BSSID (upper-cased), SSID (or the hidden label), Wi-Fi Direct and ad hoc marks, beacon
    // interval, uptime and its text, radio standard, and the copy of the entry.
    void ApplyIdentity(NetworkItem& item, const platform::WiFiAvailableNetwork& entry) const;
    // Detail and frequency switches, out-of-range label.
    void ApplyViewSwitches(NetworkItem& item) const;

    // The margin of the percentage text for a percentage, never negative.
    platform::Thickness PercentageTextMargin(double percentage) const;

    // ---- Merge, filters and sorting ----

    using ProfilePtr = std::shared_ptr<const platform::ConnectionProfile>;
    using ReportPtr = std::shared_ptr<const platform::WiFiNetworkReport>;
    using Row = std::shared_ptr<NetworkItem>;

    // Rows hold subscriptions to the lists and pending work holds `this`: one model per page.
    NetworkData(const NetworkData&) = delete;
    NetworkData& operator=(const NetworkData&) = delete;

    // The eleven filter values, in the order the filter test takes them. A merge works on a copy
    // made at its start, so that a change made by the page during a merge waits for the next one.
    struct FilterValues {
        QString filterSsid;
        std::uint8_t filterBars = 0;
        bool filterLowBand = false;
        bool filterHighBand = false;
        bool filterSecureNetworks = false;
        bool filterOpenNetworks = false;
        bool filterHiddenNetworks = false;
        bool filterOutOfRangeNetworks = false;
        bool filterOverlappingOnly = false;
        bool filterWifiDirectOnly = false;
        bool filterAdHocOnly = false;
    };

    // Requests of the page: it sets one, the next RefreshData call serves it and clears it.
    bool widthHasChanged = false;
    bool markForReset = false;
    bool markForManualSort = false;
    bool markForColorChange = false;
    bool markForSimpleEncryptionChange = false;
    bool markForDisableManufacturer = false;
    bool markForFilterHasChanged = false;
    bool markForFiltersUpdatedInCollection = false;

    // Some filter differs from its standard value; the page then shows the filtered list.
    bool filtersEnabled = false;
    // Rows in range that pass the filters, counted by the last merge.
    std::int32_t countOfNetworkExcellentList = 0;

    // Current filter values, written by the page. filterSsid is the text box content, lower-cased
    // with Locale() and without trailing spaces.
    QString filterSsid;
    std::uint8_t filterBars = 0;
    bool filterLowBand = false;
    bool filterHighBand = false;
    bool filterSecureNetworks = false;
    bool filterOpenNetworks = false;
    bool filterHiddenNetworks = false;
    bool filterOutOfRangeNetworks = false;
    bool filterOverlappingOnly = false;
    bool filterWifiDirectOnly = false;
    bool filterAdHocOnly = false;

    // Length of the signal history in minutes.
    double maxMinutes = 1.0;
    // Seconds without a sighting after which a network is out of range.
    std::int32_t secOfabsence = 10;
    // Uptime tolerance of SameTime, in seconds.
    double secOfSameTimeDifferencePlusMinus = 15.0;

    // Star rows of the channel rating have 10 positions (true) or 5.
    bool isFullStars = true;

    // Addresses of the connected network, written by the address lookups.
    QString localIpAddress;
    QString localSubnetMask;
    QString publicIpAddress;
    bool publicIpServerContacted = false;

    // The connected network's record; never null, never in a list. A null Bssid means that no
    // network is connected. Replaced (not changed) when the connection goes.
    Row connectedItem = std::make_shared<NetworkItem>();

    // The network list in display order, and the rows of it that pass the filters (the same
    // objects). A BSSID stands at most once in each.
    platform::ObservableList<NetworkItem> networkItemsExcellent;
    platform::ObservableList<NetworkItem> networkItemsExcellentFiltered;

    // Channel rating lists of both bands, and the region's channels of both bands.
    platform::ObservableList<ChannelItem> channelItemsRecommendedLow;
    platform::ObservableList<ChannelItem> channelItemsAllLow;
    platform::ObservableList<ChannelItem> channelItemsRecommendedHigh;
    platform::ObservableList<ChannelItem> channelItemsAllHigh;
    std::vector<std::shared_ptr<ChannelItem>> channelItemsPresetLowBand;
    std::vector<std::shared_ptr<ChannelItem>> channelItemsPresetHighBand;

    // Finished vendor lookups waiting to be placed in the rows, and BSSIDs waiting for a lookup.
    std::vector<RestItem> restItemList;
    std::vector<QString> bssidToAquireList;

    // Height of the channel grid, set by the page.
    double ActualProgressChannelGridHeight() const { return actualProgressChannelGridHeight_; }
    void SetActualProgressChannelGridHeight(double value) {
        actualProgressChannelGridHeight_ = value;
    }

    // One step of the page loop: a reset, a rebuild of the filtered list, a bars sort, or a full
    // merge of the report into the rows, whichever is due. The task completes when the step is
    // done; the rebuild and the sort go on by themselves after it. A call made while the
    // previous one still runs returns at once and leaves every request flag for the next call.
    // A failure ends the call (the task carries it) and leaves the flags that were set.
    QCoro::Task<> RefreshData(ProfilePtr connectionProfile, ReportPtr report, bool isLowBand,
                              QString location, bool useAutomaticSorting,
                              bool loadManufacturerAutomatically, bool dashboardVisible,
                              std::int32_t processNetworksCount, QString connectedBssid,
                              bool noBssidAvailable);
    // A RefreshData call is under way.
    bool IsRefreshRunning() const { return lifetime_->refreshRunning; }

    // A new row for entry `index` of the report; null when there is no such entry or it has no
    // BSSID.
    Row AddItem(const platform::WiFiNetworkReport& report, qsizetype index,
                const QString& location) const;
    // Empties the network list and forgets the connected network.
    void ResetCollections();
    // Drops the connected network's row from the list and brings the rows that are out of range
    // (and so no longer updated) in line with the current widths and labels.
    void DeleteItemsFromObservableCollection();
    // dBm of the connected network's entry in the report; the largest double when there is none.
    double GetSignalStrengthFromConnectedNetwork(const ReportPtr& report) const;

    // Whether two rows are radios or virtual networks of one device.
    static bool SimilarBssid(const std::optional<QString>& a, const std::optional<QString>& b);
    static std::uint32_t CharToIntFromHex(QChar c);
    bool SameTime(platform::TimeSpan t1, platform::TimeSpan t2) const;
    static bool SimilarSsid(const std::optional<QString>& a, const std::optional<QString>& b);
    static bool NotSimilarSsid(const std::optional<QString>& a, const std::optional<QString>& b);

    // Index in networkItemsExcellent of the row with this (upper-case) BSSID, or -1; and the row
    // itself. Constant time: use these instead of walking the list.
    std::int32_t IndexOfBssid(const QString& bssid) const;
    Row FindRowByBssid(const QString& bssid) const;

    // ---- Filters and bars order ----

    // The current filter values.
    FilterValues CurrentFilters() const;
    // True when the row passes every filter.
    bool IsFiltered(const NetworkItem& row, const FilterValues& filters) const;
    // Where a new row with these bars belongs in the main list's bars order; none means the end.
    std::optional<qsizetype> CollectionToBarsAddPosition(std::uint8_t bars) const;
    // BSSIDs of the in-range rows of the main and of the filtered list, in list order.
    std::vector<QString> NetworkItemsExcellentBssidList() const;
    std::vector<QString> NetworkItemsExcellentFilteredBssidList() const;
    // Stepwise bars sort of the main and of the filtered list, and stepwise update of the
    // filtered list from the main list's FilterApplied marks. Each pauses between its steps and
    // catches its own failures; RefreshData starts them without awaiting them.
    QCoro::Task<> CollectionToBarsSortElements();
    QCoro::Task<> CollectionFilteredToBarsSortElements();
    QCoro::Task<> UpdateFilteredCollection();

    // ---- Called by the merge, defined with their features ----
    // Connected network (NetworkDataConnected.cpp).

    // Keeps connectedItem in step with the profile (another SSID, roaming to another BSSID).
    void CheckConnectedNetwork(const ProfilePtr& connectionProfile, const ReportPtr& report,
                               const QString& connectedBssid);
    // Refreshes connectedItem when entry `index` is the connected network (detecting it while
    // none is known); otherwise returns the index of the entry's row in networkItemsExcellent
    // (or -1), after appending the entry's dBm and the report's time to the row's history when
    // the row is older than the report, and setting its LastUpdate to the report's time.
    std::int32_t ExcellentNetworkRefresh(const ProfilePtr& connectionProfile,
                                         const ReportPtr& report, std::int32_t index,
                                         const QString& location, bool downloadDataAllowed,
                                         const QString& connectedBssid, bool noBssidAvailable);
    // Fills connectedItem from entry `index` when it is the connected network.
    void DetectConnectedNetwork(const ProfilePtr& connectionProfile, const ReportPtr& report,
                                std::int32_t index, const QString& location,
                                bool downloadDataAllowed, const QString& connectedBssid,
                                bool noBssidAvailable);
    // Forgets the connected network when there is no profile or it has not been seen for
    // secOfabsence seconds.
    void TestAndRemoveConnectedNetwork(const ProfilePtr& connectionProfile,
                                       const ReportPtr& report);

    // Channel lists and rating (NetworkDataChannels.cpp).

    // Rebuilds the preset and rating lists for the region.
    void ChangeRegion(const QString& location);
    // The band's channel values after the row's effect on them; as long as the input when
    // anything was computed. Computed here, on the UI thread: it takes a microsecond, and a
    // hand-off to a worker and back cost fifty times that, for every row at every scan.
    QCoro::Task<std::vector<double>> CalculateRating(std::vector<double> channelValues,
                                                     std::vector<std::int32_t> halfWidths,
                                                     double connectedDbm, bool lowBand, Row row);
    // Write the rating rows and the recommendation of the 2.4 GHz and of the 5 GHz band.
    void GetRatingLow(const std::vector<double>& channelValues, bool connectedIsLowBand,
                      std::int32_t connectedChannel);
    void GetRatingHigh(const std::vector<double>& channelValues, bool connectedIsLowBand,
                       std::int32_t connectedChannel);

    // Vendor and address lookups (NetworkDataLookups.cpp).

    // Moves the finished vendor lookups of restItemList into their rows.
    void AddRestDataToCollections();
    // Takes bssidToAquireList over (emptying it at once) and looks the vendors up one after
    // another, appending the answers to restItemList.
    QCoro::Task<> AquireManufacturer();
    // Fill localIpAddress and localSubnetMask, publicIpAddress, and the vendor fields of
    // connectedItem.
    QCoro::Task<> GetPrivateIp(ProfilePtr connectionProfile);
    QCoro::Task<> GetPublicIp();
    QCoro::Task<> SetManufacturerToConnectedItem();

    // ---- Connected network, channel rating and lookups ----

    // The vendor and public-IP lookups (made on first use from the platform's HTTP client).
    std::shared_ptr<RestData> restData;

    // Rebuilds both rated lists and both recommended items from the preset lists. A recommended
    // item is a copy of its preset item, never the preset item itself, so that the rating step
    // can overwrite it without changing the widths the next merge reads from the presets.
    void UpdateBands(const QString& location);
    // Index in `list` of the channel to recommend, or -1 when the region allows none of them.
    // Only channels the region lets recommend take part; the connected channel counts only in
    // the list of its own band.
    std::int32_t RecommendChannelStars(const platform::ObservableList<ChannelItem>& list,
                                       bool isLowBandList, bool connectedIsLowBand,
                                       std::int32_t connectedChannel) const;
    // The 10-character star text for n stars (1 to 10); positions without a glyph hold U+0000.
    QString Stars(std::int32_t n) const;
    // The empty-star text (10 or 5 stars) for the current widths; sets isFullStars.
    QString ShortStars(bool frequencyIsVisible);
    // Rebuilds the channel lists with the current colours and recolours the rows' stars.
    void RefreshColor(const QString& location);
    // Frequency view and extra details of the rows, channel items and connected record.
    void ShowFrequency(bool show);
    void ShowMoreData(bool show);

    // The vendor text of a row (" (Company, Country)") and of the connected record (two blanks
    // before the parenthesis); "" without a company.
    static QString ManufacturerText(const QString& company, const QString& country);
    static QString ConnectedManufacturerText(const QString& company, const QString& country);

    // How long a vendor lookup waits before it is asked again after a failure (doubling from the
    // first, up to the last), after an answer without a vendor, and after a 429 or 503 that named
    // no Retry-After. A Retry-After above kVendorRetryLongest counts as kVendorRetryLongest.
    static constexpr std::chrono::seconds kVendorRetryFirst{60};
    static constexpr std::chrono::seconds kVendorRetryLongest{3600};
    static constexpr std::chrono::seconds kVendorUnknownRetry{3600};
    static constexpr std::chrono::seconds kVendorRateLimitPause{60};

    // Whether a vendor lookup for the BSSID is queued in a run or waiting for its reply.
    bool IsManufacturerLookupPending(const QString& bssid) const {
        return vendorPending_.contains(bssid);
    }

private:
    // Replaces the connected record by an empty one and forgets the addresses that belonged to
    // the old one.
    void ResetConnectedItem();
    void ClearAddresses();
    // Step 4 of ExcellentNetworkRefresh: the connected record from its own report entry.
    void RefreshConnectedItem(const ProfilePtr& connectionProfile,
                              const platform::WiFiNetworkReport& report,
                              const platform::WiFiAvailableNetwork& entry, const QString& location,
                              bool downloadDataAllowed);
    // Security values of the connected record from the profile's settings, else the entry's.
    void ApplyConnectedSecurity(NetworkItem& item, const ProfilePtr& connectionProfile,
                                const platform::WiFiAvailableNetwork& entry) const;
    // Starts GetPrivateIp and notes the record the addresses will belong to.
    void StartPrivateIp(const ProfilePtr& connectionProfile);
    void StartPublicIp();

    std::shared_ptr<ChannelItem> MakeChannelItem(std::int32_t frequency, const QString& location);
    void FillBand(std::vector<std::shared_ptr<ChannelItem>>& preset,
                  platform::ObservableList<ChannelItem>* rated, bool lowBand,
                  const QString& location);
    void GetRating(platform::ObservableList<ChannelItem>& rated,
                   platform::ObservableList<ChannelItem>& recommended, bool isLowBandList,
                   const std::vector<double>& channelValues, bool connectedIsLowBand,
                   std::int32_t connectedChannel);

    // Vendor lookups: may this BSSID be asked now, and what its answer means for the next try.
    std::shared_ptr<RestData> Lookups();
    bool MayAskVendor(const QString& bssid, const QDateTime& now) const;
    void NoteVendorAnswer(const QString& bssid, const RestData::VendorAnswer& answer,
                          const QDateTime& now);
    QDateTime Now() const;

    // The region the channel lists were built for; decides which channels may be recommended.
    QString channelRegion_;

    // The connected record the addresses were asked for; a reset or another record makes them
    // stale. The counters let a late reply of an older request lose against a newer one.
    std::weak_ptr<NetworkItem> addressesOwner_;
    std::uint64_t privateIpStarted_ = 0;
    std::uint64_t privateIpWritten_ = 0;
    std::uint64_t publicIpStarted_ = 0;
    std::uint64_t publicIpWritten_ = 0;

    // Vendor lookups that are queued in a run or under way (one per BSSID), and when each BSSID
    // that failed or had no vendor may be asked again.
    struct VendorRetry {
        std::int32_t failures = 0;
        QDateTime notBefore;
    };
    QSet<QString> vendorPending_;
    QHash<QString, VendorRetry> vendorRetry_;
    // No vendor lookup before this time (the service asked us to slow down).
    QDateTime vendorPausedUntil_;

private:
    // Finds the rows of one list by BSSID and by identity without walking the list. It follows
    // the list through its notifications, so it stays right whoever changes the list.
    class RowLookup {
    public:
        explicit RowLookup(platform::ObservableList<NetworkItem>& list);
        ~RowLookup();
        RowLookup(const RowLookup&) = delete;
        RowLookup& operator=(const RowLookup&) = delete;

        // The list's row with this BSSID, or null.
        Row Find(const QString& bssid) const;
        // Position of the row in the list, or -1. The hint is where the caller expects it
        // (for instance its place in a snapshot of the list); a good hint costs no lookup.
        qsizetype IndexOf(const Row& row, qsizetype hint = -1) const;
        bool Contains(const Row& row, qsizetype hint = -1) const { return IndexOf(row, hint) >= 0; }
        // The rows' signal bars in list order, kept in step with the list and with the rows,
        // so that the bars sort scans bytes instead of visiting every row.
        const std::vector<std::uint8_t>& Bars() const;

    private:
        struct Watch {
            Row row;
            platform::SubscriptionId subscription = 0;
            int count = 0;
        };

        void OnChange(const platform::ListChange& change, platform::ListPhase phase);
        void Add(const Row& row);
        void Forget(const Row& row);

        platform::ObservableList<NetworkItem>& list_;
        platform::SubscriptionId subscription_ = 0;
        QHash<QString, Row> byBssid_;
        // Rows per BSSID, so that a duplicate inserted by mistake is found again when the row
        // the map points at leaves.
        QHash<QString, int> bssidCount_;
        // Positions of the rows while no change has shifted them (appending keeps them). After
        // a shift a few lookups walk the list, which costs about what the shift did; more of
        // them rebuild the positions.
        mutable QHash<const NetworkItem*, qsizetype> positions_;
        mutable bool positionsValid_ = false;
        mutable int walksSinceShift_ = 0;
        // Every row of the list is watched for changes of its bars.
        QHash<const NetworkItem*, Watch> watched_;
        mutable std::vector<std::uint8_t> bars_;
        mutable bool barsValid_ = false;
    };

    // What one merge works with.
    struct MergeContext {
        ProfilePtr connectionProfile;
        ReportPtr report;
        bool isLowBand = false;
        QString location;
        bool useAutomaticSorting = false;
        bool loadManufacturerAutomatically = false;
        bool dashboardVisible = false;
        std::int32_t processNetworksCount = 0;
        QString connectedBssid;
        bool noBssidAvailable = false;
        FilterValues filters;
    };

    // Outlives the model for the work that is still pausing when it goes.
    struct Lifetime {
        bool refreshRunning = false;
    };

    // A pause point asking for delayInMs: on the app's scheduler it pauses only once the
    // current slice of the UI thread is used up (see Scheduler::PausePoint), so that the steps
    // and the places where other work may run stay the same while a long merge no longer waits
    // at every one. Throws ModelGone when the model went during a pause.
    QCoro::Task<> Pause() const;
    QCoro::Task<> MergePreparation(MergeContext& context);
    QCoro::Task<> MergeEntries(const MergeContext& context);
    QCoro::Task<> MergeRows(const MergeContext& context);
    void UpdateItem(NetworkItem& row, const platform::WiFiAvailableNetwork& entry,
                    const MergeContext& context) const;
    bool IsConnectedEntry(const platform::WiFiAvailableNetwork& entry,
                          const ProfilePtr& connectionProfile) const;
    bool IsNeighbour(const NetworkItem& connected, const NetworkItem& row) const;
    static bool Overlaps(const NetworkItem& connected, const NetworkItem& row);
    void AgeHistory(NetworkItem& row, const QDateTime& now) const;
    static void StretchLastTimeStamp(NetworkItem& row, const QDateTime& reportTime);
    // The stepwise bars sort of one list, and one turn of it for the row with this BSSID;
    // `snapshotRow` and `hint` are the row that had it and where it is expected. A turn returns
    // where the next row is expected.
    QCoro::Task<> SortByBars(platform::ObservableList<NetworkItem>& list, RowLookup& lookup);
    qsizetype SortTurn(platform::ObservableList<NetworkItem>& list, const RowLookup& lookup,
                       const QString& bssid, const Row& snapshotRow, qsizetype hint) const;

    double actualProgressChannelGridHeight_ = 0.0;
    std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
    RowLookup mainLookup_{networkItemsExcellent};
    RowLookup filteredLookup_{networkItemsExcellentFiltered};

private:
    QString UpperResource(const QString& key) const;

    platform::Platform platform_;
    QLocale locale_;
    Tolvane::NumberFormat numbers_;
    double actualProgressBarWidth_ = 0.0;
    double rightSpaceOfWidth_ = 0.0;
};

} // namespace Connectivity::WiFi
