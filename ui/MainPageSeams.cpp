#include "ui/MainPage.h"

#include "platform/AppTheme.h"
#include "platform/Platform.h"

// Operations of features built later (colours, the rating pane, the graph, the dashboard, the
// settings pane, the live tile, the buzzer, the rating reminder) that the page's life and loop
// already call. Each keeps the page consistent and does no more until its feature replaces it.

namespace Tolvane {

using platform::Visibility;

platform::Brush MainPage::GetBrushFromResource(const QString& key) const {
    // The colour scheme's dictionary belongs to the colours feature; these are its plain
    // defaults for the keys the page's shell reads.
    const bool dark =
        platform_.theme && platform_.theme->RequestedTheme() == platform::ApplicationTheme::Dark;
    if (key == QLatin1String("TabsForegroundColor")) {
        return platform::MakeBrush(dark ? platform::Color{0xFF, 0xFF, 0xFF, 0xFF}
                                        : platform::Color{0xFF, 0x00, 0x00, 0x00});
    }
    if (key == QLatin1String("StatusBarForegroundColor") ||
        key == QLatin1String("SecondaryForegroundColor")) {
        return platform::MakeBrush(platform::Color{0xFF, 0x80, 0x80, 0x80});
    }
    if (key == QLatin1String("SecondaryColor")) {
        return platform::MakeBrush(platform::Color{0xFF, 0x00, 0x78, 0xD7});
    }
    return nullptr;
}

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
        button->SetBackground(platform::MakeBrush(platform::Color{0, 0, 0, 0}));
        button->SetIsHitTestVisible(true);
    }
    for (platform::ui::Border* border :
         {ButtonAnalyzeBorder, ButtonNetworksBorder, ButtonChannelsBorder}) {
        border->SetBorderThickness(platform::Thickness{0, 0, 0, 0});
    }
}

void MainPage::SecondGraphDrawing_Tick() {
    secondGraphDrawing->Stop();
    CreateChannelLines();
}

// No phone status bar on a desktop; the window manager draws the frame.
void MainPage::SetStatusBarColor(bool /*paneIsShown*/) {}

double MainPage::SetRatingPaneHeight() {
    return GridChannelPane->Height();
}

void MainPage::SetColors() {}
void MainPage::AppBarDisableFix_CloseRegionPane(bool /*isEnabled*/) {}
void MainPage::RadioButtonColorChanger(bool /*accessibilityColors*/, bool /*useAccentColor*/) {}
void MainPage::ChangeButtonHidePaneToggle(bool /*change*/) {}
void MainPage::ChangeRatingItemsSource(bool /*change*/) {}
void MainPage::PaneAnimation() {}
void MainPage::CreateChannelLines() {}

} // namespace Tolvane
