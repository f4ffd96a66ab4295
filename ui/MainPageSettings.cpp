/*
 * Carries values between the stored settings, the controls of the settings pane and the running
 * parts that use them: scan, timers, chart limits, screen saver and orientation.
 * SyncSettingsToControls pushes stored values into the controls, and the handlers carry later
 * changes the other way. The slider handlers ignore events until appSettingsInitialized is set, so
 * several slider syncs write the live copies themselves. Most switch handlers have no such guard
 * and also run when a sync moves their switch. The display switch is the one asynchronous path: a
 * single loop brings the screen saver into line with the stored wish.
 */
#include "ui/MainPage.h"

#include "platform/DeviceInfo.h"
#include "platform/DisplayRequest.h"
#include "platform/OrientationLock.h"
#include "platform/Platform.h"
#include "shell/AppData.h"
#include "ui/Logging.h"

#include <cmath>
#include <functional>

// The settings pane: each control's handler stores its value and applies it at once, and its
// start-up sync (ChangeButton..., ChangeSlider...) copies the stored value back into the control.
// A sync that changes a switch runs the switch's handler as a user's change would.

namespace Tolvane {

using platform::Visibility;
using platform::ui::Element;

namespace {

// Slider values are doubles; every whole setting takes the value truncated toward zero.
std::int32_t Whole(double value) {
    // 59.9 becomes 59 and -79.6 becomes -79, so a negative value moves up. The result must fit 32
    // bits, since the cast is undefined outside that range.
    return static_cast<std::int32_t>(std::trunc(value));
}

// The position in this array is also the position in RotationComboBox and in kRotationFlags, so
// the three must keep one order: position 3 is "LandscapeFlipped" with flag 4. The names are what
// is stored; a renamed entry would no longer match an earlier choice, which would then show as
// position 0.
const QString kRotationNames[] = {QStringLiteral("Portrait"), QStringLiteral("Landscape"),
                                  QStringLiteral("PortraitFlipped"),
                                  QStringLiteral("LandscapeFlipped")};
// DisplayOrientations flags of the four list positions.
constexpr std::int32_t kRotationFlags[] = {2, 1, 8, 4};

} // namespace

void MainPage::SyncSettingsToControls() {
    ChangeButtonSignalStrengthUpperBorderDbmToZero();
    ChangeSliderSignalStrengthLowerBorder();
    ChangeButtonView(false);
    ChangeButtonFrequency();
    ChangeButtonListSortMode();
    ChangeButtonSsidBssid();
    ChangeButtonMoreGraphColors();
    ChangeButtonGraphView();
    ChangeButtonDisplayTurnOff();
    ChangeButtonDetails(false);
    ChangeButtonBand(false);
    ChangeRatingItemsSource(false);
    ChangeComboBoxTheme();
    ChangeComboBoxLanguageString();
    ChangeComboBoxLanguage();
    ChangeButtonSimpleEncryption();
    ChangeButtonSecondaryAdapter();
    ChangeButtonFadingGraphs();
    ChangeButtonMarkBetterChannel();
    ChangeButtonShowNetworkCount();
    ChangeSliderMaxOutOfRangeTime();
    ChangeSliderPerformanceProcessedNetworks();
    ChangeButtonSaveSettings(false);
    ChangeButtonEnableLiveTile();
    ChangeButtonOrientationToPortrait();
    ChangeSliderBuzzerVolume();
    ChangeSliderMinGraphOpacity();
    ChangeButtonDashboardMode();
    ChangeButtonBuzzer(false);
    ShowSliderValues();
}

void MainPage::ShowSliderValues() {
    // Each slider's value beside it, as it moves (by the user or by a sync). The runs are
    // written again on every change: connecting twice shows the same text twice over, no more.
    const auto follow = [](platform::ui::Slider* slider, platform::ui::Run* run,
                           const std::function<QString(double)>& text) {
        // The connection reports changes, so the present value is written once by hand. The run is
        // the connection's context object, so the connection ends when the run is destroyed.
        run->SetText(text(slider->Value()));
        QObject::connect(slider, &platform::ui::RangeBase::ValueChanged, run,
                         [run, text](const platform::ui::RangeBaseValueChangedEventArgs& e) {
                             run->SetText(text(e.NewValue));
                         });
    };
    const NumberFormat& numbers = networkData->Numbers();
    const auto whole = [&numbers](const char* unit) {
        // The number format is captured by value because these functions stay connected after the
        // method has returned. The unit is kept as a bare pointer, which works because string
        // literals are passed.
        return [numbers, unit](double v) { return numbers.Whole(Whole(v)) + QLatin1String(unit); };
    };
    follow(SignalStrengthLowerBorderValueDbmSlider, SignalStrengthLowerBorderValueTextBlock,
           whole(" dBm"));
    follow(MinGraphOpacitySlider, MinGraphOpacityValueTextBlock, whole(" %"));
    follow(MaxOutOfRangeTimeSlider, MaxOutOfRangeValueTextBlock, whole(" s"));
    follow(BuzzerVolumeSlider, BuzzerVolumeValueTextBlock, whole(" %"));
    follow(PerformanceProcessedNetworksValueDbmSlider, PerformanceProcessedNetworksValueTextBlock,
           whole(""));
    follow(PerformanceIntervalValueDbmSlider, PerformanceIntervalValueTextBlock,
           [this, numbers](double v) {
               return numbers.Whole(v >= 1.0 ? Whole(v) * 100 : delayInMsNormalStandardValue) +
                      QStringLiteral(" ms");
           });
}

// ---- Switches ----

void MainPage::ChangeButtonDisplayTurnOff() {
    AutoDisplayOffToggleSwitch->SetIsOn(appSettings->DisplayStaysOn());
}

void MainPage::AutoDisplayOffToggleSwitch_Toggled(Element* /*sender*/,
                                                  const platform::ui::RoutedEventArgs& /*e*/) {
    appSettings->SetDisplayStaysOn(AutoDisplayOffToggleSwitch->IsOn());
    // The setting is stored first because the coroutine reads its goal from there. A QCoro task
    // starts at once and keeps running when its handle is dropped.
    auto apply = DoDisplayTurnOnOrOff();
    static_cast<void>(apply);
}

QCoro::Task<> MainPage::DoDisplayTurnOnOrOff() {
    // One inhibit or release at a time, and displayIsOn says only what the screen saver has
    // answered. Whatever the switch did while a call was on its way is done when it ends, so a
    // late inhibit is released at once when the switch is off by then.
    if (displayRequestInFlight) {
        co_return;
    }
    // The page can be destroyed during an await. This weak pointer lives in the coroutine and
    // tells, after resuming, whether members may still be touched.
    const std::weak_ptr<char> alive = life_;
    bool failedOn = false;
    bool failedOff = false;
    // Runs until the hold matches the setting or a call fails. Switch on, then off while the
    // inhibit is on its way: the second call returns at the flag; the first resumes, sets
    // displayIsOn to true, reads wanted as false, releases, and then finds both false.
    while (true) {
        const bool wanted = appSettings->DisplayStaysOn();
        if (wanted && !displayRequest) {
            displayRequest = platform_.displayRequest;
            // A platform without a display request counts as a failed attempt: the setting goes
            // back to off and the user is told.
            if (!displayRequest) {
                failedOn = true;
                break;
            }
        }
        if (!displayRequest || wanted == displayIsOn) {
            break;
        }
        const std::shared_ptr<platform::DisplayRequest> request = displayRequest;
        displayRequestInFlight = true;
        try {
            if (wanted) {
                auto activate = request->RequestActive();
                co_await std::move(activate);
            } else {
                auto release = request->RequestRelease();
                co_await std::move(release);
            }
        } catch (...) {
            // co_await is not allowed inside a catch block, so the outcome is kept in the two
            // flags and the dialog waits until the loop has ended.
            if (wanted) {
                platform::LogFailure(platform::lcDesktop(), QtWarningMsg,
                                     "the display could not be kept on",
                                     platform::CurrentFailure());
                failedOn = true;
            } else {
                platform::LogFailure(platform::lcDesktop(), QtDebugMsg,
                                     "the display could not be let go", platform::CurrentFailure());
                failedOff = true;
            }
        }
        // Checked before the in-flight flag is cleared, as that flag is a member. An inhibit that
        // has just succeeded is handed back through the local request, which outlives the page.
        if (alive.expired()) {
            // The page is gone: nothing may stay held for it.
            if (wanted && !failedOn) {
                request->ReleaseNow();
            }
            co_return;
        }
        displayRequestInFlight = false;
        if (failedOn || failedOff) {
            break;
        }
        displayIsOn = wanted;
    }
    if (failedOff) {
        ChangeButtonDisplayTurnOff();
    }
    if (!failedOn && !failedOff) {
        co_return;
    }
    if (failedOn) {
        // Store first, switch second, because the sync reads the store. Moving the switch runs
        // this routine again through the handler; it finds the setting and displayIsOn both false
        // and ends without a second dialog.
        appSettings->SetDisplayStaysOn(false);
        ChangeButtonDisplayTurnOff();
    }
    platform::MessageDialog dialog;
    dialog.Content =
        GetStringFromResource(failedOn ? QStringLiteral("MessageBoxDisplayStayOnError")
                                       : QStringLiteral("MessageBoxDisplayStayOffError")) +
        QStringLiteral("\n\n") + AppData::websiteErrorMessages;
    dialog.Title = GetStringFromResource(QStringLiteral("MessageBoxDisplayErrorTitle"));
    dialog.Commands = {
        {GetStringFromResource(QStringLiteral("MessageBoxButtonOk")), QStringLiteral("OK")}};
    dialog.DefaultCommandIndex = 0;
    dialog.CancelCommandIndex = 0;
    auto shown = RunDialog(std::move(dialog));
    co_await std::move(shown);
}

// Lets the hold go without awaiting an answer. An inhibit still on its way has displayIsOn false
// and is skipped here; DoDisplayTurnOnOrOff releases it when it finds the page gone or the switch
// off.
void MainPage::ReleaseDisplayRequest() {
    if (displayRequest && displayIsOn) {
        displayRequest->ReleaseNow();
        displayIsOn = false;
    }
}

void MainPage::ChangeButtonOrientationToPortrait() {
    // Where nothing can lock the orientation the switch and the list would change nothing: they
    // are not offered, and the stored choice stays as it is for a system that can.
    if (!platform_.orientationLock) {
        OrientationToPortraitToggleSwitch->SetVisibility(Visibility::Collapsed);
        RotationComboBox->SetVisibility(Visibility::Collapsed);
        return;
    }
    OrientationToPortraitToggleSwitch->SetVisibility(Visibility::Visible);
    if (!appSettings->ForcePortraitOrientation()) {
        // 0 is the empty flag set, so no orientation is preferred. The stored rotation name is not
        // touched and comes back when the switch is turned on again.
        SetPreferredOrientations(0);
        OrientationToPortraitToggleSwitch->SetIsOn(false);
        RotationComboBox->SetVisibility(Visibility::Collapsed);
        return;
    }
    OrientationToPortraitToggleSwitch->SetIsOn(true);
    // Must come before SetRotation, which reads the list's position and writes it to the store:
    // with the list still at an old position, the stored choice would be overwritten.
    ChangeComboBoxRotation();
    const bool mobile =
        platform_.deviceInfo &&
        platform_.deviceInfo->DeviceFamily() == QLatin1String(platform::DeviceInfo::kMobileFamily);
    RotationPortraitFlippedComboBoxItem->SetVisibility(mobile ? Visibility::Collapsed
                                                              : Visibility::Visible);
    RotationComboBox->SetVisibility(Visibility::Visible);
    SetRotation();
}

void MainPage::OrientationToPortraitToggleSwitch_Toggled(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    if (!platform_.orientationLock) {
        return;
    }
    appSettings->SetForcePortraitOrientation(OrientationToPortraitToggleSwitch->IsOn());
    ChangeButtonOrientationToPortrait();
}

void MainPage::ChangeComboBoxRotation() {
    const QString stored = appSettings->UseDisplayOrientation();
    int index = 0;
    for (int i = 1; i < 4; ++i) {
        if (stored == kRotationNames[i]) {
            index = i;
        }
    }
    RotationComboBox->SetSelectedIndex(index);
}

void MainPage::SetRotation() {
    if (!platform_.orientationLock) {
        return;
    }
    const int selected = RotationComboBox->SelectedIndex();
    // With nothing selected the index is -1, which becomes 0. Position 2 stores "PortraitFlipped"
    // and asks for flag 8. The name is written back after a sync too, so an unknown stored name is
    // replaced by "Portrait".
    const int index = selected >= 1 && selected <= 3 ? selected : 0;
    appSettings->SetUseDisplayOrientation(kRotationNames[index]);
    SetPreferredOrientations(kRotationFlags[index]);
}

// Uses the lock without testing it; SetRotation and ChangeButtonOrientationToPortrait both return
// before this call when there is none.
void MainPage::SetPreferredOrientations(std::int32_t orientations) {
    preferredOrientations = orientations;
    platform_.orientationLock->SetAutoRotationPreferences(orientations);
}

void MainPage::RotationComboBox_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    SetRotation();
}

void MainPage::ChangeButtonSignalStrengthUpperBorderDbmToZero() {
    networkData->maxRssi = appSettings->MaxRssi();
    // The handler knows two borders, 0 and -10, and -5 lies midway, so no exact comparison of
    // doubles is needed. A stored -3 counts as on, and if that moves the switch, the handler
    // stores 0.
    SignalStrengthUpperBorderDbmToZeroToggleSwitch->SetIsOn(appSettings->MaxRssi() >= -5.0);
}

void MainPage::SignalStrengthUpperBorderDbmToZeroToggleSwitch_Toggled(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    const double border = SignalStrengthUpperBorderDbmToZeroToggleSwitch->IsOn() ? 0.0 : -10.0;
    appSettings->SetMaxRssi(border);
    networkData->maxRssi = border;
    // The handlers of the upper border, the lower border and the out-of-range time mark their
    // change with this flag and do not call Refresh themselves.
    windowSizeHasChanged = true;
}

void MainPage::ChangeButtonGraphView() {
    GraphViewToggleSwitch->SetIsOn(appSettings->UseTrapezoid());
}

void MainPage::GraphViewToggleSwitch_Toggled(Element* /*sender*/,
                                             const platform::ui::RoutedEventArgs& /*e*/) {
    appSettings->SetUseTrapezoid(GraphViewToggleSwitch->IsOn());
    if (wiFiScan->report) {
        buttonPressed = true;
        Refresh();
    }
}

void MainPage::ChangeButtonSimpleEncryption() {
    SimpleEncryptionToggleSwitch->SetIsOn(appSettings->ShowSimpleEncryption());
}

void MainPage::SimpleEncryptionToggleSwitch_Toggled(Element* /*sender*/,
                                                    const platform::ui::RoutedEventArgs& /*e*/) {
    const bool on = SimpleEncryptionToggleSwitch->IsOn();
    appSettings->SetShowSimpleEncryption(on);
    networkData->showSimpleEncryption = on;
    StatusBarProgressIndicatorOn(
        GetStringFromResource(on ? QStringLiteral("StatusBarShowingEncryption")
                                 : QStringLiteral("StatusBarHidingEncryption")));
    // Set outside the test below, so the mark also stands when no report has come in yet, and
    // before Refresh, so that it is in place while Refresh runs.
    networkData->markForSimpleEncryptionChange = true;
    if (wiFiScan->report) {
        buttonPressed = true;
        Refresh();
    }
}

void MainPage::ChangeButtonListSortMode() {
    ListSortingToggleSwitch->SetIsOn(appSettings->IsAutoSorting());
}

void MainPage::ListSortingToggleSwitch_Toggled(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    if (ListSortingToggleSwitch->IsOn()) {
        // Stored before the sort runs, which takes the same path as a click on the sort button.
        // Turning the switch off stores the choice and sorts nothing.
        appSettings->SetIsAutoSorting(true);
        appBarButtonSort_Click(appBarButtonSort, platform::ui::RoutedEventArgs{});
    } else {
        appSettings->SetIsAutoSorting(false);
    }
}

// The flag works the other way round from what its name suggests: true lets the handler act, false
// mutes it. It is lowered while the switch is set from the store and must be raised again, or the
// user's own changes would be ignored. With the switch disabled, the tile is turned off and the
// stored choice stays.
void MainPage::ChangeButtonEnableLiveTile() {
    if (EnableLiveTileToggleSwitch->IsEnabled()) {
        isLiveTileStartChange = false;
        EnableLiveTileToggleSwitch->SetIsOn(appSettings->EnableLiveTile());
        isLiveTileStartChange = true;
    } else {
        auto status = SetLiveTileStatus(false);
        static_cast<void>(status);
    }
}

void MainPage::EnableLiveTileToggleSwitch_Toggled(Element* /*sender*/,
                                                  const platform::ui::RoutedEventArgs& /*e*/) {
    if (!isLiveTileStartChange) {
        return;
    }
    const bool on = EnableLiveTileToggleSwitch->IsOn();
    appSettings->SetEnableLiveTile(on);
    auto status = SetLiveTileStatus(on);
    static_cast<void>(status);
}

// ---- Sliders ----

void MainPage::ChangeSliderPerformanceInterval() {
    // The stored number counts steps of 100 ms: 5 gives 500 ms, and below 1 the standard delay
    // applies. The delay is set here because the slider's handler is mute during start-up; the
    // timers are not touched.
    const std::int32_t interval = appSettings->IntervalValue();
    PerformanceIntervalValueDbmSlider->SetValue(interval);
    delayInMsNormal = interval >= 1 ? interval * 100 : delayInMsNormalStandardValue;
    networkData->delayInMs = delayInMsNormal;
}

void MainPage::PerformanceIntervalValueDbmSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& e) {
    if (!appSettingsInitialized) {
        return;
    }
    // A slider value of 7.8 gives 700 ms: timer gets 7000, the signal meter, the second drawing
    // and the scan get 700. A value of 0.5 uses the standard delay and stores 0, which the sync
    // reads as the standard delay again.
    const std::int32_t delay =
        e.NewValue >= 1.0 ? Whole(e.NewValue) * 100 : delayInMsNormalStandardValue;
    delayInMsNormal = delay;
    timer->SetInterval(platform::milliseconds{10 * delay});
    timerSignalMeter->SetInterval(platform::milliseconds{delay});
    secondGraphDrawing->SetInterval(platform::milliseconds{delay});
    wiFiScan->delayInMs = delay;
    if (wiFiScan->timer) {
        wiFiScan->timer->SetInterval(platform::milliseconds{delay});
    }
    networkData->delayInMs = delay;
    appSettings->SetIntervalValue(Whole(e.NewValue));
}

void MainPage::ChangeSliderPerformanceProcessedNetworks() {
    const std::int32_t stored = appSettings->ProcessedNetworksPerChannelValue();
    PerformanceProcessedNetworksValueDbmSlider->SetValue(stored);
    const bool unlimited = stored >= PerformanceProcessedNetworksValueDbmSlider->Maximum();
    PerformanceProcessedNetworksInfinityTextBlock->SetVisibility(unlimited ? Visibility::Visible
                                                                           : Visibility::Collapsed);
    PerformanceProcessedNetworksCountTextBlock->SetVisibility(unlimited ? Visibility::Collapsed
                                                                        : Visibility::Visible);
}

std::int32_t MainPage::ProcessedNetworksLimit() const {
    const std::int32_t stored = appSettings->ProcessedNetworksPerChannelValue();
    // The slider's end position means no limit and is turned into 0 here. With a maximum of 20,
    // say, a stored 20 gives 0 and a stored 12 gives 12.
    return stored >= PerformanceProcessedNetworksValueDbmSlider->Maximum() ? 0 : stored;
}

void MainPage::PerformanceProcessedNetworksValueDbmSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& e) {
    if (!appSettingsInitialized) {
        return;
    }
    const double maximum = PerformanceProcessedNetworksValueDbmSlider->Maximum();
    // Tests the stored value, which is still the old one here, so this must stay ahead of the
    // store below. With a maximum of 20, going from 20 to 19 shows the dialog; from 19 to 18 it
    // does not, since 19 is stored by then.
    if (appSettings->ProcessedNetworksPerChannelValue() >= maximum) {
        // Leaving "no limit": the dialog says what a limit costs; the value is stored at once.
        platform::MessageDialog dialog;
        dialog.Content =
            GetStringFromResource(QStringLiteral("MessageBoxProcessedNetworksWarning"));
        dialog.Title =
            GetStringFromResource(QStringLiteral("MessageBoxProcessedNetworksWarningTitle"));
        dialog.Commands = {
            {GetStringFromResource(QStringLiteral("MessageBoxButtonOk")), QString()}};
        dialog.DefaultCommandIndex = 0;
        auto shown = RunDialog(std::move(dialog));
        static_cast<void>(shown);
    }
    const std::int32_t value = Whole(e.NewValue);
    appSettings->SetProcessedNetworksPerChannelValue(value);
    const bool unlimited = value >= maximum;
    PerformanceProcessedNetworksValueDbmSlider->SetIsThumbToolTipEnabled(!unlimited);
    PerformanceProcessedNetworksCountTextBlock->SetVisibility(unlimited ? Visibility::Collapsed
                                                                        : Visibility::Visible);
    PerformanceProcessedNetworksInfinityTextBlock->SetVisibility(unlimited ? Visibility::Visible
                                                                           : Visibility::Collapsed);
}

void MainPage::ChangeSliderSignalStrengthLowerBorder() {
    SignalStrengthLowerBorderValueDbmSlider->SetValue(appSettings->MinRssi());
    networkData->minRssi = appSettings->MinRssi();
}

void MainPage::SignalStrengthLowerBorderValueDbmSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& e) {
    if (!appSettingsInitialized) {
        return;
    }
    networkData->minRssi = e.NewValue;
    appSettings->SetMinRssi(e.NewValue);
    windowSizeHasChanged = true;
}

void MainPage::ChangeSliderBuzzerVolume() {
    BuzzerVolumeSlider->SetValue(appSettings->BuzzerVolume());
    ChangeBuzzerVolume(appSettings->BuzzerVolume());
}

void MainPage::BuzzerVolumeSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& e) {
    if (!appSettingsInitialized) {
        return;
    }
    appSettings->SetBuzzerVolume(e.NewValue);
    ChangeBuzzerVolume(e.NewValue);
}

void MainPage::ChangeSliderMinGraphOpacity() {
    MinGraphOpacitySlider->SetValue(appSettings->UseFadingGraphsOpacityInPercent());
}

void MainPage::MinGraphOpacitySlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& e) {
    if (!appSettingsInitialized) {
        return;
    }
    appSettings->SetUseFadingGraphsOpacityInPercent(e.NewValue);
    if (wiFiScan->report) {
        buttonPressed = true;
        Refresh();
    }
}

void MainPage::ChangeSliderMaxOutOfRangeTime() {
    // The slider counts seconds and the setting minutes: 1.5 minutes sets it to 90. The handler
    // divides by 60 again, so 45 is stored as 0.75.
    MaxOutOfRangeTimeSlider->SetValue(appSettings->MaxGraphTimeInMinutes() * 60.0);
    networkData->maxMinutes = appSettings->MaxGraphTimeInMinutes();
}

void MainPage::MaxOutOfRangeTimeSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& e) {
    if (!appSettingsInitialized) {
        return;
    }
    const double minutes = e.NewValue > 0.0 ? e.NewValue / 60.0 : 0.0;
    networkData->maxMinutes = minutes;
    appSettings->SetMaxGraphTimeInMinutes(minutes);
    windowSizeHasChanged = true;
}

// ---- The adapter list and the reset ----

void MainPage::ChangeButtonSecondaryAdapter() {
    changeAdapter = false;
    AdapterComboBox->SetIsEnabled(false);
    // An open list is closed and not rebuilt in this call, so its items are not taken away under
    // the user. changeAdapter is still false while it closes, so a selection event stores nothing.
    if (AdapterComboBox->IsDropDownOpen()) {
        AdapterComboBox->SetIsDropDownOpen(false);
        changeAdapter = true;
        return;
    }
    // While changeAdapter is false the list's selection events store nothing: a rebuild shows
    // the stored adapter, it never chooses one.
    AdapterComboBox->ClearItems();
    const auto table = wiFiScan->adaptersArray;
    if (table && !table->empty()) {
        for (const auto& row : *table) {
            AdapterComboBox->AddItem(row[1]);
        }
        const QString useAdapterId = appSettings->UseAdapterId();
        // Positions match table rows only if every row has become an item. If an id occurs twice,
        // the later row ends up selected; without a match this loop selects nothing.
        if (AdapterComboBox->ItemCount() == static_cast<int>(table->size())) {
            for (std::size_t i = 0; i < table->size(); ++i) {
                if ((*table)[i][0] == useAdapterId) {
                    AdapterComboBox->SetSelectedIndex(static_cast<int>(i));
                }
            }
        }
        // The change is marked as dealt with only when an adapter is stored; otherwise the flag
        // stays as it is.
        if (!useAdapterId.isEmpty()) {
            wiFiScan->adaptersHaveChanged = false;
        }
        AdapterComboBox->SetIsEnabled(true);
    }
    changeAdapter = true;
}

void MainPage::AdapterComboBox_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& /*e*/) {
    if (!changeAdapter || !wiFiScan) {
        return;
    }
    const auto table = wiFiScan->adaptersArray;
    const int position = AdapterComboBox->SelectedIndex();
    // An empty selection gives -1, and the table may have shrunk since the list was filled, so the
    // position is tested against the present table.
    if (!table || position < 0 || position >= static_cast<int>(table->size())) {
        return;
    }
    appSettings->SetUseAdapterId((*table)[static_cast<std::size_t>(position)][0]);
}

void MainPage::ResetButton_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Started and not awaited: the reset may still be running when the handler returns, so code
    // added below must not count on default values.
    auto reset = appSettings->Reset();
    static_cast<void>(reset);
}

} // namespace Tolvane
