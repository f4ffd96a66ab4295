#pragma once

#include <QColor>
#include <QObject>

namespace platform::ui {

// Readable text on a coloured block: the contrast of two colours as the accessibility guidelines
// measure it (relative luminance, ratios from 1 to 21), and the foreground that keeps text
// readable on a block whatever colour the scheme, the theme or the desktop's accent gives it.
namespace contrast {

// The relative luminance of an opaque colour (0 black, 1 white); alpha is ignored.
double RelativeLuminance(const QColor& c);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double Ratio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on the block.
QColor ReadableForeground(const QColor& block);

// Whether text on the block should be light (the block is dark).
bool WantsLightText(const QColor& block);

// The colour (made opaque as it looks over the block) when it already reaches `minimum` against
// the block; else that colour moved
// towards the block's readable foreground just far enough to reach it, so that a colour that
// carries meaning (a warning's orange) keeps its hue. `minimum` above 4.5 may not be reachable
// on a mid-grey block; the readable foreground is then the answer.
QColor Ensure(const QColor& colour, const QColor& block, double minimum);

// A control's face on a block: the style's shade (black or white, see-through, as a button lays
// it over what is behind it) over the block, such that the face's readable foreground (its
// label) reaches `minimum` against it. The shade keeps its depth where it can, else gets paler
// down to half of it; where that does not read either, the opposite shade (white for black)
// takes its place, which moves the face away from its label's colour; the bare block is the last
// resort. So the face stands out from the block and its label reads.
QColor ShadedFace(const QColor& block, const QColor& shade, double minimum);

} // namespace contrast

// The same for the markup.
class Contrast : public QObject {
    Q_OBJECT

public:
    explicit Contrast(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static double ratio(const QColor& a, const QColor& b) {
        return contrast::Ratio(a, b);
    }
    Q_INVOKABLE static QColor readableOn(const QColor& block) {
        return contrast::ReadableForeground(block);
    }
    Q_INVOKABLE static bool wantsLightText(const QColor& block) {
        return contrast::WantsLightText(block);
    }
    Q_INVOKABLE static QColor ensure(const QColor& colour, const QColor& block, double minimum) {
        return contrast::Ensure(colour, block, minimum);
    }
    Q_INVOKABLE static QColor shadedFace(const QColor& block, const QColor& shade, double minimum) {
        return contrast::ShadedFace(block, shade, minimum);
    }
};

} // namespace platform::ui
