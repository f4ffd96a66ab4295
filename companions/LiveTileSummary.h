#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace Tolvane::Notifications {

// What the tray shows of a tile document: whether it is an error tile, the texts of its wide
// binding in reading order (blank lines left out), and what its images say.
struct LiveTileSummary {
    enum class LinkSpeed { None, Slow, Fast, Excellent };

    bool isError = false;
    QStringList texts;
    // From the images of all sizes: the lock (none when no size shows the security), the
    // speed class and the internet mark, each with the address the document names it by.
    std::optional<bool> encrypted;
    QString securityImage;
    LinkSpeed linkSpeed = LinkSpeed::None;
    QString speedImage;
    bool internetAccess = false;
    QString internetImage;

    // A document that cannot be read gives an empty summary.
    static LiveTileSummary FromDocument(const QString& xml);
    // The tray's tooltip: the texts one per line, escaped for hosts that render rich text.
    QString Tooltip() const;
};

} // namespace Tolvane::Notifications
