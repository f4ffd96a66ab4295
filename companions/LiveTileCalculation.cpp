/*
 * Gathers the facts about the current Wi-Fi connection and draws them on the live tile, or draws
 * an error tile when there is no usable connection. SetLiveTile wraps Refresh so that no failure
 * reaches the caller. Refresh passes a series of gates (time, adapter, profile, internet access),
 * fills a TileData step by step and lets ChooseTile pick the layout that LiveTileNotification
 * draws. The time of the last refresh, kept in the settings, limits how often this happens, and
 * both the error path and the normal path write it.
 */
#include "companions/LiveTileCalculation.h"

#include "companions/LiveTileNotification.h"
#include "platform/Logging.h"
#include "platform/Scheduler.h"
#include "platform/StringResources.h"
#include "shell/NumberFormat.h"
#include "shell/TimeSince.h"
#include "wifi/ConnectedNetworkData.h"
#include "wifi/NetworkData.h"
#include "wifi/RestData.h"
#include "wifi/WiFiBackendNotice.h"

#include <QLocale>
#include <cmath>

namespace Tolvane::Notifications {

LiveTileCalculation::LiveTileCalculation(const platform::Platform& platform)
    : platform_(platform), appSettings(platform) {}

QString LiveTileCalculation::GetStringFromResource(const QString& key) const {
    return appSettings.GetStringFromResource(key);
}

// Delegates to NetworkData, so the tile words a network's security the same way as the code there.
QString LiveTileCalculation::SimpleNetworkEncryptionTranslator(
    platform::NetworkAuthenticationType authentication,
    platform::NetworkEncryptionType encryption) {
    return Connectivity::WiFi::NetworkData::SimpleNetworkEncryptionTranslator(authentication,
                                                                              encryption);
}

// Picks the layout from the two link rates in bits per second. Inbound 400 and outbound 100 give
// 0.25, so both rates are shown; inbound 600 and outbound 100 give 0.1667, just under the limit,
// so none is. An outbound rate above a positive inbound one is shown alone.
LiveTileCalculation::TileKind LiveTileCalculation::ChooseTile(double inbound, double outbound) {
    // Covers a missing inbound rate and also two equal rates, so 0 and 0 from an absent adapter
    // end here, before the division below.
    if (!(inbound > 0.0) || inbound == outbound) {
        return TileKind::WithoutLinkSpeed;
    }
    if (inbound < outbound) {
        return TileKind::OutboundRateOnly;
    }
    return outbound / inbound >= 0.167 ? TileKind::BothRates : TileKind::WithoutLinkSpeed;
}

// Rounds to whole megabits: 866,700,000 becomes 867, and anything under half a megabit becomes 0.
QString LiveTileCalculation::RateText(double bitsPerSecond) {
    // As the dashboard writes it: no group separators, never "1,201" or "1.201".
    return NumberFormat().Whole(std::llround(bitsPerSecond / 1000000.0));
}

// Drops the first four groups of an address with colons and marks the cut with an ellipsis:
// a:b:c:d:e:f:g:h becomes …:e:f:g:h. Text without a colon comes back unchanged.
QString LiveTileCalculation::ShortenPublicAddress(const QString& address) {
    if (!address.contains(QLatin1Char(':'))) {
        return address;
    }
    QString text = address;
    for (int i = 0; i < 4; ++i) {
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        // Once no colon is left, indexOf gives -1 and mid(0) keeps the whole text, so a short form
        // such as ::1 ends as …:1 and its last group survives the remaining rounds.
        if (!text.isEmpty() && text.size() > colon) {
            text = text.mid(colon + 1);
        }
    }
    return QString(QChar(0x2026)) + QStringLiteral(":") + text;
}

double LiveTileCalculation::MinutesSinceLastRefresh() const {
    return MinutesSince(appSettings.LastLiveTileRefreshed(), platform_.scheduler->Now());
}

// Used for both the failure and the recovery report, so the two must stay the same text.
constexpr const char* kRefreshFailed = "the tile refresh failed";
constexpr const char* kLocalAddressesUnread = "the tile's local addresses could not be read";

// Empty when the Wi-Fi backend is not simulated. Refresh also reads that emptiness as permission
// for web lookups.
QString LiveTileCalculation::SimulationNotice() const {
    const auto notice = Connectivity::WiFi::WiFiBackendNotice::For(platform_);
    return notice.simulated ? notice.title : QString();
}

void LiveTileCalculation::ErrorTile(const QString& key) {
    // Stamped a minute back instead of now, so the one-minute limit in Refresh does not hold back
    // the next attempt after an error.
    appSettings.SetLastLiveTileRefreshed(platform_.scheduler->Now().addSecs(-60));
    LiveTileNotification(platform_).UpdateTileConnectionProfileError(GetStringFromResource(key),
                                                                     SimulationNotice());
}

QCoro::Task<> LiveTileCalculation::SetLiveTile(bool isConnectivityTrigger, bool isSuspending,
                                               QString publicIpAddress, QString manufacturer) {
    try {
        QCoro::Task<> refresh = Refresh(isConnectivityTrigger, isSuspending,
                                        std::move(publicIpAddress), std::move(manufacturer));
        co_await std::move(refresh);
        // Also reached when Refresh returned early without drawing anything.
        platform::LogRecovered(platform::lcTile(), kRefreshFailed);
    } catch (...) {
        // The tile keeps its content; a refresh never reports a failure.
        platform::LogFailure(platform::lcTile(), QtWarningMsg, kRefreshFailed,
                             platform::CurrentFailure());
    }
}

// The strings are taken by value because the coroutine changes them and still needs them after it
// has been suspended.
QCoro::Task<> LiveTileCalculation::Refresh(bool isConnectivityTrigger, bool isSuspending,
                                           QString publicIpAddress, QString manufacturer) {
    const double elapsed = MinutesSinceLastRefresh();
    // Within the first minute only a connectivity trigger or an address supplied by the caller
    // gets through. Half a minute after the last refresh, a plain call ends here.
    if (!(elapsed > 1.0 || isConnectivityTrigger || !publicIpAddress.isEmpty())) {
        co_return;
    }

    std::shared_ptr<platform::WiFiAdapter> adapter;
    try {
        if (platform_.wifiAdapters) {
            QCoro::Task<std::shared_ptr<platform::WiFiAdapter>> open =
                platform_.wifiAdapters->FromIdAsync(appSettings.UseAdapterId());
            adapter = co_await std::move(open);
        }
    } catch (...) {
        platform::LogFailure(platform::lcTile(), QtDebugMsg,
                             "the Wi-Fi adapter could not be opened for the tile",
                             platform::CurrentFailure());
        adapter = nullptr; // a failed lookup counts as no adapter
    }
    if (!adapter) {
        // A suspending app neither waits for retries nor replaces the tile with an error.
        if (isSuspending) {
            co_return;
        }
        // The count is a member, so it carries on through the nested calls and ends the recursion
        // after kAdapterRetries pauses.
        if (nullCount < kAdapterRetries) {
            ++nullCount;
            QCoro::Task<> pause = platform_.scheduler->Delay(kAdapterRetryPause);
            co_await std::move(pause);
            QCoro::Task<> again =
                Refresh(isConnectivityTrigger, isSuspending, publicIpAddress, manufacturer);
            co_await std::move(again);
            // The nested call has done the whole refresh; going on here would use a null adapter.
            co_return;
        }
        ErrorTile(QStringLiteral("MessageBoxNoAdapterTitle"));
        co_return;
    }

    const std::shared_ptr<platform::NetworkAdapter> networkAdapter = adapter->NetworkAdapter();
    std::shared_ptr<const platform::ConnectionProfile> profile;
    if (networkAdapter) {
        QCoro::Task<std::shared_ptr<const platform::ConnectionProfile>> read =
            networkAdapter->GetConnectedProfileAsync();
        profile = co_await std::move(read);
    }
    // Also taken when the adapter has no network adapter, since the profile then stays null.
    if (!profile) {
        ErrorTile(QStringLiteral("NavigationTabDisconnected"));
        co_return;
    }
    if (profile->GetNetworkConnectivityLevel() !=
        platform::NetworkConnectivityLevel::InternetAccess) {
        ErrorTile(QStringLiteral("LiveTileNoInternetAccess"));
        co_return;
    }
    // A connectivity trigger inside the minute comes this far so that a lost connection shows at
    // once, but a working connection is not redrawn for it.
    if (!(elapsed > 1.0 || !publicIpAddress.isEmpty())) {
        co_return;
    }
    // Stamped before the slower lookups below, so that another plain refresh starting while they
    // are awaited stops at the time limit.
    appSettings.SetLastLiveTileRefreshed(platform_.scheduler->Now());

    TileData data;
    data.notice = SimulationNotice();
    // Made-up networks are never looked up on the web.
    const bool mayLookUp = platform_.http && data.notice.isEmpty();
    data.ssid = profile->WlanConnectionProfileDetails
                    ? profile->WlanConnectionProfileDetails->GetConnectedSsid()
                    : QString();
    QCoro::Task<QString> readBssid = GetBssid(adapter);
    data.bssid = co_await std::move(readBssid);

    const Connectivity::WiFi::RestData rest(platform_.http);
    // The placeholder is filled in on this branch only, so it is never sent to the vendor lookup.
    if (data.bssid.isEmpty()) {
        data.bssid = QLocale().toUpper(GetStringFromResource(
                         QStringLiteral("MessageBoxRadioStateUnknownTitle"))) +
                     QStringLiteral(" (BSSID)");
    } else if (manufacturer.isEmpty() && mayLookUp) {
        QCoro::Task<std::optional<Connectivity::WiFi::RestItem>> lookup =
            rest.ParseJson(data.bssid);
        const std::optional<Connectivity::WiFi::RestItem> item = co_await std::move(lookup);
        // A record without a company names no vendor: it never shows as ", DE".
        if (item && item->Company() && item->Country() && !item->Company()->isEmpty()) {
            manufacturer = *item->Company();
            // A company Acme with country DE gives "Acme, DE"; with an empty country it stays
            // "Acme".
            if (!item->Country()->isEmpty()) {
                manufacturer += QStringLiteral(", ") + *item->Country();
            }
        }
    }
    data.vendor = manufacturer;

    if (publicIpAddress.isEmpty() && mayLookUp) {
        try {
            QCoro::Task<QString> fetch = rest.ParsePublicIp();
            // Only a fetched address is shortened; one passed in by the caller goes to the tile as
            // it is.
            publicIpAddress = ShortenPublicAddress(co_await std::move(fetch));
        } catch (...) {
            // The tile goes on with the address it has.
            platform::LogFailure(platform::lcWeb(), QtDebugMsg, "the public address lookup failed",
                                 platform::CurrentFailure());
        }
    }
    data.publicAddress = publicIpAddress;

    const Connectivity::WiFi::ConnectedNetworkData local(platform_.networkInformation);
    QCoro::Task<std::optional<Connectivity::WiFi::ConnectedNetworkData::Addresses>> readLocal =
        local.Refresh(profile);
    const auto addresses = co_await std::move(readLocal);
    if (!addresses) {
        // The adapter's addresses cannot be read: the tile keeps what it shows.
        platform::LogFailure(platform::lcTile(), QtDebugMsg, kLocalAddressesUnread,
                             QStringLiteral("the adapter has no address, or none can be read"));
        // The refresh time is already stored, so the next plain refresh still waits out its
        // minute.
        co_return;
    }
    platform::LogRecovered(platform::lcTile(), kLocalAddressesUnread);
    data.firstAddress = (*addresses)[0];
    data.secondAddress = (*addresses)[1];

    // Without security settings the label and the encrypted flag keep the defaults of TileData.
    if (profile->NetworkSecuritySettings) {
        data.securityLabel = SimpleNetworkEncryptionTranslator(
            profile->NetworkSecuritySettings->NetworkAuthenticationType,
            profile->NetworkSecuritySettings->NetworkEncryptionType);
        // Any encryption the platform names counts, also one it cannot tell (Unknown).
        data.encrypted = profile->NetworkSecuritySettings->NetworkEncryptionType !=
                         platform::NetworkEncryptionType::None;
    }

    // The rates come from the adapter named by the profile, not from the one opened above. If it
    // is null both are 0, which selects the tile without link speed.
    const std::shared_ptr<platform::NetworkAdapter> carrier = profile->NetworkAdapter;
    const double inbound = carrier ? static_cast<double>(carrier->InboundMaxBitsPerSecond()) : 0.0;
    const double outbound =
        carrier ? static_cast<double>(carrier->OutboundMaxBitsPerSecond()) : 0.0;
    LiveTileNotification notification(platform_);
    // Each case fills in just the rate texts its layout shows, before the tile is drawn.
    switch (ChooseTile(inbound, outbound)) {
    case TileKind::WithoutLinkSpeed:
        notification.UpdateTileWithoutLinkSpeed(data);
        break;
    case TileKind::OutboundRateOnly:
        data.outboundRate = RateText(outbound);
        notification.UpdateTileWithLinkSpeedOnlyActual(data);
        break;
    case TileKind::BothRates:
        data.outboundRate = RateText(outbound);
        data.inboundRate = RateText(inbound);
        notification.UpdateTileLinkSpeed(data);
        break;
    }
}

// Finds the access point's address by matching the adapter's id against the system's LAN
// identifiers. An empty result means unknown, which Refresh replaces with a placeholder. Holding
// the adapter by value keeps it alive while the identifiers are awaited.
QCoro::Task<QString> LiveTileCalculation::GetBssid(std::shared_ptr<platform::WiFiAdapter> adapter) {
    if (!adapter || !platform_.networkInformation || !adapter->NetworkAdapter()) {
        co_return QString();
    }
    const QUuid adapterId = adapter->NetworkAdapter()->NetworkAdapterId();
    QCoro::Task<std::vector<platform::LanIdentifier>> read =
        platform_.networkInformation->GetLanIdentifiers();
    const std::vector<platform::LanIdentifier> identifiers = co_await std::move(read);
    co_return Connectivity::WiFi::ConnectedNetworkData::BssidOf(adapterId, identifiers);
}

} // namespace Tolvane::Notifications
