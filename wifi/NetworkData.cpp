#include "wifi/NetworkData.h"

#include "platform/Connectivity.h"
#include "platform/Scheduler.h"
#include "wifi/ChannelRating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Connectivity::WiFi {

namespace {

using platform::Visibility;

// The largest double stands in a history as the gap marker: the network was not seen from then.
constexpr double kGapMarker = std::numeric_limits<double>::max();
// dBm of a row that is out of range.
constexpr double kOutOfRangeDbm = std::numeric_limits<double>::lowest();

// Thrown out of a pause when the model went away during it, so that the work that paused
// unwinds without touching the model again.
struct ModelGone {};

// Lookups that walk the list after a shift before the positions are rebuilt.
constexpr int kWalksBeforeRebuild = 8;

// Works on the caller's own weak pointer, so it can be called when the model may already be
// destroyed.
template <typename T> void ThrowIfGone(const std::weak_ptr<T>& alive) {
    if (alive.expired()) {
        throw ModelGone{};
    }
}

// Starts work that goes on by itself; the task detaches when it is dropped here.
void StartDetached(QCoro::Task<> task) {
    static_cast<void>(task);
}

// Clears the running mark when a RefreshData call ends, also by a failure. It holds the model's
// lifetime record only weakly, so that a call suspended in a pause never keeps the record alive:
// when the model goes, the pause sees it and the call stops there.
template <typename Lifetime> class RefreshMark {
public:
    explicit RefreshMark(const std::shared_ptr<Lifetime>& lifetime) : lifetime_(lifetime) {
        lifetime->refreshRunning = true;
    }
    // When the record is already gone there is no mark left to clear, so a failed lock is no
    // error.
    ~RefreshMark() {
        if (const std::shared_ptr<Lifetime> lifetime = lifetime_.lock()) {
            lifetime->refreshRunning = false;
        }
    }
    RefreshMark(const RefreshMark&) = delete;
    RefreshMark& operator=(const RefreshMark&) = delete;

private:
    std::weak_ptr<Lifetime> lifetime_;
};

} // namespace

// ---- Row lookup ----

NetworkData::RowLookup::RowLookup(platform::ObservableList<NetworkItem>& list) : list_(list) {
    // Rows already in the list raise no insert event, so they are taken in by hand before the
    // subscription starts.
    for (const Row& row : list_) {
        Add(row);
    }
    subscription_ = list_.Subscribe([this](const platform::ListChange& change,
                                           platform::ListPhase phase) { OnChange(change, phase); });
}

NetworkData::RowLookup::~RowLookup() {
    // The callback captures this object, so it has to be gone before the lookup's memory is.
    list_.Unsubscribe(subscription_);
    // Rows outlive the model (views and pending work hold them).
    for (const Watch& watch : std::as_const(watched_)) {
        watch.row->UnsubscribePropertyChanged(watch.subscription);
    }
}

void NetworkData::RowLookup::Add(const Row& row) {
    if (!row) {
        return;
    }
    Watch& watch = watched_[row.get()];
    // A row can stand in the list more than once. The count keeps it to one property subscription,
    // made at the first occurrence and ended by Forget at the last.
    if (watch.count++ == 0) {
        watch.row = row;
        watch.subscription =
            row->SubscribePropertyChanged([this](const NetworkItem&, std::string_view property) {
                // A row's bars can change without any list event, so this is the sole notice that
                // the cached bars are stale. They are rebuilt at the next call of Bars.
                if (property == "SignalBars") {
                    barsValid_ = false;
                }
            });
    }
    if (!row->Bssid()) {
        return;
    }
    const QString& bssid = *row->Bssid();
    // The first row with a BSSID is the one Find returns; later ones are just counted, so that
    // Forget knows when the BSSID has left the list.
    if (++bssidCount_[bssid] == 1) {
        byBssid_.insert(bssid, row);
    }
}

// Called while the row is still in the list. It reads the BSSID again, so a row must keep the
// BSSID it was added with while it is listed; otherwise the old key would stay in both tables.
void NetworkData::RowLookup::Forget(const Row& row) {
    if (!row) {
        return;
    }
    const auto watch = watched_.find(row.get());
    if (watch != watched_.end() && --watch->count <= 0) {
        row->UnsubscribePropertyChanged(watch->subscription);
        watched_.erase(watch);
    }
    if (!row->Bssid()) {
        return;
    }
    const QString& bssid = *row->Bssid();
    const auto count = bssidCount_.find(bssid);
    if (count == bssidCount_.end()) {
        return;
    }
    // The last row with this BSSID leaves, so there is no replacement to search for.
    if (--count.value() <= 0) {
        bssidCount_.erase(count);
        byBssid_.remove(bssid);
        return;
    }
    const auto mapped = byBssid_.find(bssid);
    if (mapped != byBssid_.end() && mapped.value() == row) {
        // Another row with this BSSID stays: find it, so that lookups keep finding a row.
        for (const Row& other : list_) {
            if (other && other != row && other->Bssid() == bssid) {
                mapped.value() = other;
                return;
            }
        }
        byBssid_.erase(mapped);
    }
}

// Keeps four caches in step with the list: BSSIDs, watched rows, positions and bars. A leaving row
// is handled in the phase before the change, while its index still leads to it, and an arriving
// row in the phase after.
void NetworkData::RowLookup::OnChange(const platform::ListChange& change,
                                      platform::ListPhase phase) {
    // The member named Action hides its enumeration type inside ListChange.
    using Action = decltype(platform::ListChange{}.Action);
    const bool before = phase == platform::ListPhase::AboutToChange;
    const auto shifted = [this] {
        positionsValid_ = false;
        walksSinceShift_ = 0;
    };
    const auto barsAt = [this](qsizetype index) {
        return bars_.begin() + static_cast<std::ptrdiff_t>(index);
    };
    switch (change.Action) {
    case Action::Insert:
        if (!before) {
            const Row& row = list_[change.Index];
            Add(row);
            // Appending moves no other row, so valid positions stay valid and gain one entry. An
            // insert further up shifts all rows below it and drops them.
            if (positionsValid_ && change.Index == list_.Count() - 1) {
                positions_.insert(row.get(), change.Index);
            } else {
                shifted();
            }
            // Patched in place instead of rebuilt: bars 4, 3, 1 with a two-bar row inserted at
            // index 2 become 4, 3, 2, 1. A null row counts as 0.
            if (barsValid_) {
                bars_.insert(barsAt(change.Index), row ? row->SignalBars() : 0);
            }
        }
        break;
    case Action::Remove:
        if (before) {
            Forget(list_[change.Index]);
            shifted();
            if (barsValid_) {
                bars_.erase(barsAt(change.Index));
            }
        }
        break;
    case Action::Replace:
        if (before) {
            Forget(list_[change.Index]);
        } else {
            const Row& row = list_[change.Index];
            Add(row);
            if (barsValid_) {
                *barsAt(change.Index) = row ? row->SignalBars() : 0;
            }
        }
        shifted();
        break;
    case Action::Move:
        // A move changes the order but not which rows are listed, so the BSSID tables and
        // subscriptions stay.
        shifted();
        barsValid_ = false;
        break;
    case Action::Reset:
        if (before) {
            for (const Watch& watch : std::as_const(watched_)) {
                watch.row->UnsubscribePropertyChanged(watch.subscription);
            }
            watched_.clear();
            byBssid_.clear();
            bssidCount_.clear();
        } else {
            // A reset is taken to leave the list empty: no row is added again here, and empty bars
            // are declared valid.
            bars_.clear();
            barsValid_ = true;
        }
        positions_.clear();
        shifted();
        break;
    }
}

const std::vector<std::uint8_t>& NetworkData::RowLookup::Bars() const {
    if (!barsValid_) {
        bars_.clear();
        bars_.reserve(static_cast<std::size_t>(list_.Count()));
        for (const Row& row : list_) {
            bars_.push_back(row ? row->SignalBars() : 0);
        }
        barsValid_ = true;
    }
    // A reference to the cache itself, which later list changes modify; copy it to keep it across
    // a pause.
    return bars_;
}

NetworkData::Row NetworkData::RowLookup::Find(const QString& bssid) const {
    const auto found = byBssid_.constFind(bssid);
    return found == byBssid_.constEnd() ? Row{} : found.value();
}

// Tries the cheap ways first: the places around the hint, then a plain walk, then a hash of
// positions. A negative hint skips the first step, and -1 means the row is not listed.
qsizetype NetworkData::RowLookup::IndexOf(const Row& row, qsizetype hint) const {
    if (!row) {
        return -1;
    }
    // Moves and removals shift rows by a place or two around where they were.
    if (hint >= 0) {
        for (const qsizetype near : {hint, hint - 1, hint + 1, hint - 2, hint + 2}) {
            if (near >= 0 && near < list_.Count() && list_[near] == row) {
                return near;
            }
        }
    }
    // After a shift the first 8 lookups that miss their hint walk the list, and the ninth builds
    // the hash. Alternating shifts and single lookups thus never pay for a rebuild.
    if (!positionsValid_ && ++walksSinceShift_ <= kWalksBeforeRebuild) {
        const auto& items = list_.Items();
        const auto found = std::find(items.begin(), items.end(), row);
        return found == items.end() ? -1 : static_cast<qsizetype>(found - items.begin());
    }
    if (!positionsValid_) {
        positions_.clear();
        positions_.reserve(list_.Count());
        for (qsizetype i = 0; i < list_.Count(); ++i) {
            // The first occurrence wins, as in a walk from the top.
            if (!positions_.contains(list_[i].get())) {
                positions_.insert(list_[i].get(), i);
            }
        }
        positionsValid_ = true;
    }
    return positions_.value(row.get(), -1);
}

std::int32_t NetworkData::IndexOfBssid(const QString& bssid) const {
    // An unknown BSSID makes Find return a null row, which IndexOf turns into -1.
    return static_cast<std::int32_t>(mainLookup_.IndexOf(mainLookup_.Find(bssid)));
}

NetworkData::Row NetworkData::FindRowByBssid(const QString& bssid) const {
    return mainLookup_.Find(bssid);
}

// ---- Pauses ----

QCoro::Task<> NetworkData::Pause() const {
    // Copies, so that nothing of the model is read once the wait is over.
    const std::shared_ptr<platform::Scheduler> scheduler = platform_.scheduler;
    const std::weak_ptr<Lifetime> alive = lifetime_;
    // Without a scheduler there is no wait at all, and the calling work runs on without yielding
    // here.
    if (!scheduler) {
        co_return;
    }
    // A negative delay is treated as 0, which still passes through the scheduler's pause point.
    co_await scheduler->PausePoint(platform::milliseconds(std::max(delayInMs, 0)));
    // Throwing here means that code after co_await Pause() may use the model's members again
    // without a check of its own.
    ThrowIfGone(alive);
}

// ---- RefreshData ----

QCoro::Task<> NetworkData::RefreshData(ProfilePtr connectionProfile, ReportPtr report,
                                       bool isLowBand, QString location, bool useAutomaticSorting,
                                       bool loadManufacturerAutomatically, bool dashboardVisible,
                                       std::int32_t processNetworksCount, QString connectedBssid,
                                       bool noBssidAvailable) {
    // A call that arrives while another is suspended in a pause is dropped together with its
    // report; nothing is queued.
    if (lifetime_->refreshRunning) {
        co_return;
    }
    // Has to be a named local: it lives in the coroutine frame across all pauses, and its
    // destructor also runs on the early returns below.
    const RefreshMark mark(lifetime_);

    // The three marks are tested in a fixed order, and each uses up the whole call: the report
    // passed with it is not merged. A reset comes first, since it empties the list the other two
    // would work on.
    if (!report || markForReset) {
        ResetCollections();
        co_return;
    }
    if (markForFiltersUpdatedInCollection) {
        // Not awaited, so the update may still be running when this call ends and even during the
        // next merge. MergeRows is written to bear that.
        StartDetached(UpdateFilteredCollection());
        markForFiltersUpdatedInCollection = false;
        co_return;
    }
    if (markForManualSort) {
        StartDetached(filtersEnabled ? CollectionFilteredToBarsSortElements()
                                     : CollectionToBarsSortElements());
        markForManualSort = false;
        co_return;
    }

    // The parts below hold references to this context across their pauses. That works because each
    // is awaited here, so this frame outlives them. The values are given in member order; the
    // empty last one is the filters, which MergePreparation fills.
    MergeContext context{std::move(connectionProfile),
                         std::move(report),
                         isLowBand,
                         std::move(location),
                         useAutomaticSorting,
                         loadManufacturerAutomatically,
                         dashboardVisible,
                         processNetworksCount,
                         std::move(connectedBssid),
                         noBssidAvailable,
                         {}};
    co_await MergePreparation(context);
    co_await MergeEntries(context);
    co_await MergeRows(context);

    co_await Pause();
    TestAndRemoveConnectedNetwork(context.connectionProfile, context.report);
    // Sorting and filtering are left to later calls. With both marks set, the next call starts the
    // filter update, the one after it the sort, and the third merges again, unless a mark is set
    // anew in between.
    if (context.useAutomaticSorting) {
        markForManualSort = true;
    }
    if (filtersEnabled) {
        markForFiltersUpdatedInCollection = true;
    }
    markForFilterHasChanged = false;
}

QCoro::Task<> NetworkData::MergePreparation(MergeContext& context) {
    CheckConnectedNetwork(context.connectionProfile, context.report, context.connectedBssid);
    co_await Pause();

    // One snapshot serves the whole merge, so rows handled before and after a pause are judged by
    // the same filters. It has to be taken before MergeEntries runs.
    context.filters = CurrentFilters();

    if (markForColorChange) {
        for (qsizetype i = 0; i < networkItemsExcellent.Count(); ++i) {
            const Row row = networkItemsExcellent.At(i);
            if (row && row->Bssid() && row->Ssid()) {
                ApplyColors(*row);
            }
        }
        markForColorChange = false;
        co_await Pause();
    }

    if (markForSimpleEncryptionChange) {
        // A connected item without a BSSID stands for "not connected", here and in the rest of the
        // merge.
        if (connectedItem->Bssid()) {
            ApplySimpleEncryptionPlacement(*connectedItem);
        }
        for (qsizetype i = 0; i < networkItemsExcellent.Count(); ++i) {
            if (const Row row = networkItemsExcellent.At(i)) {
                ApplySimpleEncryptionPlacement(*row);
            }
        }
        markForSimpleEncryptionChange = false;
        co_await Pause();
    }

    if (markForDisableManufacturer) {
        // The mark is cleared below even when automatic loading is on again; the vendor texts then
        // stay.
        if (!context.loadManufacturerAutomatically) {
            const auto clearVendor = [](NetworkItem& row) {
                row.SetCompany(QStringLiteral(""));
                row.SetCountry(QStringLiteral(""));
                row.SetManufacturer(QStringLiteral(""));
                // Makes MergeRows queue the row's BSSID again once automatic loading is switched
                // on.
                row.SetManufacturerLoaded(false);
            };
            if (connectedItem->Bssid()) {
                clearVendor(*connectedItem);
            }
            for (qsizetype i = 0; i < networkItemsExcellent.Count(); ++i) {
                if (const Row row = networkItemsExcellent.At(i)) {
                    clearVendor(*row);
                }
            }
        }
        markForDisableManufacturer = false;
        co_await Pause();
    }
}

bool NetworkData::IsConnectedEntry(const platform::WiFiAvailableNetwork& entry,
                                   const ProfilePtr& connectionProfile) const {
    // With a known BSSID that alone decides, and it has to be stored in upper case, since just the
    // entry's side is converted. Otherwise the profile's SSID is compared, which can match several
    // access points of one network.
    if (const auto& connected = connectedItem->Bssid()) {
        return entry.Bssid && entry.Bssid->toUpper() == *connected;
    }
    return connectionProfile && connectionProfile->WlanConnectionProfileDetails &&
           connectionProfile->WlanConnectionProfileDetails->GetConnectedSsid() == entry.Ssid;
}

QCoro::Task<> NetworkData::MergeEntries(const MergeContext& context) {
    // The context shares ownership of the report, so this reference and the entries stay valid
    // over the pauses.
    const platform::WiFiNetworkReport& report = *context.report;
    if (report.AvailableNetworks && !report.AvailableNetworks->empty()) {
        const auto& entries = *report.AvailableNetworks;
        // Entries taken so far per exact centre frequency in kHz.
        QHash<std::int32_t, std::int32_t> perChannel;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const platform::WiFiAvailableNetwork& entry = entries[i];
            const std::int32_t kilohertz = entry.ChannelCenterFrequencyInKilohertz;

            // Zero or less means no limit. With a limit of 2, the first two entries at 2437000 kHz
            // count 1 and 2 and pass, and the third counts 3 and is skipped. Apart from the very
            // first entry of the report, which is always counted, the connected network is neither
            // counted nor skipped.
            if (context.processNetworksCount > 0) {
                if (perChannel.isEmpty()) {
                    perChannel.insert(kilohertz, 1);
                } else if (!IsConnectedEntry(entry, context.connectionProfile)) {
                    const auto counter = perChannel.find(kilohertz);
                    if (counter == perChannel.end()) {
                        perChannel.insert(kilohertz, 1);
                    } else if (++counter.value() > context.processNetworksCount) {
                        continue;
                    }
                }
            }

            if (!entry.Bssid) {
                co_await Pause();
                continue;
            }

            const std::int32_t found = ExcellentNetworkRefresh(
                context.connectionProfile, context.report, static_cast<std::int32_t>(i),
                context.location, context.loadManufacturerAutomatically, context.connectedBssid,
                context.noBssidAvailable);
            if (found >= 0) {
                // The index is used at once, with no pause since it was found, so it still points
                // at the same row.
                const Row row = networkItemsExcellent.At(found);
                if (row && row->Bssid()) {
                    UpdateItem(*row, entry, context);
                    co_await Pause();
                }
                continue;
            }

            // The connected network is shown by its own card, never as a row.
            if (const auto& connected = connectedItem->Bssid();
                connected && entry.Bssid->toUpper() == *connected) {
                continue;
            }
            const Row row = AddItem(report, static_cast<qsizetype>(i), context.location);
            if (!row) {
                co_await Pause();
                continue;
            }
            // Set before the row enters the list, so that whoever watches the list sees it with
            // its proper filter state.
            row->SetFilterApplied(IsFiltered(*row, context.filters));
            const std::optional<qsizetype> position =
                CollectionToBarsAddPosition(row->SignalBars());
            if (position && context.useAutomaticSorting) {
                networkItemsExcellent.Insert(*position, row);
            } else {
                // Rows without a sorted position go to the end, as do all new rows while automatic
                // sorting is off.
                networkItemsExcellent.Add(row);
            }
            ApplyPercentageTextMargin(*row);
            co_await Pause();
        }
    }
    co_await Pause();
}

void NetworkData::UpdateItem(NetworkItem& row, const platform::WiFiAvailableNetwork& entry,
                             const MergeContext& context) const {
    ApplySignal(row, entry);
    ApplyPhyKind(row, entry);
    row.SetBeaconInterval(entry.BeaconInterval);
    row.SetUptime(entry.Uptime);
    // A hidden network keeps its label.
    if (!entry.Ssid.isEmpty()) {
        row.SetSsid(entry.Ssid);
    }
    // Without security data the row keeps what it knew.
    if (entry.SecuritySettings) {
        ApplySecurity(row, entry);
    }
    // The band goes with the other channel values: an access point can change bands. The
    // texts cost most of an update, so they are only made again when something they come from
    // changed.
    const std::int32_t megahertz = entry.ChannelCenterFrequencyInKilohertz / 1000;
    const ChannelBlock block = channelTable.GetChannelBlock(
        megahertz, entry.ChannelWidthInMegahertz, entry.SecondaryChannelOffset);
    const bool channelUnchanged =
        row.ChannelCenterFrequencyInGigahertz() ==
            entry.ChannelCenterFrequencyInKilohertz / 1000000.0 &&
        row.ChannelNumber() == channelTable.Resolve(megahertz, context.location) &&
        row.ChannelBandwidth() == block.channelBandwidth &&
        row.ChannelBlockOffsetInMegahertz() == block.OffsetFrom(megahertz) &&
        !row.ChannelBandwidthRangeString().isEmpty();
    if (!channelUnchanged) {
        ApplyChannel(row, entry, context.location);
    }
    row.SetIsNotOutOfRange(Visibility::Visible);
    row.SetIsOutOfRange(Visibility::Collapsed);
    ApplyUptimeString(row);
    row.SetFilterApplied(IsFiltered(row, context.filters));
    ApplyProgressBarGeometry(row);
}

QCoro::Task<> NetworkData::MergeRows(const MergeContext& context) {
    if (context.loadManufacturerAutomatically) {
        AddRestDataToCollections();
        co_await Pause();
        StartDetached(AquireManufacturer());
        co_await Pause();
    }
    DeleteItemsFromObservableCollection();
    co_await Pause();

    const QDateTime now = platform_.scheduler ? platform_.scheduler->Now() : QDateTime();
    const QDateTime& reportTime = context.report->Timestamp;
    std::int32_t counter = 0;
    AgeHistory(*connectedItem, now);
    StretchLastTimeStamp(*connectedItem, reportTime);

    // Without a channel plan there is nothing to rate, but the rows still age, go out of range
    // and leave the list.
    const bool rate = !channelItemsPresetLowBand.empty() && !channelItemsPresetHighBand.empty();
    std::vector<double> lowValues;
    std::vector<std::int32_t> lowHalfWidths;
    std::vector<double> highValues;
    std::vector<std::int32_t> highHalfWidths;
    if (rate) {
        const bool connected = connectedItem->Bssid().has_value();
        const auto fill = [connected](const std::vector<std::shared_ptr<ChannelItem>>& preset,
                                      std::vector<double>& values,
                                      std::vector<std::int32_t>& halfWidths) {
            values.assign(preset.size(), connected ? 100.0 : 0.0);
            halfWidths.assign(preset.size(), 0);
            if (connected) {
                for (std::size_t k = 0; k < preset.size(); ++k) {
                    halfWidths[k] = preset[k] ? preset[k]->ChannelBandwidth() / 2 : 0;
                }
            }
        };
        fill(channelItemsPresetLowBand, lowValues, lowHalfWidths);
        fill(channelItemsPresetHighBand, highValues, highHalfWidths);
    }
    const auto rateLow = [&](const NetworkItem& connected) {
        return context.isLowBand || (context.dashboardVisible && connected.IsLowBand());
    };
    const auto rateHigh = [&](const NetworkItem& connected) {
        return !context.isLowBand || (context.dashboardVisible && !connected.IsLowBand());
    };

    // The rows as they stand now: sorts and filter updates started earlier move rows between
    // the pauses below, which must neither skip a row nor visit one twice.
    const std::vector<Row> rows = networkItemsExcellent.Items();
    qsizetype expected = 0; // where the next row stands while nothing moves it
    for (const Row& row : rows) {
        const qsizetype index = mainLookup_.IndexOf(row, expected);
        if (index < 0) {
            continue; // left the list during a pause
        }
        if (row->Dbm().empty()) {
            networkItemsExcellent.RemoveAt(index);
            expected = index;
            continue;
        }
        expected = index + 1;
        if (row->Bssid() && !row->ManufacturerLoaded() && context.loadManufacturerAutomatically) {
            bssidToAquireList.push_back(*row->Bssid());
        }

        AgeHistory(*row, now);
        const Row connected = connectedItem;
        const bool neighbour = !row->Dbm().empty() && IsNeighbour(*connected, *row);

        StretchLastTimeStamp(*row, reportTime);
        if (!row->Dbm().empty() && row->LastUpdate() != reportTime && row->Dbm().back() < 0.0) {
            row->Dbm().push_back(kGapMarker);
            row->TimeOffset().push_back(reportTime);
        }

        const QDateTime& lastUpdate = row->LastUpdate();
        if (!lastUpdate.isValid() ||
            lastUpdate.msecsTo(reportTime) > std::int64_t{secOfabsence} * 1000) {
            if (row->IsNotOutOfRange() == Visibility::Visible) {
                row->SetIsNotOutOfRange(Visibility::Collapsed);
                row->SetIsOutOfRange(Visibility::Visible);
                row->SetSignalBars(0);
                row->SetNetworkRssiInDecibelMilliwatts(kOutOfRangeDbm);
                row->SetSignalBarsString(SignalBarsToString(0));
                row->SetNetworkRssiInPercentage(0.0);
                if (!useMoreGraphColors) {
                    ApplyOutOfRangeColor(*row);
                }
            }
            row->SetFilterApplied(IsFiltered(*row, context.filters));
        }

        const bool overlapping = neighbour && Overlaps(*connected, *row);
        row->SetIsOverlapping(overlapping);
        if (!useMoreGraphColors) {
            row->SetProgressbarColor(overlapping ? overlappingColor : primaryColor);
        }

        if (row->FilterApplied() && row->IsNotOutOfRange() == Visibility::Visible) {
            ++counter;
        }

        if (neighbour && rate) {
            const double reference = connected->NetworkRssiInDecibelMilliwatts();
            if (rateLow(*connected)) {
                auto pendingResult =
                    CalculateRating(lowValues, lowHalfWidths, reference, true, row);
                std::vector<double> result = co_await std::move(pendingResult);
                if (result.size() == lowValues.size()) {
                    lowValues = std::move(result);
                }
            }
            if (rateHigh(*connected)) {
                auto pendingResult2 =
                    CalculateRating(highValues, highHalfWidths, reference, false, row);
                std::vector<double> result = co_await std::move(pendingResult2);
                if (result.size() == highValues.size()) {
                    highValues = std::move(result);
                }
            }
        }
        co_await Pause();
    }

    countOfNetworkExcellentList = counter;
    if (widthHasChanged) {
        ChangeRegion(context.location);
        widthHasChanged = false;
    }
    co_await Pause();
    if (rate && connectedItem->Bssid()) {
        const NetworkItem& connected = *connectedItem;
        if (rateLow(connected)) {
            GetRatingLow(lowValues, connected.IsLowBand(), connected.ChannelNumber());
        }
        if (rateHigh(connected)) {
            GetRatingHigh(highValues, connected.IsLowBand(), connected.ChannelNumber());
        }
    }
}

// ---- Rows of one merge ----

NetworkData::Row NetworkData::AddItem(const platform::WiFiNetworkReport& report, qsizetype index,
                                      const QString& location) const {
    // A missing list, an index out of range or an entry without a BSSID gives a null row, which
    // the caller has to check.
    if (!report.AvailableNetworks || index < 0 ||
        index >= static_cast<qsizetype>(report.AvailableNetworks->size())) {
        return {};
    }
    const platform::WiFiAvailableNetwork& entry =
        (*report.AvailableNetworks)[static_cast<std::size_t>(index)];
    if (!entry.Bssid) {
        return {};
    }
    auto row = std::make_shared<NetworkItem>();
    row->SetManufacturer(QStringLiteral(""));
    row->SetCompany(QStringLiteral(""));
    row->SetCountry(QStringLiteral(""));
    row->SetManufacturerLoaded(false);
    ApplyIdentity(*row, entry);
    ApplyChannel(*row, entry, location);
    ApplySecurity(*row, entry);
    ApplySignal(*row, entry);
    ApplyProgressBarGeometry(*row);
    ApplyViewSwitches(*row);
    row->SetLastUpdate(report.Timestamp);
    row->SetIsNotOutOfRange(Visibility::Visible);
    row->SetIsOutOfRange(Visibility::Collapsed);
    row->SetIsOverlapping(false);
    ApplyColors(*row);
    ApplyStarColor(*row);
    // Opens the history with one sample and one time; AgeHistory, which cuts both to the shorter
    // length, relies on such pairs.
    row->SetDbm({entry.NetworkRssiInDecibelMilliwatts});
    row->SetTimeOffset({report.Timestamp});
    row->SetFilterApplied(true);
    row->SetNotUpdated(false);
    ApplySimpleEncryptionPlacement(*row);
    return row;
}

void NetworkData::AgeHistory(NetworkItem& row, const QDateTime& now) const {
    std::vector<double>& dbm = row.Dbm();
    std::vector<QDateTime>& times = row.TimeOffset();
    // The two lists are one history; a longer one has nothing to pair with.
    const std::size_t count = std::min(dbm.size(), times.size());
    dbm.resize(count);
    times.resize(count);

    const double maxMilliseconds = maxMinutes * 60000.0;
    std::size_t drop = 0;
    // Needs the oldest sample first, as it stops at the first young one. With maxMinutes at 5 and
    // samples aged 400 s (-60), 350 s (gap marker) and 100 s (-55), the first is dropped, the
    // marker goes with it, and -55 remains.
    while (drop < count && static_cast<double>(times[drop].msecsTo(now)) >= maxMilliseconds) {
        ++drop;
        // A gap marker never opens a history.
        if (drop < count && dbm[drop] > 0.0) {
            ++drop;
        }
    }
    const auto dropped = static_cast<std::ptrdiff_t>(drop);
    dbm.erase(dbm.begin(), dbm.begin() + dropped);
    times.erase(times.begin(), times.begin() + dropped);
}

void NetworkData::StretchLastTimeStamp(NetworkItem& row, const QDateTime& reportTime) {
    std::vector<QDateTime>& times = row.TimeOffset();
    if (times.size() >= 2) {
        // The last time moves to the report's only while the one before it is older, so the times
        // stay in ascending order.
        if (times[times.size() - 2] < reportTime) {
            times.back() = reportTime;
        }
    } else if (times.size() == 1) {
        times.front() = reportTime;
    }
}

// False for a row that looks like the connected access point itself on the same channel, and for
// all rows while nothing is connected. Two signs count as the same device: equal uptime and
// similar BSSID under another SSID, or equal SSID, authentication and encryption. On another
// channel such a row is a neighbour all the same.
bool NetworkData::IsNeighbour(const NetworkItem& connected, const NetworkItem& row) const {
    if (!connected.Bssid()) {
        return false;
    }
    const bool sameDevice =
        (SameTime(connected.Uptime(), row.Uptime()) &&
         NotSimilarSsid(connected.Ssid(), row.Ssid()) &&
         SimilarBssid(connected.Bssid(), row.Bssid())) ||
        (SimilarSsid(connected.Ssid(), row.Ssid()) &&
         SimilarSsid(connected.AuthenticationType(), row.AuthenticationType()) &&
         SimilarSsid(connected.EncryptionType(), row.EncryptionType()));
    const bool sameChannel =
        connected.ChannelCenterFrequencyInGigahertz() == row.ChannelCenterFrequencyInGigahertz() &&
        connected.IsLowBand() == row.IsLowBand();
    return !(sameDevice && sameChannel);
}

bool NetworkData::Overlaps(const NetworkItem& connected, const NetworkItem& row) {
    const std::int32_t connectedCentre = connected.OccupiedCenterInMegahertz();
    const std::int32_t rowCentre = row.OccupiedCenterInMegahertz();
    const std::int32_t connectedHalf = connected.ChannelBandwidth() / 2;
    const std::int32_t rowHalf = row.ChannelBandwidth() / 2;
    return row.NetworkRssiInDecibelMilliwatts() >
               connected.NetworkRssiInDecibelMilliwatts() - 50.0 &&
           rowCentre - rowHalf <= connectedCentre + connectedHalf &&
           rowCentre + rowHalf >= connectedCentre - connectedHalf;
}

// ---- Reset and cleanup ----

void NetworkData::ResetCollections() {
    networkItemsExcellent.Clear();
    ResetConnectedItem(); // the addresses go with the record they belonged to
    // Left set, it would make each later RefreshData reset again and never reach a merge.
    markForReset = false;
    markForManualSort = false;
}

void NetworkData::DeleteItemsFromObservableCollection() {
    const std::optional<QString> connected = connectedItem->Bssid();
    // Runs from the end, so that removing a row shifts just those already visited.
    for (qsizetype i = networkItemsExcellent.Count() - 1; i >= 0; --i) {
        const Row row = networkItemsExcellent.At(i);
        if (!row || !row->Bssid()) {
            continue;
        }
        if (connected && *row->Bssid() == *connected) {
            networkItemsExcellent.RemoveAt(i);
        } else if (row->IsOutOfRange() == Visibility::Visible) {
            ApplyProgressBarWidths(*row);
            ApplySecurityString(*row);
        }
    }
}

double NetworkData::GetSignalStrengthFromConnectedNetwork(const ReportPtr& report) const {
    const auto& connected = connectedItem->Bssid();
    if (!report || !report->AvailableNetworks || !connected) {
        // Not a signal level: callers have to test for the largest double before they use the
        // result as dBm.
        return kGapMarker;
    }
    for (const platform::WiFiAvailableNetwork& entry : *report->AvailableNetworks) {
        if (entry.Bssid && entry.Bssid->toUpper() == *connected) {
            return entry.NetworkRssiInDecibelMilliwatts;
        }
    }
    return kGapMarker;
}

// ---- Sameness ----

bool NetworkData::SimilarSsid(const std::optional<QString>& a, const std::optional<QString>& b) {
    return a && b && *a == *b;
}

bool NetworkData::NotSimilarSsid(const std::optional<QString>& a, const std::optional<QString>& b) {
    // Not the opposite of SimilarSsid: when either text is missing, both return false.
    return a && b && *a != *b;
}

bool NetworkData::SameTime(platform::TimeSpan t1, platform::TimeSpan t2) const {
    using Seconds = std::chrono::duration<double>;
    const double first = std::chrono::duration_cast<Seconds>(t1).count();
    const double second = std::chrono::duration_cast<Seconds>(t2).count();
    // Both bounds are exclusive. With a tolerance of 2, an uptime of 100 s matches 99 and 101 but
    // not 102, and a tolerance of 0 matches nothing.
    return second > first - secOfSameTimeDifferencePlusMinus &&
           second < first + secOfSameTimeDifferencePlusMinus;
}

std::uint32_t NetworkData::CharToIntFromHex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    // A character that is no hex digit counts as 0, so the caller cannot tell it from a real zero.
    return 0;
}

bool NetworkData::SimilarBssid(const std::optional<QString>& a, const std::optional<QString>& b) {
    constexpr qsizetype kLength = 17;
    // Six octets of two digits and five colons make 17 characters; anything shorter would be read
    // past its end below.
    if (!a || !b || a->size() < kLength || b->size() < kLength) {
        return false;
    }
    const QString& x = *a;
    const QString& y = *b;
    // Octet k has its digits at 3k and 3k + 1; the colons between are not compared.
    int firstDigitsDiffering = 0;
    int secondDigitsDiffering = 0;
    int octetsDiffering = 0;
    bool firstFourEqual = true;
    for (qsizetype k = 0; k < 6; ++k) {
        // Characters are compared as they stand, so "a" and "A" differ; both texts need the same
        // letter case.
        const bool firstDiffers = x[3 * k] != y[3 * k];
        const bool secondDiffers = x[3 * k + 1] != y[3 * k + 1];
        firstDigitsDiffering += firstDiffers ? 1 : 0;
        secondDigitsDiffering += secondDiffers ? 1 : 0;
        if (firstDiffers || secondDiffers) {
            ++octetsDiffering;
            if (k < 4) {
                firstFourEqual = false;
            }
        }
    }
    // Accepts up to two octets that differ in their second digit alone: endings E1:F1 and E2:F3
    // are similar when the rest is equal.
    if (firstDigitsDiffering == 0 && secondDigitsDiffering <= 2) {
        return true;
    }
    // One octet may differ completely, wherever it stands, as with a first octet of 02 against A6.
    if (octetsDiffering <= 1) {
        return true;
    }
    // Takes the last two octets as one 16-bit number, so that a carry between them does not hide
    // closeness: 10:FF and 11:05 are 4351 and 4357, 6 apart, and count as similar.
    if (firstFourEqual) {
        const auto tail = [](const QString& text) {
            return static_cast<std::int32_t>(
                (CharToIntFromHex(text[12]) << 12) | (CharToIntFromHex(text[13]) << 8) |
                (CharToIntFromHex(text[15]) << 4) | CharToIntFromHex(text[16]));
        };
        return std::abs(tail(x) - tail(y)) <= 16;
    }
    return false;
}

} // namespace Connectivity::WiFi
