/*
 * Checks the shape painter by the pixels it leaves and by the areas it reports or repaints. Small
 * lists go through Draw onto a white image and are probed at single points. Curves builds the
 * larger list that the tests of changed areas, of drawing in the thread pool and of partial
 * repaints share, and there one way of drawing is compared with another pixel by pixel.
 * PainterWindow puts the painter into a real window, where it follows the changes of a panel. The
 * last tests cover the icon font. The global thread pool is shared state, so the test that narrows
 * it sets it back.
 */
#include "platform/ui/ShapePainter.h"
#include "platform/ui/IconFont.h"
#include "platform/ui/Panels.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>

using namespace platform::ui;

namespace {

// The four numbers are alpha, red, green, blue: {255, 255, 0, 0} is opaque red.
const platform::Brush kRed = platform::MakeBrush({255, 255, 0, 0});
const platform::Brush kBlue = platform::MakeBrush({255, 0, 0, 255});

// White means untouched to the callers, and the black handed to the painter cannot be mistaken for
// the red and blue of the test shapes.
QImage Draw(const std::vector<shapes::Shape>& shapes) {
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ShapePainter::Draw(painter, shapes, Qt::black, IconFont::Family());
    return image;
}

TEST(ShapePainter, DrawsAPanelsShapesInOrderAndInPlace) {
    shapes::Polyline area;
    area.Points = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    area.Fill = kBlue;
    shapes::Line over;
    over.From = {0, 30};
    over.To = {100, 30};
    over.Stroke = kRed;
    over.StrokeThickness = 2.0;
    shapes::Group moved;
    moved.Offset = {60, 60};
    moved.Children = {area};

    // The line covers y 29 to 31, so (20, 20) still shows the square and (20, 30) the line. The
    // group moves the square to 70..110, cut off at the image's edge of 100; (80, 20) lies outside
    // all three.
    const QImage image = Draw({area, over, moved});
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::blue)) << "a filled figure is closed";
    EXPECT_EQ(image.pixelColor(20, 30), QColor(Qt::red)) << "later shapes lie on top";
    EXPECT_EQ(image.pixelColor(80, 80), QColor(Qt::blue)) << "a group moves its shapes";
    EXPECT_EQ(image.pixelColor(80, 20), QColor(Qt::white));
}

TEST(ShapePainter, FadesAGroupAndDashesInUnitsOfTheStroke) {
    shapes::Line dashed;
    dashed.From = {0, 10};
    dashed.To = {100, 10};
    dashed.Stroke = kRed;
    dashed.StrokeThickness = 2.0;
    dashed.StrokeDashArray = {4.0}; // 8 px dashes and 8 px gaps at thickness 2
    shapes::Polyline square;
    square.Points = {{10, 40}, {50, 40}, {50, 80}, {10, 80}};
    square.Fill = kBlue;
    shapes::Group faded;
    faded.Opacity = 0.5;
    faded.Children = {square};

    const QImage image = Draw({dashed, faded});
    // The first dash runs from x 0 to 8 and the gap from 8 to 16, so 4 and 12 are their middles,
    // clear of the edges.
    EXPECT_EQ(image.pixelColor(4, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(12, 10), QColor(Qt::white)) << "a gap of the dash";
    // Blue at half opacity over white: red falls to 255 * 0.5 = 127.5, while blue is 255 in both
    // colours and stays. The tolerance takes up rounding.
    const QColor half = image.pixelColor(30, 60);
    EXPECT_NEAR(half.red(), 127, 2);
    EXPECT_EQ(half.blue(), 255);
}

TEST(ShapePainter, DrawsTextsAndNothingForEmptyOnes) {
    shapes::Text label;
    label.Content = QStringLiteral("-50 dBm");
    label.Position = {5, 5};
    label.Foreground = kRed;
    label.FontSize = 20.0;
    shapes::Text empty;
    // Two U+0000 characters, so the string has length 2 and a check for an empty string would let
    // it through.
    empty.Content = QString(QChar(0)) + QChar(0);
    empty.Position = {5, 60};
    empty.Foreground = kRed;

    const QImage image = Draw({label, empty});
    // Any ink counts, not its form, so the result does not hang on the shapes of a font. The label
    // lies above y 50 and the padding text below it.
    bool inked = false;
    bool inkedBelow = false;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                (y < 50 ? inked : inkedBelow) = true;
            }
        }
    }
    EXPECT_TRUE(inked);
    EXPECT_FALSE(inkedBelow) << "padding characters draw nothing";
}

// Curves over one another as the channel graph draws them: a filled and an outlined parabola per
// group, faded by their group, with a name above and a number below each.
std::vector<shapes::Shape> Curves(int count, int changed = -1, double change = 0.0) {
    // Brushes are told apart by identity, as the rows keep theirs.
    static const std::vector<platform::Brush> brushes = [] {
        // Made once for all calls, so two calls of Curves carry the same brushes and their lists
        // differ only in the curve that was asked for.
        std::vector<platform::Brush> made;
        made.reserve(64);
        // Green repeats after 32 steps, as 40 * 32 is a multiple of 256; the falling blue keeps
        // all 64 colours distinct.
        for (int i = 0; i < 64; ++i) {
            made.push_back(platform::MakeBrush({255, static_cast<std::uint8_t>(40 * i % 256), 90,
                                                static_cast<std::uint8_t>(255 - i)}));
        }
        return made;
    }();
    std::vector<shapes::Shape> list;
    for (int i = 0; i < count; ++i) {
        // Heights run from 60 to 149 before the change, and the default changed of -1 matches no
        // curve. Curve 5 gets 60 + 185 % 90 = 65, or 85 with a change of 20.
        const double h = 60.0 + (i * 37) % 90 + (i == changed ? change : 0.0);
        const platform::Brush& brush = brushes[static_cast<std::size_t>(i) % brushes.size()];
        shapes::Path area;
        area.StartPoint = {-30.0, 0.0};
        // The height is that of the control point; the curve itself reaches half of it. With h =
        // 65 the top lies 32.5 above the base line, which is why the name below is placed by h /
        // 2.
        area.Segments.emplace_back(shapes::QuadraticBezierSegment{{0.0, -h}, {30.0, 0.0}});
        area.Fill = brush;
        area.Opacity = 0.2;
        // Copied before the fill is taken away, so the outline keeps the same path and the same
        // 0.2 opacity.
        shapes::Path outline = area;
        outline.IsFilled = false;
        outline.Fill = nullptr;
        outline.Stroke = brush;
        shapes::Group curve;
        // Curves are 60 wide but only 13.7 apart, so neighbours overlap and the drawing order
        // matters. The fraction also puts them between whole pixels.
        curve.Offset = {40.0 + 13.7 * i, 180.0};
        curve.Opacity = 1.0 - 0.01 * i;
        curve.Children = {area, outline};
        list.emplace_back(curve);
        shapes::Text name;
        name.Content = QStringLiteral("Net %1").arg(i);
        // The box is 1024 wide and starts 512 to the left, so the centred name sits over the
        // middle of its curve whatever its length.
        name.Position = {40.0 + 13.7 * i - 512.0, 180.0 - h / 2.0 - 22.0};
        name.Width = 1024.0;
        name.Alignment = TextAlignment::Center;
        name.Foreground = brush;
        list.emplace_back(name);
        shapes::Text number; // as wide as its text
        number.Content = QString::number(i % 13 + 1);
        number.Position = {40.0 + 13.7 * i - 4.0, 182.0};
        list.emplace_back(number);
    }
    return list;
}

TEST(ShapePainter, FindsWhereTwoDisplayListsDiffer) {
    const auto list = Curves(8);
    auto inserted = list;
    shapes::Line line;
    line.From = {300, 20};
    line.To = {320, 20};
    line.Stroke = kRed;
    // Index 3 is the border between curve 0 and curve 1. All later shapes move up by one, so
    // comparing the lists index by index would report nearly everything as changed.
    inserted.insert(inserted.begin() + 3, line);
    auto faded = list;
    std::get<shapes::Group>(faded[0]).Opacity = 0.5;
    struct Case {
        const char* name;
        std::vector<shapes::Shape> after;
        std::vector<QPointF> inside;
        std::vector<QPointF> outside;
    };
    // An empty list of inside points stands for an empty area. In the second case the top of curve
    // 5 rises from y 147.5 to 137.5, and its name moves up with it.
    const Case cases[] = {
        {"the same list drawn again, texts of automatic size included", list, {}, {}},
        {"one curve higher: where it was and is, not its neighbours",
         Curves(8, 5, 20.0),
         {{40.0 + 13.7 * 5, 180.0 - 50.0}, {40.0 + 13.7 * 5 - 29.0, 179.0}},
         {{40.0, 100.0}, {40.0 + 13.7 * 5, 20.0}}},
        {"a shape put in between: only it", inserted, {{310, 20}}, {{40.0 + 13.7 * 4, 170.0}}},
        {"a group faded: all of it", faded, {{40.0, 175.0}, {40.0, 130.0}}, {{150.0, 175.0}}},
    };
    for (const auto& c : cases) {
        // Probed by points instead of compared with an exact rectangle, which leaves the area free
        // to include some margin.
        const QRectF area = ShapePainter::ChangedArea(list, c.after, IconFont::Family());
        EXPECT_EQ(area.isEmpty(), c.inside.empty()) << c.name;
        for (const auto& p : c.inside) {
            EXPECT_TRUE(area.contains(p)) << c.name << " at " << p.x() << "," << p.y();
        }
        for (const auto& p : c.outside) {
            EXPECT_FALSE(area.contains(p)) << c.name << " at " << p.x() << "," << p.y();
        }
    }
}

// The curves drawn onto a transparent image, in place or through the pool, with the painter's
// clip and scale as an item's repaint has them.
QImage DrawCurves(bool inPool, const QRect& clip, qreal pixelRatio) {
    QImage image(QSize(360, 240) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter begins, so that coordinates stay logical: at a ratio of 2 the image
    // has 720 x 480 pixels, but the drawing still spans 360 x 240.
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!clip.isNull()) {
        painter.setClipRect(clip);
    }
    painter.translate(20, 20);
    // The clip was set before the translation, while the area is given in the coordinates of the
    // shapes. QRect(100, 60, 90, 120) therefore becomes an area that starts at (80, 40). An empty
    // area goes with the whole drawing.
    const QRectF area = clip.isNull() ? QRectF() : QRectF(clip).translated(-20, -20);
    const auto list = Curves(24);
    if (inPool) {
        ShapePainter::DrawInPool(painter, list, Qt::black, IconFont::Family(), area);
    } else {
        ShapePainter::Draw(painter, list, Qt::black, IconFont::Family(), area);
    }
    painter.end();
    return image;
}

TEST(ShapePainter, DrawsInThePoolWhatItDrawsInPlace) {
    struct Case {
        const char* name = "";
        QRect clip;
        qreal pixelRatio = 1.0;
    };
    const Case cases[] = {
        {"the whole drawing", QRect(), 1.0},
        {"a part of it", QRect(100, 60, 90, 120), 1.0},
        {"on a device of twice the pixels", QRect(100, 60, 90, 120), 2.0},
    };
    for (const auto& c : cases) {
        const QImage expected = DrawCurves(false, c.clip, c.pixelRatio);
        EXPECT_EQ(DrawCurves(true, c.clip, c.pixelRatio), expected) << c.name;
    }

    // With every thread of the pool busy the drawing is made here and does not wait for one
    // (a small one: the raster engine itself queues the slices of a large fill for the pool),
    // nor does a drawing made inside the pool wait for itself.
    QThreadPool* pool = QThreadPool::globalInstance();
    // Kept to be restored below, since the pool belongs to the whole process and later tests use
    // it too.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore release;
    QSemaphore started;
    pool->start([&] {
        started.release();
        release.acquire();
    });
    // Waits until the blocking task really holds the only thread. Without it the drawing could get
    // that thread first, and the busy case would go untested.
    started.acquire();
    shapes::Polyline square;
    square.Points = {{10, 10}, {40, 10}, {40, 40}, {10, 40}};
    square.Fill = kBlue;
    QImage busy(50, 50, QImage::Format_ARGB32);
    busy.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. The release comes after it,
        // so a drawing that waited for a pool thread would hang here.
        QPainter painter(&busy);
        ShapePainter::DrawInPool(painter, {square}, Qt::black, IconFont::Family());
    }
    release.release();
    // The task uses both semaphores by reference, so it must be finished before they go out of
    // scope.
    pool->waitForDone();
    EXPECT_EQ(busy.pixelColor(25, 25), QColor(Qt::blue)) << "drawn while the pool is busy";

    QImage inside;
    // This drawing occupies the pool's only thread itself; if it waited for a second one,
    // waitForDone would never return.
    pool->start([&] { inside = DrawCurves(true, QRect(), 1.0); });
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    EXPECT_EQ(inside, DrawCurves(false, QRect(), 1.0)) << "drawn from a pool thread";
}

// A painter that notes the part of itself each paint was asked for (null: all of it).
class RecordingPainter : public ShapePainter {
public:
    using ShapePainter::ShapePainter;
    std::vector<QRect> paints;
    void paint(QPainter* painter) override {
        // Noted before the base class paints, so a clip set during the drawing cannot be taken for
        // the one that was asked for.
        paints.push_back(painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect()
                                                : QRect());
        ShapePainter::paint(painter);
    }
};

// A panel's painter in a window of its own, drawn by the renderer the app uses.
struct PainterWindow {
    QQuickWindow window;
    Panel panel;
    RecordingPainter* painter;

    explicit PainterWindow(std::vector<shapes::Shape> shapes) {
        panel.SetChildren(std::move(shapes));
        window.resize(360, 240);
        window.setColor(Qt::white);
        painter = new RecordingPainter(window.contentItem());
        painter->setSize(QSizeF(360, 240));
        painter->setOverflow(20);
        painter->setPanel(&panel);
        window.show();
    }
    QImage Grab() {
        // Lets a pending update reach the painter before the window is grabbed. The fixed format
        // matters because images of different formats do not compare equal.
        QCoreApplication::processEvents();
        return window.grabWindow().convertToFormat(QImage::Format_ARGB32);
    }
};

TEST(ShapePainter, RepaintsOnlyWhatChangedAndDrawsWhatAFreshDrawingWould) {
    PainterWindow shown(Curves(24));
    const QImage before = shown.Grab();
    ASSERT_FALSE(before.isNull());
    const std::size_t paints = shown.painter->paints.size();
    ASSERT_GE(paints, 1U);

    // Connected after the window has its first shapes, so only later changes are counted.
    QSignalSpy changes(&shown.panel, &Panel::ChildrenChanged);
    shown.panel.SetChildren(Curves(24));
    EXPECT_EQ(changes.count(), 0) << "the same drawing made again is no change";
    shown.Grab();
    EXPECT_EQ(shown.painter->paints.size(), paints) << "nothing repainted";

    struct Step {
        const char* name;
        std::vector<shapes::Shape> list;
    };
    auto fewer = Curves(24, 9, -25.0);
    // Each curve is three shapes: the group, its name and its number.
    const std::ptrdiff_t gone = std::ptrdiff_t{3} * 17;
    // 3 * 17 = 51, so shapes 51 to 53 go, which are the group, name and number of curve 17.
    fewer.erase(fewer.begin() + gone, fewer.begin() + gone + 3);
    // The steps build on one another: curve 9 has h = 123 at first, 148 after the first step and
    // 98 after the second, so the second repaint has to clear away what the first one drew.
    const Step steps[] = {
        {"one curve higher", Curves(24, 9, 25.0)},
        {"another lower and one gone", std::move(fewer)},
    };
    for (const auto& step : steps) {
        shown.panel.SetChildren(step.list);
        const QImage after = shown.Grab();
        ASSERT_GT(shown.painter->paints.size(), paints) << step.name;
        const QRect part = shown.painter->paints.back();
        EXPECT_FALSE(part.isNull()) << step.name << ": a part, not all of it";
        // Less than half of the 86400 pixels, so a repaint that is clipped but covers nearly the
        // whole item fails as well.
        EXPECT_LT(part.width() * part.height(), 360 * 240 / 2) << step.name;
        EXPECT_NE(after, before) << step.name << ": the change shows";

        // A new window has no earlier picture to keep, so remains of an old curve outside the
        // repainted part would show up as a difference.
        PainterWindow fresh(step.list);
        const QImage expected = fresh.Grab();
        EXPECT_EQ(after, expected) << step.name << ": drawn as a new drawing of the list";
    }
}

TEST(IconFont, MapsThePagesGlyphsToTheIconFont) {
    struct Case {
        QString glyphs;
        QString drawn;
    };
    // Whole strings are compared, so their length counts: the two spaces after the bars are kept,
    // while the padded stars shrink from four characters to two. Ordinary text passes unchanged.
    const Case cases[] = {
        {QString(QChar(0xE1F6)), QString(QChar(0xE897))},                               // lock
        {QString(QChar(0xEC3F)) + QStringLiteral("  "), QString(QChar(0xE1D8)) + "  "}, // bars
        {QString(QChar(0xE0B4)) + QChar(0xE7C6) + QChar(0) + QChar(0),
         QString(QChar(0xE838)) + QChar(0xE839)}, // stars padded with U+0000
        {QStringLiteral("5 GHz"), QStringLiteral("5 GHz")},
        {QString(QChar(0xE123)), QString()}, // no icon for it: dropped, not shown as another
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconFont::ToIconFont(c.glyphs), c.drawn) << c.glyphs.toStdString();
    }
}

TEST(IconFont, IsShippedWithTheApp) {
    EXPECT_TRUE(IconFont::Load());
}

} // namespace
