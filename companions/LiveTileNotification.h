#pragma once

#include "companions/TileXml.h"
#include "platform/Platform.h"
#include "shell/AppSettings.h"

#include <QString>
#include <QStringList>

namespace Tolvane::Notifications {

// What a network tile shows, in the order the tile refresh gathers it.
struct TileData {
    QString ssid;
    QString bssid; // the BSSID text (or the "unknown" text when none was found)
    QString vendor;
    QString firstAddress;  // the local address
    QString secondAddress; // its IPv4 subnet mask
    QString securityLabel;
    bool encrypted = false; // the connection's encryption type is not None
    QString publicAddress;
    QString outboundRate; // whole Mbps, for the link-speed tiles
    QString inboundRate;  // whole Mbps, for the two-rate tile
    // Said first on every size when it is not "": the networks are simulated.
    QString notice;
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

    // The images the tile shows are files the app ships; the document names them by file
    // addresses, under the install prefix (or the build tree for a binary run from there).
    static constexpr const char* fileLinkSpeedSlow = "LinkSpeedSlow.png";
    static constexpr const char* fileLinkSpeedFast = "LinkSpeedFast.png";
    static constexpr const char* fileLinkSpeedExcellent = "LinkSpeedExcellent.png";
    static constexpr const char* fileEncryption = "Encryption.png";
    static constexpr const char* fileEncryptionNone = "EncryptionNone.png";
    static constexpr const char* fileInternetAccess = "InternetAccess.png";
    static constexpr const char* fileErrorLogo = "ErrorLogo.png";
    static QStringList ImageFileNames();
    static QString ImageDirectory();
    static QString ImageAddress(const char* fileName);

    static inline const QString imageLinkSpeedSlow = ImageAddress(fileLinkSpeedSlow);
    static inline const QString imageLinkSpeedFast = ImageAddress(fileLinkSpeedFast);
    static inline const QString imageLinkSpeedExcellent = ImageAddress(fileLinkSpeedExcellent);
    static inline const QString imageEncryption = ImageAddress(fileEncryption);
    static inline const QString imageEncryptionNone = ImageAddress(fileEncryptionNone);
    static inline const QString ImageInternetAccess = ImageAddress(fileInternetAccess);
    static inline const QString imageNoInternet = ImageAddress(fileErrorLogo);

    // Uses platform.settings, platform.scheduler and platform.tileUpdater (no tile without it).
    explicit LiveTileNotification(const platform::Platform& platform);

    void UpdateTileWithoutLinkSpeed(const TileData& data);
    void UpdateTileWithLinkSpeedOnlyActual(const TileData& data);
    void UpdateTileLinkSpeed(const TileData& data);
    // One error tile under three names; a notice that is not "" is said first.
    void UpdateTileConnectionProfileError(const QString& message, const QString& notice = {});
    void UpdateTileNoWifiAdapter(const QString& message, const QString& notice = {}) {
        UpdateTileConnectionProfileError(message, notice);
    }
    void UpdateTileNoInternetAccess(const QString& message, const QString& notice = {}) {
        UpdateTileConnectionProfileError(message, notice);
    }

    // Sends a finished document; never throws.
    void UpdateTile(const QString& xml);
    // Resets the tile settings and empties the tile; never throws.
    void ClearTile();

    // The documents, as the senders above build them.
    static QString WithoutLinkSpeedDocument(const TileData& data);
    static QString LinkSpeedOnlyActualDocument(const TileData& data);
    static QString LinkSpeedDocument(const TileData& data);
    static QString ErrorDocument(const QString& message, const QString& notice = {});

    // The speed image of the two-rate tile for its whole-Mbps rate texts, read back in the
    // culture they were written in.
    static QString LinkSpeedImage(const QString& outboundRate, const QString& inboundRate);

    // The blocks of a network tile: each is one subgroup.
    static TileXmlElement ImageGroup(const QString& imagePath);
    static TileXmlElement ImageSmallGroup(bool encrypted);
    static TileXmlElement NetworkPublicIpAddressGroup(const QString& address, bool wide);
    static TileXmlElement NetworkEncryptionGroup(const QString& label, bool wide);
    static TileXmlElement NetworkLinkSpeedGroup(const QString& outboundRate,
                                                const QString& inboundRate);
    static TileXmlElement NetworkLinkSpeedGroup(const QString& outboundRate);
    static TileXmlElement NetworkNameGroup(const QString& ssid, const QString& bssid,
                                           const QString& vendor, bool large);
    static TileXmlElement NetworkIpGroup(const QString& firstAddress, const QString& secondAddress);
    // An error tile is told by its bindings, which alone centre their texts.
    static TileXmlElement TileVisualError(const QString& imagePath, const QString& message,
                                          const QString& notice = {});

private:
    platform::Platform platform_;
    AppSettings appSettings;
};

} // namespace Tolvane::Notifications
