#pragma once

#include "platform/ui/UiTypes.h"

#include <QObject>

namespace platform::ui {

// The window a page lives in, as its code sees it: its size and every key pressed in it,
// whatever control has the focus (the page's shortcuts listen here). The renderer reports both.
class CoreWindow : public QObject {
    Q_OBJECT

public:
    explicit CoreWindow(QObject* parent = nullptr);

    double Width() const { return width_; }
    double Height() const { return height_; }

    // A key pressed anywhere in the window; returns whether a handler handled it (the focused
    // control then does not get it).
    bool ReportKeyDown(int qtKey, int qtModifiers);
    void ReportSize(double width, double height);

    // A gamepad button the page left to the window: the pad moves the focus on to the next
    // control in its direction (or acts as the arrow keys inside an engaged area or an open
    // menu), A presses the control that has the focus.
    void RequestGamepadNavigation(platform::VirtualKey button) {
        emit GamepadNavigationRequested(button);
    }

signals:
    void KeyDown(platform::ui::KeyRoutedEventArgs* e);
    void GamepadNavigationRequested(platform::VirtualKey button);
    void SizeChanged();

private:
    double width_ = 0.0;
    double height_ = 0.0;
};

} // namespace platform::ui
