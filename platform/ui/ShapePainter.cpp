#include "platform/ui/ShapePainter.h"

#include "platform/ui/IconFont.h"
#include "platform/ui/Panels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace platform::ui {

namespace {

QPen PenOf(const platform::Brush& stroke, double thickness,
           const std::vector<double>& dashes = {}) {
    if (!stroke || !(thickness > 0.0)) {
        return Qt::NoPen;
    }
    QPen pen(ToQColor(stroke->Color), thickness);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!dashes.empty()) {
        // Qt counts dash lengths in pen widths too.
        QList<qreal> pattern(dashes.begin(), dashes.end());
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

struct Drawer {
    QPainter& painter;
    QColor defaultForeground;
    QString iconFamily;

    void operator()(const shapes::Line& line) const {
        painter.save();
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
        if (path.IsClosed) {
            figure.closeSubpath();
        }
        painter.strokePath(figure, PenOf(path.Stroke, path.StrokeThickness));
        painter.restore();
    }

    void operator()(const shapes::Text& text) const {
        const QString content = text.IsGlyph ? IconFont::ToIconFont(text.Content)
                                             : QString(text.Content).remove(QChar(0));
        if (content.isEmpty()) {
            return;
        }
        QFont font = painter.font();
        if (text.IsGlyph) {
            font.setFamily(iconFamily);
        }
        font.setPixelSize(std::max(1, qRound(text.FontSize)));
        font.setWeight(static_cast<QFont::Weight>(std::clamp(text.FontWeight, 100, 900)));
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
        for (const auto& child : group.Children) {
            std::visit(*this, child);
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
        connection_ = connect(typed, &Panel::ChildrenChanged, this, [this] { update(); });
    }
    emit panelChanged();
    update();
}

void ShapePainter::setOverflow(qreal value) {
    if (overflow_ == value) {
        return;
    }
    overflow_ = value;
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
    painter->translate(overflow_, overflow_);
    Draw(*painter, panel_->Children(), defaultForeground_, iconFamily_);
}

void ShapePainter::Draw(QPainter& painter, const std::vector<shapes::Shape>& shapes,
                        const QColor& defaultForeground, const QString& iconFamily) {
    const Drawer drawer{painter, defaultForeground, iconFamily};
    for (const auto& shape : shapes) {
        std::visit(drawer, shape);
    }
}

} // namespace platform::ui
