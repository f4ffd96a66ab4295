#pragma once

#include <QString>
#include <QStringList>

namespace Tolvane::Notifications {

// What the tray shows of a tile document: whether it is an error tile, and the texts of its
// wide binding in reading order (blank lines left out).
struct LiveTileSummary {
    bool isError = false;
    QStringList texts;

    // A document that cannot be read gives an empty summary.
    static LiveTileSummary FromDocument(const QString& xml);
    // The tray's tooltip: the texts one per line, escaped for hosts that render rich text.
    QString Tooltip() const;
};

} // namespace Tolvane::Notifications
