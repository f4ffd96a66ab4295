#pragma once

#include "companions/TileXml.h"
#include "platform/Platform.h"
#include "shell/AppSettings.h"

#include <QString>

namespace Tolvane::Notifications {

// What a network tile shows, in the order the tile refresh gathers it.
struct TileData {
    QString ssid;
    QString bssid; // the BSSID text (or the "unknown" text when none was found)
    QString vendor;
    QString firstAddress;  // the local address
    QString secondAddress; // its IPv4 subnet mask
    QString securityLabel;
    bool encrypted = false;
    QString publicAddress;
    QString outboundRate; // whole Mbps, for the link-speed tiles
    QString inboundRate;  // whole Mbps, for the two-rate tile
};

// Turns the tile data into the tile document (a medium, a wide and a large binding), sends it
// to the app's tile with an expiry, keeps an unchanged document from being sent again within a
// minute, and clears the tile.
class LiveTileNotification {
public:
    static constexpr int linkspeedIconWeight = 17;
    static constexpr int linkspeedTextWeight = 33;
    static constexpr int encryptionIconWeight = 17;
    static constexpr int encryptionTextWeight = 33;
    static inline const QString imageLinkSpeedSlow =
        QStringLiteral("ms-appx:///Assets/LiveTile/LinkSpeedSlow.png");
    static inline const QString imageLinkSpeedFast =
        QStringLiteral("ms-appx:///Assets/LiveTile/LinkSpeedFast.png");
    static inline const QString imageLinkSpeedExcellent =
        QStringLiteral("ms-appx:///Assets/LiveTile/LinkSpeedExcellent.png");
    static inline const QString imageEncryption =
        QStringLiteral("ms-appx:///Assets/LiveTile/Encryption.png");
    static inline const QString imageEncryptionNone =
        QStringLiteral("ms-appx:///Assets/LiveTile/EncryptionNone.png");
    static inline const QString ImageInternetAccess =
        QStringLiteral("ms-appx:///Assets/LiveTile/InternetAccess.png");
    static inline const QString imageNoInternet =
        QStringLiteral("ms-appx:///Assets/LiveTile/ErrorLogo.png");

    // Uses platform.settings, platform.scheduler and platform.tileUpdater (no tile without it).
    explicit LiveTileNotification(const platform::Platform& platform);

    void UpdateTileWithoutLinkSpeed(const TileData& data);
    void UpdateTileWithLinkSpeedOnlyActual(const TileData& data);
    void UpdateTileLinkSpeed(const TileData& data);
    // One error tile under three names.
    void UpdateTileConnectionProfileError(const QString& message);
    void UpdateTileNoWifiAdapter(const QString& message) {
        UpdateTileConnectionProfileError(message);
    }
    void UpdateTileNoInternetAccess(const QString& message) {
        UpdateTileConnectionProfileError(message);
    }

    // Sends a finished document; never throws.
    void UpdateTile(const QString& xml);
    // Resets the tile settings and empties the tile; never throws.
    void ClearTile();

    // The documents, as the senders above build them.
    static QString WithoutLinkSpeedDocument(const TileData& data);
    static QString LinkSpeedOnlyActualDocument(const TileData& data);
    static QString LinkSpeedDocument(const TileData& data);
    static QString ErrorDocument(const QString& message);

    // The speed image of the two-rate tile from the two rate texts.
    static QString LinkSpeedImage(const QString& outboundRate, const QString& inboundRate);

    // The blocks of a network tile: each is one subgroup.
    static TileXmlElement ImageGroup(const QString& path);
    static TileXmlElement ImageSmallGroup(bool encrypted);
    static TileXmlElement NetworkPublicIpAddressGroup(const QString& address, bool wide);
    static TileXmlElement NetworkEncryptionGroup(const QString& label, bool wide);
    static TileXmlElement NetworkLinkSpeedGroup(const QString& outboundRate,
                                                const QString& inboundRate);
    static TileXmlElement NetworkLinkSpeedGroup(const QString& outboundRate);
    static TileXmlElement NetworkNameGroup(const QString& ssid, const QString& bssid,
                                           const QString& vendor, bool large);
    static TileXmlElement NetworkIpGroup(const QString& firstAddress, const QString& secondAddress);
    static TileXmlElement TileVisualError(const QString& imagePath, const QString& message);

private:
    platform::Platform platform_;
    AppSettings appSettings;
};

} // namespace Tolvane::Notifications
