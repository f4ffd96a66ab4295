#pragma once

#include "platform/ui/Element.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace platform::ui {

// Drawings made by code (graphs, meters) as plain data: a panel holds a list of these and one
// painted item draws them in order, later ones on top. Coordinates are in pixels relative to the
// panel (a group adds its offset); nothing is clipped but a group that says so. Geometry is
// tested as this data.
namespace shapes {

struct Line {
    QPointF From;
    QPointF To;
    platform::Brush Stroke;
    double StrokeThickness = 1.0;
    // Dash and gap lengths in units of the stroke thickness; empty draws a solid line.
    std::vector<double> StrokeDashArray;
    double Opacity = 1.0;

    friend bool operator==(const Line&, const Line&) = default;
};

// Connected points; with a fill (or Closed) the figure is closed back to its first point.
struct Polyline {
    std::vector<QPointF> Points;
    platform::Brush Stroke;
    platform::Brush Fill;
    double StrokeThickness = 1.0;
    bool Closed = false;
    double Opacity = 1.0;

    friend bool operator==(const Polyline&, const Polyline&) = default;
};

struct LineSegment {
    QPointF Point;
    friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

struct QuadraticBezierSegment {
    QPointF Point1; // the control point
    QPointF Point2; // the end point
    friend bool operator==(const QuadraticBezierSegment&, const QuadraticBezierSegment&) = default;
};

// A figure of segments. The fill closes it implicitly; the outline stays open unless IsClosed.
struct Path {
    QPointF StartPoint;
    std::vector<std::variant<LineSegment, QuadraticBezierSegment>> Segments;
    bool IsFilled = true;
    bool IsClosed = false;
    platform::Brush Fill;
    platform::Brush Stroke;
    double StrokeThickness = 1.0;
    double Opacity = 1.0;

    friend bool operator==(const Path&, const Path&) = default;
};

// A text whose box starts at Position. Width NaN: as wide as the text (the alignment then has
// nothing to align in). A glyph text is drawn with the icon font. The rotation turns the text
// about RotationCenter, given relative to Position.
struct Text {
    QString Content;
    QPointF Position;
    double Width = kAutoLength;
    double Height = kAutoLength;
    platform::Brush Foreground;
    double FontSize = 12.0;
    int FontWeight = FontWeights::Normal;
    ui::TextAlignment Alignment = ui::TextAlignment::Left;
    bool IsGlyph = false;
    double RotationDegrees = 0.0;
    QPointF RotationCenter;
    double Opacity = 1.0;

    // An automatic length (NaN) equals another: the same text drawn again is the same.
    friend bool operator==(const Text& a, const Text& b) {
        const auto sameLength = [](double x, double y) {
            return x == y || (std::isnan(x) && std::isnan(y));
        };
        return a.Content == b.Content && a.Position == b.Position && sameLength(a.Width, b.Width) &&
               sameLength(a.Height, b.Height) && a.Foreground == b.Foreground &&
               a.FontSize == b.FontSize && a.FontWeight == b.FontWeight &&
               a.Alignment == b.Alignment && a.IsGlyph == b.IsGlyph &&
               a.RotationDegrees == b.RotationDegrees && a.RotationCenter == b.RotationCenter &&
               a.Opacity == b.Opacity;
    }
};

struct Group;

using Shape = std::variant<Line, Polyline, Path, Text, Group>;

// Shapes drawn together: moved by Offset, faded together by Opacity, and cut at Clip (in the
// group's own coordinates, after the offset) when it is given.
struct Group {
    QPointF Offset;
    double Opacity = 1.0;
    std::optional<QRectF> Clip;
    std::vector<Shape> Children;

    friend bool operator==(const Group&, const Group&) = default;
};

} // namespace shapes

// A filled or outlined rectangle of the markup.
class Rectangle : public FrameworkElement {
    Q_OBJECT
    Q_PROPERTY(QVariant Fill READ FillForView NOTIFY FillChanged)
    Q_PROPERTY(QVariant Stroke READ StrokeForView NOTIFY StrokeChanged)
    Q_PROPERTY(double StrokeThickness READ StrokeThickness NOTIFY StrokeChanged)
    Q_PROPERTY(double RadiusX READ RadiusX NOTIFY RadiusXChanged)

public:
    explicit Rectangle(QObject* parent = nullptr);

    const platform::Brush& Fill() const { return fill_; }
    void SetFill(platform::Brush value);
    const platform::Brush& Stroke() const { return stroke_; }
    void SetStroke(platform::Brush value);
    double StrokeThickness() const { return strokeThickness_; }
    void SetStrokeThickness(double value);
    double RadiusX() const { return radiusX_; }
    void SetRadiusX(double value);

    QVariant FillForView() const { return ToView(fill_); }
    QVariant StrokeForView() const { return ToView(stroke_); }

signals:
    void FillChanged();
    void StrokeChanged();
    void RadiusXChanged();

private:
    platform::Brush fill_;
    platform::Brush stroke_;
    double strokeThickness_ = 1.0;
    double radiusX_ = 0.0;
};

// A closed figure through its points.
class Polygon : public FrameworkElement {
    Q_OBJECT
    Q_PROPERTY(QList<QPointF> Points READ PointsForView NOTIFY PointsChanged)
    Q_PROPERTY(QVariant Fill READ FillForView NOTIFY FillChanged)

public:
    explicit Polygon(QObject* parent = nullptr);

    const std::vector<QPointF>& Points() const { return points_; }
    void SetPoints(std::vector<QPointF> value);
    const platform::Brush& Fill() const { return fill_; }
    void SetFill(platform::Brush value);

    QList<QPointF> PointsForView() const { return {points_.begin(), points_.end()}; }
    QVariant FillForView() const { return ToView(fill_); }

signals:
    void PointsChanged();
    void FillChanged();

private:
    std::vector<QPointF> points_;
    platform::Brush fill_;
};

// A figure given as path markup ("M x,y L x,y A rx,ry rot large sweep x,y ...").
class Path : public FrameworkElement {
    Q_OBJECT
    Q_PROPERTY(QString Data READ Data NOTIFY DataChanged)
    Q_PROPERTY(QVariant Stroke READ StrokeForView NOTIFY StrokeChanged)
    Q_PROPERTY(double StrokeThickness READ StrokeThickness NOTIFY StrokeChanged)
    Q_PROPERTY(QVariant Fill READ FillForView NOTIFY FillChanged)

public:
    explicit Path(QObject* parent = nullptr);

    const QString& Data() const { return data_; }
    void SetData(const QString& value);
    const platform::Brush& Stroke() const { return stroke_; }
    void SetStroke(platform::Brush value);
    double StrokeThickness() const { return strokeThickness_; }
    void SetStrokeThickness(double value);
    const platform::Brush& Fill() const { return fill_; }
    void SetFill(platform::Brush value);

    QVariant StrokeForView() const { return ToView(stroke_); }
    QVariant FillForView() const { return ToView(fill_); }

signals:
    void DataChanged();
    void StrokeChanged();
    void FillChanged();

private:
    QString data_;
    platform::Brush stroke_;
    double strokeThickness_ = 1.0;
    platform::Brush fill_;
};

} // namespace platform::ui
