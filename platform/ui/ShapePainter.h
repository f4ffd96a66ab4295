#pragma once

#include "platform/ui/Shapes.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

class QPainter;

namespace platform::ui {

class Panel;

// Draws the shapes a panel holds (see shapes::Shape). The drawing may reach past the panel's
// edges (labels over the graph's border): the item is made larger than the panel by `overflow`
// on every side but the top, where it reaches `overflowTop` (as far as `overflow` when not set),
// and the shapes are drawn offset by them.
//
// A graph of a thousand curves takes a software renderer a good part of a second to paint, and
// most new display lists differ from the one on screen in a few shapes or none. So the item
// keeps the list it has drawn, repaints nothing for an equal one and, for a changed one, only
// the area where the two lists draw differently, clipped to it (so pixel for pixel as a whole
// drawing), leaving out the shapes wholly outside it.
class ShapePainter : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QObject* panel READ panel WRITE setPanel NOTIFY panelChanged)
    Q_PROPERTY(qreal overflow READ overflow WRITE setOverflow NOTIFY overflowChanged)
    Q_PROPERTY(qreal overflowTop READ overflowTop WRITE setOverflowTop NOTIFY overflowChanged)
    // The colour of texts drawn without a foreground brush.
    Q_PROPERTY(QColor defaultForeground READ defaultForeground WRITE setDefaultForeground NOTIFY
                   defaultForegroundChanged)
    Q_PROPERTY(QString iconFamily READ iconFamily WRITE setIconFamily NOTIFY iconFamilyChanged)

public:
    explicit ShapePainter(QQuickItem* parent = nullptr);

    QObject* panel() const;
    void setPanel(QObject* panel);
    qreal overflow() const { return overflow_; }
    qreal overflowTop() const { return overflowTop_ < 0.0 ? overflow_ : overflowTop_; }
    void setOverflowTop(qreal value);
    void setOverflow(qreal value);
    QColor defaultForeground() const { return defaultForeground_; }
    void setDefaultForeground(const QColor& value);
    QString iconFamily() const { return iconFamily_; }
    void setIconFamily(const QString& value);

    void paint(QPainter* painter) override;

    // Draws shapes with the given painter (also used to check a drawing without a window). With
    // an `area`, shapes that cannot touch it are left out; the painter's clip keeps the others
    // inside it.
    static void Draw(QPainter& painter, const std::vector<shapes::Shape>& shapes,
                     const QColor& defaultForeground, const QString& iconFamily,
                     const QRectF& area = QRectF());

    // Draws as Draw does, but in a thread of the global thread pool when one is free, the
    // calling thread waiting for it; in the calling thread when none is.
    static void DrawInPool(QPainter& painter, const std::vector<shapes::Shape>& shapes,
                           const QColor& defaultForeground, const QString& iconFamily,
                           const QRectF& area = QRectF());

    // The area where two display lists draw differently, in the shapes' coordinates: the
    // bounds of each shape that differs, before and after; around everything when very many
    // differ. Empty for equal lists.
    static QRectF ChangedArea(const std::vector<shapes::Shape>& before,
                              const std::vector<shapes::Shape>& after, const QString& iconFamily);

signals:
    void panelChanged();
    void overflowChanged();
    void defaultForegroundChanged();
    void iconFamilyChanged();

private:
    void PanelChanged();
    void RepaintAll();

    QPointer<Panel> panel_;
    // What the next paint draws, as far as this item has been told: a changed list is compared
    // with it.
    std::vector<shapes::Shape> drawn_;
    QMetaObject::Connection connection_;
    qreal overflow_ = 0.0;
    qreal overflowTop_ = -1.0;
    QColor defaultForeground_ = Qt::black;
    QString iconFamily_;
};

} // namespace platform::ui
