/*
 * Sizes the channel rating pane, moves it between its closed and open heights, and picks the label
 * and lists it shows. CreateChannelModels has to run first, because it builds the list models and
 * the timer that the other methods use. PaneAnimation stores the start height, target and start
 * time, and PaneAnimation_Tick derives each height from them until the target is reached. A tap on
 * the minimise label flips the stored setting and is then treated like a window resize, so the new
 * heights apply without animation.
 */
#include "platform/Platform.h"
#include "ui/ChannelListModel.h"
#include "ui/MainPage.h"

#include <QLocale>
#include <cmath>

// The channel rating pane: its heights and their animation, the minimise label, and the two
// lists of the shown band.

namespace Tolvane {

using platform::Visibility;
using platform::ui::Element;

namespace {

constexpr std::int64_t kPaneAnimationMs = 200;
constexpr platform::milliseconds kAnimationFrame{16};

// Circle easing, easing out: fast at first, slowing to the end.
double CircleEaseOut(double t) {
    // u lies between -1 and 0, so the root never gets a negative argument. For t = 0.5, u is -0.5
    // and the result is sqrt(0.75), about 0.87: half the time covers 87% of the way.
    const double u = std::clamp(t, 0.0, 1.0) - 1.0;
    return std::sqrt(1.0 - u * u);
}

} // namespace

MainPage::RatingPaneHeights MainPage::RatingPaneHeights::For(double pageHeight, bool hideRatingPane,
                                                             double titleBarHeight) {
    RatingPaneHeights heights;
    // A 600 high page with a 32 high title bar gives base 112, open 476 and closed 104. Below 460,
    // or with the pane hidden, base is 40 and closed 32.
    heights.base = pageHeight < 460.0 || hideRatingPane ? 40.0 : 112.0;
    heights.open = pageHeight - 92.0 - titleBarHeight;
    heights.closed = heights.base - 8.0;
    return heights;
}

double MainPage::SetRatingPaneHeight() {
    return RatingPaneHeights::For(mainGrid->ActualHeight(), appSettings->HideRatingPane(),
                                  titleBarHeightValue)
        .base;
}

void MainPage::PaneAnimation() {
    const RatingPaneHeights heights = RatingPaneHeights::For(
        mainGrid->ActualHeight(), appSettings->HideRatingPane(), titleBarHeightValue);
    if (windowSizeHasChanged) {
        // A resize sets the heights at once; a running animation must not overwrite them. No
        // phone status bar here, so nothing is taken off the open height.
        paneAnimationTimer_->Stop();
        GridChannelPane->SetHeight(paneIsOpen ? heights.open : heights.closed);
        ChannelGridLines->SetMargin({0.0, 96.0, 0.0, heights.base});
        return;
    }
    // Called before the caller flips paneIsOpen: closed pane expands, open pane collapses.
    paneAnimationFrom_ = paneIsOpen ? heights.open : heights.closed;
    paneAnimationTo_ = paneIsOpen ? heights.closed : heights.open;
    // The ticks work from this time instead of counting frames, so late ticks do not lengthen the
    // animation.
    paneAnimationStart_ = platform_.scheduler->Now();
    GridChannelPane->SetHeight(paneAnimationFrom_);
    paneAnimationTimer_->SetInterval(kAnimationFrame);
    paneAnimationTimer_->Start();
}

void MainPage::PaneAnimation_Tick() {
    const double elapsed =
        static_cast<double>(paneAnimationStart_.msecsTo(platform_.scheduler->Now()));
    // The clamp makes a late tick land exactly on the target: 230 ms after the start counts as
    // 1.0, which also stops the timer.
    const double progress = std::clamp(elapsed / kPaneAnimationMs, 0.0, 1.0);
    GridChannelPane->SetHeight(paneAnimationFrom_ +
                               (paneAnimationTo_ - paneAnimationFrom_) * CircleEaseOut(progress));
    if (progress >= 1.0) {
        paneAnimationTimer_->Stop();
    }
}

void MainPage::BorderLabel_Tapped(Element* /*sender*/, platform::ui::TappedRoutedEventArgs& /*e*/) {
    if (paneIsOpen) {
        return;
    }
    appSettings->SetHideRatingPane(!appSettings->HideRatingPane());
    ChangeButtonHidePaneToggle(false);
    // Makes PaneAnimation, called from Refresh, set the new heights at once. Without a report the
    // flag stays set, and the page loop picks it up later through NewDataAvailable.
    windowSizeHasChanged = true;
    if (wiFiScan->report) {
        buttonPressed = true;
        Refresh();
    }
}

void MainPage::ChangeButtonHidePaneToggle(bool change) {
    // The inequality inverts the stored setting when change is true, so the label can be shown for
    // the opposite state without storing it; with false it follows the setting.
    const bool minimised = appSettings->HideRatingPane() != change;
    const QString key =
        minimised ? QStringLiteral("ChannelPaneMaximize") : QStringLiteral("ChannelPaneMinimize");
    paneMinimzeButtonTextBlock->SetText(QLocale().toUpper(GetStringFromResource(key)));
    RatingRecommend->SetMargin(minimised ? platform::Thickness{0, 12, 0, 0}
                                         : platform::Thickness{0, 0, 0, 0});
    const Visibility star = minimised ? Visibility::Visible : Visibility::Collapsed;
    appBarButtonNetworkIdMarkBetterChannel->SetVisibility(star);
    appBarButtonNetworkIdMarkBetterChannelSeperator->SetVisibility(star);
}

void MainPage::ChangeRatingItemsSource(bool change) {
    const bool low = appSettings->FrequencyIsLowBand() != change;
    ChannelListModel* recommended =
        low ? channelModels_.recommendedLow.get() : channelModels_.recommendedHigh.get();
    ChannelListModel* all = low ? channelModels_.allLow.get() : channelModels_.allHigh.get();
    // Reassigning the same collection would throw away the realised rows and their scroll.
    if (ListViewChannelsRecommended->ItemsSource() != recommended) {
        ListViewChannelsRecommended->SetItemsSource(recommended);
    }
    if (ListViewChannelsAll->ItemsSource() != all) {
        ListViewChannelsAll->SetItemsSource(all);
    }
}

// The delete sits where the full ChannelListModel is included, since deleting through an
// incomplete type would not run its destructor properly.
void MainPage::ChannelModelsDeleter::operator()(ChannelListModel* model) const {
    delete model;
}

void MainPage::CreateChannelModels() {
    channelModels_.recommendedLow.reset(
        new ChannelListModel(&networkData->channelItemsRecommendedLow));
    channelModels_.allLow.reset(new ChannelListModel(&networkData->channelItemsAllLow));
    channelModels_.recommendedHigh.reset(
        new ChannelListModel(&networkData->channelItemsRecommendedHigh));
    channelModels_.allHigh.reset(new ChannelListModel(&networkData->channelItemsAllHigh));
    // The rating rows are read, not chosen.
    ListViewChannelsAll->SetSelectionMode(platform::ui::ListViewSelectionMode::None);
    ListViewChannelsRecommended->SetSelectionMode(platform::ui::ListViewSelectionMode::None);
    paneAnimationTimer_ = platform_.scheduler->CreateTimer();
    paneAnimationTimer_->Tick = [this] { PaneAnimation_Tick(); };
}

} // namespace Tolvane
