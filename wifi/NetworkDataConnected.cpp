/*
 * Keeps connectedItem in step with the connection while the entries of a scan report are merged
 * one at a time. Its BSSID decides the path in ExcellentNetworkRefresh: while it is unset, entries
 * go to DetectConnectedNetwork; once set, the matching entry goes to RefreshConnectedItem and the
 * others update their list rows. CheckConnectedNetwork handles a change of network or access
 * point, and TestAndRemoveConnectedNetwork drops a record that is out of date. The address fields
 * live outside the record, so addressesOwner_ notes which record they were requested for.
 */
#include "wifi/NetworkData.h"

#include "platform/Connectivity.h"

#include <optional>

// The connected network's record: found among the scan entries by the BSSID the scan engine
// reports (or, without one, by SSID and security), refreshed from its entry at every merge and
// dropped when the connection goes or the access point has not been seen for a while.
namespace Connectivity::WiFi {

namespace {

using platform::NetworkConnectivityLevel;
using platform::Visibility;

// Starts work that goes on by itself; the task detaches when it is dropped here.
void StartDetached(QCoro::Task<> task) {
    // A QCoro task starts at once, so the coroutine has already run to its first suspension when
    // it arrives here. Dropping the task does not cancel the rest.
    static_cast<void>(task);
}

// No value means that there is no Wi-Fi connection to read, which callers treat differently from
// an SSID that is merely empty.
std::optional<QString> ConnectedSsid(const NetworkData::ProfilePtr& profile) {
    if (!profile || !profile->WlanConnectionProfileDetails) {
        return std::nullopt; // reading the SSID of a connection without WLAN details fails
    }
    return profile->WlanConnectionProfileDetails->GetConnectedSsid();
}

// An unset LastUpdate is the earliest time there is.
bool EarlierThan(const QDateTime& lastUpdate, const QDateTime& time) {
    return !lastUpdate.isValid() || lastUpdate < time;
}

// Tests whether the fields are set at all, so an empty text counts as content. A record that has
// only the SSID from the profile is therefore not empty.
bool IsEmptyRecord(const NetworkItem& item) {
    return !item.Bssid() && !item.Ssid() && !item.AuthenticationType() && !item.EncryptionType() &&
           item.Dbm().empty();
}

} // namespace

// Clearing publicIpServerContacted makes the next RefreshConnectedItem request the addresses
// again. With no owner left, CheckConnectedNetwork repeats this clearing until a lookup starts,
// which changes nothing further.
void NetworkData::ClearAddresses() {
    localIpAddress = QStringLiteral("");
    localSubnetMask = QStringLiteral("");
    publicIpAddress = QStringLiteral("");
    publicIpServerContacted = false;
    addressesOwner_.reset();
}

void NetworkData::ResetConnectedItem() {
    // A new object, so that a view or a pending lookup that holds the old one keeps a valid row
    // and a lookup can tell that its record is gone.
    connectedItem = std::make_shared<NetworkItem>();
    ClearAddresses();
}

void NetworkData::StartPrivateIp(const ProfilePtr& connectionProfile) {
    // Set before the lookup because the coroutine begins to run inside the next call. The owner is
    // a weak reference, so it does not keep a replaced record alive.
    addressesOwner_ = connectedItem;
    StartDetached(GetPrivateIp(connectionProfile));
}

void NetworkData::StartPublicIp() {
    addressesOwner_ = connectedItem;
    StartDetached(GetPublicIp());
    // Stops RefreshConnectedItem from sending the request at each merge. The flag is cleared when
    // internet access comes back or the addresses are cleared.
    publicIpServerContacted = true;
}

// Compares the record with the current connection. Another SSID starts a new record; the same SSID
// with another BSSID keeps the record and its signal history but renews what belongs to the access
// point. A record without a BSSID is left to DetectConnectedNetwork.
void NetworkData::CheckConnectedNetwork(const ProfilePtr& connectionProfile,
                                        [[maybe_unused]] const ReportPtr& report,
                                        const QString& connectedBssid) {
    // Whoever replaced the connected record, the addresses of the old one are not its own.
    if (addressesOwner_.lock() != connectedItem) {
        ClearAddresses();
    }
    // A lost connection is not handled here; TestAndRemoveConnectedNetwork resets the record in
    // that case.
    if (!connectionProfile) {
        return;
    }
    const std::optional<QString> ssid = ConnectedSsid(connectionProfile);
    if (!connectedItem->Ssid() || !ssid || !connectedItem->Bssid()) {
        return;
    }
    if (*connectedItem->Ssid() != *ssid) {
        ResetConnectedItem(); // another network
        return;
    }
    // Without a reported BSSID a move between access points cannot be noticed, so the record keeps
    // the one it has.
    if (connectedBssid.isEmpty()) {
        return;
    }
    if (*connectedItem->Bssid() != connectedBssid) {
        // Another access point of the same network: its own addresses and vendor.
        StartPrivateIp(connectionProfile);
        connectedItem->SetManufacturer(QStringLiteral(""));
        connectedItem->SetCompany(QStringLiteral(""));
        connectedItem->SetCountry(QStringLiteral(""));
        // With the flag down, RefreshConnectedItem looks up the vendor of the new access point.
        connectedItem->SetManufacturerLoaded(false);
    }
    // The value must be in upper case: entries are converted to upper case before they are
    // compared with it, and a lower-case one would never match.
    connectedItem->SetBssid(connectedBssid);
}

// Merges one entry and returns the index of the list row it updated. The result is -1 for an index
// out of range, an entry without a BSSID, one with no row, and one that belongs to an already
// detected connection.
std::int32_t NetworkData::ExcellentNetworkRefresh(const ProfilePtr& connectionProfile,
                                                  const ReportPtr& report, std::int32_t index,
                                                  const QString& location, bool downloadDataAllowed,
                                                  const QString& connectedBssid,
                                                  bool noBssidAvailable) {
    if (!report || !report->AvailableNetworks || index < 0 ||
        static_cast<std::size_t>(index) >= report->AvailableNetworks->size()) {
        return -1;
    }
    const platform::WiFiAvailableNetwork& entry =
        (*report->AvailableNetworks)[static_cast<std::size_t>(index)];
    if (connectionProfile) {
        // The calls below dereference connectedItem, so it must exist before them.
        if (!connectedItem) {
            connectedItem = std::make_shared<NetworkItem>();
        }
        if (!connectedItem->Bssid()) {
            // There is no return after detection, so the same entry can still update its row in
            // the list during this call. From the next merge on, the branch below takes it
            // instead.
            DetectConnectedNetwork(connectionProfile, report, index, location, downloadDataAllowed,
                                   connectedBssid, noBssidAvailable);
        } else if (entry.Bssid && entry.Bssid->toUpper() == *connectedItem->Bssid()) {
            RefreshConnectedItem(connectionProfile, *report, entry, location, downloadDataAllowed);
            return -1;
        }
    }
    if (!entry.Bssid) {
        return -1;
    }
    const std::int32_t found = IndexOfBssid(entry.Bssid->toUpper());
    const Row row = networkItemsExcellent.At(found);
    if (!row) {
        return -1;
    }
    // The strict comparison keeps a report that is merged twice from adding a second sample. Dbm
    // and TimeOffset grow together, so equal positions in them belong to the same measurement.
    if (EarlierThan(row->LastUpdate(), report->Timestamp)) {
        row->Dbm().push_back(entry.NetworkRssiInDecibelMilliwatts);
        row->TimeOffset().push_back(report->Timestamp);
    }
    row->SetLastUpdate(report->Timestamp);
    return found;
}

// The profile's settings come first because they describe the connection itself; the entry's serve
// as a fallback. If neither has any, the item keeps its current security.
void NetworkData::ApplyConnectedSecurity(NetworkItem& item, const ProfilePtr& connectionProfile,
                                         const platform::WiFiAvailableNetwork& entry) const {
    if (connectionProfile->NetworkSecuritySettings) {
        // The profile's security is translated exactly like an entry's.
        platform::WiFiAvailableNetwork fromProfile;
        fromProfile.SecuritySettings = connectionProfile->NetworkSecuritySettings;
        ApplySecurity(item, fromProfile);
    } else if (entry.SecuritySettings) {
        ApplySecurity(item, entry);
    }
}

// Expects an entry whose BSSID has already been matched to the record. The connectivity level is
// updated before the lookups at the end, because they depend on it.
void NetworkData::RefreshConnectedItem(const ProfilePtr& connectionProfile,
                                       const platform::WiFiNetworkReport& report,
                                       const platform::WiFiAvailableNetwork& entry,
                                       const QString& location, bool downloadDataAllowed) {
    NetworkItem& item = *connectedItem;
    ApplyPhyKind(item, entry);
    ApplySignal(item, entry);
    ApplyProgressBarGeometry(item);
    item.SetBeaconInterval(entry.BeaconInterval);
    item.SetUptime(entry.Uptime);
    ApplyUptimeString(item);

    if (const std::optional<QString> ssid = ConnectedSsid(connectionProfile)) {
        item.SetSsid(*ssid);
        const NetworkConnectivityLevel level = connectionProfile->GetNetworkConnectivityLevel();
        // Only a change of level has an effect here. Gaining internet access clears the flag, so
        // the public address can be requested further down in this same call; any other new level
        // empties the address.
        if (level != item.NetworkConnectivityLevel()) {
            item.SetNetworkConnectivityLevel(level);
            if (level == NetworkConnectivityLevel::InternetAccess) {
                publicIpServerContacted = false; // ask for the public address again
            } else {
                publicIpAddress = QStringLiteral("");
            }
        }
    }

    ApplyConnectedSecurity(item, connectionProfile, entry);
    ApplyChannel(item, entry, location);

    // DetectConnectedNetwork stores the first sample together with its timestamp, so a refresh
    // from that same report adds no duplicate.
    if (EarlierThan(item.LastUpdate(), report.Timestamp)) {
        item.Dbm().push_back(entry.NetworkRssiInDecibelMilliwatts);
        item.TimeOffset().push_back(report.Timestamp);
    }
    item.SetLastUpdate(report.Timestamp);

    const bool internet =
        item.NetworkConnectivityLevel() == NetworkConnectivityLevel::InternetAccess;
    // Tried again at each refresh until ManufacturerLoaded is set, so a lookup that was impossible
    // while offline is made up for later.
    if (!item.ManufacturerLoaded() && internet && downloadDataAllowed) {
        StartDetached(SetManufacturerToConnectedItem());
    }
    // While internet access or the permission to download is missing, the flag stays down and the
    // local address is read anew at each refresh.
    if (!publicIpServerContacted) {
        StartPrivateIp(connectionProfile);
        if (internet && downloadDataAllowed) {
            StartPublicIp();
        } else {
            publicIpAddress = QStringLiteral("");
        }
    } else if (localIpAddress.isEmpty()) {
        // The address was not there yet when it was asked for (DHCP still running): ask again.
        StartPrivateIp(connectionProfile);
    }
}

// Works in two stages. SSID, connectivity and security come from the profile even if this entry is
// another network; the rest is filled only on a match. If the second of three entries matches, the
// first call leaves a record without a BSSID, the second completes it, and the third entry no
// longer gets here.
void NetworkData::DetectConnectedNetwork(const ProfilePtr& connectionProfile,
                                         const ReportPtr& report, std::int32_t index,
                                         const QString& location, bool downloadDataAllowed,
                                         const QString& connectedBssid, bool noBssidAvailable) {
    if (!connectionProfile) {
        return;
    }
    const std::optional<QString> ssid = ConnectedSsid(connectionProfile);
    if (!ssid) {
        // A connection without WLAN details is no Wi-Fi connection to detect.
        if (!IsEmptyRecord(*connectedItem)) {
            ResetConnectedItem();
        }
        return;
    }
    NetworkItem& item = *connectedItem;
    // Must be set before the match below, which compares the entry's SSID with this one when no
    // BSSID is available.
    item.SetSsid(*ssid);
    item.SetNetworkConnectivityLevel(connectionProfile->GetNetworkConnectivityLevel());
    if (const auto& security = connectionProfile->NetworkSecuritySettings) {
        item.SetAuthenticationType(
            NetworkAuthenticationTranslator(security->NetworkAuthenticationType));
        item.SetEncryptionType(NetworkEncryptionTranslator(security->NetworkEncryptionType));
    } else {
        item.SetAuthenticationType(QStringLiteral(""));
        item.SetEncryptionType(QStringLiteral(""));
    }

    if (!report || !report->AvailableNetworks || index < 0 ||
        static_cast<std::size_t>(index) >= report->AvailableNetworks->size()) {
        return;
    }
    const platform::WiFiAvailableNetwork& entry =
        (*report->AvailableNetworks)[static_cast<std::size_t>(index)];
    if (!entry.Bssid) {
        return;
    }
    const QString bssid = entry.Bssid->toUpper();
    const bool matches = noBssidAvailable ? entry.Ssid == *item.Ssid() : bssid == connectedBssid;
    // The adapter is needed for the interface type further down, and the entry's security for the
    // comparison that follows.
    if (!matches || !connectionProfile->NetworkAdapter || !entry.SecuritySettings) {
        return;
    }
    // Different networks can share an SSID, so without a BSSID the security must agree too. Among
    // several access points that agree in both, the first in the report is taken.
    if (noBssidAvailable &&
        (NetworkAuthenticationTranslator(entry.SecuritySettings->NetworkAuthenticationType) !=
             item.AuthenticationType() ||
         NetworkEncryptionTranslator(entry.SecuritySettings->NetworkEncryptionType) !=
             item.EncryptionType())) {
        return;
    }

    // From here on the record counts as detected, and ExcellentNetworkRefresh sends later entries
    // with this BSSID to RefreshConnectedItem.
    item.SetBssid(bssid);
    ApplyChannel(item, entry, location);
    ApplyPhyKind(item, entry);
    item.SetNetworkKind(NetworkKindToString(entry.NetworkKind));
    item.SetIsWiFiDirect(entry.IsWiFiDirect ? Visibility::Visible : Visibility::Collapsed);
    ApplyConnectedSecurity(item, connectionProfile, entry);
    // A Wi-Fi Direct entry is left out even if its kind is not infrastructure, so the two marks
    // are never visible together.
    item.SetIsAdHoc(entry.NetworkKind != platform::WiFiNetworkKind::Infrastructure &&
                            !entry.IsWiFiDirect
                        ? Visibility::Visible
                        : Visibility::Collapsed);
    item.SetBeaconInterval(entry.BeaconInterval);
    item.SetUptime(entry.Uptime);
    item.SetIsFrequencyView(isNotChannelOnly ? Visibility::Visible : Visibility::Collapsed);
    item.SetIsAdvanced(isMoreDataView ? Visibility::Visible : Visibility::Collapsed);
    item.SetIanaInterfaceType(
        GetIanaInterfaceType(connectionProfile->NetworkAdapter->IanaInterfaceType()));
    ApplySignal(item, entry);
    ApplyProgressBarGeometry(item);
    ApplySimpleEncryptionPlacement(item);
    item.SetLastUpdate(report->Timestamp);
    item.SetFilterApplied(true);
    ApplyUptimeString(item);
    // Assignment, not appending: the history of a newly detected access point starts with this one
    // sample, and both lists begin at the same length.
    item.SetDbm({entry.NetworkRssiInDecibelMilliwatts});
    item.SetTimeOffset({report->Timestamp});
    item.SetManufacturer(QStringLiteral(""));
    item.SetCountry(QStringLiteral(""));
    item.SetCompany(QStringLiteral(""));
    // The vendor fields are reset before the lookup starts below, since resetting them afterwards
    // could wipe out its result.
    item.SetManufacturerLoaded(false);

    StartPrivateIp(connectionProfile);
    if (item.NetworkConnectivityLevel() == NetworkConnectivityLevel::InternetAccess &&
        downloadDataAllowed) {
        StartDetached(SetManufacturerToConnectedItem());
        StartPublicIp();
    } else {
        publicIpAddress = QStringLiteral("");
    }
}

// Without a profile the record is dropped at once. With one, it is dropped only when a report
// shows that the access point has been unseen for too long; without a report there is no time to
// judge by, so it stays.
void NetworkData::TestAndRemoveConnectedNetwork(const ProfilePtr& connectionProfile,
                                                const ReportPtr& report) {
    // An empty record stays as it is: replacing it by another empty one would change nothing
    // but make every view bind anew.
    if (!connectionProfile) {
        if (!IsEmptyRecord(*connectedItem)) {
            ResetConnectedItem();
        }
        return;
    }
    if (!report) {
        return;
    }
    const QDateTime& lastUpdate = connectedItem->LastUpdate();
    // Age is measured against the report's time, not the clock, so a pause between scans does not
    // age the record. If secOfabsence were 30 and the last update came at second 100, a report at
    // 130 would keep the record and one at 131 would drop it. A record that was never matched to
    // an entry has no valid time and is dropped as well.
    if (!lastUpdate.isValid() || lastUpdate.addSecs(secOfabsence) < report->Timestamp) {
        if (!IsEmptyRecord(*connectedItem)) {
            ResetConnectedItem();
        }
    }
}

} // namespace Connectivity::WiFi
