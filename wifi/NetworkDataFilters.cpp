#include "wifi/Logging.h"
#include "wifi/NetworkData.h"

#include <algorithm>
#include <utility>

namespace Connectivity::WiFi {

namespace {

using platform::Visibility;

// Removes every leading `lead` character, then every leading and trailing double quote.
QString QuotedSearchText(const QString& text, QChar lead) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == lead) {
        ++begin;
    }
    while (begin < end && text[begin] == u'"') {
        ++begin;
    }
    while (end > begin && text[end - 1] == u'"') {
        --end;
    }
    return text.sliced(begin, end - begin);
}

// The quoted forms: `-"word"` hides what contains the word, `+"word"` shows only that. The text
// must not end in the sign and a quote, so that `-"` alone is searched as it stands.
bool IsQuotedForm(const QString& text, QChar sign) {
    const QString opening = QString(sign) + u'"';
    return text.startsWith(opening) && text.endsWith(u'"') && !text.endsWith(opening);
}

} // namespace

NetworkData::FilterValues NetworkData::CurrentFilters() const {
    return FilterValues{filterSsid,
                        filterBars,
                        filterLowBand,
                        filterHighBand,
                        filterSecureNetworks,
                        filterOpenNetworks,
                        filterHiddenNetworks,
                        filterOutOfRangeNetworks,
                        filterOverlappingOnly,
                        filterWifiDirectOnly,
                        filterAdHocOnly};
}

bool NetworkData::IsFiltered(const NetworkItem& row, const FilterValues& filters) const {
    const std::optional<QString>& ssid = row.Ssid();

    if (ssid && !filters.filterSsid.isEmpty()) {
        // Only the row's texts are lower-cased: the page hands the search text in lower case.
        const QString rowSsid = locale_.toLower(*ssid);
        const QString rowBssid = locale_.toLower(row.Bssid().value_or(QString()));
        const auto contains = [&](const QString& search) {
            return rowSsid.contains(search) || rowBssid.contains(search);
        };
        const QString trimmed = filters.filterSsid.trimmed();
        if (IsQuotedForm(trimmed, u'-')) {
            if (contains(QuotedSearchText(trimmed, u'-'))) {
                return false;
            }
        } else if (IsQuotedForm(trimmed, u'+')) {
            if (!contains(QuotedSearchText(trimmed, u'+'))) {
                return false;
            }
        } else if (!contains(filters.filterSsid)) {
            return false;
        }
    }

    if (!filters.filterHiddenNetworks && ssid && *ssid == hiddenLabel) {
        return false;
    }
    if (row.SignalBars() < filters.filterBars) {
        return false;
    }
    if (row.IsLowBand() ? !filters.filterLowBand : !filters.filterHighBand) {
        return false;
    }
    const bool open = row.IsNotSecure() == Visibility::Visible;
    if (open ? !filters.filterOpenNetworks : !filters.filterSecureNetworks) {
        return false;
    }
    if (row.IsOutOfRange() == Visibility::Visible && !filters.filterOutOfRangeNetworks) {
        return false;
    }
    if (filters.filterOverlappingOnly && !row.IsOverlapping()) {
        return false;
    }
    if (filters.filterWifiDirectOnly && row.IsWiFiDirect() != Visibility::Visible) {
        return false;
    }
    if (filters.filterAdHocOnly && row.IsAdHoc() != Visibility::Visible) {
        return false;
    }
    return true;
}

std::optional<qsizetype> NetworkData::CollectionToBarsAddPosition(std::uint8_t bars) const {
    const std::vector<std::uint8_t>& listed = mainLookup_.Bars();
    if (listed.empty() || listed.back() >= bars) {
        return std::nullopt;
    }
    const auto weaker =
        std::find_if(listed.begin(), listed.end(), [bars](std::uint8_t b) { return b < bars; });
    if (weaker == listed.end()) {
        return std::nullopt;
    }
    return static_cast<qsizetype>(weaker - listed.begin());
}

namespace {

// The last index in [from, to) whose bars match, or -1. The bars sort looks for the nearest
// stronger row across whole groups of equal rows, so the scan goes by blocks that the compiler
// can test at once.
template <typename Match>
qsizetype LastMatch(const std::vector<std::uint8_t>& bars, qsizetype from, qsizetype to,
                    Match match) {
    constexpr qsizetype kBlock = 64;
    const std::uint8_t* const data = bars.data();
    qsizetype end = to;
    while (end - from >= kBlock) {
        const std::uint8_t* const block = data + end - kBlock;
        bool any = false;
        for (qsizetype i = 0; i < kBlock; ++i) {
            any |= match(block[i]);
        }
        if (any) {
            break;
        }
        end -= kBlock;
    }
    for (qsizetype k = end - 1; k >= from; --k) {
        if (match(data[k])) {
            return k;
        }
    }
    return -1;
}

// The rows the bars sort moves: in range, with a BSSID to find them by again.
bool IsSortable(const NetworkData::Row& row) {
    return row && row->Bssid() && row->IsNotOutOfRange() == Visibility::Visible;
}

std::vector<QString> InRangeBssids(const platform::ObservableList<NetworkItem>& list) {
    std::vector<QString> bssids;
    bssids.reserve(static_cast<std::size_t>(list.Count()));
    for (const auto& row : list) {
        if (IsSortable(row)) {
            bssids.push_back(*row->Bssid());
        }
    }
    return bssids;
}

} // namespace

std::vector<QString> NetworkData::NetworkItemsExcellentBssidList() const {
    return InRangeBssids(networkItemsExcellent);
}

std::vector<QString> NetworkData::NetworkItemsExcellentFilteredBssidList() const {
    return InRangeBssids(networkItemsExcellentFiltered);
}

constexpr const char* kSortFailed = "sorting the list by signal bars failed";

QCoro::Task<> NetworkData::CollectionToBarsSortElements() {
    try {
        co_await SortByBars(networkItemsExcellent, mainLookup_);
    } catch (...) {
        // The sort is started and not awaited: a failure leaves the list as far as it got.
        platform::LogFailure(lcWiFi(), QtDebugMsg, kSortFailed, platform::CurrentFailure());
    }
}

QCoro::Task<> NetworkData::CollectionFilteredToBarsSortElements() {
    try {
        co_await SortByBars(networkItemsExcellentFiltered, filteredLookup_);
    } catch (...) {
        // As above.
        platform::LogFailure(lcWiFi(), QtDebugMsg, kSortFailed, platform::CurrentFailure());
    }
}

QCoro::Task<> NetworkData::SortByBars(platform::ObservableList<NetworkItem>& list,
                                      RowLookup& lookup) {
    // The in-range rows' BSSIDs in list order, each with the row that had it, so that a turn
    // finds its row at a glance while nothing else moved it.
    struct Turn {
        QString bssid;
        Row row;
    };
    std::vector<Turn> snapshot;
    snapshot.reserve(static_cast<std::size_t>(list.Count()));
    for (const Row& row : list) {
        if (IsSortable(row)) {
            snapshot.push_back(Turn{*row->Bssid(), row});
        }
    }
    co_await Pause();
    qsizetype hint = 0;
    for (const Turn& turn : snapshot) {
        hint = SortTurn(list, lookup, turn.bssid, turn.row, hint);
        co_await Pause();
    }
}

qsizetype NetworkData::SortTurn(platform::ObservableList<NetworkItem>& list,
                                const RowLookup& lookup, const QString& bssid,
                                const Row& snapshotRow, qsizetype hint) const {
    // The row that has the BSSID now: usually the one of the snapshot, near where it was.
    qsizetype j = lookup.IndexOf(snapshotRow, hint);
    const Row row = j >= 0 ? list[j] : lookup.Find(bssid);
    if (j < 0) {
        j = lookup.IndexOf(row);
    }
    if (j < 0) {
        return hint; // the row left the list since the snapshot
    }
    if (list.Count() < 2) {
        return j + 1;
    }
    const std::vector<std::uint8_t>& barsOf = lookup.Bars();
    const std::uint8_t bars = barsOf[static_cast<std::size_t>(j)];
    const std::uint8_t above = barsOf[static_cast<std::size_t>(j == 0 ? 0 : j - 1)];
    if (above > bars) {
        // Sinking: the row goes right below the first stronger row under it, is met there
        // again by the walk down the list and sinks on below the next stronger one, until
        // none is left under it. One move to its last place gives the same list.
        const qsizetype lastStronger =
            LastMatch(barsOf, j + 1, list.Count(), [bars](std::uint8_t b) { return b > bars; });
        if (lastStronger > j) {
            // Removing the row first brings the stronger row one place up, so inserting at its
            // old index puts the row right below it.
            list.RemoveAt(j);
            list.Insert(lastStronger, row);
            return j; // the rows below moved up by one
        }
    } else if (above < bars) {
        // Lifting: right below the first row above with at least as many bars, or to the top.
        const qsizetype atLeast =
            LastMatch(barsOf, 0, j, [bars](std::uint8_t b) { return b >= bars; });
        list.RemoveAt(j);
        list.Insert(atLeast + 1, row);
    }
    return j + 1;
}

QCoro::Task<> NetworkData::UpdateFilteredCollection() {
    try {
        for (const auto& row : networkItemsExcellentFiltered) {
            if (row) {
                row->SetNotUpdated(true);
            }
        }
        co_await Pause();

        // The main list as it stands now: a sort moving its rows between the pauses must not
        // make this walk skip a row (which would then drop out of the filtered list) or meet
        // one twice. Rows that leave the main list meanwhile are passed over.
        const std::vector<Row> rows = networkItemsExcellent.Items();
        // The last passing row of this walk; it stands in the filtered list.
        Row previous;
        // Where the next rows stand in the two lists while nothing moves them.
        qsizetype expected = 0;
        qsizetype expectedFiltered = 0;
        for (const Row& row : rows) {
            const qsizetype index = mainLookup_.IndexOf(row, expected);
            if (index < 0) {
                continue;
            }
            expected = index + 1;
            Row found;
            if (networkItemsExcellentFiltered.At(expectedFiltered) == row) {
                found = row;
                ++expectedFiltered;
            } else if (row->Bssid()) {
                found = filteredLookup_.Find(*row->Bssid());
                if (found) {
                    expectedFiltered = filteredLookup_.IndexOf(found) + 1;
                }
            }
            if (found) {
                if (row->FilterApplied()) {
                    if (found != row) {
                        // A row object from before the main list was reset: the filtered list
                        // shows the live row in its place, not a copy that is no longer updated.
                        networkItemsExcellentFiltered.Replace(filteredLookup_.IndexOf(found), row);
                    }
                    row->SetNotUpdated(false);
                    previous = row;
                }
            } else if (row->FilterApplied()) {
                row->SetNotUpdated(false);
                // Right below the passing row above it, so that the filtered list keeps the
                // main list's order.
                qsizetype position = 0;
                if (previous) {
                    const qsizetype previousIndex =
                        filteredLookup_.IndexOf(previous, expectedFiltered - 1);
                    if (previousIndex >= 0) {
                        position = previousIndex + 1;
                    } else {
                        // The row above left the filtered list during a pause: count instead.
                        position = 0;
                        for (const auto& other : networkItemsExcellent) {
                            if (other == row) {
                                break;
                            }
                            position += other && other->FilterApplied() ? 1 : 0;
                        }
                        position = std::min(position, networkItemsExcellentFiltered.Count());
                    }
                }
                networkItemsExcellentFiltered.Insert(position, row);
                expectedFiltered = position + 1;
                previous = row;
            }
            co_await Pause();
        }

        // From the bottom up, so that the rows still to look at keep their places.
        const std::vector<Row> filtered = networkItemsExcellentFiltered.Items();
        for (auto i = static_cast<qsizetype>(filtered.size()) - 1; i >= 0; --i) {
            const Row& row = filtered[static_cast<std::size_t>(i)];
            if (!row || !row->NotUpdated()) {
                continue;
            }
            const qsizetype index = filteredLookup_.IndexOf(row, i);
            if (index >= 0) {
                networkItemsExcellentFiltered.RemoveAt(index);
                co_await Pause();
            }
        }
    } catch (...) {
        // Started and not awaited: a failure leaves the filtered list as far as it got; the
        // next run brings it in line.
        platform::LogFailure(lcWiFi(), QtDebugMsg, "filtering the list failed",
                             platform::CurrentFailure());
    }
}

} // namespace Connectivity::WiFi
