#include "companions/LiveTileNotification.h"

#include "platform/LiveTile.h"
#include "platform/Logging.h"
#include "platform/Scheduler.h"
#include "shell/AppData.h"

#include <QLocale>
#include <functional>
#include <optional>

namespace Tolvane::Notifications {

namespace {

enum class TileSize { Medium, Wide, Large };

constexpr TileSize kSizes[] = {TileSize::Medium, TileSize::Wide, TileSize::Large};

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

TileXmlElement CenteredSubgroup(int weight) {
    TileXmlElement subgroup = Element(QStringLiteral("subgroup"));
    subgroup.Attribute(QStringLiteral("hint-weight"), QString::number(weight));
    subgroup.Attribute(QStringLiteral("hint-textStacking"), QStringLiteral("center"));
    return subgroup;
}

TileXmlElement Group(std::initializer_list<TileXmlElement> subgroups) {
    TileXmlElement group = Element(QStringLiteral("group"));
    for (const TileXmlElement& subgroup : subgroups) {
        group.Add(subgroup);
    }
    return group;
}

TileXmlElement Tile(const std::function<TileXmlElement(TileSize)>& binding, const QString& notice) {
    TileXmlElement tile = Element(QStringLiteral("tile"));
    TileXmlElement& visual = tile.Add(Element(QStringLiteral("visual")));
    visual.Attribute(QStringLiteral("branding"), QStringLiteral("none"));
    for (const TileSize size : kSizes) {
        TileXmlElement content = binding(size);
        content.name = QStringLiteral("binding");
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

// The three network layouts share their shape: only the speed block differs.
QString NetworkDocument(const TileData& d, const std::optional<TileXmlElement>& speed) {
    using N = LiveTileNotification;
    return ToXml(Tile(
        [&](TileSize size) {
            TileXmlElement binding = Element(QString());
            const bool large = size == TileSize::Large;
            if (size == TileSize::Medium) {
                binding.Add(speed
                                ? Group({*speed})
                                : Group({N::NetworkPublicIpAddressGroup(d.publicAddress, false)}));
                binding.Add(BlankLine());
                binding.Add(Group({N::NetworkNameGroup(d.ssid, d.bssid, QString(), false)}));
                return binding;
            }
            if (size == TileSize::Wide) {
                binding.Add(
                    speed ? Group({*speed, N::NetworkPublicIpAddressGroup(d.publicAddress, false)})
                          : Group({N::NetworkPublicIpAddressGroup(d.publicAddress, false),
                                   N::NetworkEncryptionGroup(d.securityLabel, false)}));
            } else {
                binding.Add(speed
                                ? Group({*speed, N::NetworkEncryptionGroup(d.securityLabel, false)})
                                : Group({N::NetworkEncryptionGroup(d.securityLabel, true)}));
                binding.Add(BlankLine());
                binding.Add(Group({N::NetworkPublicIpAddressGroup(d.publicAddress, true)}));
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
    const QString line = firstAddress.contains(QLatin1Char('.'))
                             ? firstAddress + QStringLiteral(" | ") + secondAddress
                             : firstAddress;
    subgroup.Add(Text(line, QStringLiteral("captionSubtle")))
        .Attribute(QStringLiteral("hint-wrap"), QStringLiteral("true"));
    return subgroup;
}

TileXmlElement LiveTileNotification::TileVisualError(const QString& message,
                                                     const QString& notice) {
    return Tile(
        [&](TileSize size) {
            const QString style = size == TileSize::Medium ? QStringLiteral("caption")
                                  : size == TileSize::Wide ? QStringLiteral("body")
                                                           : QStringLiteral("subtitle");
            TileXmlElement binding = Element(QString());
            binding.Attribute(QStringLiteral("hint-textStacking"), QStringLiteral("center"));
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
    return NetworkDocument(data, NetworkLinkSpeedGroup(data.outboundRate));
}

QString LiveTileNotification::LinkSpeedDocument(const TileData& data) {
    return NetworkDocument(data, NetworkLinkSpeedGroup(data.outboundRate, data.inboundRate));
}

QString LiveTileNotification::ErrorDocument(const QString& message, const QString& notice) {
    return ToXml(TileVisualError(message, notice));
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
        const double minutes =
            static_cast<double>(appSettings.LastLiveTileContentRefreshed().msecsTo(now)) / 60000.0;
        // A stamp in the future (the clock was set back) counts as long ago: otherwise the tile
        // could not be renewed until the clock caught up with it.
        if (minutes >= 0.0 && minutes <= 1.0 && xml == appSettings.LastLiveTileContent()) {
            return;
        }
        appSettings.SetLastLiveTileContentRefreshed(now);
        appSettings.SetLastLiveTileContent(xml);
        if (!platform_.tileUpdater) {
            return;
        }
        platform_.tileUpdater->EnableNotificationQueue(false);
        platform_.tileUpdater->Update(platform::TileNotification{
            xml, now.addSecs(static_cast<qint64>(AppData::liveTileExpirationTimeInMin) * 60)});
    } catch (...) {
        // The tile keeps what it showed; the document counts as sent.
        platform::LogFailure(platform::lcTile(), QtWarningMsg, "the tile could not be updated",
                             platform::CurrentFailure());
    }
}

void LiveTileNotification::ClearTile() {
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
