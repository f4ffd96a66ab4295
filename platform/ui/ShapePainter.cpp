#include "platform/ui/ShapePainter.h"

#include "platform/ui/IconFont.h"
#include "platform/ui/Panels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QThreadPool>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace platform::ui {

namespace {

// More changed shapes than this make a change of the whole drawing.
constexpr int kChangedShapesLimit = 200;
// Around any drawing, yet in whole pixels of an int.
const QRectF kEverywhere(-1e7, -1e7, 2e7, 2e7);

QPen PenOf(const platform::Brush& stroke, double thickness,
           const std::vector<double>& dashes = {}) {
    // The negated comparison also rejects NaN. A thickness of 0 must not reach QPen, where width 0
    // means a cosmetic pen that still draws a one-pixel line.
    if (!stroke || !(thickness > 0.0)) {
        return Qt::NoPen;
    }
    QPen pen(ToQColor(stroke->Color), thickness);
    // Flat caps end a line exactly at its end points. Qt's default square cap would add half the
    // thickness at each end, 2 pixels for a thickness of 4, and so eat into the gaps of a dashed
    // line.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!dashes.empty()) {
        // Qt counts dash lengths in pen widths too.
        QList<qreal> pattern(dashes.begin(), dashes.end());
        // Qt expects dash and gap in pairs, so an odd list is repeated once: 3,1,2 becomes
        // 3,1,2,3,1,2, in which dashes and gaps swap roles the second time round.
        if (pattern.size() % 2 == 1) {
            pattern.append(pattern);
        }
        pen.setDashPattern(pattern);
    }
    return pen;
}

QBrush FillOf(const platform::Brush& fill) {
    return fill ? QBrush(ToQColor(fill->Color)) : QBrush(Qt::NoBrush);
}

QString DrawnText(const shapes::Text& text) {
    return text.IsGlyph ? IconFont::ToIconFont(text.Content)
                        : QString(text.Content).remove(QChar(0));
}

QFont FontOf(const QFont& base, const shapes::Text& text, const QString& iconFamily) {
    QFont font = base;
    if (text.IsGlyph) {
        font.setFamily(iconFamily);
    }
    font.setPixelSize(std::max(1, qRound(text.FontSize)));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(text.FontWeight, 100, 900)));
    return font;
}

// The area a shape may touch when drawn, generously: a repaint of it must leave nothing of the
// shape behind, and a cut shape costs only a little more painting than needed. Font metrics are
// kept per font, as one drawing has many texts in few fonts.
class BoundsFinder {
public:
    BoundsFinder(const QFont& base, QString iconFamily)
        : base_(base), iconFamily_(std::move(iconFamily)) {}

    QRectF operator()(const shapes::Shape& shape) {
        return std::visit([this](const auto& s) { return Of(s); }, shape);
    }

private:
    // Antialiasing reaches a pixel further; a stroke half its thickness, a mitred corner as
    // far again.
    static QRectF Padded(QRectF rect, double stroke) {
        const double pad = 1.0 + (stroke > 0.0 ? stroke : 0.0);
        return rect.normalized().adjusted(-pad, -pad, pad, pad);
    }

    template <typename Points> static QRectF Around(const Points& points) {
        if (points.empty()) {
            return {};
        }
        double left = points.front().x();
        double right = left;
        double top = points.front().y();
        double bottom = top;
        for (const QPointF& p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

    static double StrokeOf(const platform::Brush& stroke, double thickness) {
        return stroke && thickness > 0.0 ? thickness : 0.0;
    }

    QRectF Of(const shapes::Line& line) {
        return Padded(QRectF(line.From, line.To), StrokeOf(line.Stroke, line.StrokeThickness));
    }

    QRectF Of(const shapes::Polyline& polyline) {
        if (polyline.Points.empty()) {
            return {};
        }
        return Padded(Around(polyline.Points), StrokeOf(polyline.Stroke, polyline.StrokeThickness));
    }

    QRectF Of(const shapes::Path& path) {
        // The control points enclose the curve.
        std::vector<QPointF> points{path.StartPoint};
        for (const auto& segment : path.Segments) {
            if (const auto* line = std::get_if<shapes::LineSegment>(&segment)) {
                points.push_back(line->Point);
            } else if (const auto* quad = std::get_if<shapes::QuadraticBezierSegment>(&segment)) {
                points.push_back(quad->Point1);
                points.push_back(quad->Point2);
            }
        }
        return Padded(Around(points), StrokeOf(path.Stroke, path.StrokeThickness));
    }

    QRectF Of(const shapes::Text& text) {
        const QString content = DrawnText(text);
        if (content.isEmpty()) {
            return {};
        }
        const QFontMetricsF& metrics = MetricsOf(text);
        const double advance = metrics.horizontalAdvance(content);
        const double width = std::isnan(text.Width) ? advance : text.Width;
        // One line at the top of the box, placed by the alignment; it is not clipped to the box.
        double left = 0.0;
        if (text.Alignment == ui::TextAlignment::Center) {
            left = (width - advance) / 2.0;
        } else if (text.Alignment == ui::TextAlignment::Right) {
            left = width - advance;
        }
        // Glyphs overhang their advance and line.
        const double pad = metrics.height() / 2.0 + 2.0;
        const QRectF box =
            QRectF(left, 0.0, advance, metrics.height()).adjusted(-pad, -pad, pad, pad);
        QTransform transform;
        transform.translate(text.Position.x(), text.Position.y());
        if (text.RotationDegrees != 0.0) {
            transform.translate(text.RotationCenter.x(), text.RotationCenter.y());
            transform.rotate(text.RotationDegrees);
            transform.translate(-text.RotationCenter.x(), -text.RotationCenter.y());
        }
        return transform.mapRect(box);
    }

    QRectF Of(const shapes::Group& group) {
        QRectF area;
        for (const auto& child : group.Children) {
            area = area.united((*this)(child));
        }
        return area.isNull() ? area : area.translated(group.Offset);
    }

    const QFontMetricsF& MetricsOf(const shapes::Text& text) {
        const auto key = std::make_tuple(text.IsGlyph, std::max(1, qRound(text.FontSize)),
                                         std::clamp(text.FontWeight, 100, 900));
        auto found = metrics_.find(key);
        if (found == metrics_.end()) {
            found = metrics_.emplace(key, QFontMetricsF(FontOf(base_, text, iconFamily_))).first;
        }
        return found->second;
    }

    QFont base_;
    QString iconFamily_;
    std::map<std::tuple<bool, int, int>, QFontMetricsF> metrics_;
};

// Adds to `area` where the lists `before` and `after`, drawn at `offset`, differ. A list that
// gained or lost shapes is compared around the common beginning and end, so that a curve that
// comes or goes does not mark every later one as changed.
//
// `budget` counts down the changed shapes: past it the change is taken for all of the drawing,
// as finding each shape's bounds would cost more than the repaint it could save.
void AddChanges(BoundsFinder& bounds, const std::vector<shapes::Shape>& before,
                const std::vector<shapes::Shape>& after, QPointF offset, QRectF& area,
                int& budget) {
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < common && before[head] == after[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < common - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const std::size_t beforeCount = before.size() - head - tail;
    const std::size_t afterCount = after.size() - head - tail;
    const auto add = [&](const shapes::Shape& shape) {
        if (--budget < 0) {
            return;
        }
        const QRectF r = bounds(shape);
        if (!r.isNull()) {
            area = area.united(r.translated(offset));
        }
    };
    for (std::size_t i = 0; i < std::max(beforeCount, afterCount) && budget >= 0; ++i) {
        const shapes::Shape* was = i < beforeCount ? &before[head + i] : nullptr;
        const shapes::Shape* is = i < afterCount ? &after[head + i] : nullptr;
        if (was != nullptr && is != nullptr && beforeCount == afterCount) {
            if (*was == *is) {
                continue;
            }
            const auto* wasGroup = std::get_if<shapes::Group>(was);
            const auto* isGroup = std::get_if<shapes::Group>(is);
            if (wasGroup != nullptr && isGroup != nullptr && wasGroup->Offset == isGroup->Offset &&
                wasGroup->Opacity == isGroup->Opacity && wasGroup->Clip == isGroup->Clip) {
                AddChanges(bounds, wasGroup->Children, isGroup->Children, offset + wasGroup->Offset,
                           area, budget);
                continue;
            }
        }
        if (was != nullptr) {
            add(*was);
        }
        if (is != nullptr) {
            add(*is);
        }
    }
}

struct Drawer {
    QPainter& painter;
    QColor defaultForeground;
    QString iconFamily;
    // Shapes that cannot touch this area (when set) are left out.
    QRectF area;
    BoundsFinder* bounds = nullptr;

    void Visit(const shapes::Shape& shape) const {
        if (bounds != nullptr && !(*bounds)(shape).intersects(area)) {
            return;
        }
        std::visit(*this, shape);
    }

    void operator()(const shapes::Line& line) const {
        painter.save();
        // setOpacity replaces the current value, so the product is needed to keep a group's fade:
        // a line of 0.5 in a group of 0.4 is drawn at 0.2.
        painter.setOpacity(painter.opacity() * line.Opacity);
        painter.setPen(PenOf(line.Stroke, line.StrokeThickness, line.StrokeDashArray));
        painter.drawLine(line.From, line.To);
        painter.restore();
    }

    void operator()(const shapes::Polyline& polyline) const {
        if (polyline.Points.empty()) {
            return;
        }
        painter.save();
        painter.setOpacity(painter.opacity() * polyline.Opacity);
        const QPolygonF points(QList<QPointF>(polyline.Points.begin(), polyline.Points.end()));
        // Fill and outline are separate passes because drawPolygon also strokes the closing edge,
        // which an open polyline must not show.
        if (polyline.Fill) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(FillOf(polyline.Fill));
            painter.drawPolygon(points);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(PenOf(polyline.Stroke, polyline.StrokeThickness));
        if (polyline.Closed) {
            painter.drawPolygon(points);
        } else {
            painter.drawPolyline(points);
        }
        painter.restore();
    }

    void operator()(const shapes::Path& path) const {
        QPainterPath figure(path.StartPoint);
        for (const auto& segment : path.Segments) {
            if (const auto* line = std::get_if<shapes::LineSegment>(&segment)) {
                figure.lineTo(line->Point);
            } else if (const auto* quad = std::get_if<shapes::QuadraticBezierSegment>(&segment)) {
                figure.quadTo(quad->Point1, quad->Point2);
            }
        }
        painter.save();
        painter.setOpacity(painter.opacity() * path.Opacity);
        if (path.IsFilled && path.Fill) {
            painter.fillPath(figure, FillOf(path.Fill));
        }
        // Closing comes after the fill and affects just the outline, as filling treats an open
        // figure as closed anyway. It adds the edge back to the start point and a proper join
        // there.
        if (path.IsClosed) {
            figure.closeSubpath();
        }
        painter.strokePath(figure, PenOf(path.Stroke, path.StrokeThickness));
        painter.restore();
    }

    void operator()(const shapes::Text& text) const {
        const QString content = DrawnText(text);
        if (content.isEmpty()) {
            return;
        }
        const QFont font = FontOf(painter.font(), text, iconFamily);
        const QFontMetricsF metrics(font);
        const double width =
            std::isnan(text.Width) ? metrics.horizontalAdvance(content) : text.Width;
        const double height = std::isnan(text.Height) ? metrics.height() : text.Height;
        int flags = Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignTop;
        switch (text.Alignment) {
        case ui::TextAlignment::Center:
            flags |= Qt::AlignHCenter;
            break;
        case ui::TextAlignment::Right:
            flags |= Qt::AlignRight;
            break;
        default:
            flags |= Qt::AlignLeft;
            break;
        }
        painter.save();
        painter.setOpacity(painter.opacity() * text.Opacity);
        painter.setFont(font);
        painter.setPen(text.Foreground ? ToQColor(text.Foreground->Color) : defaultForeground);
        painter.translate(text.Position);
        if (text.RotationDegrees != 0.0) {
            painter.translate(text.RotationCenter);
            painter.rotate(text.RotationDegrees);
            painter.translate(-text.RotationCenter);
        }
        painter.drawText(QRectF(0.0, 0.0, width, height), flags, content);
        painter.restore();
    }

    void operator()(const shapes::Group& group) const {
        painter.save();
        painter.setOpacity(painter.opacity() * group.Opacity);
        painter.translate(group.Offset);
        if (group.Clip) {
            painter.setClipRect(*group.Clip, Qt::IntersectClip);
        }
        Drawer inner = *this;
        inner.area = area.translated(-group.Offset);
        for (const auto& child : group.Children) {
            inner.Visit(child);
        }
        painter.restore();
    }
};

} // namespace

ShapePainter::ShapePainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    iconFamily_ = IconFont::Family();
}

QObject* ShapePainter::panel() const {
    return panel_.data();
}

void ShapePainter::setPanel(QObject* panel) {
    auto* typed = qobject_cast<Panel*>(panel);
    if (panel_ == typed) {
        return;
    }
    disconnect(connection_);
    panel_ = typed;
    if (typed != nullptr) {
        connection_ = connect(typed, &Panel::ChildrenChanged, this, &ShapePainter::PanelChanged);
    }
    emit panelChanged();
    RepaintAll();
}

void ShapePainter::RepaintAll() {
    drawn_ = panel_ ? panel_->Children() : std::vector<shapes::Shape>{};
    update();
}

void ShapePainter::PanelChanged() {
    if (!panel_) {
        return;
    }
    const std::vector<shapes::Shape>& next = panel_->Children();
    const QRectF area = ChangedArea(drawn_, next, iconFamily_);
    drawn_ = next;
    if (area.isEmpty()) {
        return;
    }
    if (area.contains(QRectF(-overflow_, -overflowTop(), width(), height()))) {
        update();
        return;
    }
    // Whole pixels, and one more around for the antialiased edge of what the area cuts.
    update(area.translated(overflow_, overflowTop()).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void ShapePainter::setOverflow(qreal value) {
    if (overflow_ == value) {
        return;
    }
    overflow_ = value;
    emit overflowChanged();
    update();
}

void ShapePainter::setOverflowTop(qreal value) {
    if (overflowTop_ == value) {
        return;
    }
    overflowTop_ = value;
    emit overflowChanged();
    update();
}

void ShapePainter::setDefaultForeground(const QColor& value) {
    if (defaultForeground_ == value) {
        return;
    }
    defaultForeground_ = value;
    emit defaultForegroundChanged();
    update();
}

void ShapePainter::setIconFamily(const QString& value) {
    if (iconFamily_ == value) {
        return;
    }
    iconFamily_ = value;
    emit iconFamilyChanged();
    update();
}

void ShapePainter::paint(QPainter* painter) {
    if (!panel_ || painter == nullptr) {
        return;
    }
    painter->translate(overflow_, overflowTop());
    // A repaint of a part of the item comes clipped to it: shapes outside it are left out.
    QRectF area;
    if (painter->hasClipping()) {
        area = painter->clipBoundingRect();
        // Over most of the item, finding the shapes to leave out costs more than it saves.
        if (area.width() * area.height() > width() * height() / 2.0) {
            area = QRectF();
        }
    }
    DrawInPool(*painter, panel_->Children(), defaultForeground_, iconFamily_, area);
}

void ShapePainter::Draw(QPainter& painter, const std::vector<shapes::Shape>& shapes,
                        const QColor& defaultForeground, const QString& iconFamily,
                        const QRectF& area) {
    std::optional<BoundsFinder> bounds;
    if (!area.isNull()) {
        bounds.emplace(painter.font(), iconFamily);
    }
    const Drawer drawer{painter, defaultForeground, iconFamily, area, bounds ? &*bounds : nullptr};
    for (const auto& shape : shapes) {
        drawer.Visit(shape);
    }
}

// Qt's raster engine hands every large fill out to the global thread pool in slices and waits for
// them, unless it already runs in one of the pool's threads. For a graph of a thousand curves
// those hand-offs cost three times the drawing itself, so the drawing runs in one pool thread
// while this one waits: the painter is used by one thread at a time, as before. When no thread
// is free the drawing is made here, as the engine would have made it; and the semaphore, unlike
// a future's wait, never takes the work back to this thread.
void ShapePainter::DrawInPool(QPainter& painter, const std::vector<shapes::Shape>& shapes,
                              const QColor& defaultForeground, const QString& iconFamily,
                              const QRectF& area) {
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore done;
    const bool aside = painter.paintEngine() != nullptr &&
                       painter.paintEngine()->type() == QPaintEngine::Raster &&
                       !pool->contains(QThread::currentThread()) && pool->tryStart([&] {
                           Draw(painter, shapes, defaultForeground, iconFamily, area);
                           done.release();
                       });
    if (aside) {
        done.acquire();
    } else {
        Draw(painter, shapes, defaultForeground, iconFamily, area);
    }
}

QRectF ShapePainter::ChangedArea(const std::vector<shapes::Shape>& before,
                                 const std::vector<shapes::Shape>& after,
                                 const QString& iconFamily) {
    if (before == after) {
        return {};
    }
    BoundsFinder bounds(QFont(), iconFamily);
    QRectF area;
    int budget = kChangedShapesLimit;
    AddChanges(bounds, before, after, QPointF(), area, budget);
    return budget < 0 ? kEverywhere : area;
}

} // namespace platform::ui
