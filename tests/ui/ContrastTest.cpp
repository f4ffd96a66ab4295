#include "platform/ui/Contrast.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>

// The contrast arithmetic the blocks choose their text by, on the values the accessibility
// guidelines publish, and the moving of a meaningful colour until it reads.

namespace {

using namespace platform::ui::contrast;

struct RatioCase {
    const char* a;
    const char* b;
    double ratio;
};

class ContrastRatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatioTest, MatchesThePublishedRatios) {
    const RatioCase& c = GetParam();
    EXPECT_NEAR(Ratio(QColor(QLatin1String(c.a)), QColor(QLatin1String(c.b))), c.ratio, 0.01);
    EXPECT_NEAR(Ratio(QColor(QLatin1String(c.b)), QColor(QLatin1String(c.a))), c.ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContrastRatioTest,
    testing::Values(RatioCase{"#000000", "#ffffff", 21.0}, RatioCase{"#777777", "#ffffff", 4.48},
                    RatioCase{"#767676", "#ffffff", 4.54}, RatioCase{"#0050a0", "#ffffff", 7.91},
                    RatioCase{"#ff0000", "#000000", 5.25}, RatioCase{"#123456", "#123456", 1.0}));

// The text on each block reaches 4.5:1, and the choice flips where light blocks begin: the
// app's teal and a light accent take dark text, the deep blues light text.
TEST(ReadableForegroundTest, TakesTheTextThatStandsOut) {
    struct Case {
        const char* block = nullptr;
        QColor text;
    };
    const Case cases[] = {{"#0050a0", Qt::white}, {"#009688", Qt::black}, {"#4ca6ff", Qt::black},
                          {"#ffc83d", Qt::black}, {"#0063b1", Qt::white}, {"#1f1f1f", Qt::white},
                          {"#e6e6e6", Qt::black}};
    for (const auto& c : cases) {
        const QColor block(QLatin1String(c.block));
        EXPECT_EQ(ReadableForeground(block), c.text) << c.block;
        EXPECT_GE(Ratio(ReadableForeground(block), block), 4.5) << c.block;
    }
}

TEST(EnsureContrastTest, KeepsWhatReadsAndMovesWhatDoesNotJustFarEnough) {
    const QColor blue(QLatin1String("#0050a0"));
    // White already reads: unchanged.
    EXPECT_EQ(Ensure(Qt::white, blue, 4.5), QColor(Qt::white));
    // The orange warning colour on the blue block is moved until it reaches 3:1, lighter,
    // still orange, and no lighter than it must be.
    const QColor orange(QLatin1String("#a05000"));
    ASSERT_LT(Ratio(orange, blue), 3.0);
    const QColor moved = Ensure(orange, blue, 3.0);
    EXPECT_GE(Ratio(moved, blue), 3.0);
    EXPECT_LT(Ratio(moved, blue), 3.3);
    EXPECT_GT(moved.red(), moved.blue());
    // A see-through grey is judged as it looks over the block.
    const QColor seeThrough = QColor::fromRgb(0x80, 0x80, 0x80, 0x40);
    EXPECT_GE(Ratio(Ensure(seeThrough, blue, 3.0), blue), 3.0);
    // On a mid grey 7:1 cannot be reached; the readable foreground is the best there is.
    const QColor grey(QLatin1String("#777777"));
    EXPECT_EQ(Ensure(grey, grey, 7.0), ReadableForeground(grey));
}

// A button's face on a coloured block: the style's shade where its label reads, a paler one or
// the opposite shade where it would not, never the block itself while a shade reads.
TEST(ShadedFaceTest, TheFaceStandsOutAndItsLabelReads) {
    const QColor white20 = QColor::fromRgb(255, 255, 255, 51);
    const QColor black20 = QColor::fromRgb(0, 0, 0, 51);
    enum class Face { Full, Paler, Opposite };
    const struct {
        const char* block = nullptr;
        QColor shade;
        Face face = Face::Full;
    } cases[] = {
        // The accent's yellow: the style's darker face already reads.
        {"#ffc83d", black20, Face::Full},
        // The accessible blue: white 20 % would leave its white label 4.95:1.
        {"#0050a0", white20, Face::Paler},
        // The app's teal: a darker face leaves neither label 5.5:1; a lighter one does.
        {"#009688", black20, Face::Opposite},
    };
    for (const auto& c : cases) {
        const QColor block(QLatin1String(c.block));
        const QColor face = ShadedFace(block, c.shade, 5.5);
        const QColor full = Ensure(c.shade, block, 1.0);
        EXPECT_GE(Ratio(ReadableForeground(face), face), 5.5) << c.block;
        EXPECT_NE(face, block) << c.block;
        const double lb = RelativeLuminance(block);
        const double lf = RelativeLuminance(face);
        const double lfull = RelativeLuminance(full);
        switch (c.face) {
        case Face::Full:
            EXPECT_EQ(face.rgb(), full.rgb()) << c.block;
            break;
        case Face::Paler:
            // Between the block and the full shade, at least half way.
            EXPECT_GT(std::abs(lf - lb), std::abs(lfull - lb) / 2 - 0.005) << c.block;
            EXPECT_LT(std::abs(lf - lb), std::abs(lfull - lb)) << c.block;
            EXPECT_EQ(lf > lb, lfull > lb) << c.block;
            break;
        case Face::Opposite:
            EXPECT_NE(lf > lb, lfull > lb) << c.block;
            break;
        }
    }
}

} // namespace
