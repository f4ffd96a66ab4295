/*
 * Checks the colour code in three layers: pure colour arithmetic, the choice of a scheme from the
 * settings, and a page that puts the chosen colours into its resources, model and controls. The
 * arithmetic and choice tests need no page, and the choice is driven by a table of cases. The page
 * tests set the desktop accent and the stored settings first, then build the page, and most of
 * them call SetColors before reading the brushes back. Expected complements come from the same
 * functions the first tests pin to literal values, so a failure there can explain failures further
 * down.
 */
#include "ui/ColorScheme.h"
#include "ui/PageTestPlatform.h"

#include <gtest/gtest.h>

namespace {

using pagetest::PageFixture;
using platform::Color;
using platform::Visibility;
namespace CS = Tolvane::ColorScheme;

TEST(ColorMathTest, HueSaturationLightnessAndComplements) {
    const auto red = CS::RGB2HSL({0xFF, 255, 0, 0});
    // Pure red's hue is 1.0, the end of the turn, not 0. Hues are fractions of a full turn, not
    // degrees.
    EXPECT_DOUBLE_EQ(red[0], 1.0);
    EXPECT_DOUBLE_EQ(red[1], 1.0);
    EXPECT_DOUBLE_EQ(red[2], 0.5);
    EXPECT_EQ(CS::ComplentaryColorHue({0xFF, 255, 0, 0}), (Color{0xFF, 0, 255, 255}));
    // Hue 0.5 + 0.5 is a full turn: red again, not a grey.
    EXPECT_EQ(CS::ComplentaryColorHue({0xFF, 0, 255, 255}), (Color{0xFF, 255, 0, 0}));
    // Half-bright cyan has to come back as exactly 128: the lightness must survive the trip
    // through HSL and back without a rounding step.
    EXPECT_EQ(CS::ComplentaryColorHue({0xFF, 0, 128, 128}), (Color{0xFF, 128, 0, 0}));
    // Black and greys are their own complements, and always opaque.
    EXPECT_EQ(CS::ComplentaryColorHue({0x40, 0, 0, 0}), (Color{0xFF, 0, 0, 0}));
    EXPECT_EQ(CS::ComplentaryColorHue({0xFF, 128, 128, 128}), (Color{0xFF, 128, 128, 128}));
    const auto blue = CS::RGB2HSL({0xFF, 0x00, 0x78, 0xD7});
    // Blue is the largest byte, so the hue is (4 + (0 - 120) / 215) / 6 = 0.5736.
    EXPECT_NEAR(blue[0], 0.5736, 1e-4);
}

// The limit itself is outside: a difference of 31 passes and 32 fails, in either direction. Alpha
// counts like the colours, as 0xFF - 0xDF = 32 shows.
TEST(ColorMathTest, SimilarityIsStrictlyWithin32OnEveryByte) {
    const Color base{0xFF, 100, 100, 100};
    EXPECT_TRUE(CS::Similar(base, {0xFF, 131, 69, 100}));
    EXPECT_FALSE(CS::Similar(base, {0xFF, 132, 100, 100}));
    EXPECT_FALSE(CS::Similar(base, {0xFF, 100, 68, 100}));
    EXPECT_FALSE(CS::Similar(base, {0xDF, 100, 100, 100}));
}

TEST(ColorMathTest, TitleStripShadesRoundHalfToEven) {
    const Color primary{0xFF, 255, 5, 10};
    EXPECT_EQ(CS::StatusBarColor(primary, false, false), primary);
    // 255 x 0.4 = 102; 5 x 0.4 = 2; 10 x 0.4 = 4.
    EXPECT_EQ(CS::StatusBarColor(primary, true, false), (Color{0xFF, 102, 2, 4}));
    // 255 x 0.6 = 153; 5 x 0.6 = 3; 10 x 0.6 = 6.
    EXPECT_EQ(CS::StatusBarColor(primary, false, true), (Color{0xFF, 153, 3, 6}));
    // All three products are ties: 2.5 goes down to 2, while 7.5 and 127.5 go up to 8 and 128.
    // Rounding halves up would give 3 for the first. Alpha is not scaled.
    EXPECT_EQ(CS::Scaled({0xFF, 5, 15, 255}, 0.5), (Color{0xFF, 2, 8, 128}));
}

// One row of the table: accessible, accent and accentColor go into Choose, and scheme, unusable
// and same are what must come out. Rows are filled by position, so swapping two neighbouring bools
// still compiles.
struct SchemeCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    bool accessible;
    bool accent;
    Color accentColor;
    CS::Scheme scheme;
    bool unusable;
    bool same;
};

// The four colours differ, so a role given the wrong one shows. The AccentIsAccessible row repeats
// 0x00, 0x50, 0xA0 as its accent; change both together.
const CS::PackageColors kPackage{{0xFF, 0x00, 0x50, 0xA0},
                                 {0xFF, 0x00, 0x96, 0x88},
                                 {0xFF, 0xFF, 0xB3, 0x00},
                                 {0xFF, 0xE5, 0x39, 0x35}};

class SchemeTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeTest, TheSettingsChooseTheColours) {
    const SchemeCase& c = GetParam();
    const CS::Choice choice = CS::Choose(c.accessible, c.accent, c.accentColor, kPackage);
    EXPECT_EQ(choice.scheme, c.scheme);
    EXPECT_EQ(choice.accentUnusable, c.unusable);
    EXPECT_EQ(choice.accentSameAsAccessible, c.same);
    // Branches on the expected scheme, so a grey accent is held to the app's colours even though
    // its row asks for the accent.
    switch (c.scheme) {
    case CS::Scheme::Accessible:
        EXPECT_EQ(choice.primary, kPackage.accessibilityPrimary);
        // For 0x00, 0x50, 0xA0 the hue 0.5833 moves half a turn to 0.0833, which is the orange
        // 0xA0, 0x50, 0x00.
        EXPECT_EQ(choice.star, CS::ComplentaryColorHue(kPackage.accessibilityPrimary));
        EXPECT_EQ(choice.secondary, choice.star);
        break;
    case CS::Scheme::App:
        EXPECT_EQ(choice.primary, kPackage.myPrimary);
        EXPECT_EQ(choice.star, kPackage.myStar);
        EXPECT_EQ(choice.secondary, kPackage.myOverlapping);
        break;
    case CS::Scheme::Accent:
        EXPECT_EQ(choice.primary, c.accentColor);
        EXPECT_EQ(choice.secondary, CS::ComplentaryColorHue(c.accentColor));
        EXPECT_FALSE(choice.overwritesSystemAccent);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SchemeTest,
    testing::Values(
        SchemeCase{"Accessible",
                   true,
                   true,
                   {0xFF, 0x00, 0x78, 0xD7},
                   CS::Scheme::Accessible,
                   false,
                   false},
        SchemeCase{"App", false, false, {0xFF, 0x00, 0x78, 0xD7}, CS::Scheme::App, false, false},
        SchemeCase{
            "Accent", false, true, {0xFF, 0x00, 0x78, 0xD7}, CS::Scheme::Accent, false, false},
        // A grey accent marks nothing: the app's own colours stand in.
        SchemeCase{
            "GreyAccent", false, true, {0xFF, 0x80, 0x80, 0x80}, CS::Scheme::App, true, false},
        SchemeCase{"AccentIsAccessible",
                   false,
                   true,
                   {0xFF, 0x00, 0x50, 0xA0},
                   CS::Scheme::Accent,
                   false,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

class ColorsPageTest : public PageFixture {
protected:
    // The accent and both settings are in place before MakePage, so the page starts up with them.
    // SetColors is left to the caller, which lets a test look at the page before the scheme is
    // applied.
    Tolvane::MainPage& Page(Color accent, bool accessible, bool useAccent) {
        platform.theme->SetAccentColor(accent);
        Store(QStringLiteral("accessibilityColors"), accessible);
        Store(QStringLiteral("useAccentColor"), useAccent);
        auto& p = MakePage();
        p.RadioButtonColorChanger(accessible, useAccent);
        return p;
    }
    // A null brush yields a default colour, so a missing brush is compared like any other instead
    // of being dereferenced.
    static Color ColorOf(const platform::Brush& brush) { return brush ? brush->Color : Color{}; }
};

TEST_F(ColorsPageTest, TheAccentSchemeColoursResourcesModelAndElements) {
    // Not the fallback blue, so that a control left at the fallback shows.
    const Color accent{0xFF, 0xC2, 0x4E, 0x00};
    auto& p = Page(accent, false, true);
    p.SetColors();
    // Here 0xC2, 0x4E, 0x00 turns into 0x00, 0x74, 0xC2.
    const Color complement = CS::ComplentaryColorHue(accent);
    EXPECT_EQ(ColorOf(p.GetBrushFromResource(QStringLiteral("PrimaryColor"))), accent);
    EXPECT_EQ(p.SystemAccentColor(), accent) << "the controls follow the desktop's accent";
    EXPECT_EQ(ColorOf(p.GetBrushFromResource(QStringLiteral("SecondaryColor"))), complement);
    EXPECT_EQ(ColorOf(p.GetBrushFromResource(QStringLiteral("StarColor"))), complement);
    EXPECT_EQ(ColorOf(p.networkData->accentColor), accent);
    EXPECT_EQ(ColorOf(p.networkData->starColor), complement);
    EXPECT_EQ(p.networkData->primaryColorHue, CS::RGB2HSL(accent));
    EXPECT_TRUE(p.networkData->markForColorChange);
    EXPECT_EQ(ColorOf(p.BorderDashboardBackground->Background()), accent);
    EXPECT_EQ(ColorOf(p.ResetFilterButton->Background()), complement);
    EXPECT_TRUE(p.radioButtonAccentColorTheme->IsEnabled());
    EXPECT_EQ(p.SettingPageAccentColorsUsable->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.SettingsColorChangeRestartRequired->Visibility(), Visibility::Collapsed);

    // Nothing changed, nothing pressed: nothing is written again.
    const platform::Brush primary = p.GetBrushFromResource(QStringLiteral("PrimaryColor"));
    // Cleared by hand so that the second SetColors would have to raise it again to be noticed. The
    // brushes themselves are compared, not their colours, which also catches a new brush of the
    // same colour.
    p.networkData->markForColorChange = false;
    p.SetColors();
    EXPECT_EQ(p.GetBrushFromResource(QStringLiteral("PrimaryColor")), primary);
    EXPECT_FALSE(p.networkData->markForColorChange);
}

TEST_F(ColorsPageTest, AGreyAccentDisablesItsRadioAndTheAppColoursStandIn) {
    auto& p = Page({0xFF, 0x80, 0x80, 0x80}, false, true);
    p.SetColors();
    EXPECT_EQ(ColorOf(p.GetBrushFromResource(QStringLiteral("PrimaryColor"))),
              ColorOf(p.GetBrushFromResource(QStringLiteral("MyPrimaryColor"))));
    EXPECT_FALSE(p.radioButtonAccentColorTheme->IsEnabled());
    EXPECT_EQ(p.SettingPageAccentColorsNotUsable->Visibility(), Visibility::Visible);
    EXPECT_EQ(p.SettingPageAccentColorsUsable->Visibility(), Visibility::Collapsed);
}

// With the accent equal to the initial lastAccentColor, a bare "has it changed" test would see no
// change and leave the model without brushes. The fallback has to replace the unreadable value
// before it is remembered.
TEST_F(ColorsPageTest, AnUnreadableAccentStillGetsTheSchemeApplied) {
    // Transparent black is also what the last accent starts as.
    auto& p = Page({0, 0, 0, 0}, false, true);
    p.SetColors();
    EXPECT_EQ(p.lastAccentColor, Tolvane::MainPage::kFallbackAccentColor);
    EXPECT_EQ(ColorOf(p.GetBrushFromResource(QStringLiteral("PrimaryColor"))),
              Tolvane::MainPage::kFallbackAccentColor);
    EXPECT_TRUE(p.networkData->markForColorChange);
    EXPECT_NE(p.networkData->starColor, nullptr);
}

TEST_F(ColorsPageTest, TheRadiosStoreTheSchemeAndAskForARestart) {
    auto& p = Page({0xFF, 0x00, 0x78, 0xD7}, true, false);
    EXPECT_TRUE(p.radioButtonAccessibleColorTheme->IsChecked());
    // The radio already shows the stored scheme, but the resource keeps the fallback until
    // SetColors runs.
    EXPECT_EQ(ColorOf(p.GetBrushFromResource(QStringLiteral("PrimaryColor"))),
              Tolvane::MainPage::kFallbackAccentColor);
    p.SetColors();
    EXPECT_EQ(ColorOf(p.GetBrushFromResource(QStringLiteral("PrimaryColor"))),
              ColorOf(p.GetBrushFromResource(QStringLiteral("AccessibilityPrimaryColor"))));
    EXPECT_EQ(p.SystemAccentColor(),
              ColorOf(p.GetBrushFromResource(QStringLiteral("AccessibilityPrimaryColor"))));

    ScanFinished(Report(2));
    // Checking the radio is the whole action: both settings, the new colours and the restart hint
    // must follow without a SetColors call from the test.
    p.radioButtonAppColorTheme->SetIsChecked(true);
    EXPECT_FALSE(p.appSettings->AccessibilityColors());
    EXPECT_FALSE(p.appSettings->UseAccentColor());
    EXPECT_EQ(ColorOf(p.GetBrushFromResource(QStringLiteral("PrimaryColor"))),
              ColorOf(p.GetBrushFromResource(QStringLiteral("MyPrimaryColor"))));
    EXPECT_EQ(p.SettingsColorChangeRestartRequired->Visibility(), Visibility::Visible);

    p.ChangeColor(QStringLiteral("radioButtonAccentColorTheme"));
    EXPECT_TRUE(p.appSettings->UseAccentColor());
    // An unknown name must change neither setting. Both are checked, since falling through to the
    // app scheme would clear one and to the accessible scheme would set the other.
    p.ChangeColor(QStringLiteral("somethingElse"));
    EXPECT_TRUE(p.appSettings->UseAccentColor());
    EXPECT_FALSE(p.appSettings->AccessibilityColors());
}

TEST_F(ColorsPageTest, MoreGraphColorsFollowTheMenuItem) {
    auto& p = Page({0xFF, 0x00, 0x78, 0xD7}, false, false);
    const bool before = p.appSettings->UseMoreGraphColors();
    // Called without a sender, so the handler cannot depend on one. Setting, check mark and model
    // must agree after each click, and the second click must restore the starting value, whatever
    // it was.
    p.appBarButtonNetworkIdColors_Click(nullptr, {});
    EXPECT_EQ(p.appSettings->UseMoreGraphColors(), !before);
    EXPECT_EQ(p.appBarButtonNetworkIdColors->IsChecked(), !before);
    EXPECT_EQ(p.networkData->useMoreGraphColors, !before);
    p.appBarButtonNetworkIdColors_Click(nullptr, {});
    EXPECT_EQ(p.networkData->useMoreGraphColors, before);
    EXPECT_EQ(p.appBarButtonNetworkIdColors->IsChecked(), before);
}

} // namespace
