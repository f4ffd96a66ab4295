#include "platform/ui/Contrast.h"

#include <QColor>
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

} // namespace
