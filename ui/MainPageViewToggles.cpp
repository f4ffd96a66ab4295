/*
 * Paints the command bar's toggles from the current state and turns presses into changed state.
 * The ChangeButton methods read a setting or flag and paint the control, some also handing the
 * value to networkData; the click handlers do the changing. Band, view and details paint first,
 * with invert true, while the setting still holds its old value; the buzzer, frequency, label and
 * graph items change first and paint from the result. Handlers that raise buttonPressed or
 * windowSizeHasChanged do so before calling Refresh, and several call Refresh only when
 * wiFiScan->report is set.
 */
#include "ui/MainPage.h"

#include "platform/WiFiBackendStatus.h"

// The command bar's view toggles: buzzer, band, graph view, details, the one-time sort, and the
// graph menu's label, frequency, count, better-channel, fading and colour items. Each face names
// what a press will do; every toggle but the buzzer is a stored setting.

namespace Tolvane {

using platform::Visibility;
using platform::ui::Element;

namespace {

// The glyph is one UTF-16 unit, so it can only name a code point up to 0xFFFF. The codes used here
// lie in the private use area, where the picture depends on the font: a glyph must go to SetFace
// with the font it was picked from.
struct Face {
    QString label;
    char16_t glyph;
};

void SetFace(platform::ui::AppBarButton* button, const Face& face, const QString& font) {
    button->SetLabel(face.label);
    button->SetIcon(platform::ui::FontIcon{QString(QChar(face.glyph)), font});
}

} // namespace

// Unlike the other faces this one follows the member useBuzzer, not appSettings.
void MainPage::ChangeButtonBuzzer(bool invert) {
    const bool on = useBuzzer != invert;
    SetFace(appBarButtonBuzzer,
            on ? Face{GetStringFromResource(QStringLiteral("CommandBarBuzzerOff")), 0xE74F}
               : Face{GetStringFromResource(QStringLiteral("CommandBarBuzzerOn")), 0xE767},
            kSymbolFont);
}

// With invert the face is drawn for the opposite of the stored value. Stored low band and invert
// true give lowBand false and the label 2.4 GHz; once the handler has stored the flipped value, a
// call with invert false gives the same face.
void MainPage::ChangeButtonBand(bool invert) {
    const bool lowBand = appSettings->FrequencyIsLowBand() != invert;
    // The band's number as the graph beside it writes it ("2,4 GHz" in German).
    const QString band =
        networkData->Numbers().General(lowBand ? 5.0 : 2.4) + QStringLiteral(" GHz");
    SetFace(appBarButtonBand, Face{band, lowBand ? u'\uE600' : u'\uE601'}, kAppIconFont);
}

void MainPage::ChangeButtonView(bool invert) {
    const bool overTime = appSettings->ChannelIsGraphView() != invert;
    SetFace(
        appBarButtonView,
        overTime
            ? Face{GetStringFromResource(QStringLiteral("CommandBarViewGraphMomentary")), 0xE605}
            : Face{GetStringFromResource(QStringLiteral("CommandBarViewGraphOverTime")), 0xE604},
        kAppIconFont);
}

void MainPage::ChangeButtonDetails(bool invert) {
    const bool advanced = appSettings->IsAdvancedMode() != invert;
    SetFace(
        appBarButtonShowMoreData,
        advanced
            ? Face{GetStringFromResource(QStringLiteral("CommandBarShowMoreDataShowLess")), 0xE8C5}
            : Face{GetStringFromResource(QStringLiteral("CommandBarShowMoreDataShowMore")), 0xE8C4},
        kSymbolFont);
}

// No backend at all counts as guessed. The null test must stay first, since the second operand
// dereferences the pointer.
bool MainPage::ChannelWidthsAreGuessed() const {
    return !platform_.wifiBackend || !platform_.wifiBackend->ReadsChannelWidths();
}

void MainPage::ChangeButtonFrequency() {
    const bool visible = appSettings->FrequencyIsVisible();
    appBarButtonNetworkIdChannelFrequency->SetIsChecked(visible);
    // The note on channel widths shows only when both hold: frequencies are displayed and the
    // widths are guessed. Either one failing collapses it.
    RatingPaneChannelBandwidthErrorGrid->SetVisibility(
        visible && ChannelWidthsAreGuessed() ? Visibility::Visible : Visibility::Collapsed);
    networkData->ShowFrequency(visible);
}

void MainPage::ChangeButtonSsidBssid() {
    // All three items are cleared first, so that exactly one is checked afterwards, whichever was
    // checked before.
    for (platform::ui::ToggleMenuFlyoutItem* item :
         {appBarButtonNetworkIdSsid, appBarButtonNetworkIdBssid, appBarButtonNetworkIdNone}) {
        item->SetIsChecked(false);
    }
    // ShowNetworkId outranks ShowBssid: with labels off, a stored BSSID choice still checks the
    // "none" item.
    if (!appSettings->ShowNetworkId()) {
        appBarButtonNetworkIdNone->SetIsChecked(true);
    } else if (appSettings->ShowBssid()) {
        appBarButtonNetworkIdBssid->SetIsChecked(true);
    } else {
        appBarButtonNetworkIdSsid->SetIsChecked(true);
    }
}

void MainPage::ChangeButtonShowNetworkCount() {
    appBarButtonNetworkIdShowNetworkCount->SetIsChecked(
        appSettings->ShowNetworkCountPerChannelInGraph());
}

void MainPage::ChangeButtonMarkBetterChannel() {
    appBarButtonNetworkIdMarkBetterChannel->SetIsChecked(
        appSettings->ShowRecommendChannelInGraph());
}

void MainPage::ChangeButtonFadingGraphs() {
    appBarButtonNetworkIdFadeGraphs->SetIsChecked(appSettings->UseFadingGraphs());
}

void MainPage::ChangeButtonMoreGraphColors() {
    const bool more = appSettings->UseMoreGraphColors();
    appBarButtonNetworkIdColors->SetIsChecked(more);
    // networkData keeps its own copy of this setting, so a change to the setting reaches it only
    // when this method runs again.
    networkData->useMoreGraphColors = more;
}

void MainPage::appBarButtonBuzzer_Click(Element* /*sender*/,
                                        const platform::ui::RoutedEventArgs& /*e*/) {
    if (!useBuzzer) {
        StartBuzzer();
        useBuzzer = true;
    } else {
        StopBuzzer();
        useBuzzer = false;
    }
    // useBuzzer is already flipped here, hence false; passing true would paint the face of the
    // previous state.
    ChangeButtonBuzzer(false);
}

void MainPage::AppBarButton_Click(Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Must precede the store: after it, invert true would flip the new value back and show the old
    // face.
    ChangeButtonBand(true);
    appSettings->SetFrequencyIsLowBand(!appSettings->FrequencyIsLowBand());
    buttonPressed = true;
    Refresh();
    // Raised after the Refresh call, so that call does not start with the mark from this press.
    bandChangedMarker = true;
}

void MainPage::AppBarButton_Click_1(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    ChangeButtonView(true);
    appSettings->SetChannelIsGraphView(!appSettings->ChannelIsGraphView());
    buttonPressed = true;
    Refresh();
}

void MainPage::AppBarButton_Click_3(Element* /*sender*/,
                                    const platform::ui::RoutedEventArgs& /*e*/) {
    ChangeButtonDetails(true);
    // The rows' own state decides, so that a press always flips what is shown.
    const bool more = !networkData->isMoreDataView;
    networkData->ShowMoreData(more);
    appSettings->SetIsAdvancedMode(more);
    // Without a report the choice is still applied and stored, but buttonPressed stays untouched
    // and no Refresh is made.
    if (wiFiScan->report) {
        buttonPressed = true;
        Refresh();
    }
}

void MainPage::appBarButtonSort_Click(Element* /*sender*/,
                                      const platform::ui::RoutedEventArgs& /*e*/) {
    // Nothing is sorted here: the press disables the button, shows the progress text and leaves
    // markForManualSort for the code that does the sorting.
    appBarButtonSort->SetIsEnabled(false);
    StatusBarProgressIndicatorOn(GetStringFromResource(QStringLiteral("StatusBarSortingNetworks")));
    networkData->markForManualSort = true;
}

void MainPage::appBarButtonNetworkIdChannelFrequency_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    appSettings->SetFrequencyIsVisible(!appSettings->FrequencyIsVisible());
    ChangeButtonFrequency();
    // Raised even when there is no report, so the flag is still set for a later Refresh.
    windowSizeHasChanged = true;
    if (wiFiScan->report) {
        Refresh();
    }
}

void MainPage::ApplyNetworkLabelChoice() {
    ChangeButtonSsidBssid();
    windowSizeHasChanged = true;
    if (wiFiScan->report) {
        buttonPressed = true;
        Refresh();
    }
}

void MainPage::appBarButtonNetworkIdSsid_Click(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    // ShowBssid is written before labels are switched on, and both before ApplyNetworkLabelChoice,
    // which reads them back to check the item.
    appSettings->SetShowBssid(false);
    appSettings->SetShowNetworkId(true);
    ApplyNetworkLabelChoice();
}

void MainPage::appBarButtonNetworkIdBssid_Click(Element* /*sender*/,
                                                const platform::ui::RoutedEventArgs& /*e*/) {
    appSettings->SetShowBssid(true);
    appSettings->SetShowNetworkId(true);
    ApplyNetworkLabelChoice();
}

void MainPage::appBarButtonNetworkIdNone_Click(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    // The BSSID choice stays stored for when labels come back.
    appSettings->SetShowNetworkId(false);
    ApplyNetworkLabelChoice();
}

// Flips one boolean setting given as a getter and setter pair; both must belong to the same
// setting, and item must be the one that displays it.
void MainPage::ToggleGraphSetting(bool (AppSettings::*read)() const,
                                  void (AppSettings::*write)(bool),
                                  platform::ui::ToggleMenuFlyoutItem* item) {
    (*appSettings.*write)(!(*appSettings.*read)());
    // Read back after the write, so the check mark shows what the settings now return and not what
    // the control did on its own.
    item->SetIsChecked((*appSettings.*read)());
    if (wiFiScan->report) {
        buttonPressed = true;
        Refresh();
    }
}

void MainPage::appBarButtonNetworkIdShowNetworkCount_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    ToggleGraphSetting(&AppSettings::ShowNetworkCountPerChannelInGraph,
                       &AppSettings::SetShowNetworkCountPerChannelInGraph,
                       appBarButtonNetworkIdShowNetworkCount);
}

void MainPage::appBarButtonNetworkIdMarkBetterChannel_Click(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    ToggleGraphSetting(&AppSettings::ShowRecommendChannelInGraph,
                       &AppSettings::SetShowRecommendChannelInGraph,
                       appBarButtonNetworkIdMarkBetterChannel);
}

void MainPage::appBarButtonNetworkIdFadeGraphs_Click(Element* /*sender*/,
                                                     const platform::ui::RoutedEventArgs& /*e*/) {
    ToggleGraphSetting(&AppSettings::UseFadingGraphs, &AppSettings::SetUseFadingGraphs,
                       appBarButtonNetworkIdFadeGraphs);
}

} // namespace Tolvane
