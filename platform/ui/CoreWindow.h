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

signals:
    void KeyDown(platform::ui::KeyRoutedEventArgs* e);
    void SizeChanged();

private:
    double width_ = 0.0;
    double height_ = 0.0;
};

} // namespace platform::ui
