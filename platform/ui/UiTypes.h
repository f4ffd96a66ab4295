#pragma once

#include "platform/ValueTypes.h"
#include "platform/VirtualKey.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVector4D>
#include <cmath>
#include <cstdint>
#include <limits>

// Small value types shared by the element kinds, numbered as the page code has always numbered
// them, and the conversions the renderer needs to show the model's value types.
namespace platform::ui {

enum class FocusState : std::int32_t { Unfocused = 0, Pointer = 1, Keyboard = 2, Programmatic = 3 };

enum class HorizontalAlignment : std::int32_t { Left = 0, Center = 1, Right = 2, Stretch = 3 };

enum class TextAlignment : std::int32_t { Center = 0, Left = 1, Right = 2, Justify = 3 };

enum class FontStyle : std::int32_t { Normal = 0, Oblique = 1, Italic = 2 };

enum class Orientation : std::int32_t { Vertical = 0, Horizontal = 1 };

enum class ListViewSelectionMode : std::int32_t {
    None = 0,
    Single = 1,
    Multiple = 2,
    Extended = 3
};

enum class CommandBarDefaultLabelPosition : std::int32_t { Bottom = 0, Right = 1, Collapsed = 2 };

// Font weights as numbers (400 normal, 700 bold), as text engines count them.
namespace FontWeights {
inline constexpr int Normal = 400;
inline constexpr int SemiBold = 600;
inline constexpr int Bold = 700;
} // namespace FontWeights

// An icon drawn from a glyph of a symbol font. Glyph holds the code point the page code uses;
// the renderer maps it to the icon font shipped with the app.
struct FontIcon {
    QString Glyph;
    QString FontFamily;

    friend bool operator==(const FontIcon&, const FontIcon&) = default;
};

// Arguments of the events the page handles. Handlers may set Handled to stop further handling.
struct RoutedEventArgs {};

struct TappedRoutedEventArgs {
    bool Handled = false;
};

struct PointerRoutedEventArgs {
    bool Handled = false;
};

// Where a directional key moves the keyboard focus.
enum class FocusNavigationDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct KeyRoutedEventArgs {
    platform::VirtualKey Key = platform::VirtualKey::None;
    bool Handled = false;
};

struct RangeBaseValueChangedEventArgs {
    double OldValue = 0.0;
    double NewValue = 0.0;
};

struct SelectionChangedEventArgs {
    int OldIndex = -1;
    int NewIndex = -1;
};

// Doubles are equal when they are numerically equal, and two NaNs (an unset length) are equal
// too: setting "auto" again is no change.
inline bool SameDouble(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A size or thickness that cannot be laid out (negative, infinite, NaN) becomes 0 rather than
// breaking the layout.
inline double NonNegativeFinite(double value) {
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

// Lengths in the view: NaN means "sized by content"; anything else goes through
// NonNegativeFinite.
inline double SanitizeLength(double value) {
    if (std::isnan(value)) {
        return value;
    }
    return NonNegativeFinite(value);
}

inline constexpr double kAutoLength = std::numeric_limits<double>::quiet_NaN();

// The forms the renderer reads: a thickness as (left, top, right, bottom) in x, y, z, w; a
// brush as its colour, or undefined when no brush is set.
inline QVector4D ToView(const platform::Thickness& t) {
    return {static_cast<float>(t.Left), static_cast<float>(t.Top), static_cast<float>(t.Right),
            static_cast<float>(t.Bottom)};
}

inline QColor ToQColor(const platform::Color& c) {
    return QColor(c.R, c.G, c.B, c.A);
}

inline QVariant ToView(const platform::Brush& brush) {
    return brush ? QVariant(ToQColor(brush->Color)) : QVariant();
}

} // namespace platform::ui
