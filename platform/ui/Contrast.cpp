#include "platform/ui/Contrast.h"

#include <cmath>

namespace platform::ui::contrast {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mixed(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

} // namespace

double RelativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double Ratio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool WantsLightText(const QColor& block) {
    return Ratio(block, Qt::white) > Ratio(block, Qt::black);
}

QColor ReadableForeground(const QColor& block) {
    return WantsLightText(block) ? QColor(Qt::white) : QColor(Qt::black);
}

QColor Ensure(const QColor& colour, const QColor& block, double minimum) {
    // A see-through colour is seen as it lies over the block.
    const QColor opaque = Mixed(block.toRgb(), colour.toRgb(), colour.alphaF());
    if (Ratio(opaque, block) >= minimum) {
        return opaque;
    }
    const QColor target = ReadableForeground(block);
    if (Ratio(target, block) < minimum) {
        return target;
    }
    // The ratio grows steadily from the colour to the target: halve the step until the
    // smallest move that reaches it is found, judged in the 8 bits per channel it is drawn with.
    const auto drawn = [&](double t) { return QColor(Mixed(opaque, target, t).rgb()); };
    double low = 0.0;
    double high = 1.0;
    for (int i = 0; i < 20; ++i) {
        const double mid = (low + high) / 2;
        (Ratio(drawn(mid), block) >= minimum ? high : low) = mid;
    }
    return drawn(high);
}

QColor ShadedFace(const QColor& block, const QColor& shade, double minimum) {
    const QColor base = block.toRgb();
    const QColor tone = shade.toRgb();
    const QColor opposite = QColor(255 - tone.red(), 255 - tone.green(), 255 - tone.blue());
    const double full = shade.alphaF();
    const auto face = [&](const QColor& over, double alpha) {
        return QColor(Mixed(base, over, alpha).rgb());
    };
    const auto reads = [&](const QColor& c) { return Ratio(ReadableForeground(c), c) >= minimum; };
    // The style's shade as deep as it can stay, down to half of it (in steps too small to see);
    // then the opposite shade, which moves the face away from its label's colour; then the
    // style's shade paler still.
    constexpr int kSteps = 100;
    for (int i = kSteps; i >= kSteps / 2; --i) {
        if (const QColor candidate = face(tone, full * i / kSteps); reads(candidate)) {
            return candidate;
        }
    }
    if (const QColor candidate = face(opposite, full); reads(candidate)) {
        return candidate;
    }
    for (int i = kSteps / 2 - 1; i > 0; --i) {
        if (const QColor candidate = face(tone, full * i / kSteps); reads(candidate)) {
            return candidate;
        }
    }
    return QColor(base.rgb());
}

} // namespace platform::ui::contrast
