#pragma once

#include "platform/Connectivity.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/WiFi.h"
#include "shell/AppSettings.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <qcoro/qcorotask.h>

namespace Tolvane::Notifications {

// Decides what the live tile shows and gathers it: the adapter in use, its connection, SSID,
// BSSID, vendor, public and local addresses, a short security label and the link speeds. One
// instance per refresh; between refreshes only the settings keep state.
class LiveTileCalculation {
public:
    // How many times a refresh tries again when the adapter cannot be opened.
    static constexpr std::int32_t kAdapterRetries = 6;
    static constexpr platform::milliseconds kAdapterRetryPause{200};

    // Uses platform.settings, scheduler, strings, wifiAdapters, networkInformation, http and
    // tileUpdater; a missing one ends the refresh where it is needed.
    explicit LiveTileCalculation(const platform::Platform& platform);

    // Never throws. publicIpAddress and manufacturer are texts the caller already has; ""
    // asks for them to be looked up.
    QCoro::Task<> SetLiveTile(bool isConnectivityTrigger, bool isSuspending,
                              QString publicIpAddress, QString manufacturer);

    QCoro::Task<QString> GetBssid(std::shared_ptr<platform::WiFiAdapter> adapter);
    static QString
    SimpleNetworkEncryptionTranslator(platform::NetworkAuthenticationType authentication,
                                      platform::NetworkEncryptionType encryption);
    QString GetStringFromResource(const QString& key) const;

    // Which tile the link speeds (bits per second) give.
    enum class TileKind { WithoutLinkSpeed, OutboundRateOnly, BothRates };
    static TileKind ChooseTile(double inbound, double outbound);
    // Whole megabits per second, halves away from zero, digits alone.
    static QString RateText(double bitsPerSecond);
    // A fetched public address as the tile shows it: an IPv6 address as "…:" and its last
    // groups, anything without ":" whole.
    static QString ShortenPublicAddress(const QString& address);

private:
    QCoro::Task<> Refresh(bool isConnectivityTrigger, bool isSuspending, QString publicIpAddress,
                          QString manufacturer);
    void ErrorTile(const QString& key);
    // What every tile says while the simulated building plays; "" otherwise.
    QString SimulationNotice() const;
    double MinutesSinceLastRefresh() const;

    platform::Platform platform_;
    AppSettings appSettings;
    std::int32_t nullCount = 0;
};

} // namespace Tolvane::Notifications
