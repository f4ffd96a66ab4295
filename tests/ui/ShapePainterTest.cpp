/*
 * Paints short lists of shapes onto a small white image and checks single pixels, so a failure
 * points at one painting rule. The painter tests build their shapes, pass them to Draw and sample
 * points well inside a figure, away from blended edges. The last two tests leave the painter aside
 * and check how IconFont translates glyph strings and that its font loads.
 */
#include "platform/ui/ShapePainter.h"
#include "platform/ui/IconFont.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// The first number is alpha, then red, green and blue.
const platform::Brush kRed = platform::MakeBrush({255, 255, 0, 0});
const platform::Brush kBlue = platform::MakeBrush({255, 0, 0, 255});

QImage Draw(const std::vector<shapes::Shape>& shapes) {
    QImage image(100, 100, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the checks for white need this fill.
    image.fill(Qt::white);
    QPainter painter(&image);
    ShapePainter::Draw(painter, shapes, Qt::black, IconFont::Family());
    return image;
}

TEST(ShapePainter, DrawsAPanelsShapesInOrderAndInPlace) {
    shapes::Polyline area;
    // The last point does not repeat the first; the fill has to close the figure.
    area.Points = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    area.Fill = kBlue;
    shapes::Line over;
    over.From = {0, 30};
    over.To = {100, 30};
    over.Stroke = kRed;
    over.StrokeThickness = 2.0;
    shapes::Group moved;
    // The square from 10 to 50 lands on 70 to 110 and is cut off at the image's edge. (80, 80) is
    // therefore inside it, while (80, 20) would be blue only if y had not moved.
    moved.Offset = {60, 60};
    moved.Children = {area};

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
    // With 8 px dashes, x = 4 is the middle of the first dash and x = 12 the middle of the first
    // gap.
    EXPECT_EQ(image.pixelColor(4, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(12, 10), QColor(Qt::white)) << "a gap of the dash";
    const QColor half = image.pixelColor(30, 60);
    // Half of blue over white leaves red at about 255 / 2, while blue is 255 in both colours and
    // stays full. The tolerance covers rounding.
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
    // Two U+0000 characters give a string of length 2, so a plain check for an empty string would
    // not catch it.
    empty.Content = QString(QChar(0)) + QChar(0);
    empty.Position = {5, 60};
    empty.Foreground = kRed;

    const QImage image = Draw({label, empty});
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

TEST(IconFont, MapsThePagesGlyphsToTheIconFont) {
    struct Case {
        QString glyphs;
        QString drawn;
    };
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
