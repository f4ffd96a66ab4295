#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <functional>

// Drives a rendered window as a person does: real pointer and key events sent to the window,
// items found by objectName only to know where to click, and what the screen then shows.
namespace uidriver {

// Runs the event loop until `done` holds or the time is up; whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void Settle(int milliseconds = 300) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The first item below `root` (in the visual tree) with this objectName, or null.
inline QQuickItem* FindItem(QQuickItem* root, const QString& name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = FindItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

inline QQuickItem* FindItem(QQuickWindow& window, const QString& name) {
    return FindItem(window.contentItem(), name);
}

// Whether the item is drawn: visible along its whole chain and of some size.
inline bool IsShown(const QQuickItem* item) {
    return item != nullptr && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// The item's rectangle in window coordinates.
inline QRectF SceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A left click at the centre of the item, as a pointer gives it.
inline void Click(QQuickWindow& window, const QQuickItem* item) {
    const QPointF centre = SceneRect(item).center();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

inline void ClickAt(QQuickWindow& window, QPoint point) {
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point);
}

inline void Key(QQuickWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&window, key, modifiers);
}

// How many different colours a part of the image holds (every fourth pixel): a blank or
// black area has one or two.
inline int Colours(const QImage& image, QRect area = {}) {
    if (area.isNull()) {
        area = image.rect();
    }
    area = area.intersected(image.rect());
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

// The mean brightness (0-255) of a part of the image: a dimmed page is darker than the same
// page undimmed in the light theme.
inline double Brightness(const QImage& image, QRect area) {
    area = area.intersected(image.rect());
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            sum += qGray(image.pixel(x, y));
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

} // namespace uidriver
