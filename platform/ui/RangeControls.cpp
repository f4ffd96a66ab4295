/*
 * Keeps a number inside its range and tells listeners what changed, and holds the display state of
 * the slider and progress controls. Both bound setters store the range, raise RangeChanged and
 * then call Coerce, which moves a value that has fallen outside. User input reaches SetValue
 * through Slider::ReportValue, which drops it while the control takes no input.
 */
#include "platform/ui/RangeControls.h"

#include <algorithm>

namespace platform::ui {

RangeBase::RangeBase(double maximum, QObject* parent) : Control(parent), maximum_(maximum) {}

void RangeBase::Coerce() {
    const double coerced = std::clamp(value_, minimum_, maximum_);
    if (coerced == value_) {
        return;
    }
    const RangeBaseValueChangedEventArgs e{value_, coerced};
    value_ = coerced;
    emit ValueChanged(e);
}

void RangeBase::SetMinimum(double value) {
    if (std::isnan(value) || value == minimum_) {
        return;
    }
    minimum_ = value;
    // Lifts the maximum along with the minimum, as std::clamp needs ordered bounds: with 0 to 100
    // and value 50, a minimum of 120 makes all three 120.
    maximum_ = std::max(maximum_, minimum_);
    emit RangeChanged();
    Coerce();
}

void RangeBase::SetMaximum(double value) {
    if (std::isnan(value)) {
        return;
    }
    // A maximum below the minimum is stored as the minimum. The comparison comes after this, so
    // repeating such a call raises nothing.
    value = std::max(value, minimum_);
    if (value == maximum_) {
        return;
    }
    maximum_ = value;
    emit RangeChanged();
    Coerce();
}

void RangeBase::SetValue(double value) {
    if (std::isnan(value)) {
        return;
    }
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) {
        return;
    }
    const RangeBaseValueChangedEventArgs e{value_, value};
    value_ = value;
    emit ValueChanged(e);
}

Slider::Slider(QObject* parent) : RangeBase(100.0, parent) {}

void Slider::SetStepFrequency(double value) {
    // Written as a negation so that NaN is refused along with negative steps.
    if (!(value >= 0.0) || value == stepFrequency_) {
        return;
    }
    stepFrequency_ = value;
    emit StepFrequencyChanged();
}

void Slider::SetIsThumbToolTipEnabled(bool value) {
    if (isThumbToolTipEnabled_ == value) {
        return;
    }
    isThumbToolTipEnabled_ = value;
    emit IsThumbToolTipEnabledChanged();
}

void Slider::SetHeader(const QString& value) {
    if (header_ == value) {
        return;
    }
    header_ = value;
    emit HeaderChanged();
}

void Slider::ReportValue(double value) {
    if (TakesInput()) {
        SetValue(value);
    }
}

ProgressBar::ProgressBar(QObject* parent) : RangeBase(100.0, parent) {}

void ProgressBar::SetIsIndeterminate(bool value) {
    if (isIndeterminate_ == value) {
        return;
    }
    isIndeterminate_ = value;
    emit IsIndeterminateChanged();
}

ProgressRing::ProgressRing(QObject* parent) : Control(parent) {}

void ProgressRing::SetIsActive(bool value) {
    if (isActive_ == value) {
        return;
    }
    isActive_ = value;
    emit IsActiveChanged();
}

} // namespace platform::ui
