/*
 * Turns key presses and sizes reported for the window into KeyDown and SizeChanged signals,
 * dropping keys that map to None and sizes that change nothing.
 */
#include "platform/ui/CoreWindow.h"

namespace platform::ui {

CoreWindow::CoreWindow(QObject* parent) : QObject(parent) {}

bool CoreWindow::ReportKeyDown(int qtKey, int qtModifiers) {
    KeyRoutedEventArgs e;
    e.Key = platform::VirtualKeyFromQtKey(qtKey, Qt::KeyboardModifiers(qtModifiers));
    if (e.Key == platform::VirtualKey::None) {
        return false;
    }
    emit KeyDown(&e);
    // Directly connected handlers have already run inside the emit, so their answer is in e.
    return e.Handled;
}

void CoreWindow::ReportSize(double width, double height) {
    width = NonNegativeFinite(width);
    height = NonNegativeFinite(height);
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    emit SizeChanged();
}

} // namespace platform::ui
