#pragma once

#include "platform/ui/Element.h"

namespace platform::ui {

// A control with a value inside [Minimum, Maximum]. The value is always kept inside the range:
// setting it outside stores the nearest bound, and narrowing the range moves the value with it.
// ValueChanged tells each real change of the stored value, also when the page makes it.
class RangeBase : public Control {
    Q_OBJECT
    Q_PROPERTY(double Minimum READ Minimum NOTIFY RangeChanged)
    Q_PROPERTY(double Maximum READ Maximum NOTIFY RangeChanged)
    Q_PROPERTY(double Value READ Value NOTIFY ValueChanged)

public:
    explicit RangeBase(double maximum, QObject* parent = nullptr);

    double Minimum() const { return minimum_; }
    void SetMinimum(double value);
    double Maximum() const { return maximum_; }
    void SetMaximum(double value);
    double Value() const { return value_; }
    void SetValue(double value);

signals:
    void RangeChanged();
    void ValueChanged(const platform::ui::RangeBaseValueChangedEventArgs& e);

private:
    void Coerce();

    double minimum_ = 0.0;
    double maximum_;
    double value_ = 0.0;
};

class Slider : public RangeBase {
    Q_OBJECT
    Q_PROPERTY(double StepFrequency READ StepFrequency NOTIFY StepFrequencyChanged)
    Q_PROPERTY(
        bool IsThumbToolTipEnabled READ IsThumbToolTipEnabled NOTIFY IsThumbToolTipEnabledChanged)
    Q_PROPERTY(QString Header READ Header NOTIFY HeaderChanged)

public:
    explicit Slider(QObject* parent = nullptr);

    // The value moves in these steps when the user drags (0: no steps).
    double StepFrequency() const { return stepFrequency_; }
    void SetStepFrequency(double value);

    bool IsThumbToolTipEnabled() const { return isThumbToolTipEnabled_; }
    void SetIsThumbToolTipEnabled(bool value);

    const QString& Header() const { return header_; }
    void SetHeader(const QString& value);

    // The user moved the slider.
    Q_INVOKABLE void ReportValue(double value);

signals:
    void StepFrequencyChanged();
    void IsThumbToolTipEnabledChanged();
    void HeaderChanged();

private:
    double stepFrequency_ = 1.0;
    bool isThumbToolTipEnabled_ = true;
    QString header_;
};

class ProgressBar : public RangeBase {
    Q_OBJECT
    Q_PROPERTY(bool IsIndeterminate READ IsIndeterminate NOTIFY IsIndeterminateChanged)

public:
    explicit ProgressBar(QObject* parent = nullptr);

    bool IsIndeterminate() const { return isIndeterminate_; }
    void SetIsIndeterminate(bool value);

signals:
    void IsIndeterminateChanged();

private:
    bool isIndeterminate_ = false;
};

class ProgressRing : public Control {
    Q_OBJECT
    Q_PROPERTY(bool IsActive READ IsActive NOTIFY IsActiveChanged)

public:
    explicit ProgressRing(QObject* parent = nullptr);

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value);

signals:
    void IsActiveChanged();

private:
    bool isActive_ = false;
};

} // namespace platform::ui
