/*
 * Stores the properties of text blocks and runs, emitting a change signal after the new value is
 * in place and only if it differs from the old one.
 */
#include "platform/ui/Text.h"

namespace platform::ui {

TextBlock::TextBlock(QObject* parent) : FrameworkElement(parent) {}

void TextBlock::SetText(const QString& value) {
    if (text_ == value) {
        return;
    }
    text_ = value;
    emit TextChanged();
}

void TextBlock::SetForeground(platform::Brush value) {
    if (foreground_ == value) {
        return;
    }
    foreground_ = std::move(value);
    emit ForegroundChanged();
}

void TextBlock::SetFontSize(double value) {
    // Zero, negative and infinite sizes fall back to NaN, the unset size, and not to 0 as
    // thicknesses do: -5 is stored as NaN, 14 stays 14.
    if (!std::isnan(value) && !(std::isfinite(value) && value > 0.0)) {
        value = kAutoLength;
    }
    // NaN never equals itself, so a plain == would emit FontChanged each time an unset size is set
    // again.
    if (SameDouble(fontSize_, value)) {
        return;
    }
    fontSize_ = value;
    emit FontChanged();
}

// The number is kept as given, with no range check.
void TextBlock::SetFontWeight(int value) {
    if (fontWeight_ == value) {
        return;
    }
    fontWeight_ = value;
    emit FontChanged();
}

void TextBlock::SetFontStyle(ui::FontStyle value) {
    if (fontStyle_ == value) {
        return;
    }
    fontStyle_ = value;
    emit FontChanged();
}

void TextBlock::SetTextAlignment(ui::TextAlignment value) {
    if (textAlignment_ == value) {
        return;
    }
    textAlignment_ = value;
    emit TextAlignmentChanged();
}

Run::Run(QObject* parent) : Element(parent) {}

void Run::SetText(const QString& value) {
    if (text_ == value) {
        return;
    }
    text_ = value;
    emit TextChanged();
}

void Run::SetForeground(platform::Brush value) {
    if (foreground_ == value) {
        return;
    }
    foreground_ = std::move(value);
    emit ForegroundChanged();
}

void Run::SetFontWeight(int value) {
    if (fontWeight_ == value) {
        return;
    }
    fontWeight_ = value;
    emit FontWeightChanged();
}

} // namespace platform::ui
