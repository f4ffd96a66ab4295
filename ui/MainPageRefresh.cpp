#include "ui/MainPage.h"

#include "platform/Platform.h"
#include "platform/StringResources.h"
#include "ui/Logging.h"

#include <QLocale>
#include <algorithm>

// The page loop: each tick checks for new data and refreshes the model and the shown tab, keeps
// the status line and the progress overlay, and holds the region pane open until a region has
// been chosen.

namespace Tolvane {

using platform::milliseconds;
using platform::Visibility;

namespace {

// A row or report counts as current this long after it was seen.
constexpr qint64 kFreshMs = 30000;
// The status indicator stays on for more than this time, so that a quick request does not make it
// flash.
constexpr qint64 kStatusIndicatorMinimumMs = 500;

// An invalid time never counts. The limit itself is already too old (30000 ms is not below 30000),
// while a time ahead of now gives a negative difference and counts as current.
bool UpdatedWithin(const QDateTime& when, const QDateTime& now, qint64 ms) {
    return when.isValid() && when.msecsTo(now) < ms;
}

} // namespace

QString MainPage::GetStringFromResource(const QString& key) const {
    const QString text = platform_.strings ? platform_.strings->GetString(key) : QString();
    return text.isNull() ? QString(QLatin1String("")) : text;
}

double MainPage::WindowWidth() const {
    return coreWindow_->Width();
}

// The first part comes down to: updateUI is set, or the last merge has finished and the scan has
// changed. A resize, a manual sort or an updated filter collection counts even while a merge is
// still running.
bool MainPage::NewDataAvailable() const {
    const bool taskDone = !task || task->isReady();
    return ((taskDone || updateUI) && (wiFiScan->hasChanged || updateUI)) || windowSizeHasChanged ||
           networkData->markForManualSort || networkData->markForFiltersUpdatedInCollection;
}

bool MainPage::ModelRefreshRunning() const {
    return (task && !task->isReady()) || networkData->IsRefreshRunning();
}

void MainPage::StartModelRefresh(bool dashboardVisible) {
    // One model refresh at a time: its merge walks the rows by index, and a sort or filter pass
    // started beside it would move rows under it. Every request stays set for the next call.
    if (ModelRefreshRunning()) {
        return;
    }
    wiFiScan->hasChanged = false;
    updateUI = true;
    handedReport_ = wiFiScan->report;
    task = networkData->RefreshData(wiFiScan->connectionProfile, wiFiScan->report,
                                    appSettings->FrequencyIsLowBand(), appSettings->LastLocation(),
                                    appSettings->IsAutoSorting(), downloadAllowed_,
                                    dashboardVisible, ProcessedNetworksLimit(),
                                    wiFiScan->connectedBssid, wiFiScan->connectionErrorBssidCount);
}

void MainPage::dispatcherTimer_Tick() {
    timer->Stop();
    if (tickRunning_) {
        return; // the tick under way starts the timer again when it ends
    }
    auto tick = TickAsync();
    static_cast<void>(tick);
}

QCoro::Task<> MainPage::TickAsync() {
    const std::weak_ptr<char> alive = life_;
    tickRunning_ = true;
    // A step that throws must not end the loop: the window would stop refreshing for good, and
    // without a word. The step is named in the log, once per kind.
    const char* step = "the input devices' check";
    try {
        IsKeyboardConnected();
        IsGamepadConnected();
        step = "the backend notice";
        UpdateBackendNotice();
        step = "the connection-error indicator";
        ShowConnectionErrorIndicator();

        const bool firstRun = appSettings->LastLocation().isEmpty();
        const bool regionPaneWaiting =
            SplitViewLocation->IsPaneOpen() && InitWifiAdapterProgressText->Text().isEmpty();
        if (!regionPaneWaiting && !firstRun) {
            step = "the adapter check";
            InitWifiAdapterProgressText->SetText(wiFiScan->progressStatus);
            if (wiFiScan->adaptersHaveChanged && changeAdapter) {
                ChangeButtonSecondaryAdapter();
            }
            IsAdapterSettings();
            if (!wiFiScan->hasFoundAdapter) {
                SetTabAlignment();
                PaceWhileWaiting();
            } else {
                if (bandChangedMarker) {
                    bandChangedMarker = false;
                    ChangeRatingItemsSource(false);
                }
                if (NewDataAvailable()) {
                    step = "the refresh";
                    if (!intervalSet) {
                        timer->SetInterval(milliseconds{10 * delayInMsNormal});
                        intervalSet = true;
                    }
                    updateUI = false;
                    SetColors();
                    // The web may be used only as the connection is now: a link that just turned
                    // metered must not be looked up once more, nor the first refresh be refused.
                    QCoro::Task<bool> permission = ReadDownloadPermission();
                    const bool allowed = co_await std::move(permission);
                    if (alive.expired()) {
                        co_return;
                    }
                    downloadPermission_ = allowed;
                    Refresh();
                    downloadPermission_ = false;
                }
                step = "the status line";
                ShowNetworkCount();
                HideIndicatorWhenServed();
                InitWifiAdapterProgressText->SetText(wiFiScan->progressStatus);
            }
        } else if (firstRun) {
            step = "the first start's region pane";
            KeepRegionPaneOpen();
        }
        step = "the progress overlay";
        ShowProgressRing();
        if (!tickFailure_.isEmpty()) {
            platform::LogRecovered(lcUi(), tickFailure_);
            tickFailure_.clear();
        }
    } catch (...) {
        downloadPermission_ = false;
        tickFailure_ = QStringLiteral("the page's tick failed in %1").arg(QLatin1String(step));
        platform::LogFailure(lcUi(), QtWarningMsg, tickFailure_, platform::CurrentFailure());
        // A step that fails at every tick must not spin the loop at its fastest pace.
        PaceWhileWaiting();
    }
    if (alive.expired()) {
        co_return;
    }
    tickRunning_ = false;
    timer->Start();
}

void MainPage::ShowConnectionErrorIndicator() {
    if (wiFiScan->connectionErrorBssidCount) {
        GridAnalyzeNotConnectedNormal->SetVisibility(Visibility::Collapsed);
        GridAnalyzeNotConnectedError->SetVisibility(Visibility::Visible);
        GridIconAnalyzeConnectionError->SetVisibility(Visibility::Visible);
    } else {
        GridAnalyzeNotConnectedError->SetVisibility(Visibility::Collapsed);
        GridIconAnalyzeConnectionError->SetVisibility(Visibility::Collapsed);
        GridAnalyzeNotConnectedNormal->SetVisibility(Visibility::Visible);
    }
}

void MainPage::ShowNetworkCount() {
    const std::int32_t count = networkData->countOfNetworkExcellentList;
    if (count > 0) {
        AvailableNetworksTextBlock->SetText(
            QLocale().toUpper(
                GetStringFromResource(QStringLiteral("NetworkListAvailableNetworks"))) +
            QStringLiteral(" (") + networkData->Numbers().Whole(count) + QStringLiteral(")"));
    } else {
        AvailableNetworksTextBlock->SetText(
            QLocale().toUpper(GetStringFromResource(QStringLiteral("NetworkListNoNetworksFound"))));
    }
}

void MainPage::HideIndicatorWhenServed() {
    const bool requestsPending =
        networkData->markForManualSort || networkData->markForColorChange ||
        networkData->markForSimpleEncryptionChange || networkData->markForDisableManufacturer ||
        networkData->markForFilterHasChanged || networkData->markForFiltersUpdatedInCollection ||
        filtersAppliedOnRefresh;
    if (statusBarProgressIndicatorOn && !requestsPending &&
        lastStatusBarActivation.msecsTo(platform_.scheduler->Now()) > kStatusIndicatorMinimumMs) {
        StatusBarProgressIndicatorOff();
        statusBarProgressIndicatorOn = false;
    }
}

void MainPage::KeepRegionPaneOpen() {
    // Until a region is chosen the region pane stays open, its close button disabled, and
    // nothing is refreshed.
    appBarButtonCloseRegionPane->SetIsEnabled(false);
    AppBarDisableFix_CloseRegionPane(appBarButtonCloseRegionPane->IsEnabled());
    SetTabAlignment();
    if (!SplitViewLocation->IsPaneOpen()) {
        CloseAllPanes(QStringLiteral("location"));
        SplitViewLocation->SetIsPaneOpen(true);
        HideAppButtons();
        appBarButtonCloseRegionPane->SetVisibility(Visibility::Visible);
        SetStatusBarColor(true);
    }
    PaceWhileWaiting();
}

void MainPage::PaceWhileWaiting() {
    // Waiting for an adapter or for the user's region can last for hours: a loop at 1 ms would
    // keep a core busy for nothing, the normal interval still answers at once to the eye.
    if (timer->Interval() < milliseconds{delayInMsNormal}) {
        timer->SetInterval(milliseconds{delayInMsNormal});
    }
}

// Looks at the connected network first, then at the full and the filtered list, and stops at the
// first row that is recent enough. Empty row pointers are skipped; with no rows at all the answer
// is false.
bool MainPage::HasFreshRow(const QDateTime& now) const {
    const auto& connected = networkData->connectedItem;
    if (connected && UpdatedWithin(connected->LastUpdate(), now, kFreshMs)) {
        return true;
    }
    for (const auto* list :
         {&networkData->networkItemsExcellent, &networkData->networkItemsExcellentFiltered}) {
        for (const auto& row : *list) {
            if (row && UpdatedWithin(row->LastUpdate(), now, kFreshMs)) {
                return true;
            }
        }
    }
    return false;
}

void MainPage::Refresh() {
    if (buttonPressed || windowSizeHasChanged) {
        timer->SetInterval(milliseconds{1});
    }
    if (!launched && wiFiScan->report) {
        launched = true;
        hasResumed = true;
    }

    if (hasResumed) {
        downloadAllowed_ = DownloadDataAllowed();

        // Widths of the network rows' signal bars; never negative, however narrow the window.
        const double w = WindowWidth() - 24.0;
        const double bar = w - 48.0 - 48.0 - 4.0;
        const double extra = networkData->showSimpleEncryption ? 12.0 : 0.0;
        const double limit = 548.0 - extra;
        const double barShown = std::max(0.0, std::min(bar, limit));
        if (barShown != networkData->ActualProgressBarWidth() || windowSizeHasChanged ||
            buttonPressed) {
            SetTabAlignment();
            if (w > 0.0) {
                GridConnectToNetworkButtonSpace->SetWidth(w);
                TextBoxConnectToNetworkSsid->SetWidth(w);
                PasswordBoxConnectToNetworkPassword->SetWidth(w);
            }
            if (networkData->ActualProgressBarWidth() != barShown) {
                networkData->SetActualProgressBarWidth(barShown);
            }
            const double rightSpace = std::max(0.0, bar + 4.0 - barShown);
            if (networkData->RightSpaceOfWidth() != rightSpace) {
                networkData->SetRightSpaceOfWidth(rightSpace);
            }
            if (!buttonPressed) {
                networkData->widthHasChanged = true;
            }
        }

        const bool modelBusy =
            networkData->markForManualSort || networkData->markForFiltersUpdatedInCollection;
        const bool forced = windowSizeHasChanged || buttonPressed || tabPressed;
        if (tabKind == QLatin1String("analyze")) {
            if (forced) {
                wiFiScan->scanCompleted = true;
                NetworkDetailUpdater(true);
                tabPressed = false;
                dashboardSizeChanged = false;
            } else {
                if (NewDataAvailable()) {
                    StartModelRefresh(true);
                }
                if (!modelBusy) {
                    NetworkDetailUpdater(false);
                }
            }
        } else if (tabKind == QLatin1String("network")) {
            if (BuzzerIsRepeating()) {
                StopBuzzer();
            }
            if (forced) {
                ConnectedNetworkUpdater();
                tabPressed = false;
                networksSizeChanged = false;
            } else {
                if (NewDataAvailable()) {
                    StartModelRefresh(false);
                }
                if (!modelBusy) {
                    ConnectedNetworkUpdater();
                }
            }
        } else if (tabKind == QLatin1String("channel")) {
            if (BuzzerIsRepeating()) {
                StopBuzzer();
            }
            // Before the first layout the graph area has no height; the graph then gets none
            // rather than a negative one.
            const double height = std::max(0.0, ChannelGridLines->ActualHeight() - 24.0);
            if (networkData->ActualProgressChannelGridHeight() != height) {
                networkData->SetActualProgressChannelGridHeight(height);
            }
            if (tabPressed && firstStartDone && !graphSizeChanged) {
                secondGraphDrawing->Start();
                graphSizeChanged = false;
                tabPressed = false;
            } else if (forced) {
                CreateChannelLines();
                if (!firstStartDone) {
                    firstStartDone = true;
                    secondGraphDrawing->Start();
                }
                graphSizeChanged = false;
                tabPressed = false;
            } else {
                // The graph shows the rows as last merged, before the next merge starts: drawn
                // after the start it would show them half merged and be drawn again at its end,
                // a second repaint of every curve at each scan.
                if (!modelBusy && !ModelRefreshRunning()) {
                    CreateChannelLines();
                }
                if (NewDataAvailable()) {
                    StartModelRefresh(false);
                }
            }
        }
    }

    // The start overlay goes once current data is there: a row seen within the last 30 s, or a
    // merged report of the last 30 s even when it held no network at all (the status line
    // then says that none was found).
    const QDateTime now = platform_.scheduler->Now();
    if (launched && GridProgressRing->Visibility() == Visibility::Visible &&
        networkData->connectedItem) {
        const auto& connected = networkData->connectedItem;
        const bool hasRows = !networkData->networkItemsExcellent.IsEmpty() ||
                             !networkData->networkItemsExcellentFiltered.IsEmpty() ||
                             connected->Bssid().has_value();
        const bool mergedFreshReport = handedReport_ && task && task->isReady() &&
                                       UpdatedWithin(handedReport_->Timestamp, now, kFreshMs);
        if ((hasRows && HasFreshRow(now)) || mergedFreshReport) {
            InitWiFiAdapterProgress->SetIsActive(false);
            GridProgressRing->SetVisibility(Visibility::Collapsed);
            if (GridIssues->Visibility() != Visibility::Visible) {
                ResetVisibilityOnOptions();
            }
        }
    }

    if (!appBarButtonSort->IsEnabled() && !networkData->markForManualSort && launched) {
        appBarButtonSort->SetIsEnabled(true);
    }

    ApplyRatingHeader();

    if (windowSizeHasChanged) {
        SetStatusBarVisibiltiy();
        wiFiScan->hasChanged = true;
        updateUI = true;
        PaneAnimation();
    }

    if (!buttonPressed && !windowSizeHasChanged &&
        timer->Interval() < milliseconds{delayInMsNormal}) {
        timer->SetInterval(milliseconds{10 * delayInMsNormal});
    }

    windowSizeHasChanged = false;
    filtersAppliedOnRefresh = false;
    buttonPressed = false;
}

// Acts when the connection comes or goes, compared with lastConnectionStatus, or when a button
// forced the pass while connected. In other passes the header stays as it is, so the texts are not
// set again on each refresh.
void MainPage::ApplyRatingHeader() {
    const auto& connected = networkData->connectedItem;
    const bool isConnected = connected && connected->Bssid().has_value();
    const auto notAvailable = [this] {
        RatingRecommend->SetText(QLocale().toUpper(
            GetStringFromResource(QStringLiteral("ChannelPaneRatingNotAvailableHeader"))));
        paneButtonTextBlock->SetOpacity(0.2);
        // An open pane is closed through the tap handler before hit testing is switched off. The
        // test for paneIsOpen matters because a tap on a closed pane would open it.
        if (paneIsOpen) {
            platform::ui::TappedRoutedEventArgs args;
            Border_Tapped(nullptr, args);
        }
        GridChannelPaneInner->SetIsHitTestVisible(false);
    };
    if (isConnected && (!lastConnectionStatus || buttonPressed)) {
        const bool allChannelsOnHighBand = !appSettings->FrequencyIsLowBand() &&
                                           appSettings->LastLocation() == QLatin1String("All");
        RatingRecommendGrid->SetVisibility(allChannelsOnHighBand ? Visibility::Collapsed
                                                                 : Visibility::Visible);
        lastConnectionStatus = true;
        UpdateConnectedTabIcon(true);
        // The recommendation holds for the band of the current connection. With the other band on
        // show, the header reads as not available and the note for the wrong band appears.
        if (appSettings->FrequencyIsLowBand() == connected->IsLowBand()) {
            TextBlockRatingRecommendNotConnected->SetVisibility(Visibility::Collapsed);
            TextBlockRatingRecommendNotConnectedToThisBand->SetVisibility(Visibility::Collapsed);
            RatingRecommend->SetText(QLocale().toUpper(
                GetStringFromResource(QStringLiteral("ChannelPaneRecommendHeader"))));
            paneButtonTextBlock->SetOpacity(1.0);
            GridChannelPaneInner->SetIsHitTestVisible(true);
        } else {
            notAvailable();
            TextBlockRatingRecommendNotConnected->SetVisibility(Visibility::Collapsed);
            TextBlockRatingRecommendNotConnectedToThisBand->SetVisibility(Visibility::Visible);
        }
    } else if (!isConnected && lastConnectionStatus) {
        lastConnectionStatus = false;
        UpdateConnectedTabIcon(false);
        notAvailable();
        TextBlockRatingRecommendNotConnectedToThisBand->SetVisibility(Visibility::Collapsed);
        TextBlockRatingRecommendNotConnected->SetVisibility(Visibility::Visible);
    }
}

void MainPage::ShowProgressRing() {
    // The limit serves both as seconds and as a count. With secOfabsence at 15 it is 30: the last
    // report must be more than 30000 ms old and wifiAdapterNullCount above 30 before the scan
    // counts as stalled. An old report alone is not enough.
    const qint64 limit = 2LL * networkData->secOfabsence;
    const auto& report = wiFiScan->report;
    const QDateTime now = platform_.scheduler->Now();
    const bool stalled = report && report->Timestamp.msecsTo(now) > limit * 1000 &&
                         wiFiScan->wifiAdapterNullCount > limit;
    if (!report || stalled || !launched) {
        GridOptions->SetVisibility(Visibility::Visible);
        InitWiFiAdapterProgress->SetIsActive(true);
        InitWifiAdapterProgressText->SetText(appSettings->LastLocation().isEmpty()
                                                 ? QString(QLatin1String(""))
                                                 : wiFiScan->progressStatus);
        GridProgressRing->SetVisibility(Visibility::Visible);
    }
}

void MainPage::ResetVisibilityOnOptions() {
    // While the progress display is active, GridOptions has to stay visible, as ShowProgressRing
    // shows it together with the overlay.
    if (!InitWiFiAdapterProgress->IsActive()) {
        GridOptions->SetVisibility(Visibility::Collapsed);
    }
    GridIssues->SetVisibility(Visibility::Collapsed);
    SplitViewLocation->SetIsPaneOpen(false);
    appBarButtonCloseIssuePage->SetVisibility(Visibility::Collapsed);
}

// A desktop has no phone status bar: these do nothing, and the flags they would set stay clear.
QCoro::Task<> MainPage::StatusBarProgressIndicatorOn(QString /*text*/) {
    co_return;
}
QCoro::Task<> MainPage::StatusBarProgressIndicatorOff() {
    co_return;
}
QCoro::Task<> MainPage::SetStatusBarVisibiltiy() {
    co_return;
}

} // namespace Tolvane
