#pragma once

#include <QObject>
#include <QString>

namespace platform::ui {

// The page code names icons by the code points of the symbol fonts it was designed with (a lock
// is U+E1F6, one signal bar U+EC3C, a star U+E0B4, ...). Those fonts are not free to ship, so
// the renderer draws every icon with the open Material Icons font, and this is the one table
// that maps the page's code points to that font's. Texts keep the page's code points; only
// what is drawn changes.
class IconFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString family READ Family CONSTANT)

public:
    explicit IconFont(QObject* parent = nullptr);

    // Registers the font shipped in the resources; false when it cannot be loaded.
    static bool Load();
    static QString Family();

    // The text as the icon font draws it: each known code point becomes its icon, other
    // characters of the private-use area are dropped (with a warning, once each: the table
    // misses an icon), U+0000 padding is dropped, everything else is kept.
    static QString ToIconFont(const QString& glyphs);

    Q_INVOKABLE QString glyphs(const QString& text) const { return ToIconFont(text); }
};

} // namespace platform::ui
