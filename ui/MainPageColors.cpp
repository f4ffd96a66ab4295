/*
 * Resolves brushes by key from a table that is filled on first use, picks a scheme from the
 * settings and the desktop's accent, and spreads its colours over the table, the network data and
 * the page's elements. SetColors is the centre: once it has run, it returns early while the accent
 * is unchanged, unless buttonPressed is set. The handlers at the end write the settings first and
 * then go through ApplyChangedColors, which sets that flag if there is a scan report.
 * RadioButtonColorChanger records the scheme against which SetColors decides whether to show the
 * restart notice.
 */
#include "platform/AppTheme.h"
#include "platform/Platform.h"
#include "platform/ui/UiTypes.h"
#include "shell/AppData.h"
#include "ui/ColorScheme.h"
#include "ui/MainPage.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <optional>

// The colour schemes: the application's colour resources, the scheme the settings choose, and
// the elements that show the scheme's colours.

namespace Tolvane {

using platform::Color;
using platform::MakeBrush;
using platform::Visibility;
using platform::ui::Element;

namespace {

// Components run alpha, red, green, blue. The value also stands for "no colour": ResourceColor
// returns it for a missing brush and SystemAccent rejects it.
constexpr Color kTransparent{0, 0, 0, 0};

// Without a theme service the light colours apply.
bool IsDark(const platform::Platform& platform) {
    return platform.theme && platform.theme->RequestedTheme() == platform::ApplicationTheme::Dark;
}

} // namespace

// The package's colours; the scheme writes "PrimaryColor", "SecondaryColor" and "StarColor".
void MainPage::LoadColorResources() const {
    // Light or dark is decided at the moment the table is filled. The assignment below replaces
    // the whole table, scheme colours included, so the callers here do it only while the table is
    // empty.
    const bool dark = IsDark(platform_);
    const Color foreground = dark ? Color{0xFF, 0xFF, 0xFF, 0xFF} : Color{0xFF, 0x00, 0x00, 0x00};
    const Color grey{0xFF, 0x80, 0x80, 0x80};
    colorResources_ = {
        {QStringLiteral("AccessibilityPrimaryColor"),
         MakeBrush(dark ? Color{0xFF, 0x4C, 0xA6, 0xFF} : Color{0xFF, 0x00, 0x50, 0xA0})},
        {QStringLiteral("MyPrimaryColor"), MakeBrush(Color{0xFF, 0x00, 0x96, 0x88})},
        {QStringLiteral("MyStarColor"), MakeBrush(Color{0xFF, 0xFF, 0xB3, 0x00})},
        {QStringLiteral("MyOverlappingColor"), MakeBrush(Color{0xFF, 0xE5, 0x39, 0x35})},
        {QStringLiteral("SecondaryForegroundColorProgressBar"), MakeBrush(grey)},
        {QStringLiteral("TabsForegroundColor"), MakeBrush(foreground)},
        {QStringLiteral("StatusBarForegroundColor"), MakeBrush(grey)},
        {QStringLiteral("AppBarButtonForeground"), MakeBrush(foreground)},
        // The command button's renderer dims every disabled button itself; a paler brush here
        // would dim these two a second time.
        {QStringLiteral("AppBarButtonForegroundDisabled"), MakeBrush(foreground)},
        {QStringLiteral("PrimaryForegroundColor"), MakeBrush(foreground)},
        {QStringLiteral("SecondaryForegroundColor"), MakeBrush(grey)},
        // Until the first scheme is applied.
        {QStringLiteral("PrimaryColor"), MakeBrush(kFallbackAccentColor)},
        {QStringLiteral("SecondaryColor"), MakeBrush(kFallbackAccentColor)},
        {QStringLiteral("StarColor"), MakeBrush(Color{0xFF, 0xFF, 0xB3, 0x00})},
    };
}

Color MainPage::SystemAccent() const {
    // The desktop portal's accent, else the highlight of the desktop's palette.
    std::optional<Color> accent =
        platform_.theme ? platform_.theme->AccentColor() : std::optional<Color>();
    // The palette needs a QGuiApplication. With no application object, or a plain
    // QCoreApplication, the cast gives null and the fallback colour applies.
    if (!accent && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        accent = Color{static_cast<std::uint8_t>(highlight.alpha()),
                       static_cast<std::uint8_t>(highlight.red()),
                       static_cast<std::uint8_t>(highlight.green()),
                       static_cast<std::uint8_t>(highlight.blue())};
    }
    // An accent that cannot be read (or reads as transparent black) must not look like the
    // "nothing seen yet" of the last accent: a fixed colour stands in.
    return accent && *accent != kTransparent ? *accent : kFallbackAccentColor;
}

QColor MainPage::SystemAccentColorForView() const {
    return platform::ui::ToQColor(systemAccentColor_);
}

// The accent brush is worked out anew on each request and is not kept in the table. A key the
// table lacks yields a default-constructed brush, which has to be tested before use, as
// ResourceColor does.
platform::Brush MainPage::GetBrushFromResource(const QString& key) const {
    if (key == QLatin1String("SystemControlBackgroundAccentBrush")) {
        return MakeBrush(SystemAccent());
    }
    if (colorResources_.isEmpty()) {
        LoadColorResources();
    }
    return colorResources_.value(key);
}

void MainPage::SetColorResource(const QString& key, const platform::Brush& brush) {
    // The defaults have to be in before the insert: a table holding just this one key would no
    // longer count as empty, and the other colours would not be loaded.
    if (colorResources_.isEmpty()) {
        LoadColorResources();
    }
    colorResources_.insert(key, brush);
}

Color MainPage::ResourceColor(const QString& key) const {
    const platform::Brush brush = GetBrushFromResource(key);
    return brush ? brush->Color : kTransparent;
}

// Reads the fixed colours, lets ColorScheme choose, stores the results as resources and then
// recolours the elements. PrimaryColor has to be stored before SetStatusBarColor runs, because
// that method looks it up.
void MainPage::SetColors() {
    const Color accent = SystemAccent();
    // colorsApplied_ lets the first call through whatever the accent is. buttonPressed does so for
    // a change of scheme or graph colours, where the accent stays the same and the comparison
    // alone would skip the work.
    if (colorsApplied_ && accent == lastAccentColor && !buttonPressed) {
        return;
    }
    colorsApplied_ = true;
    const platform::Brush accentBrush = MakeBrush(accent);
    const Color accessibilityPrimary = ResourceColor(QStringLiteral("AccessibilityPrimaryColor"));
    SettingsPrimaryColor->SetFill(accentBrush);
    SettingsComplementaryColor->SetFill(MakeBrush(ColorScheme::ComplentaryColorHue(accent)));
    SettingsAccessibilityComplementaryColor->SetFill(
        MakeBrush(ColorScheme::ComplentaryColorHue(accessibilityPrimary)));
    lastAccentColor = accent;

    const ColorScheme::Choice choice = ColorScheme::Choose(
        appSettings->AccessibilityColors(), appSettings->UseAccentColor(), accent,
        {accessibilityPrimary, ResourceColor(QStringLiteral("MyPrimaryColor")),
         ResourceColor(QStringLiteral("MyStarColor")),
         ResourceColor(QStringLiteral("MyOverlappingColor"))});
    const platform::Brush primary =
        choice.scheme == ColorScheme::Scheme::Accent ? accentBrush : MakeBrush(choice.primary);
    SetColorResource(QStringLiteral("PrimaryColor"), primary);
    // The controls (check boxes, switches, sliders, the progress ring) take the scheme's primary
    // colour in the accessible and app schemes, and the desktop's accent in the accent scheme.
    const Color controlsAccent = choice.overwritesSystemAccent ? choice.primary : accent;
    // The field is written before the signal goes out, so a slot that reads
    // SystemAccentColorForView gets the new colour. An unchanged colour raises no signal.
    if (systemAccentColor_ != controlsAccent) {
        systemAccentColor_ = controlsAccent;
        emit SystemAccentColorChanged();
    }
    // The (collapsed) title strip follows the scheme's primary colour, once it is chosen.
    SetStatusBarColor(false);

    const bool accentRadioChecked = radioButtonAccentColorTheme->IsChecked();
    // Either flag disables the accent choice, but the explanation differs. With the accent radio
    // checked and accentUnusable alone set, the "not usable" element replaces the usual one; if
    // the accent equals the accessible colour, or another radio is checked, the usual one stays.
    if (choice.accentUnusable || choice.accentSameAsAccessible) {
        radioButtonAccentColorTheme->SetIsEnabled(false);
        const bool notUsable = accentRadioChecked && !choice.accentSameAsAccessible;
        SettingPageAccentColorsNotUsable->SetVisibility(notUsable ? Visibility::Visible
                                                                  : Visibility::Collapsed);
        SettingPageAccentColorsUsable->SetVisibility(notUsable ? Visibility::Collapsed
                                                               : Visibility::Visible);
    } else {
        radioButtonAccentColorTheme->SetIsEnabled(true);
        SettingPageAccentColorsUsable->SetVisibility(Visibility::Visible);
        SettingPageAccentColorsNotUsable->SetVisibility(Visibility::Collapsed);
    }

    networkData->primaryColorHue = ColorScheme::RGB2HSL(choice.primary);
    const platform::Brush secondary = MakeBrush(choice.secondary);
    const platform::Brush star = MakeBrush(choice.star);
    SetColorResource(QStringLiteral("SecondaryColor"), secondary);
    SetColorResource(QStringLiteral("StarColor"), star);
    // The names differ from the scheme's here: primaryColor receives the grey progress bar brush,
    // the scheme's primary goes to accentColor, and overlappingColor gets the secondary colour.
    networkData->primaryColor =
        GetBrushFromResource(QStringLiteral("SecondaryForegroundColorProgressBar"));
    networkData->accentColor = primary;
    networkData->starColor = star;
    networkData->overlappingColor = MakeBrush(choice.secondary);
    networkData->secondaryForegroundColor =
        GetBrushFromResource(QStringLiteral("SecondaryForegroundColor"));

    ConnectedRssiPercent->SetForeground(primary);
    BorderBackgroundConnectedNetwork->SetBackground(primary);
    BorderBackgroundConnectToNetwork->SetBackground(primary);
    BorderDashboardBackground->SetBackground(primary);
    PreviewLabelTextBlock->SetForeground(primary);
    DashboardPercentagePath->SetStroke(primary);
    RectangleProgressConnectedDashboard->SetFill(primary);
    ConnectedSimpleNetworkEncryption->SetForeground(star);
    ConnectedAdvancedIcon->SetForeground(star);
    ConnectedIsNotSecure->SetForeground(star);
    ConnectedAdvancedText->SetForeground(star);
    ResetFilterButton->SetBackground(secondary);
    for (platform::ui::TextBlock* text :
         {ConnectedinkSpeedErrorTextBlock, ConnectedinkSpeedErrorExplainationTextBlock,
          DashboardHelpSymbolColor, SettingsEnableLiveTileWindowsVersionNoticeTextBlock,
          SettingsEnableLiveTileUnspecifiedErrorTextBlock, ConnectedUnkownErrorMessage,
          ConnectedUnkownErrorMessageWrongNetwork,
          TextblockIconAnalyzeConnectionErrorIconBackground}) {
        text->SetForeground(secondary);
    }
    // No compositor backdrop here: the tab strip takes the plain primary colour.
    TapsCanvasBackground->SetBackground(primary);

    TestIfFiltersAreStandard(true);
    StatusBarProgressIndicatorOn(GetStringFromResource(QStringLiteral("StatusBarChangingColors")));
    networkData->markForColorChange = true;
    networkData->RefreshColor(appSettings->LastLocation());

    // Compared with the pair stored by RadioButtonColorChanger, not with the previous choice. If
    // that pair is false/false, choosing the accent scheme gives false/true and shows the notice;
    // going back to the app scheme hides it again.
    const bool schemeAsAtStart =
        lastAccessibilityColorValue == appSettings->AccessibilityColors() &&
        lastAccentColorValue == appSettings->UseAccentColor();
    SettingsColorChangeRestartRequired->SetVisibility(schemeAsAtStart ? Visibility::Collapsed
                                                                      : Visibility::Visible);
}

void MainPage::SetStatusBarColor(bool paneIsShown) {
    // The desktop's window manager draws the title bar, so the page's own title strip stays
    // collapsed and this colour never reaches the screen; it is kept so that the strip reads as
    // the page's other colours do should a layout ever show it.
    const Color col = ColorScheme::StatusBarColor(ResourceColor(QStringLiteral("PrimaryColor")),
                                                  IsDark(platform_), paneIsShown);
    TabsTitleGrid->SetBackground(MakeBrush(paneIsShown ? col : kTransparent));
}

// Puts all three tabs into the unselected look, the current one included, and lets them take
// clicks again. Marking a tab as selected therefore has to come after this call.
void MainPage::SetStandardButtonBackground() {
    const platform::Brush unselected =
        GetBrushFromResource(QStringLiteral("StatusBarForegroundColor"));
    for (platform::ui::TextBlock* text :
         {TextblockIconAnalyzeTransparent, TextblockIconAnalyze, TextblockIconChannels,
          TextblockIconNetworks, TextblockTextAnalyze, TextblockTextChannels,
          TextblockTextNetworks}) {
        text->SetForeground(unselected);
    }
    for (platform::ui::Button* button : {ButtonAnalyze, ButtonNetworks, ButtonChannels}) {
        button->SetBackground(MakeBrush(kTransparent));
        button->SetIsHitTestVisible(true);
    }
    for (platform::ui::Border* border :
         {ButtonAnalyzeBorder, ButtonNetworksBorder, ButtonChannelsBorder}) {
        border->SetBorderThickness(platform::Thickness{0, 0, 0, 0});
    }
}

// Changes the foreground alone; enabling or disabling the button is left to the caller. When the
// version flag is false the button keeps the foreground it has.
void MainPage::AppBarDisableFix(platform::ui::AppBarButton* button, bool isEnabled) {
    if (!AppData::isWindowsVersion14393OrGreater) {
        return;
    }
    button->SetForeground(
        GetBrushFromResource(isEnabled ? QStringLiteral("AppBarButtonForeground")
                                       : QStringLiteral("AppBarButtonForegroundDisabled")));
}

void MainPage::AppBarDisableFix_Buzzer(bool isEnabled) {
    AppBarDisableFix(appBarButtonBuzzer, isEnabled);
}

void MainPage::AppBarDisableFix_CloseRegionPane(bool isEnabled) {
    AppBarDisableFix(appBarButtonCloseRegionPane, isEnabled);
}

// Checks the radio button for the given scheme, colours the restart notice to match and records
// the pair as the baseline for SetColors. accessibilityColor wins if both are true, though both
// values are stored as given. The settings themselves are not written here.
void MainPage::RadioButtonColorChanger(bool accessibilityColor, bool accentColor) {
    platform::Brush notice;
    if (accessibilityColor) {
        radioButtonAccessibleColorTheme->SetIsChecked(true);
        notice = MakeBrush(ColorScheme::ComplentaryColorHue(
            ResourceColor(QStringLiteral("AccessibilityPrimaryColor"))));
    } else if (accentColor) {
        radioButtonAccentColorTheme->SetIsChecked(true);
        notice = MakeBrush(ColorScheme::ComplentaryColorHue(SystemAccent()));
    } else {
        radioButtonAppColorTheme->SetIsChecked(true);
        notice = GetBrushFromResource(QStringLiteral("MyOverlappingColor"));
    }
    SettingsColorChangeRestartRequired->SetForeground(notice);
    lastAccessibilityColorValue = accessibilityColor;
    lastAccentColorValue = accentColor;
}

// Maps the radio button's name to the two settings; a known name leaves at most one of them true.
// An unknown or empty name changes neither.
void MainPage::ChangeColor(const QString& toggleButtonName) {
    if (toggleButtonName == QLatin1String("radioButtonAppColorTheme")) {
        appSettings->SetUseAccentColor(false);
        appSettings->SetAccessibilityColors(false);
    } else if (toggleButtonName == QLatin1String("radioButtonAccentColorTheme")) {
        appSettings->SetUseAccentColor(true);
        appSettings->SetAccessibilityColors(false);
    } else if (toggleButtonName == QLatin1String("radioButtonAccessibleColorTheme")) {
        appSettings->SetUseAccentColor(false);
        appSettings->SetAccessibilityColors(true);
    }
}

// Expects the settings to be written already, since SetColors reads them. buttonPressed has to be
// set before SetColors, which could otherwise return early on an unchanged accent. Without a scan
// report just the progress text and the mark are set, and the new colours wait for a later
// SetColors call that gets through.
void MainPage::ApplyChangedColors() {
    StatusBarProgressIndicatorOn(GetStringFromResource(QStringLiteral("StatusBarChangingColors")));
    networkData->markForColorChange = true;
    if (wiFiScan->report) {
        buttonPressed = true;
        SetColors();
        Refresh();
    }
}

void MainPage::radioButtonColorTheme_Checked(Element* sender,
                                             const platform::ui::RoutedEventArgs& /*e*/) {
    // A null sender becomes an empty name: the settings stay, but the colours are applied all the
    // same.
    ChangeColor(sender != nullptr ? sender->Name() : QString());
    ApplyChangedColors();
}

void MainPage::appBarButtonNetworkIdColors_Click(Element* /*sender*/,
                                                 const platform::ui::RoutedEventArgs& /*e*/) {
    appSettings->SetUseMoreGraphColors(!appSettings->UseMoreGraphColors());
    // Read back after the toggle, so the button and the network data show the stored value.
    // ChannelGraphInput takes the same setting for the graph.
    const bool more = appSettings->UseMoreGraphColors();
    appBarButtonNetworkIdColors->SetIsChecked(more);
    networkData->useMoreGraphColors = more;
    ApplyChangedColors();
}

} // namespace Tolvane
