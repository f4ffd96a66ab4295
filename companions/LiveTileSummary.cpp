#include "companions/LiveTileSummary.h"

#include <QXmlStreamReader>

namespace Tolvane::Notifications {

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
        } else if (reader.isEndElement() && reader.name() == QLatin1String("binding")) {
            inWide = false;
        } else if (inWide && reader.isStartElement() && reader.name() == QLatin1String("text")) {
            const QString text = reader.readElementText();
            if (!text.isEmpty()) {
                summary.texts.push_back(text);
            }
        }
    }
    if (reader.hasError()) {
        return LiveTileSummary{};
    }
    return summary;
}

QString LiveTileSummary::Tooltip() const {
    QStringList lines;
    for (const QString& text : texts) {
        lines.push_back(text.toHtmlEscaped());
    }
    return lines.join(QLatin1String("<br/>"));
}

} // namespace Tolvane::Notifications
