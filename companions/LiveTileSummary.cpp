/*
 * Reads a finished tile document back into the few facts the tray shows. One pass over the XML
 * collects the texts of the wide binding alone, but hands the images of every size to ReadImage.
 * The file names come from LiveTileNotification, so writer and reader share them. Tooltip then
 * turns the collected texts into rich text.
 */
#include "companions/LiveTileSummary.h"

#include "companions/LiveTileNotification.h"

#include <QUrl>
#include <QXmlStreamReader>

namespace Tolvane::Notifications {

namespace {

// An image is told by its file name: a document written by another build of the app (the
// installed one, a checkout's) names the same images under another folder.
void ReadImage(const QString& address, LiveTileSummary& summary) {
    using N = LiveTileNotification;
    using Speed = LiveTileSummary::LinkSpeed;
    const QString name = QUrl(address).fileName();
    const struct {
        const char* file;
        Speed speed;
    } speeds[] = {{N::fileLinkSpeedSlow, Speed::Slow},
                  {N::fileLinkSpeedFast, Speed::Fast},
                  {N::fileLinkSpeedExcellent, Speed::Excellent}};
    for (const auto& speed : speeds) {
        if (name == QLatin1String(speed.file)) {
            summary.linkSpeed = speed.speed;
            summary.speedImage = address;
        }
    }
    if (name == QLatin1String(N::fileEncryption) || name == QLatin1String(N::fileEncryptionNone)) {
        // Either name fills the optional, with true or false, so it stays empty only when the
        // document has neither image.
        summary.encrypted = name == QLatin1String(N::fileEncryption);
        summary.securityImage = address;
    } else if (name == QLatin1String(N::fileInternetAccess)) {
        summary.internetAccess = true;
        summary.internetImage = address;
    }
}

} // namespace

LiveTileSummary LiveTileSummary::FromDocument(const QString& xml) {
    LiveTileSummary summary;
    QXmlStreamReader reader(xml);
    bool inWide = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("binding")) {
            inWide =
                reader.attributes().value(QLatin1String("template")) == QLatin1String("TileWide");
            // Only an error tile centres its whole binding.
            if (inWide && reader.attributes().hasAttribute(QLatin1String("hint-textStacking"))) {
                summary.isError = true;
            }
        } else if (reader.isStartElement() && reader.name() == QLatin1String("image")) {
            ReadImage(reader.attributes().value(QLatin1String("src")).toString(), summary);
        } else if (reader.isEndElement() && reader.name() == QLatin1String("binding")) {
            inWide = false;
        } else if (inWide && reader.isStartElement() && reader.name() == QLatin1String("text")) {
            // Moves the reader on to the closing tag. A child element inside the text raises an
            // error, which ends the loop and empties the summary.
            const QString text = reader.readElementText();
            if (!text.isEmpty()) {
                summary.texts.push_back(text);
            }
        }
    }
    // Malformed XML ends the loop too; what was gathered before the error is dropped rather than
    // shown in part.
    if (reader.hasError()) {
        return LiveTileSummary{};
    }
    return summary;
}

QString LiveTileSummary::Tooltip() const {
    QStringList lines;
    for (const QString& text : texts) {
        // Escaped before joining, so that an ampersand in an SSID shows as typed while the breaks
        // added below stay markup.
        lines.push_back(text.toHtmlEscaped());
    }
    return lines.join(QLatin1String("<br/>"));
}

} // namespace Tolvane::Notifications
