#include "ui/MainPage.h"

#include "companions/LiveTileCalculation.h"
#include "companions/PlaySound.h"

#include "platform/AppLifetime.h"
#include "platform/AppTheme.h"
#include "platform/BuildConfig.h"
#include "platform/DialogTracker.h"
#include "platform/Gamepad.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"
#include "platform/WiFiBackendStatus.h"
#include "shell/AppData.h"
#include "shell/DialogGuard.h"
#include "ui/Logging.h"
#include "ui/NetworkListModel.h"

#include <QLocale>
#include <functional>

// How the page is built, started, suspended and resumed, and the commands of its dialogs.

namespace Tolvane {

using platform::Visibility;

namespace {

// Empty text is left alone. QLocale().toUpper follows the default locale, which QString::toUpper
// ignores. It is a template because both TextBlock and Run elements are passed in.
template <typename Element> void UpperCase(Element* element) {
    if (!element->Text().isEmpty()) {
        element->SetText(QLocale().toUpper(element->Text()));
    }
}

} // namespace

// Deleting needs the complete NetworkListModel type, which comes from ui/NetworkListModel.h, so
// the body has to stay where that include is present.
void MainPage::ListModelDeleter::operator()(NetworkListModel* model) const {
    delete model;
}

void MainPage::ConstructPageState() {
    // A page made without a clock or settings (a preview of the markup) shows its elements
    // only: it has no engine, no model and no loop.
    if (!platform_.scheduler || !platform_.settings) {
        return;
    }
    appSettings = std::make_unique<AppSettings>(platform_);
    lastStatusBarActivation = platform_.scheduler->Now();
    lastOverlappingColor = GetBrushFromResource(QStringLiteral("SecondaryForegroundColor"));

    if (platform_.suspension) {
        const std::shared_ptr<platform::AppSuspension> suspension = platform_.suspension;
        const platform::SubscriptionId suspending = suspension->Suspending.Subscribe(
            [this](platform::SuspendingOperation& e) { Current_Suspending(e); });
        const platform::SubscriptionId resuming =
            suspension->Resuming.Subscribe([this] { Current_Resuming(); });
        unsubscribe_.list.emplace_back([suspension, suspending, resuming] {
            suspension->Suspending.Unsubscribe(suspending);
            suspension->Resuming.Unsubscribe(resuming);
        });
    }
    // A desktop has no orientation sensor; the page follows its window's size.
    connect(&Window(), &platform::ui::CoreWindow::SizeChanged, this,
            [this] { OnWindowSizeChanged(); });

    delayInMsNormal = delayInMsNormalStandardValue;
    networkData = std::make_unique<Connectivity::WiFi::NetworkData>(
        platform_, appSettings->IsAdvancedMode(), appSettings->FrequencyIsVisible(),
        appSettings->LastLocation(), appSettings->FrequencyIsLowBand(), delayInMsNormal);
    wiFiScan = std::make_unique<Connectivity::WiFi::WiFiScan>(platform_);
    playSound = std::make_unique<Audio::PlaySound>(platform_);
    playSound->ChangeVolume(appSettings->BuzzerVolume());

    networksModel_.reset(new NetworkListModel(&networkData->networkItemsExcellent));
    filteredNetworksModel_.reset(new NetworkListModel(&networkData->networkItemsExcellentFiltered));
    CreateChannelModels();
    ListViewNetworksExcellent->SetItemsSource(networksModel_.get());
    connect(&Window(), &platform::ui::CoreWindow::KeyDown, this,
            [this](platform::ui::KeyRoutedEventArgs* e) { MainPage_KeyDown(*e); });
    if (platform_.gamepads) {
        const std::shared_ptr<platform::Gamepads> gamepads = platform_.gamepads;
        const platform::SubscriptionId pressed =
            gamepads->ButtonPressed.Subscribe([this](platform::VirtualKey key) {
                // A dialog on screen takes the gamepad, as it takes the keys.
                if (platform_.dialogTracker && platform_.dialogTracker->IsShowing()) {
                    return;
                }
                Gamepad_ButtonPressed(key);
            });
        unsubscribe_.list.emplace_back(
            [gamepads, pressed] { gamepads->ButtonPressed.Unsubscribe(pressed); });
    }

    timer = platform_.scheduler->CreateTimer();
    timer->SetInterval(platform::milliseconds{1});
    timer->Tick = [this] { dispatcherTimer_Tick(); };
    timerSignalMeter = platform_.scheduler->CreateTimer();
    timerSignalMeter->Tick = [this] { TimerSignalMeter_Tick(); };
    secondGraphDrawing = platform_.scheduler->CreateTimer();
    secondGraphDrawing->Tick = [this] { SecondGraphDrawing_Tick(); };

    // The page starts as not connected, and the connected-tab update changes the box only when
    // that changes: the box must start as a disconnected page has it, or a tick in it would empty
    // the list before any network is connected.
    FilterOverlappingOnlyCheckBox->SetIsEnabled(isConnectedStatus);
}

void MainPage::OnNavigatedTo() {
    AppData::CheckWindowsVersion();

    if (!EnableLiveTileToggleSwitch->Header().isEmpty()) {
        EnableLiveTileToggleSwitch->SetHeader(EnableLiveTileToggleSwitch->Header() +
                                              QStringLiteral(" *"));
    }
    SettingsEnableLiveTileWindowsVersionNoticeWebsiteLinkTextBlock->SetText(
        AppData::websiteLiveTile);

    if (!ConnectedUnkownErrorMessage->Text().isEmpty()) {
        ConnectedUnkownErrorMessage->SetText(QLocale().toUpper(GetStringFromResource(QStringLiteral(
                                                 "MessageBoxRadioStateUnknownTitle"))) +
                                             QStringLiteral(" [BSSID]"));
    }
    if (!ConnectedUnkownErrorMessageWrongNetwork->Text().isEmpty()) {
        ConnectedUnkownErrorMessageWrongNetwork->SetText(
            QStringLiteral("(") + ConnectedUnkownErrorMessageWrongNetwork->Text() +
            QStringLiteral(")"));
    }
    ConnectedUnkownErrorMessageButton->SetContent(appBarButtonDashboardHelp->Label());
    LinkSpeedErrorMessageButton->SetContent(appBarButtonDashboardHelp->Label());

    ConnectedUnkownErrorMessageButton->SetToolTip(AppData::websiteConnect);
    LinkSpeedErrorMessageButton->SetToolTip(AppData::websiteLimitations);
    ChangelogButton->SetToolTip(AppData::websiteChangelog);
    for (platform::ui::FrameworkElement* element :
         {static_cast<platform::ui::FrameworkElement*>(OpenFaqWebsiteTextBlock),
          static_cast<platform::ui::FrameworkElement*>(FaqButton),
          static_cast<platform::ui::FrameworkElement*>(LearnTabMenuFlyoutItemFaq)}) {
        element->SetToolTip(AppData::websiteFaq);
    }
    for (platform::ui::FrameworkElement* element :
         {static_cast<platform::ui::FrameworkElement*>(OpenTutorialsWebsiteTextBlock),
          static_cast<platform::ui::FrameworkElement*>(TutorialsButton),
          static_cast<platform::ui::FrameworkElement*>(LearnTabMenuFlyoutItemTutorials)}) {
        element->SetToolTip(AppData::websiteTutorials);
    }
    LearnTabMenuFlyoutItemYoutube->SetToolTip(AppData::websiteYoutubeChannel);

    // Taken before the header is upper-cased below.
    if (!SettingsAdapterHeaderTextBlock->Text().isEmpty()) {
        textAdapter = SettingsAdapterHeaderTextBlock->Text();
    }
    toggleSwitchTW->SetOnContent(radioButtonTW->Content());
    toggleSwitchTW->SetOffContent(radioButtonTW->Content());

    UpperCase(ConnectedDetailsNetworkDetailsTextBlock);
    UpperCase(ConnectedDetailsIpAddressTextBlock);
    UpperCase(ConnectedDetailsDeviceInfoTextBlock);
    UpperCase(ConnectedDetailsInfrastructureTextBlock);
    UpperCase(ConnectedDetailsSecurityTextBlock);
    UpperCase(ConnectedDetailsTimeTextBlock);

    TextblockTextAnalyze->SetText(
        GetStringFromResource(QStringLiteral("NavigationTabDisconnected")));

    // Only a backend that cannot read widths makes the notice true; the dashboard's line then
    // stays empty (the rating pane's grid follows ChangeButtonFrequency).
    const QString bandwidthError =
        ChannelWidthsAreGuessed()
            ? GetStringFromResource(QStringLiteral("ConnectedDetailsBandwidthErrorMessage")) +
                  QStringLiteral("\n(") + AppData::websiteLimitations + QStringLiteral(")")
            : QString();
    RatingPaneChannelBandwidthErrorText->SetText(bandwidthError);
    ConnectedDetailsBandwidthErrorMessage->SetText(bandwidthError);
    ConnectedDetailsInboundNotSupportedTextBlockErrorMessage->SetText(AppData::websiteLimitations);
    ConnectedinkSpeedErrorExplainationTextBlock->SetText(
        QStringLiteral("(") + AppData::websiteLimitations + QStringLiteral(")"));
    ConnectedDisconntectedExplainationTextBlock->SetText(AppData::websiteConnect);
    SettingsExplainationWebsiteLinkTextBlock->SetText(AppData::websiteSettings);
    // The help pages' menu items keep their names and carry the address as a tool tip: the
    // addresses of the shipped pages share one long folder, so as item texts they read alike.
    LearnTabMenuFlyoutSubItemResourcesConnect->SetToolTip(AppData::websiteConnect);
    LearnTabMenuFlyoutSubItemResourcesErrmsg->SetToolTip(AppData::websiteErrorMessages);
    LearnTabMenuFlyoutSubItemResourcesLimitations->SetToolTip(AppData::websiteLimitations);
    LearnTabMenuFlyoutSubItemResourcesLiveTile->SetToolTip(AppData::websiteLiveTile);
    LearnTabMenuFlyoutSubItemResourcesSettings->SetToolTip(AppData::websiteSettings);

    TextBoxConnectToNetworkSsid->SetPlaceholderText(
        GetStringFromResource(QStringLiteral("ConnectNetworkSsidPlaceholderText")));
    RatingRecommend->SetText(QLocale().toUpper(
        GetStringFromResource(QStringLiteral("ChannelPaneRatingNotAvailableHeader"))));

    for (platform::ui::TextBlock* header :
         {ChannelPaneRatingAllHeaderTextBlock, RegionHeaderTextBlock, FiltersHeaderTextBlock,
          SettingsLanguageHeaderTextBlock, SettingsThemeHeaderTextBlock,
          SettingsAdapterHeaderTextBlock, SettingsGraphHeaderTextBlock,
          SettingsNetworksHeaderTextBlock, SettingsPerformanceHeaderTextBlock,
          SettingsRestoreDefaultsHeaderTextBlock}) {
        UpperCase(header);
    }
    for (platform::ui::Run* header :
         {SettingsDisplayHeaderTextBlock, SettingsStartscreenHeaderTextBlock,
          SettingsSignalStrengthHeaderTextBlock}) {
        UpperCase(header);
    }

    SettingsColorChangeRestartRequired->SetText(
        GetStringFromResource(QStringLiteral("MessageBoxChangeColorThemeTitle")));
    SettingsEnableLiveTileUnspecifiedErrorTextBlock->SetText(
        QLocale().toUpper(
            GetStringFromResource(QStringLiteral("MessageBoxRadioStateUnknownTitle"))) +
        QStringLiteral("\n(") + AppData::websiteSettings + QStringLiteral(")"));

    for (platform::ui::TextBlock* header :
         {FeedbackRateReviewHeaderTextBlock, FeedbackFeedbackBugReportHeaderTextBlock,
          FeedbackFaqHeaderTextBlock, FeedbackTutorialsHeaderTextBlock, AboutAboutMeHeaderTextBlock,
          AboutAboutThisAppHeaderTextBlock, ShortcutsTabsHeaderTextBlock,
          ShortcutsAnalyzeHeaderTextBlock, ShortcutsNetworksHeaderTextBlock,
          ShortcutsMoreHeaderTextBlock}) {
        UpperCase(header);
    }
    ShortcutsConnectedHeaderTextBlock->SetText(
        QLocale().toUpper(GetStringFromResource(QStringLiteral("NavigationTabConnected"))));

    ShortcutsMoreRateFeedback->SetText(FeedbackButton->Label());
    ShortcutsMoreChangeRegion->SetText(RegionButton->Label());
    ShortcutsMoreShortcuts->SetText(ShortcutsButton->Label());
    ShortcutsMoreSettings->SetText(SettingsButton->Label());
    ShortcutsMoreAbout->SetText(AboutButton->Label());
    ShortcutsTabsLearn->SetText(TextblockTextLearn->Text());
    FeedbackOpenFaqTextBlockHyperlink->SetText(FaqButton->Content());
    FeedbackOpenTutorialsTextBlockHyperlink->SetText(TutorialsButton->Content());

    // The element layer has focus engagement, the selection switch and directional focus.
    ScrollViewerNetworks->SetIsFocusEngagementEnabled(true);
    ListViewNetworksExcellent->SetSingleSelectionFollowsFocus(false);
    const auto neighbours = [](platform::ui::Hyperlink* link, platform::ui::FrameworkElement* up,
                               platform::ui::FrameworkElement* down) {
        link->SetXYFocusLeft(link);
        link->SetXYFocusRight(link);
        link->SetXYFocusUp(up);
        link->SetXYFocusDown(down);
    };
    neighbours(WebsiteHyperlink, WebsiteHyperlink, WebsiteYoutubeHyperlink);
    neighbours(WebsiteYoutubeHyperlink, WebsiteHyperlink, ChangelogButton);
    neighbours(MailHyperlink, ChangelogButton, AppWebsiteHyperlink);
    neighbours(AppWebsiteHyperlink, MailHyperlink, TutorialsButton);
    neighbours(SendFeedbackHyperlink, SendFeedbackHyperlink, SendMailHyperlink);
    neighbours(SendMailHyperlink, SendFeedbackHyperlink, OpenTutorialsWebsiteHyperlink);
    neighbours(OpenTutorialsWebsiteHyperlink, SendMailHyperlink, OpenFaqWebsiteHyperlink);
    neighbours(OpenFaqWebsiteHyperlink, OpenTutorialsWebsiteHyperlink, RateButton);
    // No phone status bar, no title-bar colours of the app's own, no acrylic: the desktop's
    // window manager draws the frame, and the markup holds the plain backgrounds.
    // The command bar keeps its dynamic overflow: without it, the commands that do not fit a
    // narrow window would be cut off, while its "…" menu keeps every one of them in reach.

    // Menu items carry icons here; the video channel's is in the same icon font as the rest.
    LearnTabMenuFlyoutItemTutorials->SetIcon(
        platform::ui::FontIcon{QString(QChar(0xE82D)), kSymbolFont});
    LearnTabMenuFlyoutItemFaq->SetIcon(platform::ui::FontIcon{QString(QChar(0xE8F2)), kSymbolFont});
    LearnTabMenuFlyoutSubItemResources->SetIcon(
        platform::ui::FontIcon{QString(QChar(0xE71B)), kSymbolFont});
    LearnTabMenuFlyoutItemYoutube->SetIcon(
        platform::ui::FontIcon{QString(QChar(0xE900)), kSymbolFont});

    if (platform_.theme && platform_.theme->RequestedTheme() == platform::ApplicationTheme::Light) {
        TapsCanvasBackground->SetOpacity(1.0);
    }

    GridChannelPane->SetHeight(SetRatingPaneHeight());
    ChangeButtonHidePaneToggle(false);
    RadioButtonColorChanger(appSettings->AccessibilityColors(), appSettings->UseAccentColor());
    SetColors();
    ChangelogVersionTextBlock->SetText(GetCurrentAppVersion());
    LocationChangerToRadioButton(appSettings->LastLocation());
    IsFeedbackSupported();

    ChangeSliderPerformanceInterval();
    timerSignalMeter->SetInterval(platform::milliseconds{delayInMsNormal});
    secondGraphDrawing->SetInterval(platform::milliseconds{delayInMsNormal});

    SyncSettingsToControls();
    appSettingsInitialized = true;
    RegisterLiveTileAtStartup();
    SetFilterStandard(false);
    AppStartToDo();
    // Which Wi-Fi backend serves the app is shown beside the version, so that a user who sees the
    // simulated building knows why.
    TextBlockAppVersionInAbout->SetText(
        platform_.wifiBackend ? GetCurrentAppVersion() + QStringLiteral(" · ") +
                                    GetStringFromResource(QStringLiteral("AboutWiFiBackendLabel")) +
                                    QStringLiteral(" ") + platform_.wifiBackend->Text()
                              : GetCurrentAppVersion());
    SetTabAlignment();
    // No store is present, so no store notification channel is registered.
}

// Shared by the first start and by Current_Resuming, so each step must bear being run again on the
// same page. The scan is started before the timer whose ticks call dispatcherTimer_Tick.
void MainPage::AppStartToDo() {
    regionToCheck = true;
    launched = false;
    wiFiScan->Start(static_cast<double>(delayInMsNormal));
    ShowProgressRing();
    const QString version = GetCurrentAppVersion();
    // A first run has no stored version. Storing the current one makes the next test false, so a
    // new user gets no message about changes.
    if (appSettings->LastAppVersion().isEmpty()) {
        appSettings->SetLastAppVersion(version);
    }
    // The test is plain inequality, so going back to an older version counts too. With "1.4.0"
    // stored and "1.5.0" running the message appears, provided a location has been stored. The new
    // version is not saved here: until a command of the dialog saves it, later starts and resumes
    // try to show the message again.
    if (appSettings->LastAppVersion() != version && !appSettings->LastLocation().isEmpty()) {
        // Not awaited, so the timer below starts while the dialog may still be open.
        WhatsNewMessage();
    }
    if (GridIssues->Visibility() == Visibility::Collapsed && !AnyPaneOpen()) {
        changeButtonView();
    }
    timer->Start();
    CalculateRatingReminder();
}

QCoro::Task<> MainPage::WhatsNewMessage() {
    platform::MessageDialog dialog;
    dialog.Content = GetStringFromResource(QStringLiteral("MessageBoxChangelogContent")) +
                     QStringLiteral(" \"") + AboutButton->Label() + QStringLiteral("\"!");
    dialog.Title = GetStringFromResource(QStringLiteral("MessageBoxChangelogTitle")) +
                   QStringLiteral(" ") + GetCurrentAppVersion();
    dialog.Commands = {
        platform::UICommand{ChangelogButton->Content(), QStringLiteral("Open changelog")},
        platform::UICommand{GetStringFromResource(QStringLiteral("MessageBoxButtonDismiss")),
                            QStringLiteral("DismissWhatsNew")}};
    // Both indexes point at the second entry, the dismiss command. Either command makes
    // CommandInvokedHandler store the running version, which keeps the message away until the
    // version changes.
    dialog.DefaultCommandIndex = 1;
    dialog.CancelCommandIndex = 1;
    // Made before it is awaited: this compiler destroys some temporaries of an awaited call
    // twice, so every awaited call here is a named task.
    QCoro::Task<> shown = RunDialog(std::move(dialog));
    co_await std::move(shown);
}

QCoro::Task<> MainPage::RunDialog(platform::MessageDialog dialog) {
    QCoro::Task<> run = RunDialog(std::move(dialog), DialogGuardHold::Take());
    co_await std::move(run);
}

QCoro::Task<> MainPage::RunDialog(platform::MessageDialog dialog, DialogGuardHold hold) {
    const std::weak_ptr<char> alive = life_;
    try {
        // The guard drops the dialog when another one is open; a close without any command
        // still releases it. The command handler takes the claim over and lets go of it.
        const std::function<void(const platform::UICommand&, DialogGuardHold)> handler =
            [this, alive](const platform::UICommand& command, DialogGuardHold claim) {
                if (!alive.expired() && !command.Id.isEmpty()) {
                    CommandInvokedHandler(command, std::move(claim));
                }
            };
        QCoro::Task<bool> shown =
            ShowHeldDialog(*platform_.dialogs, std::move(dialog), std::move(hold), handler);
        co_await std::move(shown);
    } catch (...) {
        // A dialog that cannot be shown is not shown; the guard is already released.
        platform::LogFailure(lcUi(), QtWarningMsg, "a dialog of the page failed",
                             platform::CurrentFailure());
    }
}

QString MainPage::ShortenAddressForTile(const QString& address) {
    return Notifications::LiveTileCalculation::ShortenPublicAddress(address);
}

void MainPage::Current_Suspending(platform::SuspendingOperation& e) {
    const std::shared_ptr<platform::SuspendingDeferral> deferral = e.GetDeferral();
    // The screen may dim while the app is not running; resuming takes the request again.
    ReleaseDisplayRequest();
    const bool refresh = appSettings->EnableLiveTile() && EnableLiveTileToggleSwitch->IsEnabled() &&
                         AppData::isLiveTileSupportedOnPlatform;
    if (!refresh) {
        deferral->Complete();
        return;
    }
    QString address;
    QString manufacturer;
    const auto& connected = networkData->connectedItem;
    if (connected && connected->Bssid() && !networkData->publicIpAddress.isNull() &&
        !connected->Company().isNull() && !connected->Country().isNull()) {
        address = ShortenAddressForTile(networkData->publicIpAddress);
        manufacturer = connected->Company();
        if (!connected->Country().isEmpty()) {
            manufacturer += QStringLiteral(", ") + connected->Country();
        }
    }
    [](MainPage* page, std::shared_ptr<platform::SuspendingDeferral> deferral, QString address,
       QString manufacturer) -> QCoro::Task<> {
        try {
            QCoro::Task<> refresh =
                page->SetLiveTile(false, true, std::move(address), std::move(manufacturer));
            co_await std::move(refresh);
        } catch (...) {
            // The tile stays as it was; the suspension goes on.
            platform::LogFailure(platform::lcTile(), QtDebugMsg,
                                 "the tile refresh before suspending failed",
                                 platform::CurrentFailure());
        }
        deferral->Complete();
    }(this, deferral, std::move(address), std::move(manufacturer));
}

void MainPage::Current_Resuming() {
    // A dialog still on screen keeps its guard: releasing it would let a second dialog open
    // over the first.
    if (!(platform_.dialogTracker && platform_.dialogTracker->IsShowing())) {
        ClearDialogGuard();
    }
    if (backgroundSettingsOpened && EnableLiveTileToggleSwitch->IsOn() &&
        EnableLiveTileToggleSwitch->IsEnabled()) {
        SetLiveTileStatus(true);
    }
    hasResumed = false;
    networkData->publicIpServerContacted = false;
    auto display = DoDisplayTurnOnOrOff();
    static_cast<void>(display);
    AppStartToDo();
}

// Marks the views that are not on show as needing a new size; the visible tab's own flag is left
// as it was, not cleared. With tabKind "network", graphSizeChanged and dashboardSizeChanged become
// true; with a tabKind outside these three names, all three flags do.
void MainPage::OnWindowSizeChanged() {
    windowSizeHasChanged = true;
    if (tabKind != QLatin1String("channel")) {
        graphSizeChanged = true;
    }
    if (tabKind != QLatin1String("analyze")) {
        dashboardSizeChanged = true;
    }
    if (tabKind != QLatin1String("network")) {
        networksSizeChanged = true;
    }
}

// The numbers are joined without padding, for example 2, 0 and 7 to "2.0.7". AppStartToDo compares
// this text with the stored one, so a change of format would look like a new version.
QString MainPage::GetCurrentAppVersion() const {
    return QStringLiteral("%1.%2.%3")
        .arg(platform::build::kVersionMajor)
        .arg(platform::build::kVersionMinor)
        .arg(platform::build::kVersionPatch);
}

QCoro::Task<> MainPage::CommandInvokedHandler(platform::UICommand command, DialogGuardHold hold) {
    const std::weak_ptr<char> alive = life_;
    const QString& id = command.Id;
    static const QStringList kLanguageTags = {"en-GB", "en-US", "bn",      "hi",      "nl", "pt",
                                              "es",    "tr",    "ru",      "ja",      "fr", "it",
                                              "pl",    "cs",    "zh-Hant", "zh-Hans", "fi", "de"};
    const auto exitApp = [this] {
        if (platform_.lifetime) {
            platform_.lifetime->Exit();
        }
    };
    try {
        // Trying again may answer at once with another refusal: its dialog needs the guard.
        if (id == QLatin1String("Try again Live-Tile")) {
            hold.Release();
            SetLiveTileStatus(true);
        } else if (id == QLatin1String("Change Live-Tile")) {
            if (platform_.launcher) {
                const QUrl settingsPage(QStringLiteral("ms-settings:privacy-backgroundapps"));
                QCoro::Task<bool> launch = platform_.launcher->LaunchUriAsync(settingsPage);
                co_await std::move(launch);
            }
            if (alive.expired()) {
                // The guard is the app's, not the page's: a page closed meanwhile still frees it.
                hold.Release();
                co_return;
            }
            backgroundSettingsOpened = true;
            hold.Release();
            SetLiveTileStatus(true);
        } else if (id == QLatin1String("Disable Live-Tile")) {
            appSettings->SetEnableLiveTile(false);
            EnableLiveTileToggleSwitch->SetIsOn(false);
        } else if (id == QLatin1String("Change adapter")) {
            wiFiScan->initAdapterAtFirstStartMoreThanOne = false;
        } else if (id == QLatin1String("Change adapter, open settings")) {
            SplitViewSettings->SetIsPaneOpen(true);
        } else if (id == QLatin1String("Open changelog")) {
            appSettings->SetLastAppVersion(GetCurrentAppVersion());
            ChangelogButton_Click(ChangelogButton, platform::ui::RoutedEventArgs{});
        } else if (id == QLatin1String("DismissWhatsNew")) {
            appSettings->SetLastAppVersion(GetCurrentAppVersion());
        } else if (id == QLatin1String("Go dark")) {
            appSettings->SetUseTheme(QStringLiteral("Dark"));
            exitApp();
        } else if (id == QLatin1String("Go light")) {
            appSettings->SetUseTheme(QStringLiteral("Light"));
            exitApp();
        } else if (id == QLatin1String("Go auto")) {
            appSettings->SetUseTheme(QString(QLatin1String("")));
            exitApp();
        } else if (id == QLatin1String("Language_auto")) {
            appSettings->SetUseLanguage(QString(QLatin1String("")));
            exitApp();
        } else if (id.startsWith(QLatin1String("Language_")) && kLanguageTags.contains(id.mid(9))) {
            appSettings->SetUseLanguage(id.mid(9));
            exitApp();
        } else if (id == QLatin1String("Cancel")) {
            ChangeComboBoxTheme();
            ChangeComboBoxLanguage();
            ChangeButtonSecondaryAdapter();
        }
    } catch (...) {
        // A command that fails changes nothing more; the guard is released below.
        platform::LogFailure(lcUi(), QtDebugMsg, "a dialog command failed",
                             platform::CurrentFailure());
    }
    // Only this dialog's claim: a dialog shown meanwhile keeps its own.
    hold.Release();
}

} // namespace Tolvane
