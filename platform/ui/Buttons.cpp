/*
 * Turns presses and flips reported from outside into state changes and signals for the button-like
 * controls. Input enters through ReportClick and ReportToggle, which drop it when TakesInput says
 * no; setters called from code skip that test. Setters here store a value before raising its
 * signal, so a handler reads the new state, and an equal value raises nothing. Checked states pass
 * through the virtual SetIsChecked and then StoreIsChecked, which lets RadioButton update its
 * group in between.
 */
#include "platform/ui/Buttons.h"

#include "platform/ui/Menus.h"

namespace platform::ui {

ButtonBase::ButtonBase(QObject* parent) : ContentControl(parent) {}

void ButtonBase::ReportClick() {
    if (TakesInput()) {
        emit Click();
    }
}

Button::Button(QObject* parent) : ButtonBase(parent) {}

Hyperlink::Hyperlink(QObject* parent) : ButtonBase(parent) {}

// The four directions share one signal. A neighbour destroyed later turns its QPointer slot null
// without XYFocusChanged.
void Hyperlink::SetNeighbour(QPointer<FrameworkElement>& slot, FrameworkElement* value) {
    if (slot == value) {
        return;
    }
    slot = value;
    emit XYFocusChanged();
}

FrameworkElement* Hyperlink::FocusNeighbour(ui::FocusNavigationDirection direction) const {
    switch (direction) {
    case ui::FocusNavigationDirection::Up:
        return up_;
    case ui::FocusNavigationDirection::Down:
        return down_;
    case ui::FocusNavigationDirection::Left:
        return left_;
    case ui::FocusNavigationDirection::Right:
        return right_;
    }
    // Null tells MoveFocus that no neighbour is set, so it returns false for the key.
    return nullptr;
}

void Hyperlink::SetXYFocusUp(FrameworkElement* value) {
    SetNeighbour(up_, value);
}
void Hyperlink::SetXYFocusDown(FrameworkElement* value) {
    SetNeighbour(down_, value);
}
void Hyperlink::SetXYFocusLeft(FrameworkElement* value) {
    SetNeighbour(left_, value);
}
void Hyperlink::SetXYFocusRight(FrameworkElement* value) {
    SetNeighbour(right_, value);
}

AppBarButton::AppBarButton(QObject* parent) : ButtonBase(parent) {}

void AppBarButton::SetLabel(const QString& value) {
    if (label_ == value) {
        return;
    }
    label_ = value;
    emit LabelChanged();
}

void AppBarButton::SetIcon(const ui::FontIcon& value) {
    if (icon_ == value) {
        return;
    }
    icon_ = value;
    emit IconChanged();
}

void AppBarButton::SetFlyout(MenuFlyout* flyout) {
    if (flyout_ == flyout) {
        return;
    }
    flyout_ = flyout;
    emit FlyoutChanged();
}

// The header merely forward-declares MenuFlyout, while data() casts from QObject and needs the
// full type, hence the body here.
MenuFlyout* AppBarButton::Flyout() const {
    return flyout_.data();
}

QObject* AppBarButton::FlyoutForView() const {
    return flyout_.data();
}

void AppBarButton::ReportClick() {
    if (!TakesInput()) {
        return;
    }
    // A button with a menu opens it; the press is still a click for its handlers.
    if (flyout_) {
        flyout_->ShowAt(this);
    }
    emit Click();
}

ToggleButton::ToggleButton(QObject* parent) : ButtonBase(parent) {}

bool ToggleButton::StoreIsChecked(bool value) {
    if (isChecked_ == value) {
        return false;
    }
    isChecked_ = value;
    emit IsCheckedChanged();
    return true;
}

void ToggleButton::SetIsChecked(bool value) {
    if (!StoreIsChecked(value)) {
        return;
    }
    if (value) {
        emit Checked();
    } else {
        emit Unchecked();
    }
}

void ToggleButton::ReportClick() {
    if (!TakesInput()) {
        return;
    }
    // The state changes before Click: pressing an unchecked button raises IsCheckedChanged,
    // Checked, then Click.
    SetIsChecked(!IsChecked());
    emit Click();
}

CheckBox::CheckBox(QObject* parent) : ToggleButton(parent) {}

RadioButton::RadioButton(QObject* parent) : ToggleButton(parent) {}

void RadioButton::SetIsChecked(bool value) {
    if (!StoreIsChecked(value)) {
        return;
    }
    // Unchecking leaves the peers alone, so code can leave a group with nothing checked.
    if (!value) {
        emit Unchecked();
        return;
    }
    // The others of the group are unchecked before Checked runs, so that a handler sees the
    // group in its new state.
    if (!groupName_.isEmpty() && parent() != nullptr) {
        // With A checked, checking B raises B's IsCheckedChanged, A's IsCheckedChanged and
        // Unchecked, then B's Checked. During the first of these both are still checked.
        const auto peers = parent()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly);
        for (RadioButton* peer : peers) {
            if (peer != this && peer->groupName_ == groupName_) {
                // This takes the peer's unchecked branch, which returns before the group loop, so
                // the calls do not recurse further. A peer already unchecked stays silent.
                peer->SetIsChecked(false);
            }
        }
    }
    emit Checked();
}

void RadioButton::ReportClick() {
    if (!TakesInput()) {
        return;
    }
    // Sets true instead of flipping; a press on a checked button still raises Click.
    SetIsChecked(true);
    emit Click();
}

ToggleSwitch::ToggleSwitch(QObject* parent) : Control(parent) {}

void ToggleSwitch::SetIsOn(bool value) {
    if (isOn_ == value) {
        return;
    }
    isOn_ = value;
    emit Toggled();
}

void ToggleSwitch::SetHeader(const QString& value) {
    if (header_ == value) {
        return;
    }
    header_ = value;
    emit HeaderChanged();
}

void ToggleSwitch::SetOnContent(const QString& value) {
    if (onContent_ == value) {
        return;
    }
    onContent_ = value;
    emit ContentChanged();
}

void ToggleSwitch::SetOffContent(const QString& value) {
    if (offContent_ == value) {
        return;
    }
    offContent_ = value;
    emit ContentChanged();
}

void ToggleSwitch::ReportToggle() {
    if (TakesInput()) {
        // Goes through the setter, so a user's flip raises the same Toggled as a change from code.
        SetIsOn(!isOn_);
    }
}

} // namespace platform::ui
