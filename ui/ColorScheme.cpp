/*
 * Converts colours and picks the colours of a scheme without reading page state. Choose derives
 * the accent's complement through RGB2HSL and a half turn of the hue, tests with Similar whether
 * the two can be told apart, and falls back to the package colours if not. StatusBarColor darkens
 * a primary colour through Scaled.
 */
#include "ui/ColorScheme.h"

#include "wifi/NetworkData.h"

#include <algorithm>
#include <cmath>

namespace Tolvane::ColorScheme {

using platform::Color;

std::array<double, 3> RGB2HSL(Color c) {
    const double r = c.R / 255.0;
    const double g = c.G / 255.0;
    const double b = c.B / 255.0;
    const double v = std::max({r, g, b});
    const double m = std::min({r, g, b});
    const double l = (m + v) * 0.5;
    if (l <= 0.0) {
        return {0.0, 0.0, l};
    }
    const double vm = v - m;
    if (vm <= 0.0) {
        return {0.0, 0.0, l};
    }
    const double s = l <= 0.5 ? vm / (v + m) : vm / (2.0 - v - m);
    const double r2 = (v - r) / vm;
    const double g2 = (v - g) / vm;
    const double b2 = (v - b) / vm;
    // The branches place the hue in a sixth of the circle, counted up to 6 before the division.
    // Pure blue has b as the maximum and r as the minimum, so h is 3 + 1 = 4 and the result 4 / 6,
    // about 0.667.
    double h = 0.0;
    if (r == v) {
        h = g == m ? 5.0 + b2 : 1.0 - g2;
    } else if (g == v) {
        h = b == m ? 1.0 + r2 : 3.0 - b2;
    } else {
        h = r == m ? 3.0 + g2 : 5.0 - r2;
    }
    return {h / 6.0, s, l};
}

Color ComplentaryColorHue(Color c) {
    auto [h, s, l] = RGB2HSL(c);
    h += 0.5;
    if (h > 1.0) {
        h -= 1.0;
    }
    // The model's conversion treats hue 1.0 as red, as the colour circle has it.
    return Connectivity::WiFi::NetworkData::HSL2RGB(h, s, l);
}

bool Similar(Color first, Color second) {
    // The bounds are strict: 100 and 131 are near, 100 and 132 are not. In int, a - 32 can go
    // below 0 without wrapping.
    const auto near = [](int a, int b) { return a - 32 < b && b < a + 32; };
    return near(first.A, second.A) && near(first.R, second.R) && near(first.G, second.G) &&
           near(first.B, second.B);
}

Color Scaled(Color c, double factor) {
    const auto scale = [factor](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::clamp(std::nearbyint(channel * factor), 0.0, 255.0));
    };
    return Color{c.A, scale(c.R), scale(c.G), scale(c.B)};
}

Choice Choose(bool accessibilityColors, bool useAccentColor, Color accent,
              const PackageColors& package) {
    Choice choice;
    const Color complement = ComplentaryColorHue(accent);
    choice.accentUnusable = Similar(accent, complement);
    choice.accentSameAsAccessible = package.accessibilityPrimary == accent;
    // The accessible scheme wins over the accent setting, whatever the accent is.
    if (accessibilityColors) {
        choice.scheme = Scheme::Accessible;
        choice.primary = package.accessibilityPrimary;
        choice.star = choice.secondary = ComplentaryColorHue(package.accessibilityPrimary);
        choice.overwritesSystemAccent = true;
    } else if (!useAccentColor || choice.accentUnusable) {
        choice.scheme = Scheme::App;
        choice.primary = package.myPrimary;
        choice.star = package.myStar;
        choice.secondary = package.myOverlapping;
        choice.overwritesSystemAccent = true;
    } else {
        choice.scheme = Scheme::Accent;
        choice.primary = accent;
        choice.star = choice.secondary = complement;
    }
    return choice;
}

Color StatusBarColor(Color primary, bool darkTheme, bool highlight) {
    if (!darkTheme && !highlight) {
        return primary;
    }
    return Scaled(primary, highlight ? 0.6 : 0.4);
}

} // namespace Tolvane::ColorScheme
