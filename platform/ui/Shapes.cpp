/*
 * Holds the state of the rectangle, polygon and path elements and tells the view about changes. A
 * setter returns early on an equal value and otherwise stores before it emits, so handlers read
 * the new value and repeated sets stay silent.
 */
#include "platform/ui/Shapes.h"

namespace platform::ui {

Rectangle::Rectangle(QObject* parent) : FrameworkElement(parent) {}

void Rectangle::SetFill(platform::Brush value) {
    if (fill_ == value) {
        return;
    }
    fill_ = std::move(value);
    emit FillChanged();
}

void Rectangle::SetStroke(platform::Brush value) {
    if (stroke_ == value) {
        return;
    }
    stroke_ = std::move(value);
    emit StrokeChanged();
}

void Rectangle::SetStrokeThickness(double value) {
    // Cleaned before the comparison: NaN, -3 and infinity all become 0, and are no change if the
    // thickness is 0 already. The signal is shared with the brush, since the StrokeThickness
    // property names StrokeChanged as its notifier.
    value = NonNegativeFinite(value);
    if (strokeThickness_ == value) {
        return;
    }
    strokeThickness_ = value;
    emit StrokeChanged();
}

void Rectangle::SetRadiusX(double value) {
    value = NonNegativeFinite(value);
    if (radiusX_ == value) {
        return;
    }
    radiusX_ = value;
    emit RadiusXChanged();
}

Polygon::Polygon(QObject* parent) : FrameworkElement(parent) {}

void Polygon::SetPoints(std::vector<QPointF> value) {
    if (points_ == value) {
        return;
    }
    points_ = std::move(value);
    emit PointsChanged();
}

void Polygon::SetFill(platform::Brush value) {
    if (fill_ == value) {
        return;
    }
    fill_ = std::move(value);
    emit FillChanged();
}

Path::Path(QObject* parent) : FrameworkElement(parent) {}

// The markup is stored as given, without parsing, so malformed data is announced like any other.
void Path::SetData(const QString& value) {
    if (data_ == value) {
        return;
    }
    data_ = value;
    emit DataChanged();
}

void Path::SetStroke(platform::Brush value) {
    if (stroke_ == value) {
        return;
    }
    stroke_ = std::move(value);
    emit StrokeChanged();
}

void Path::SetStrokeThickness(double value) {
    value = NonNegativeFinite(value);
    if (strokeThickness_ == value) {
        return;
    }
    strokeThickness_ = value;
    emit StrokeChanged();
}

void Path::SetFill(platform::Brush value) {
    if (fill_ == value) {
        return;
    }
    fill_ = std::move(value);
    emit FillChanged();
}

} // namespace platform::ui
