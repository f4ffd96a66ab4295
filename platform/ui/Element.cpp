/*
 * Keeps the common state of the visual elements and passes events between the view and the page's
 * code. Setters store a changed value and then announce it; the Report methods bring in sizes,
 * focus, taps and keys and turn them into state or signals. Focus runs in a circle: Focus raises a
 * request, and focusState_ changes when ReportFocus brings the result back. Arrow keys go from
 * ReportArrowKey through MoveFocus to the neighbour that FocusNeighbour names, and from there to
 * its Focus.
 */
#include "platform/ui/Element.h"

#include "platform/ui/Menus.h"

namespace platform::ui {

Element::Element(QObject* parent) : QObject(parent) {}

// Takes the part after the last "::", so platform::ui::Button gives Button. The name comes from
// the meta-object: a subclass without Q_OBJECT reports its nearest base that has it.
QString Element::Kind() const {
    const QString className = QString::fromLatin1(metaObject()->className());
    return className.section(QStringLiteral("::"), -1);
}

FrameworkElement::FrameworkElement(QObject* parent) : Element(parent) {}

void FrameworkElement::SetVisibility(platform::Visibility value) {
    if (visibility_ == value) {
        return;
    }
    visibility_ = value;
    emit VisibilityChanged();
}

void FrameworkElement::SetOpacity(double value) {
    if (SameDouble(opacity_, value)) {
        return;
    }
    opacity_ = value;
    emit OpacityChanged();
}

void FrameworkElement::SetIsHitTestVisible(bool value) {
    if (isHitTestVisible_ == value) {
        return;
    }
    isHitTestVisible_ = value;
    emit IsHitTestVisibleChanged();
}

void FrameworkElement::SetMargin(const platform::Thickness& value) {
    if (margin_ == value) {
        return;
    }
    margin_ = value;
    emit MarginChanged();
}

void FrameworkElement::SetWidth(double value) {
    // Sanitized before the comparison, so an input that comes out as the stored width raises no
    // signal.
    value = SanitizeLength(value);
    if (SameDouble(width_, value)) {
        return;
    }
    width_ = value;
    emit WidthChanged();
}

void FrameworkElement::SetHeight(double value) {
    value = SanitizeLength(value);
    if (SameDouble(height_, value)) {
        return;
    }
    height_ = value;
    emit HeightChanged();
}

void FrameworkElement::SetMaxWidth(double value) {
    // Unlike a length, a limit may be infinite; only a negative or undefined one is bad.
    if (std::isnan(value) || value < 0.0) {
        // For example, -5 and NaN both become 0, while positive infinity passes the test and is
        // kept.
        value = 0.0;
    }
    if (SameDouble(maxWidth_, value)) {
        return;
    }
    maxWidth_ = value;
    emit MaxWidthChanged();
}

void FrameworkElement::SetHorizontalAlignment(ui::HorizontalAlignment value) {
    if (horizontalAlignment_ == value) {
        return;
    }
    horizontalAlignment_ = value;
    emit HorizontalAlignmentChanged();
}

void FrameworkElement::SetToolTip(const QString& value) {
    if (toolTip_ == value) {
        return;
    }
    toolTip_ = value;
    emit ToolTipChanged();
}

// True means the request was raised, not that the focus has arrived. The signal's argument is true
// for Keyboard alone; other accepted reasons send false.
bool FrameworkElement::Focus(ui::FocusState reason) {
    if (reason == ui::FocusState::Unfocused || !CanTakeFocus()) {
        return false;
    }
    emit FocusRequested(reason == ui::FocusState::Keyboard);
    return true;
}

// Arrow keys, the gamepad's pad and the navigation keys map to the same four directions; nullopt
// means the key does not move the focus.
std::optional<FocusNavigationDirection> FocusNavigationDirectionOf(platform::VirtualKey key) {
    using platform::VirtualKey;
    switch (key) {
    case VirtualKey::Up:
    case VirtualKey::GamepadDPadUp:
    case VirtualKey::NavigationUp:
        return FocusNavigationDirection::Up;
    case VirtualKey::Down:
    case VirtualKey::GamepadDPadDown:
    case VirtualKey::NavigationDown:
        return FocusNavigationDirection::Down;
    case VirtualKey::Left:
    case VirtualKey::GamepadDPadLeft:
    case VirtualKey::NavigationLeft:
        return FocusNavigationDirection::Left;
    case VirtualKey::Right:
    case VirtualKey::GamepadDPadRight:
    case VirtualKey::NavigationRight:
        return FocusNavigationDirection::Right;
    default:
        return std::nullopt;
    }
}

// The result tells whether a neighbour was set for the key. It is true even if that neighbour
// refuses the focus, because the result of Focus is not used.
bool FrameworkElement::MoveFocus(platform::VirtualKey key) {
    const std::optional<FocusNavigationDirection> direction = FocusNavigationDirectionOf(key);
    FrameworkElement* neighbour = direction ? FocusNeighbour(*direction) : nullptr;
    if (neighbour == nullptr) {
        return false;
    }
    // An element named as its own neighbour holds the focus in that direction: nothing is
    // requested, yet the key counts as dealt with.
    if (neighbour != this) {
        neighbour->Focus(ui::FocusState::Keyboard);
    }
    return true;
}

bool FrameworkElement::ReportArrowKey(int qtKey) {
    return MoveFocus(platform::VirtualKeyFromQtKey(qtKey, Qt::NoModifier));
}

void FrameworkElement::SetAttachedFlyout(MenuFlyout* flyout) {
    if (attachedFlyout_ == flyout) {
        return;
    }
    attachedFlyout_ = flyout;
    emit AttachedFlyoutChanged();
}

MenuFlyout* FrameworkElement::AttachedFlyout() const {
    return attachedFlyout_.data();
}

QObject* FrameworkElement::AttachedFlyoutForView() const {
    return attachedFlyout_.data();
}

// Both numbers are cleaned first because NaN differs from itself: stored as it came, it would
// defeat the test below and raise the signal on every report. Both are stored before the one
// signal, so a handler reads a matching pair.
void FrameworkElement::ReportActualSize(double width, double height) {
    width = NonNegativeFinite(width);
    height = NonNegativeFinite(height);
    if (actualWidth_ == width && actualHeight_ == height) {
        return;
    }
    actualWidth_ = width;
    actualHeight_ = height;
    emit ActualSizeChanged();
}

void FrameworkElement::ReportFocus(bool focused, bool byKeyboard) {
    // Focus gained without the keyboard, by a pointer for instance, is recorded as Programmatic.
    const ui::FocusState state = !focused     ? ui::FocusState::Unfocused
                                 : byKeyboard ? ui::FocusState::Keyboard
                                              : ui::FocusState::Programmatic;
    if (focusState_ == state) {
        return;
    }
    // Read before the state is overwritten. Going from Programmatic to Keyboard raises
    // FocusStateChanged but no second GotFocus.
    const bool had = focusState_ != ui::FocusState::Unfocused;
    focusState_ = state;
    emit FocusStateChanged();
    if (focused && !had) {
        emit GotFocus();
    } else if (!focused) {
        // No test of the earlier state is needed: a repeated loss has already returned above.
        emit LostFocus();
    }
}

void FrameworkElement::ReportTapped() {
    if (!TakesInput()) {
        return;
    }
    // The arguments live on the stack for the duration of the emit, so handlers must be connected
    // directly and must not keep the pointer.
    TappedRoutedEventArgs e;
    emit Tapped(&e);
}

void FrameworkElement::ReportPointerEntered() {
    if (!TakesInput()) {
        return;
    }
    PointerRoutedEventArgs e;
    emit PointerEntered(&e);
}

// Not gated by TakesInput, so an element that stops taking input under the pointer still reports
// the exit that matches its entry.
void FrameworkElement::ReportPointerExited() {
    PointerRoutedEventArgs e;
    emit PointerExited(&e);
}

bool FrameworkElement::ReportKeyDown(int qtKey, int qtModifiers) {
    KeyRoutedEventArgs e;
    e.Key = platform::VirtualKeyFromQtKey(qtKey, Qt::KeyboardModifiers(qtModifiers));
    // A key without a VirtualKey equivalent raises no signal and counts as unhandled.
    if (e.Key == platform::VirtualKey::None) {
        return false;
    }
    emit KeyDown(&e);
    // Handled is read right after the emit, so a handler has to set it before it returns.
    return e.Handled;
}

Control::Control(QObject* parent) : FrameworkElement(parent) {}

void Control::SetIsEnabled(bool value) {
    if (isEnabled_ == value) {
        return;
    }
    isEnabled_ = value;
    emit IsEnabledChanged();
}

// Taken by value so that it can be moved into place; the comparison has to come before the move,
// which may empty it.
void Control::SetForeground(platform::Brush value) {
    if (foreground_ == value) {
        return;
    }
    foreground_ = std::move(value);
    emit ForegroundChanged();
}

void Control::SetBackground(platform::Brush value) {
    if (background_ == value) {
        return;
    }
    background_ = std::move(value);
    emit BackgroundChanged();
}

ContentControl::ContentControl(QObject* parent) : Control(parent) {}

void ContentControl::SetContent(const QString& value) {
    if (content_ == value) {
        return;
    }
    content_ = value;
    emit ContentChanged();
}

} // namespace platform::ui
