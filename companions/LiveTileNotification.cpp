/*
 * Builds the tile document as a tree of elements in three sizes and hands it to the app's tile.
 * Each sender makes its XML with the matching document method and passes it to UpdateTile, which
 * drops a text that already went out within the last minute. The network documents share one
 * layout routine, fed with or without speed blocks; the error tile has its own layout inside the
 * same outer frame. The stamp and text of the last document are kept in the settings.
 * LiveTileSummary reads these documents back, so template names, image file names and the
 * binding's stacking hint have to match there.
 */
#include "companions/LiveTileNotification.h"

#include "platform/BuildConfig.h"
#include "platform/DataFiles.h"
#include "platform/LiveTile.h"
#include "platform/Logging.h"
#include "platform/Scheduler.h"
#include "shell/AppData.h"
#include "shell/NumberFormat.h"
#include "shell/TimeSince.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace Tolvane::Notifications {

namespace {

enum class TileSize { Medium, Wide, Large };

constexpr TileSize kSizes[] = {TileSize::Medium, TileSize::Wide, TileSize::Large};

// LiveTileSummary looks for the wide name to collect its texts, so that string has to stay the
// same in both places.
QString TemplateName(TileSize size) {
    switch (size) {
    case TileSize::Medium:
        return QStringLiteral("TileMedium");
    case TileSize::Wide:
        return QStringLiteral("TileWide");
    case TileSize::Large:
        return QStringLiteral("TileLarge");
    }
    return {};
}

TileXmlElement Element(const QString& name) {
    return TileXmlElement{name, {}, {}, {}};
}

TileXmlElement Text(const QString& content, const QString& style) {
    TileXmlElement text = Element(QStringLiteral("text"));
    text.text = content;
    text.Attribute(QStringLiteral("hint-style"), style);
    return text;
}

TileXmlElement BlankLine() {
    return Element(QStringLiteral("text"));
}

// Weights share out a group's width in proportion. The stacking hint sits on the subgroup here,
// not on the binding, so it does not mark the tile as an error for LiveTileSummary.
TileXmlElement CenteredSubgroup(int weight) {
    TileXmlElement subgroup = Element(QStringLiteral("subgroup"));
    subgroup.Attribute(QStringLiteral("hint-weight"), QString::number(weight));
    subgroup.Attribute(QStringLiteral("hint-textStacking"), QStringLiteral("center"));
    return subgroup;
}

TileXmlElement ImageBlock(const QString& path, int weight) {
    TileXmlElement subgroup = CenteredSubgroup(weight);
    subgroup.Add(Element(QStringLiteral("image")))
        .Attribute(QStringLiteral("src"), path)
        .Attribute(QStringLiteral("hint-removeMargin"), QStringLiteral("true"));
    return subgroup;
}

TileXmlElement Group(std::vector<TileXmlElement> subgroups) {
    TileXmlElement group = Element(QStringLiteral("group"));
    group.children = std::move(subgroups);
    return group;
}

// Both lists come by value, so a caller's own list is copied and stays usable; NetworkDocument
// relies on that, since it needs the speed blocks again for the next size.
std::vector<TileXmlElement> Joined(std::vector<TileXmlElement> left,
                                   std::vector<TileXmlElement> right) {
    left.insert(left.end(), std::make_move_iterator(right.begin()),
                std::make_move_iterator(right.end()));
    return left;
}

// Wraps what the callback returns for each size in the frame shared by network and error tiles.
// The callback runs only before this function returns, so it may capture its caller's locals by
// reference.
TileXmlElement Tile(const std::function<TileXmlElement(TileSize)>& binding, const QString& notice) {
    TileXmlElement tile = Element(QStringLiteral("tile"));
    TileXmlElement& visual = tile.Add(Element(QStringLiteral("visual")));
    visual.Attribute(QStringLiteral("branding"), QStringLiteral("none"));
    for (const TileSize size : kSizes) {
        TileXmlElement content = binding(size);
        content.name = QStringLiteral("binding");
        // Put in front because the callback may have set attributes already, as the error tile
        // does with its stacking hint.
        content.attributes.insert(content.attributes.begin(),
                                  {QStringLiteral("template"), TemplateName(size)});
        if (!notice.isEmpty()) {
            // First, so that no tile size crops it away.
            TileXmlElement text = Text(notice, QStringLiteral("caption"));
            text.Attribute(QStringLiteral("hint-wrap"), QStringLiteral("true"));
            content.children.insert(content.children.begin(), std::move(text));
        }
        visual.Add(std::move(content));
    }
    return tile;
}

using Blocks = std::vector<TileXmlElement>;

// The three network layouts share their shape: a tile with link speeds leads with its speed
// blocks (the speed image and the rates) where the tile without them shows the internet mark
// and the public address, or the security.
QString NetworkDocument(const TileData& d, const std::optional<Blocks>& speed) {
    using N = LiveTileNotification;
    // The narrow pair weighs 17 + 33 = 50, so two pairs make up a row of 100; the wide pair weighs
    // 17 + 83 = 100 and fills a row alone.
    const auto internet = [&](bool wide) {
        return Blocks{N::ImageGroup(N::ImageInternetAccess),
                      N::NetworkPublicIpAddressGroup(d.publicAddress, wide)};
    };
    const auto security = [&](bool wide) {
        return Blocks{N::ImageSmallGroup(d.encrypted),
                      N::NetworkEncryptionGroup(d.securityLabel, wide)};
    };
    return ToXml(Tile(
        [&](TileSize size) {
            TileXmlElement binding = Element(QString());
            if (size == TileSize::Medium) {
                // Medium shows a single pair: with link speeds the public address gives way, and
                // the security is left out in either case.
                binding.Add(Group(speed ? *speed : internet(false)));
                binding.Add(BlankLine());
                binding.Add(Group({N::NetworkNameGroup(d.ssid, d.bssid, QString(), false)}));
                return binding;
            }
            const bool large = size == TileSize::Large;
            if (!large) {
                // Wide has one row of two pairs: speeds and internet, or internet and security.
                // With link speeds the security is therefore seen on the large tile only.
                binding.Add(Group(speed ? Joined(*speed, internet(false))
                                        : Joined(internet(false), security(false))));
            } else {
                // Large has one row more: the security shares the first with the speeds or takes
                // all of it, and the public address gets the next row to itself in either case.
                binding.Add(Group(speed ? Joined(*speed, security(false)) : security(true)));
                binding.Add(BlankLine());
                binding.Add(Group(internet(true)));
            }
            binding.Add(BlankLine());
            binding.Add(Group({N::NetworkNameGroup(d.ssid, d.bssid, d.vendor, large)}));
            binding.Add(Group({N::NetworkIpGroup(d.firstAddress, d.secondAddress)}));
            return binding;
        },
        d.notice));
}

} // namespace

LiveTileNotification::LiveTileNotification(const platform::Platform& platform)
    : platform_(platform), appSettings(platform) {}

// ImageDirectory accepts a folder only when it holds every file listed here, so an image left out
// of this list would not be checked for.
QStringList LiveTileNotification::ImageFileNames() {
    return {QLatin1String(fileLinkSpeedSlow),      QLatin1String(fileLinkSpeedFast),
            QLatin1String(fileLinkSpeedExcellent), QLatin1String(fileEncryption),
            QLatin1String(fileEncryptionNone),     QLatin1String(fileInternetAccess),
            QLatin1String(fileErrorLogo)};
}

QString LiveTileNotification::ImageDirectory() {
    // Resolved once and kept for the life of the process. The image addresses in the class are
    // initialized through here, so the folder is already needed during static initialization; a
    // local static is ready on its first use.
    static const QString directory = platform::ResolveDataDirectory(
        platform::RunningBinaryDirectory(),
        QString::fromUtf8(platform::build::kTileImagesFromBinary),
        QString::fromUtf8(platform::build::kBuildTileImagesDir), [](const QString& folder) {
            const QDir dir(folder);
            const QStringList names = ImageFileNames();
            return std::all_of(names.begin(), names.end(), [&](const QString& name) {
                return QFileInfo(dir.filePath(name)).isFile();
            });
        });
    return directory;
}

QString LiveTileNotification::ImageAddress(const char* fileName) {
    return platform::LocalFileAddress(ImageDirectory(), QLatin1String(fileName));
}

QString LiveTileNotification::LinkSpeedImage(const QString& outboundRate,
                                             const QString& inboundRate) {
    const NumberFormat format;
    // The outbound rate is divided by the inbound one: 433 over 866 gives 0.5 and the excellent
    // image, 200 over 866 about 0.231 and the fast one, 72 over 866 about 0.083 and the slow one.
    // A positive rate over zero gives infinity, so the excellent image. 1 over 6, about 0.1667,
    // falls just below 0.167 and gives the slow one.
    const double r = format.Read(outboundRate) / format.Read(inboundRate);
    // The bounds are the decimals, not a third and a sixth; not a number gives the slow image.
    if (r >= 0.333) {
        return imageLinkSpeedExcellent;
    }
    if (r >= 0.167) {
        return imageLinkSpeedFast;
    }
    return imageLinkSpeedSlow;
}

TileXmlElement LiveTileNotification::ImageGroup(const QString& imagePath) {
    return ImageBlock(imagePath, linkspeedIconWeight);
}

TileXmlElement LiveTileNotification::ImageSmallGroup(bool encrypted) {
    return ImageBlock(encrypted ? imageEncryption : imageEncryptionNone, encryptionIconWeight);
}

TileXmlElement LiveTileNotification::NetworkPublicIpAddressGroup(const QString& address,
                                                                 bool wide) {
    TileXmlElement subgroup = CenteredSubgroup(wide ? 83 : encryptionTextWeight);
    subgroup.Add(Text(address, QStringLiteral("caption")))
        .Attribute(QStringLiteral("hint-wrap"), QStringLiteral("true"))
        .Attribute(QStringLiteral("hint-maxLines"), QStringLiteral("2"));
    return subgroup;
}

TileXmlElement LiveTileNotification::NetworkEncryptionGroup(const QString& label, bool wide) {
    TileXmlElement subgroup = CenteredSubgroup(wide ? 83 : encryptionTextWeight);
    subgroup.Add(Text(label, QStringLiteral("caption")));
    return subgroup;
}

TileXmlElement LiveTileNotification::NetworkLinkSpeedGroup(const QString& outboundRate,
                                                           const QString& inboundRate) {
    TileXmlElement subgroup = CenteredSubgroup(linkspeedTextWeight);
    subgroup.Add(Text(outboundRate + QStringLiteral(" Mbps"), QStringLiteral("caption")));
    subgroup.Add(Text(QStringLiteral("(") + inboundRate + QStringLiteral(")"),
                      QStringLiteral("captionSubtle")));
    return subgroup;
}

TileXmlElement LiveTileNotification::NetworkLinkSpeedGroup(const QString& outboundRate) {
    TileXmlElement subgroup = CenteredSubgroup(linkspeedTextWeight);
    subgroup.Add(Text(outboundRate, QStringLiteral("caption")));
    subgroup.Add(Text(QStringLiteral("Mbps"), QStringLiteral("captionSubtle")));
    return subgroup;
}

TileXmlElement LiveTileNotification::NetworkNameGroup(const QString& ssid, const QString& bssid,
                                                      const QString& vendor, bool large) {
    TileXmlElement subgroup = Element(QStringLiteral("subgroup"));
    // Upper-cased by the rules of the default locale, so the name shown can differ from the real
    // SSID, whose case matters.
    subgroup.Add(Text(QLocale().toUpper(ssid),
                      large ? QStringLiteral("title") : QStringLiteral("titleNumeral")));
    subgroup.Add(
        Text(vendor.isEmpty() ? bssid : bssid + QStringLiteral(" (") + vendor + QStringLiteral(")"),
             QStringLiteral("caption")));
    return subgroup;
}

TileXmlElement LiveTileNotification::NetworkIpGroup(const QString& firstAddress,
                                                    const QString& secondAddress) {
    TileXmlElement subgroup = Element(QStringLiteral("subgroup"));
    // A dot is taken as the sign of an IPv4 address, which is followed by a bar and its subnet
    // mask. An address without one, such as IPv6 in its usual form, stands alone and secondAddress
    // is ignored.
    const QString line = firstAddress.contains(QLatin1Char('.'))
                             ? firstAddress + QStringLiteral(" | ") + secondAddress
                             : firstAddress;
    subgroup.Add(Text(line, QStringLiteral("captionSubtle")))
        .Attribute(QStringLiteral("hint-wrap"), QStringLiteral("true"));
    return subgroup;
}

TileXmlElement LiveTileNotification::TileVisualError(const QString& imagePath,
                                                     const QString& message,
                                                     const QString& notice) {
    return Tile(
        [&](TileSize size) {
            const QString style = size == TileSize::Medium ? QStringLiteral("caption")
                                  : size == TileSize::Wide ? QStringLiteral("body")
                                                           : QStringLiteral("subtitle");
            // The logo is centred by an empty subgroup on either side.
            const int side = size == TileSize::Medium ? 1 : size == TileSize::Wide ? 3 : 2;
            // Side weights work against the logo's own 2: medium with 1, 2, 1 gives the logo half
            // the width, wide with 3, 2, 3 a quarter, and large with 2, 2, 2 a third.
            const auto spacer = [side] {
                TileXmlElement subgroup = Element(QStringLiteral("subgroup"));
                subgroup.Attribute(QStringLiteral("hint-weight"), QString::number(side));
                return subgroup;
            };
            TileXmlElement logo = Element(QStringLiteral("subgroup"));
            logo.Attribute(QStringLiteral("hint-weight"), QStringLiteral("2"));
            logo.Add(Element(QStringLiteral("image"))).Attribute(QStringLiteral("src"), imagePath);
            TileXmlElement binding = Element(QString());
            // This hint on the binding itself is how LiveTileSummary tells an error tile; the
            // network layouts set it on subgroups only and have to keep doing so.
            binding.Attribute(QStringLiteral("hint-textStacking"), QStringLiteral("center"));
            binding.Add(Group({spacer(), std::move(logo), spacer()}));
            binding.Add(Text(message, style))
                .Attribute(QStringLiteral("hint-wrap"), QStringLiteral("true"))
                .Attribute(QStringLiteral("hint-align"), QStringLiteral("center"));
            return binding;
        },
        notice);
}

QString LiveTileNotification::WithoutLinkSpeedDocument(const TileData& data) {
    return NetworkDocument(data, std::nullopt);
}

QString LiveTileNotification::LinkSpeedOnlyActualDocument(const TileData& data) {
    // With a single rate there is no ratio to judge, so this tile carries the excellent image
    // whatever the rate is.
    return NetworkDocument(data, Blocks{ImageGroup(imageLinkSpeedExcellent),
                                        NetworkLinkSpeedGroup(data.outboundRate)});
}

QString LiveTileNotification::LinkSpeedDocument(const TileData& data) {
    return NetworkDocument(data,
                           Blocks{ImageGroup(LinkSpeedImage(data.outboundRate, data.inboundRate)),
                                  NetworkLinkSpeedGroup(data.outboundRate, data.inboundRate)});
}

QString LiveTileNotification::ErrorDocument(const QString& message, const QString& notice) {
    return ToXml(TileVisualError(imageNoInternet, message, notice));
}

void LiveTileNotification::UpdateTileWithoutLinkSpeed(const TileData& data) {
    UpdateTile(WithoutLinkSpeedDocument(data));
}

void LiveTileNotification::UpdateTileWithLinkSpeedOnlyActual(const TileData& data) {
    UpdateTile(LinkSpeedOnlyActualDocument(data));
}

void LiveTileNotification::UpdateTileLinkSpeed(const TileData& data) {
    UpdateTile(LinkSpeedDocument(data));
}

void LiveTileNotification::UpdateTileConnectionProfileError(const QString& message,
                                                            const QString& notice) {
    UpdateTile(ErrorDocument(message, notice));
}

void LiveTileNotification::UpdateTile(const QString& xml) {
    try {
        const QDateTime now = platform_.scheduler->Now();
        // A stamp in the future counts as long ago: the tile is renewed.
        if (MinutesSince(appSettings.LastLiveTileContentRefreshed(), now) <= 1.0 &&
            xml == appSettings.LastLiveTileContent()) {
            // Both conditions must hold: a changed document goes out at once, and an unchanged one
            // again after more than a minute, with a new expiry. Skipping leaves the stored stamp
            // alone, so frequent calls cannot keep putting the renewal off.
            return;
        }
        // Stored before the send, and also when there is no tile updater; after a failed send the
        // same text is therefore not tried again until the minute is over.
        appSettings.SetLastLiveTileContentRefreshed(now);
        appSettings.SetLastLiveTileContent(xml);
        if (!platform_.tileUpdater) {
            return;
        }
        platform_.tileUpdater->EnableNotificationQueue(false);
        // The expiry counts from the same moment as the stored stamp. The cast comes before the
        // multiplication, so minutes become seconds in 64 bits.
        platform_.tileUpdater->Update(platform::TileNotification{
            xml, now.addSecs(static_cast<qint64>(AppData::liveTileExpirationTimeInMin) * 60)});
    } catch (...) {
        // The tile keeps what it showed; the document counts as sent.
        platform::LogFailure(platform::lcTile(), QtWarningMsg, "the tile could not be updated",
                             platform::CurrentFailure());
    }
}

void LiveTileNotification::ClearTile() {
    // Comes first, so the settings are already reset when emptying the tile throws.
    appSettings.ResetLiveTile();
    try {
        if (platform_.tileUpdater) {
            platform_.tileUpdater->EnableNotificationQueue(false);
            platform_.tileUpdater->Clear();
        }
    } catch (...) {
        // The settings are reset; the tile file goes at the next clear.
        platform::LogFailure(platform::lcTile(), QtWarningMsg, "the tile could not be cleared",
                             platform::CurrentFailure());
    }
}

} // namespace Tolvane::Notifications
