#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <algorithm>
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

// The first item below `root` whose class name contains `className`: the Qt Quick control
// inside a renderer ("TextField", "ComboBox", "QQuickListView").
inline QQuickItem* FindControl(QQuickItem* root, const char* className) {
    if (root == nullptr) {
        return nullptr;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QLatin1String(child->metaObject()->className()).contains(QLatin1String(className))) {
            return child;
        }
        if (QQuickItem* found = FindControl(child, className)) {
            return found;
        }
    }
    return nullptr;
}

// The delegate showing row `index` of the list shown by a list-view renderer, scrolled into
// view first as a person would; null when there is none.
inline QQuickItem* ListRow(QQuickItem* listRenderer, int index) {
    QQuickItem* list = FindControl(listRenderer, "QQuickListView");
    if (list == nullptr) {
        return nullptr;
    }
    constexpr int kContain = 4;
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, kContain));
    Settle(200);
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, index));
    return row;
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

// The tool tip the renderer `root` shows for its element (a pop-up object below it), or null.
inline QObject* FindToolTip(QObject* root) {
    if (root == nullptr) {
        return nullptr;
    }
    const QList<QObject*> below = root->findChildren<QObject*>();
    const auto found = std::find_if(below.begin(), below.end(),
                                    [](const QObject* o) { return o->inherits("QQuickToolTip"); });
    return found == below.end() ? nullptr : *found;
}

// The window's keyboard-focus frame (black in the light theme, two pixels wide) drawn along the
// inside of `area`: the share of its outermost pixel ring that is near black.
inline double FramedShare(const QImage& image, QRectF area) {
    const QRect ring = area.toAlignedRect().intersected(image.rect());
    int dark = 0;
    int total = 0;
    const auto count = [&](int x, int y) {
        ++total;
        dark += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
    };
    for (int x = ring.left() + 2; x < ring.right() - 1; ++x) {
        count(x, ring.top() + 1);
        count(x, ring.bottom() - 1);
    }
    for (int y = ring.top() + 2; y < ring.bottom() - 1; ++y) {
        count(ring.left() + 1, y);
        count(ring.right() - 1, y);
    }
    return total == 0 ? 0.0 : static_cast<double>(dark) / total;
}

// The texts drawn below `root` that reach past the horizontal bounds of `area` (its scene
// rectangle): a text cut at a pane's edge, a name over its neighbour. Each is named by its text.
inline QStringList TextsPastTheEdges(QQuickItem* root, QRectF area) {
    QStringList past;
    if (root == nullptr || !root->isVisible()) {
        return past;
    }
    if (root->inherits("QQuickText") && !root->property("text").toString().isEmpty()) {
        const double drawn = std::min(root->property("contentWidth").toDouble(), root->width());
        const int alignment = root->property("effectiveHorizontalAlignment").toInt();
        const double left = alignment == Qt::AlignRight     ? root->width() - drawn
                            : alignment == Qt::AlignHCenter ? (root->width() - drawn) / 2
                                                            : 0;
        const QRectF text = root->mapRectToScene(QRectF(left, 0, drawn, root->height()));
        if (text.left() < area.left() - 0.5 || text.right() > area.right() + 0.5 ||
            root->property("contentWidth").toDouble() > root->width() + 0.5) {
            past.append(root->property("text").toString());
        }
    }
    for (QQuickItem* child : root->childItems()) {
        past += TextsPastTheEdges(child, area);
    }
    return past;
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
