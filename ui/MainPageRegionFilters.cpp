/*
 * Turns choices in the region and filter panes into stored settings, model state and a refreshed
 * network list. A region radio stores its code in appSettings, passes it to
 * networkData->ChangeRegion and refreshes if a scan report exists; LocationChangerToRadioButton
 * goes the other way, from a code to the controls. A filter lives in its control, in networkData
 * and in appSettings: the change handlers copy from the control to the other two, and
 * SetFilterStandard refills the controls from appSettings. TestIfFiltersAreStandard then reads the
 * controls and binds the list to the plain or the filtered model.
 */
#include "ui/MainPage.h"

#include "platform/AppTheme.h"
#include "platform/Platform.h"
#include "ui/NetworkListModel.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

// The region pane (the regulatory region, stored as lastLocation) and the filter pane.

namespace Tolvane {

using platform::Visibility;
using platform::ui::Element;

namespace {

// The region radios that carry their code in their name ("radioButton" + code); China and
// Taiwan share radioButtonCH and the Taiwan switch.
const QStringList kRadioCodes = {"US", "CA", "EU", "SW", "RU", "JP", "IN", "SP", "IS",
                                 "KO", "TU", "AU", "SA", "BR", "NZ", "BH", "All"};

// Strips whitespace at the end only, so " home  " gives " home". Text made up of whitespace alone
// runs end down to 0 and gives an empty string.
QString WithoutTrailingSpace(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.left(end);
}

} // namespace

// ---- Region ----

void MainPage::RadioButton_Checked(Element* sender, const platform::ui::RoutedEventArgs& /*e*/) {
    // The returned task is dropped: the handler returns at the coroutine's first suspension, and
    // the rest runs later from the event loop. A sender that is not a RadioButton becomes null
    // here and is turned away by the coroutine.
    RadioButtonCheckedAsync(qobject_cast<platform::ui::RadioButton*>(sender));
}

QCoro::Task<> MainPage::RadioButtonCheckedAsync(QPointer<platform::ui::RadioButton> radio) {
    if (!radio) {
        co_return;
    }
    // Taken before the first suspension, because the page can be destroyed while the dialog is
    // open. Once life_ is gone, the weak pointer is the only thing here that can still be asked.
    const std::weak_ptr<char> alive = life_;
    // Must come before ChangeRegion, which is given the code this call has just stored. For the
    // China radio that code may be "TW" and not the radio's own "CH".
    LocationChangerFromRadioButton(radio->Name());
    networkData->ChangeRegion(appSettings->LastLocation());
    appBarButtonCloseRegionPane->SetIsEnabled(true);
    AppBarDisableFix_CloseRegionPane(true);
    // The region is already applied at this point, so the dialog only informs and its result is
    // not used. Its single OK command is both the default and the cancel choice.
    if (radio == radioButtonAll && regionToCheck) {
        platform::MessageDialog dialog;
        dialog.Content = QStringLiteral("- ") +
                         GetStringFromResource(QStringLiteral("MessageBoxOtherRegion1")) +
                         QStringLiteral("\n- ") +
                         GetStringFromResource(QStringLiteral("MessageBoxOtherRegion2"));
        dialog.Title = GetStringFromResource(QStringLiteral("MessageBoxOtherRegionTitle"));
        dialog.Commands = {platform::UICommand{
            GetStringFromResource(QStringLiteral("MessageBoxButtonOk")), QStringLiteral("OK")}};
        dialog.DefaultCommandIndex = 0;
        dialog.CancelCommandIndex = 0;
        QCoro::Task<> shown = RunDialog(std::move(dialog));
        co_await std::move(shown);
        // After the await, this may dangle. Members, wiFiScan below included, may be touched only
        // once this test has passed.
        if (alive.expired()) {
            co_return;
        }
    }
    // Without a report there is nothing to recompute. For radioButtonAll with the notice shown,
    // the refresh waits until the dialog has closed.
    if (wiFiScan->report) {
        buttonPressed = true;
        Refresh();
    }
}

// Derives the region code from the radio's name and stores it; applying it to the model is left to
// the caller. "radioButtonUS" gives "US", which is in kRadioCodes and is stored as it is.
// "radioButtonCH" gives "CH", which is not in the list, so the Taiwan switch decides between "CH"
// and "TW".
void MainPage::LocationChangerFromRadioButton(const QString& name) {
    // Hidden first for all radios; the China branch alone shows it again.
    toggleSwitchTW->SetVisibility(Visibility::Collapsed);
    const QString prefix = QStringLiteral("radioButton");
    const QString code = name.startsWith(prefix) ? name.mid(prefix.size()) : QString();
    if (kRadioCodes.contains(code)) {
        appSettings->SetLastLocation(code);
    } else if (code == QLatin1String("CH")) {
        toggleSwitchTW->SetVisibility(Visibility::Visible);
        // Called directly with a null sender so that the handler only stores "TW" or "CH". Passing
        // the switch itself could apply the region and refresh here, and RadioButtonCheckedAsync
        // would then do both again.
        toggleSwitchTW_Toggled(nullptr, platform::ui::RoutedEventArgs{});
    } else {
        appSettings->SetLastLocation(QString(QLatin1String("")));
    }
    // The video service is not reachable from China.
    const Visibility videoLinks =
        code == QLatin1String("CH") ? Visibility::Collapsed : Visibility::Visible;
    LearnTabMenuFlyoutItemYoutube->SetVisibility(videoLinks);
    WebsiteYoutubeHyperlinkStackPanel->SetVisibility(videoLinks);
}

// Stores the code on each call, but applies it to the model only when the switch itself is the
// sender and the China radio is checked. Switching on under China stores "TW", calls
// ChangeRegion("TW") and refreshes if there is a report.
void MainPage::toggleSwitchTW_Toggled(Element* sender, const platform::ui::RoutedEventArgs& /*e*/) {
    const QString code = toggleSwitchTW->IsOn() ? QStringLiteral("TW") : QStringLiteral("CH");
    appSettings->SetLastLocation(code);
    // The switch changes the region as much as a radio does: the channel lists follow it at
    // once (China's and Taiwan's plans differ), also when a stored "TW" is restored at start.
    // A radio choice in progress applies the region itself.
    if (sender == toggleSwitchTW && radioButtonCH->IsChecked()) {
        networkData->ChangeRegion(code);
        if (wiFiScan->report) {
            buttonPressed = true;
            Refresh();
        }
    }
}

// Sets the radios and the Taiwan switch from a region code, the reverse of
// LocationChangerFromRadioButton. "TW" has no radio of its own: it checks radioButtonCH and turns
// the switch on.
void MainPage::LocationChangerToRadioButton(const QString& code) {
    toggleSwitchTW->SetVisibility(Visibility::Collapsed);
    toggleSwitchTW->SetIsOn(false);
    if (kRadioCodes.contains(code)) {
        // The lookup goes by name, so a code in kRadioCodes needs a control called "radioButton"
        // plus that code. If none is found, the cast gives null and no radio is checked.
        if (auto* radio = qobject_cast<platform::ui::RadioButton*>(
                Names().FindName(QStringLiteral("radioButton") + code))) {
            radio->SetIsChecked(true);
        }
    } else if (code == QLatin1String("CH") || code == QLatin1String("TW")) {
        // The radio must be checked before the switch is turned on, since toggleSwitchTW_Toggled
        // applies "TW" to the model only while radioButtonCH is checked.
        radioButtonCH->SetIsChecked(true);
        toggleSwitchTW->SetVisibility(Visibility::Visible);
        if (code == QLatin1String("TW")) {
            toggleSwitchTW->SetIsOn(true);
        }
    } else {
        appSettings->SetLastLocation(QString(QLatin1String("")));
    }
}

void MainPage::appBarButtonCloseRegionPane_Click(Element* /*sender*/,
                                                 const platform::ui::RoutedEventArgs& /*e*/) {
    // Only closes the pane; the button clean-up is in SplitViewLocation_PaneClosed.
    SplitViewLocation->SetIsPaneOpen(false);
}

void MainPage::SplitViewLocation_PaneClosed(Element* /*sender*/,
                                            const platform::ui::RoutedEventArgs& /*e*/) {
    changeButtonView();
    appBarButtonCloseRegionPane->SetVisibility(Visibility::Collapsed);
}

// ---- Filters ----

void MainPage::appBarButtonCloseFilterPane_Click(Element* /*sender*/,
                                                 const platform::ui::RoutedEventArgs& /*e*/) {
    SplitViewFilters->SetIsPaneOpen(false);
}

void MainPage::SplitViewFilters_PaneClosed(Element* /*sender*/,
                                           const platform::ui::RoutedEventArgs& /*e*/) {
    filtersButtonProgrammaticFocusClose->Focus(platform::ui::FocusState::Programmatic);
    changeButtonView();
    appBarButtonCloseFilterPane->SetVisibility(Visibility::Collapsed);
}

void MainPage::FilterSsidTextBox_TextChanged(Element* /*sender*/,
                                             const platform::ui::RoutedEventArgs& /*e*/) {
    // Every text counts, the empty one included: clearing the box must clear the filter.
    const QString text = FilterSsidTextBox->Text();
    const QString trimmed = QLocale().toLower(text).trimmed();
    // Recognises a complete quoted term, such as -"cafe" or +"cafe", and shows it in italics. The
    // last test keeps the opening quote from counting as the closing one: a lone -" ends with its
    // own first two characters and stays upright, while -"" already qualifies.
    const bool quotedTerm =
        (trimmed.startsWith(QLatin1String("-\"")) || trimmed.startsWith(QLatin1String("+\""))) &&
        trimmed.endsWith(QLatin1Char('"')) && !trimmed.endsWith(trimmed.left(2));
    FilterSsidTextBox->SetFontStyle(quotedTerm ? platform::ui::FontStyle::Italic
                                               : platform::ui::FontStyle::Normal);
    // The box keeps the text as typed, while the settings and the model get the normalised form:
    // "Cafe " becomes "cafe". SetFilterStandard normalises in the same way, and the two must stay
    // in step or the filter would change on a restore.
    const QString value = WithoutTrailingSpace(QLocale().toLower(text));
    appSettings->SetFilterSsidValue(value);
    networkData->filterSsid = value;
    TestIfFiltersAreStandard(true);
}

void MainPage::FilterSsidTextBox_KeyDown(Element* /*sender*/, platform::ui::KeyRoutedEventArgs& e) {
    if (e.Key == platform::VirtualKey::Enter) {
        // Leaves the box (and closes an on-screen keyboard).
        FilterSsidTextBox->SetIsEnabled(false);
        FilterSsidTextBox->SetIsEnabled(true);
    } else if (e.Key == platform::VirtualKey::Space &&
               FilterSsidTextBox->Text() == QLatin1String(" ")) {
        FilterSsidTextBox->SetText(QString(QLatin1String("")));
        e.Handled = true;
    }
}

void MainPage::FilterSsidClearButton_Click(Element* /*sender*/,
                                           const platform::ui::RoutedEventArgs& /*e*/) {
    FilterSsidTextBox->SetText(QString(QLatin1String("")));
}

void MainPage::FilterBarsSlider_ValueChanged(
    Element* /*sender*/, const platform::ui::RangeBaseValueChangedEventArgs& e) {
    // Values raised while the controls are still being set up must not overwrite the stored
    // filters.
    if (!appSettingsInitialized) {
        return;
    }
    // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).
    const double rounded = std::clamp(std::nearbyint(e.NewValue), 0.0, 255.0);
    // The clamp has to come before this cast, because converting a double outside 0 to 255 to
    // uint8_t is undefined. The setting keeps the unrounded position: 2.5 gives the model 2 and
    // the setting 2.5.
    networkData->filterBars = static_cast<std::uint8_t>(rounded);
    appSettings->SetFilterBarsValue(e.NewValue);
    TestIfFiltersAreStandard(true);
}

void MainPage::FilterCheckBox_Checked(Element* sender, const platform::ui::RoutedEventArgs& /*e*/) {
    ApplyFilterCheckBox(sender, true);
}

void MainPage::FilterCheckBox_Unchecked(Element* sender,
                                        const platform::ui::RoutedEventArgs& /*e*/) {
    ApplyFilterCheckBox(sender, false);
}

// Shared by the checked and unchecked handlers; the sender's identity picks the model field and
// the setting to write. An unknown sender changes nothing and does not reach the standard test. A
// new filter checkbox needs a branch here, lines in both halves of SetFilterStandard and a term in
// TestIfFiltersAreStandard.
void MainPage::ApplyFilterCheckBox(Element* sender, bool checked) {
    if (!appSettingsInitialized) {
        return;
    }
    auto& model = *networkData;
    AppSettings& settings = *appSettings;
    if (sender == FilterLowBandCheckBox) {
        model.filterLowBand = checked;
        settings.SetFilterLowBandValue(checked);
    } else if (sender == FilterHighBandCheckBox) {
        model.filterHighBand = checked;
        settings.SetFilterHighBandValue(checked);
    } else if (sender == FilterSecureNetworksCheckBox) {
        model.filterSecureNetworks = checked;
        settings.SetFilterSecureNetworksValue(checked);
    } else if (sender == FilterOpenNetworksCheckBox) {
        model.filterOpenNetworks = checked;
        settings.SetFilterOpenNetworksValue(checked);
    } else if (sender == FilterHiddenNetworksCheckBox) {
        model.filterHiddenNetworks = checked;
        settings.SetFilterHiddenNetworksValue(checked);
    } else if (sender == FilterHideOutOfRangeNetworksCheckBox) {
        model.filterOutOfRangeNetworks = checked;
        settings.SetFilterHideOutOfRangeNetworksValue(checked);
    } else if (sender == FilterOverlappingOnlyCheckBox) {
        // A tick is kept while no network is connected, but there is nothing to overlap then.
        model.filterOverlappingOnly = checked && FilterOverlappingOnlyCheckBox->IsEnabled();
        // The setting takes the raw tick, not the value given to the model. Ticked while disabled,
        // the model gets false and the setting true, so the user's choice is not lost.
        settings.SetFilterOverlappingOnlyValue(checked);
    } else if (sender == FilterWifiDirectOnlyCheckBox) {
        model.filterWifiDirectOnly = checked;
        settings.SetFilterWifiDirectOnlyValue(checked);
    } else if (sender == FilterAdHocOnlyCheckBox) {
        model.filterAdHocOnly = checked;
        settings.SetFilterAdHocOnlyValue(checked);
    } else {
        return;
    }
    // During a reset the checkboxes change one after another, and testing in between would judge a
    // mix of old and new values. ResetFilterButton_Click runs the test itself once all are set.
    if (!resetIsInProgress) {
        TestIfFiltersAreStandard(true);
    }
}

void MainPage::SaveSettingsToggleSwitch_Toggled(Element* /*sender*/,
                                                const platform::ui::RoutedEventArgs& /*e*/) {
    appSettings->SetRememberFilters(SaveSettingsToggleSwitch->IsOn());
}

// The argument is ignored; the switch is simply set again from the stored setting.
void MainPage::ChangeButtonSaveSettings(bool /*change*/) {
    SaveSettingsToggleSwitch->SetIsOn(appSettings->RememberFilters());
}

void MainPage::ResetFilterButton_Click(Element* /*sender*/,
                                       const platform::ui::RoutedEventArgs& /*e*/) {
    // Must be set before SetFilterStandard touches the checkboxes and cleared only after the final
    // test.
    resetIsInProgress = true;
    SetFilterStandard(true);
    // Focus moves away first because the test that follows can collapse the reset button, which
    // would otherwise vanish while holding the focus.
    filtersButtonProgrammaticFocus->Focus(platform::ui::FocusState::Programmatic);
    TestIfFiltersAreStandard(true);
    resetIsInProgress = false;
}

// Refills the controls and the model from the settings. With reset false, the stored filters
// survive only if the user chose to remember them; otherwise they are reset as well. It does not
// rebind the list, so the caller has to run TestIfFiltersAreStandard afterwards.
void MainPage::SetFilterStandard(bool reset) {
    if (reset || !appSettings->RememberFilters()) {
        appSettings->ResetFilters();
    }
    const AppSettings& s = *appSettings;
    FilterSsidTextBox->SetText(s.FilterSsidValue());
    FilterBarsSlider->SetValue(s.FilterBarsValue());
    FilterLowBandCheckBox->SetIsChecked(s.FilterLowBandValue());
    FilterHighBandCheckBox->SetIsChecked(s.FilterHighBandValue());
    FilterSecureNetworksCheckBox->SetIsChecked(s.FilterSecureNetworksValue());
    FilterOpenNetworksCheckBox->SetIsChecked(s.FilterOpenNetworksValue());
    FilterHiddenNetworksCheckBox->SetIsChecked(s.FilterHiddenNetworksValue());
    FilterHideOutOfRangeNetworksCheckBox->SetIsChecked(s.FilterHideOutOfRangeNetworksValue());
    FilterOverlappingOnlyCheckBox->SetIsChecked(s.FilterOverlappingOnlyValue());
    FilterWifiDirectOnlyCheckBox->SetIsChecked(s.FilterWifiDirectOnlyValue());
    FilterAdHocOnlyCheckBox->SetIsChecked(s.FilterAdHocOnlyValue());

    // The handlers carry only changes into the model; a control that already showed the stored
    // value raised nothing. The model takes the controls' values here so that the three agree
    // whatever state the markup gave the controls.
    auto& model = *networkData;
    model.filterSsid = WithoutTrailingSpace(QLocale().toLower(FilterSsidTextBox->Text()));
    model.filterBars = static_cast<std::uint8_t>(
        std::clamp(std::nearbyint(FilterBarsSlider->Value()), 0.0, 255.0));
    model.filterLowBand = FilterLowBandCheckBox->IsChecked();
    model.filterHighBand = FilterHighBandCheckBox->IsChecked();
    model.filterSecureNetworks = FilterSecureNetworksCheckBox->IsChecked();
    model.filterOpenNetworks = FilterOpenNetworksCheckBox->IsChecked();
    model.filterHiddenNetworks = FilterHiddenNetworksCheckBox->IsChecked();
    model.filterOutOfRangeNetworks = FilterHideOutOfRangeNetworksCheckBox->IsChecked();
    // Combined with IsEnabled as in ApplyFilterCheckBox, so a restored tick on a disabled box has
    // no effect on the model.
    model.filterOverlappingOnly =
        FilterOverlappingOnlyCheckBox->IsChecked() && FilterOverlappingOnlyCheckBox->IsEnabled();
    model.filterWifiDirectOnly = FilterWifiDirectOnlyCheckBox->IsChecked();
    model.filterAdHocOnly = FilterAdHocOnlyCheckBox->IsChecked();
}

// Decides from the controls, not from the model, whether a filter is in force, and switches the
// list, button tint and margin to match. With announce false the look and the binding are still
// updated, but no progress message is shown and markForFilterHasChanged is left alone.
void MainPage::TestIfFiltersAreStandard(bool announce) {
    // The six band, security, hidden and out-of-range boxes are standard when ticked, the last
    // three when clear. An overlap tick on a disabled box still counts as standard, matching the
    // false that the model holds for it.
    const bool standard =
        FilterSsidTextBox->Text().isEmpty() && FilterBarsSlider->Value() == 0.0 &&
        FilterLowBandCheckBox->IsChecked() && FilterHighBandCheckBox->IsChecked() &&
        FilterSecureNetworksCheckBox->IsChecked() && FilterOpenNetworksCheckBox->IsChecked() &&
        FilterHiddenNetworksCheckBox->IsChecked() &&
        FilterHideOutOfRangeNetworksCheckBox->IsChecked() &&
        (!FilterOverlappingOnlyCheckBox->IsChecked() ||
         !FilterOverlappingOnlyCheckBox->IsEnabled()) &&
        !FilterWifiDirectOnlyCheckBox->IsChecked() && !FilterAdHocOnlyCheckBox->IsChecked();
    if (standard) {
        // Announces only on a real switch back to the plain model; a repeated call in the standard
        // state stays silent.
        if (ListViewNetworksExcellent->ItemsSource() != networksModel_.get()) {
            ListViewNetworksExcellent->SetItemsSource(networksModel_.get());
            if (announce) {
                StatusBarProgressIndicatorOn(
                    GetStringFromResource(QStringLiteral("StatusBarRemovingFilters")));
                networkData->markForFilterHasChanged = true;
            }
        }
        appBarButtonFilter->SetBackground(platform::MakeBrush(platform::Color{0, 0, 0, 0}));
        SplitViewMainScrollViewer->SetMargin(platform::Thickness{0, 0, 0, 0});
        ResetFilterButton->SetVisibility(Visibility::Collapsed);
        networkData->filtersEnabled = false;
    } else {
        if (ListViewNetworksExcellent->ItemsSource() != filteredNetworksModel_.get()) {
            // Emptied before the list is bound to the filtered model, and only on that switch.
            // Changing from one filter to another leaves the collection alone here and relies on
            // the marks set below.
            networkData->networkItemsExcellentFiltered.Clear();
            networkData->markForFiltersUpdatedInCollection = false;
            ListViewNetworksExcellent->SetItemsSource(filteredNetworksModel_.get());
        }
        platform::Color tint{0xFF, 0x00, 0x78, 0xD7};
        if (const platform::Brush secondary =
                GetBrushFromResource(QStringLiteral("SecondaryColor"))) {
            tint = secondary->Color;
        }
        // Without a theme object the light variant is used.
        const bool dark = platform_.theme &&
                          platform_.theme->RequestedTheme() == platform::ApplicationTheme::Dark;
        // Only the opacity depends on the theme: opaque on dark, 0x66 of 0xFF (40 percent) on
        // light. tint is a copy, so the resource brush keeps its own alpha.
        tint.A = dark ? 0xFF : 0x66;
        appBarButtonFilter->SetBackground(platform::MakeBrush(tint));
        ResetFilterButton->SetVisibility(Visibility::Visible);
        SplitViewMainScrollViewer->SetMargin(platform::Thickness{0, 0, 0, 32});
        // Unlike the standard branch, this announces on each call, since a second filter changes
        // the result although the list is already bound to the filtered model.
        if (announce) {
            StatusBarProgressIndicatorOn(
                GetStringFromResource(QStringLiteral("StatusBarApplyingFilters")));
            networkData->markForFilterHasChanged = true;
        }
        networkData->filtersEnabled = true;
    }
    // Reached from both branches and whatever announce says, but the flag is raised only when a
    // report exists.
    if (wiFiScan->report) {
        wiFiScan->hasChanged = true;
    }
}

} // namespace Tolvane
