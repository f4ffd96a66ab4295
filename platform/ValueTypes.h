#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

// The UI value types the rows carry. They are plain data so that the model stays free of any UI
// toolkit; the views translate them when they draw.
namespace platform {

// Whether an element takes part in the layout. The zero value is Visible, so a row that has not
// been filled yet shows everything.
enum class Visibility : std::int32_t {
    Visible = 0,
    Collapsed = 1,
};

// A margin: four lengths in device-independent pixels, in the order left, top, right, bottom.
struct Thickness {
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;

    friend bool operator==(const Thickness&, const Thickness&) = default;
};

// A grid column or row length in pixels. A layout cannot have a negative or undefined size, so
// the constructor turns such values into 0: a bad width collapses a column instead of breaking
// the layout.
class GridLength {
public:
    constexpr GridLength() = default;
    constexpr explicit GridLength(double pixels)
        : value_(std::isfinite(pixels) && pixels > 0.0 ? pixels : 0.0) {}

    constexpr double Value() const { return value_; }

    friend bool operator==(const GridLength&, const GridLength&) = default;

private:
    double value_ = 0.0;
};

// A colour with alpha; opaque unless said otherwise.
struct Color {
    std::uint8_t A = 255;
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

// A solid fill. Brushes are shared, immutable objects and are compared by identity: two brushes
// are "the same" only when they are the same object, so handing a row a freshly made brush of an
// equal colour counts as a change (views then repaint), while handing it the brush it already
// holds does not. Rows and the model hold them as `Brush`; a null Brush means "no brush set yet".
struct SolidColorBrush {
    platform::Color Color;
};

using Brush = std::shared_ptr<const SolidColorBrush>;

inline Brush MakeBrush(Color color) {
    return std::make_shared<const SolidColorBrush>(SolidColorBrush{color});
}

} // namespace platform
