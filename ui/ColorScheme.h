#pragma once

#include "platform/ValueTypes.h"

#include <array>

namespace Tolvane {

// The colour arithmetic of the page's schemes, and the choice of a scheme's colours. Pure: the
// page reads the resource colours and the settings and hands them in.
namespace ColorScheme {

// Hue, saturation and lightness, each 0 to 1; the alpha byte is ignored. Reds with equal green
// and blue get hue 1 (the same colour as 0).
std::array<double, 3> RGB2HSL(platform::Color c);

// The colour half-way round the colour circle, with the same saturation and lightness; opaque.
// A grey is its own complement.
platform::Color ComplentaryColorHue(platform::Color c);

// Each of A, R, G and B of `second` lies strictly within 32 of `first`'s.
bool Similar(platform::Color first, platform::Color second);

// R, G and B times a factor, rounded half to even; alpha stays.
platform::Color Scaled(platform::Color c, double factor);

enum class Scheme { Accessible, App, Accent };

// The colours of the package the schemes draw on.
struct PackageColors {
    platform::Color accessibilityPrimary;
    platform::Color myPrimary;
    platform::Color myStar;
    platform::Color myOverlapping;
};

struct Choice {
    Scheme scheme = Scheme::App;
    platform::Color primary;
    platform::Color secondary;
    platform::Color star;
    // The complement of the accent is so close to it (a grey accent) that it marks nothing.
    bool accentUnusable = false;
    // The accent is the accessible scheme's primary colour.
    bool accentSameAsAccessible = false;
    // Platform controls take the primary colour as their accent.
    bool overwritesSystemAccent = false;
};

Choice Choose(bool accessibilityColors, bool useAccentColor, platform::Color accent,
              const PackageColors& package);

// The colour of the title strip: the primary colour, at 60 % while a pane is open, at 40 % in
// the dark theme, unchanged otherwise.
platform::Color StatusBarColor(platform::Color primary, bool darkTheme, bool highlight);

} // namespace ColorScheme

} // namespace Tolvane
