#pragma once

#include "platform/AppSuspension.h"
#include "platform/Scheduler.h"
#include "platform/Subscribers.h"
#include "platform/ValueTypes.h"
#include "platform/VirtualKey.h"
#include "platform/WiFiTypes.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CoreWindow.h"
#include "platform/ui/Element.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NameScope.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/Selectors.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "shell/AppSettings.h"
#include "shell/DialogGuard.h"
#include "ui/ShortcutKeys.h"
#include "wifi/ChannelTable.h"
#include "wifi/NetworkData.h"
#include "wifi/WiFiScan.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <string_view>
#include <vector>

namespace platform {
struct Platform;
// A forward declaration is enough for the shared_ptr that holds the request: it stores its deleter
// when it is made, so the page can be destroyed in a file that does not know the full type.
class DisplayRequest;
} // namespace platform

namespace Tolvane::Audio {
// Held by a unique_ptr with the standard deleter, which needs the full type wherever the page's
// constructor and destructor are defined. MainPage.cpp includes companions/PlaySound.h for that;
// without the include it would not compile.
class PlaySound;
}

namespace Tolvane {

class NetworkListModel;
class ChannelListModel;
namespace ChannelGraph {
struct Input;
}

// The app's one page. Its named elements are plain state (platform/ui) that the page's logic
// reads and writes; the markup (ui/qml/MainPage.qml) shows each element by its name. The
// constructor makes every named element with the values the markup gives it (InitializeComponent,
// MainPageMarkup.cpp) and subscribes the page's handlers to their events (Connect, the wiring
// table in MainPageWiring.cpp). The handlers live with the feature they belong to, one
// MainPage*.cpp file per feature.
class MainPage : public QObject {
    Q_OBJECT

public:
    // The platform is kept by reference and must outlive the page. The body loads the elements
    // first and builds the page's own state second, so an event raised while the elements load
    // finds the settings, the model and the timers still empty.
    explicit MainPage(platform::Platform& platform, QObject* parent = nullptr);
    // Gives up the display request in its body, while the members are still whole. The members go
    // next, in reverse order of declaration, and the QObject base then deletes the name scope and
    // the window, which are children of the page.
    ~MainPage() override;

    // A copy would hold the same raw element pointers while the subscriptions stay bound to the
    // first page. QObject cannot be copied either; saying so here puts the compiler's message at
    // this class.
    MainPage(const MainPage&) = delete;
    MainPage& operator=(const MainPage&) = delete;

    // The page's elements by name, for the renderer.
    platform::ui::NameScope& Names() { return *nameScope_; }
    // The window the page is shown in: its size and its key presses.
    platform::ui::CoreWindow& Window() { return *coreWindow_; }

    // Told of every handler call that an element's event makes, before the handler runs: the
    // handler's name and the element that raised the event. For tracing and for tests of the
    // wiring.
    using EventObserver =
        std::function<void(std::string_view handler, platform::ui::Element* sender)>;
    // There is one slot, so a second call replaces the first observer. Passing an empty function
    // brings back the state the page starts in, with nobody told.
    void SetEventObserver(EventObserver observer) { eventObserver_ = std::move(observer); }

    // ---- Named elements: set once while the markup loads, never reassigned. ----

    // Command bar
    platform::ui::CommandBar* CommandBarBottom = nullptr;
    // Like the other element pointers it is null until InitializeComponent has run, and this class
    // does not delete it. The button has no click handler of its own here: its choices are the
    // toggle items of the graph menu, declared further down.
    platform::ui::AppBarButton* appBarButtonNetworkId = nullptr;
    platform::ui::AppBarButton* appBarButtonDashboardHelp = nullptr;
    platform::ui::TextBlock* DashboardHelpSymbolColor = nullptr;
    platform::ui::TextBlock* CommandBarHelpCanBeImprovedTextBlock = nullptr;
    platform::ui::MenuFlyoutSeparator* appBarButtonNetworkIdMarkBetterChannelSeperator = nullptr;

    // Page frame and side panes
    platform::ui::Grid* mainGrid = nullptr;
    platform::ui::Grid* GridChannelPane = nullptr;
    platform::ui::Grid* TabsGrid = nullptr;
    platform::ui::Grid* GridOptions = nullptr;
    platform::ui::Canvas* TapsCanvasBackground = nullptr;
    // The bar over the tabs while the networks shown are not live (MainPageBackendNotice.cpp).
    platform::ui::Grid* GridBackendNotice = nullptr;
    platform::ui::TextBlock* TextBlockBackendNotice = nullptr;
    platform::ui::TextBlock* TextBlockBackendNoticeDetail = nullptr;

    // Shortcuts pane
    platform::ui::Grid* SplitViewShortcutsBlur = nullptr;
    platform::ui::Button* ShortcutsButtonProgrammaticFocusClose = nullptr;
    platform::ui::Button* ShortcutsButtonProgrammaticFocus = nullptr;
    platform::ui::TextBlock* ShortcutsMoreAbout = nullptr;
    platform::ui::TextBlock* ShortcutsMoreSettings = nullptr;
    platform::ui::TextBlock* ShortcutsMoreShortcuts = nullptr;
    platform::ui::TextBlock* ShortcutsMoreChangeRegion = nullptr;
    platform::ui::TextBlock* ShortcutsMoreRateFeedback = nullptr;
    platform::ui::TextBlock* ShortcutsMoreHeaderTextBlock = nullptr;
    platform::ui::TextBlock* ShortcutsNetworksHeaderTextBlock = nullptr;
    platform::ui::TextBlock* ShortcutsAnalyzeHeaderTextBlock = nullptr;
    platform::ui::TextBlock* ShortcutsConnectedHeaderTextBlock = nullptr;
    platform::ui::TextBlock* ShortcutsTabsLearn = nullptr;
    platform::ui::TextBlock* ShortcutsTabsHeaderTextBlock = nullptr;

    // About pane
    platform::ui::Grid* SplitViewAboutBlur = nullptr;
    platform::ui::StackPanel* WebsiteYoutubeHyperlinkStackPanel = nullptr;
    platform::ui::StackPanel* AboutStackPanelLearn = nullptr;
    platform::ui::TextBlock* FeedbackFaqDescriptionTextBlock = nullptr;
    platform::ui::TextBlock* FeedbackFaqHeaderTextBlock = nullptr;
    platform::ui::TextBlock* HelpTutorialsDescriptionTextBlock = nullptr;
    platform::ui::TextBlock* FeedbackTutorialsHeaderTextBlock = nullptr;
    platform::ui::TextBlock* AppWebsiteHyperlinkIcon = nullptr;
    platform::ui::TextBlock* AboutAboutThisAppHeaderTextBlock = nullptr;
    platform::ui::TextBlock* WebsiteYoutubeTextBlock = nullptr;
    platform::ui::TextBlock* WebsiteHyperlinkIcon = nullptr;
    platform::ui::TextBlock* AboutAboutMeHeaderTextBlock = nullptr;
    platform::ui::Run* TextBlockAppVersionInAbout = nullptr;

    // Feedback and FAQ pane
    platform::ui::Grid* SplitViewFaqFeedbackBlur = nullptr;
    platform::ui::TextBlock* RateDescriptionTextBlock = nullptr;
    platform::ui::TextBlock* FeedbackRateReviewHeaderTextBlock = nullptr;
    platform::ui::TextBlock* OpenFaqWebsiteIconBlock = nullptr;
    platform::ui::TextBlock* OpenFaqWebsiteTextBlock = nullptr;
    platform::ui::TextBlock* OpenTutorialsWebsiteIconBlock = nullptr;
    platform::ui::TextBlock* OpenTutorialsWebsiteTextBlock = nullptr;
    platform::ui::TextBlock* FeedbackFeedbackBugReportHeaderTextBlock = nullptr;
    platform::ui::StackPanel* FeedbackButtonStackPanel = nullptr;
    platform::ui::Run* FeedbackOpenFaqTextBlockHyperlink = nullptr;
    platform::ui::Run* FeedbackOpenTutorialsTextBlockHyperlink = nullptr;

    // Settings pane
    platform::ui::Grid* SplitViewSettingsBlur = nullptr;
    platform::ui::Button* settingsButtonProgrammaticFocusClose = nullptr;
    platform::ui::Button* settingsButtonProgrammaticFocus = nullptr;
    platform::ui::TextBlock* SettingsColorChangeRestartRequired = nullptr;
    platform::ui::TextBlock* SettingsExplainationWebsiteLinkTextBlock = nullptr;
    platform::ui::TextBlock* SettingsRestoreDefaultsHeaderTextBlock = nullptr;
    platform::ui::TextBlock* SettingsNetworksHeaderTextBlock = nullptr;
    platform::ui::TextBlock* SettingsGraphHeaderTextBlock = nullptr;
    platform::ui::TextBlock* BuzzerVolumeHeader = nullptr;
    platform::ui::TextBlock* BuzzerVolumeSliderTextBlock = nullptr;
    platform::ui::TextBlock* SignalStrengthLowerBorderValueDbmHeader = nullptr;
    platform::ui::TextBlock* SignalStrengthLowerBorderTextBlock = nullptr;
    platform::ui::TextBlock* SettingsEnableLiveTileWindowsVersionNoticeTextBlock = nullptr;
    platform::ui::TextBlock* SettingsEnableLiveTileUnspecifiedErrorTextBlock = nullptr;
    platform::ui::TextBlock* PerformanceProcessedNetworksCountTextBlock = nullptr;
    platform::ui::TextBlock* PerformanceProcessedNetworksInfinityTextBlock = nullptr;
    platform::ui::TextBlock* SettingsPerformanceHeaderTextBlock = nullptr;
    platform::ui::TextBlock* SettingsAdapterHeaderTextBlock = nullptr;
    platform::ui::TextBlock* SettingsThemeHeaderTextBlock = nullptr;
    platform::ui::TextBlock* SettingsLanguageHeaderTextBlock = nullptr;
    platform::ui::Border* LiveTileBorder = nullptr;
    platform::ui::StackPanel* LiveTileStackPanel = nullptr;
    platform::ui::StackPanel* MinGraphOpacitySliderStackPanel = nullptr;
    platform::ui::StackPanel* LiveTileStackPanelWebsiteLink = nullptr;
    platform::ui::StackPanel* SettingPageAccentColorsUsable = nullptr;
    platform::ui::StackPanel* SettingPageAccentColorsNotUsable = nullptr;
    platform::ui::Run* SettingsEnableLiveTileWindowsVersionNoticeWebsiteLinkTextBlock = nullptr;
    // Runs like this one stand beside a slider that is declared among the wired elements, and
    // ShowSliderValues writes the numbers. A new slider in the settings pane therefore needs its
    // Run as well, and a line in that method.
    platform::ui::Run* MaxOutOfRangeValueTextBlock = nullptr;
    platform::ui::Run* MinGraphOpacityValueTextBlock = nullptr;
    platform::ui::Run* BuzzerVolumeValueTextBlock = nullptr;
    platform::ui::Run* SignalStrengthLowerBorderValueTextBlock = nullptr;
    platform::ui::Run* SettingsSignalStrengthHeaderTextBlock = nullptr;
    platform::ui::Run* SettingsStartscreenHeaderTextBlock = nullptr;
    platform::ui::Run* PerformanceIntervalValueTextBlock = nullptr;
    platform::ui::Run* PerformanceProcessedNetworksValueTextBlock = nullptr;
    platform::ui::Run* SettingsDisplayHeaderTextBlock = nullptr;
    // The pointer names the item wherever it stands in the box. Code that goes by an index instead
    // depends on the order of the items in the markup.
    platform::ui::ComboBoxItem* RotationPortraitComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* RotationLandscapeComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* RotationPortraitFlippedComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LandscapeFlippedComboBoxItem = nullptr;
    // The three theme items have coroutines named after them further down
    // (ThemeAutoComboBoxItem_Tapped and its two siblings). Those take no sender and no arguments,
    // so they do not fit Subscribe and have to be called from the page's own code.
    platform::ui::ComboBoxItem* ThemeAutoComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* ThemeLightComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* ThemeDarkComboBoxItem = nullptr;
    // This item has a coroutine of its own, LanguageAutoComboBoxItem_Tapped. The items for single
    // languages have none; LanguageWarningMessageBox takes a language code instead, so adding a
    // language item needs no new method in this class.
    platform::ui::ComboBoxItem* LanguageAutoComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageCsComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageDeComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageEnUsComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageEsComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageFiComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageFrComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageItComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageNlComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguagePlComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguagePtComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageRuComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageTrComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageBnComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageZhHansComboBoxItem = nullptr;
    platform::ui::ComboBoxItem* LanguageJaComboBoxItem = nullptr;
    platform::ui::Rectangle* SettingsPrimaryColor = nullptr;
    platform::ui::Rectangle* SettingsComplementaryColor = nullptr;
    platform::ui::Rectangle* SettingsAccessibilityComplementaryColor = nullptr;

    // Filters pane
    platform::ui::Grid* SplitViewFiltersBlur = nullptr;
    platform::ui::ScrollViewer* SplitViewMainScrollViewer = nullptr;
    platform::ui::Button* filtersButtonProgrammaticFocusClose = nullptr;
    platform::ui::Button* filtersButtonProgrammaticFocus = nullptr;
    platform::ui::Run* FilterBarsValueTextBlock = nullptr;
    platform::ui::TextBlock* FiltersHeaderTextBlock = nullptr;

    // Region pane
    platform::ui::Grid* SplitViewLocationBlur = nullptr;
    platform::ui::TextBlock* RegionHeaderTextBlock = nullptr;

    // Overlays and issue page
    platform::ui::Grid* GridProgressRing = nullptr;
    platform::ui::Grid* GridIssues = nullptr;
    platform::ui::Run* ChangelogVersionTextBlock = nullptr;
    platform::ui::TextBlock* PreviewLabelTextBlock = nullptr;
    platform::ui::TextBlock* InitWifiAdapterProgressText = nullptr;
    platform::ui::ProgressRing* InitWiFiAdapterProgress = nullptr;

    // Tab bar
    platform::ui::Grid* TabsTitleGrid = nullptr;
    // The type is Grid although the name says stack panel, so children are placed by rows and
    // columns and are not stacked in order. The same holds for LearnTabStackpanelVisible.
    platform::ui::Grid* TabsStackpanel = nullptr;
    platform::ui::Grid* LearnTabStackpanelVisible = nullptr;
    platform::ui::Grid* GridIconAnalyzeConnectionError = nullptr;
    platform::ui::MenuFlyoutSubItem* LearnTabMenuFlyoutSubItemResources = nullptr;
    platform::ui::TextBlock* TextblockIconLearn = nullptr;
    platform::ui::TextBlock* TextblockTextLearn = nullptr;
    platform::ui::TextBlock* TextblockIconNetworks = nullptr;
    platform::ui::TextBlock* TextblockTextNetworks = nullptr;
    platform::ui::TextBlock* TextblockIconChannels = nullptr;
    platform::ui::TextBlock* TextblockTextChannels = nullptr;
    platform::ui::TextBlock* TextblockIconAnalyzeTransparent = nullptr;
    platform::ui::TextBlock* TextblockIconAnalyze = nullptr;
    platform::ui::TextBlock* TextblockTextAnalyze = nullptr;
    platform::ui::TextBlock* TextblockIconAnalyzeConnectionErrorIconBackground = nullptr;
    platform::ui::TextBlock* AppNameTextBlock = nullptr;
    platform::ui::Border* ButtonLearnBorder = nullptr;
    platform::ui::Border* ButtonNetworksBorder = nullptr;
    platform::ui::Border* ButtonChannelsBorder = nullptr;
    platform::ui::Border* ButtonAnalyzeBorder = nullptr;

    // Rating pane
    platform::ui::Grid* GridChannelPaneInner = nullptr;
    // A Grid, not a text block, whatever the name ends in; the same goes for
    // paneGamePadIconTextBlock. Code can show or hide it as a whole but cannot set a text on it.
    platform::ui::Grid* paneMinimizeGamePadIconTextBlock = nullptr;
    platform::ui::Grid* GridChannelPaneBlur = nullptr;
    platform::ui::Grid* paneGamePadIconTextBlock = nullptr;
    platform::ui::Grid* RatingPaneChannelBandwidthErrorGrid = nullptr;
    platform::ui::TextBlock* paneMinimzeButtonTextBlock = nullptr;
    platform::ui::TextBlock* paneButtonTextBlock = nullptr;
    platform::ui::TextBlock* RatingPaneChannelBandwidthErrorTextBlock = nullptr;
    platform::ui::TextBlock* ChannelPaneRatingAllHeaderTextBlock = nullptr;
    platform::ui::TextBlock* TextBlockRatingRecommendNotConnected = nullptr;
    platform::ui::TextBlock* TextBlockRatingRecommendNotConnectedToThisBand = nullptr;
    platform::ui::TextBlock* RatingRecommend = nullptr;
    platform::ui::ScrollViewer* testSV = nullptr;
    platform::ui::StackPanel* ChannelPaneRatingStackpanel = nullptr;
    platform::ui::StackPanel* RatingRecommendGrid = nullptr;
    platform::ui::ListView* ListViewChannelsAll = nullptr;
    platform::ui::ListView* ListViewChannelsRecommended = nullptr;
    platform::ui::Run* RatingPaneChannelBandwidthErrorText = nullptr;

    // Network tab
    platform::ui::Grid* GridNetworks = nullptr;
    platform::ui::Grid* GridConnectToNetwork = nullptr;
    platform::ui::Grid* StackPanelConnectedNetwork = nullptr;
    platform::ui::Grid* ConnectedSimpleNetworkEncryptionMargin = nullptr;
    platform::ui::Grid* GridConnectToNetworkBorder = nullptr;
    platform::ui::Grid* GridConnectToNetworkButtonSpace = nullptr;
    platform::ui::ScrollViewer* ScrollViewerNetworks = nullptr;
    platform::ui::StackPanel* StackpanelNetworks = nullptr;
    platform::ui::StackPanel* StackPanelConnectedNetworkMargin = nullptr;
    platform::ui::StackPanel* ConnectedWifiDirect = nullptr;
    platform::ui::StackPanel* ConnectedAdHoc = nullptr;
    platform::ui::StackPanel* ConnectedAdvanced = nullptr;
    platform::ui::TextBlock* AvailableNetworksTextBlock = nullptr;
    platform::ui::TextBlock* ConnectedAdvancedIcon = nullptr;
    platform::ui::TextBlock* ConnectedRssiTextMargin = nullptr;
    platform::ui::TextBlock* ConnectedSsid = nullptr;
    platform::ui::TextBlock* ConnectedBssid = nullptr;
    platform::ui::TextBlock* ConnectedSimpleNetworkEncryption = nullptr;
    platform::ui::TextBlock* ConnectedSignalBars = nullptr;
    platform::ui::TextBlock* ConnectedIsNotSecure = nullptr;
    platform::ui::Border* BorderBackgroundConnectedNetwork = nullptr;
    platform::ui::Border* BorderSpaceforSsidError = nullptr;
    platform::ui::Border* BorderBackgroundConnectToNetwork = nullptr;
    platform::ui::Run* ConnectedAdvancedText = nullptr;
    platform::ui::Run* ConnectedUptimeString = nullptr;
    platform::ui::Run* ConnectedPhyKind = nullptr;
    platform::ui::Run* ConnectedChannelFrequency = nullptr;
    platform::ui::Run* ConnectedRssiText = nullptr;
    platform::ui::Run* ConnectedChannelNumber = nullptr;
    platform::ui::ColumnDefinition* ConnectedProgressBarGridWidth = nullptr;
    platform::ui::ColumnDefinition* ConnectedRightSpaceOfPregressBar = nullptr;
    platform::ui::ProgressBar* ConnectedRssiPercent = nullptr;

    // Channel graph
    platform::ui::PivotItem* ChannelGridLines = nullptr;
    platform::ui::StackPanel* ChannelStackPanelLinesAll = nullptr;
    platform::ui::StackPanel* ChannelStackPanelLines = nullptr;
    platform::ui::Grid* GridParabolas = nullptr;

    // Analyze tab
    platform::ui::Grid* GridAnalizePage = nullptr;
    platform::ui::Grid* GridAnalyze = nullptr;
    platform::ui::Grid* GridDashboardMargins = nullptr;
    platform::ui::Grid* GridDashboardElements = nullptr;
    platform::ui::ScrollViewer* ScrollViewerAnalyze = nullptr;
    // A stack panel although the name begins with Grid, as are the other GridAnalyzeNotConnected
    // fields of this group. Check the declared type before using grid properties on one of them.
    platform::ui::StackPanel* GridAnalyzeLinkSpeedError = nullptr;
    platform::ui::StackPanel* GridAnalyzeNotConnected = nullptr;
    platform::ui::StackPanel* GridAnalyzeNotConnectedError = nullptr;
    platform::ui::StackPanel* AnalyzeManufacturerStackPanel = nullptr;
    platform::ui::StackPanel* AnalyzeLocalIpStackPanel = nullptr;
    platform::ui::StackPanel* AnalyzeLocalSubnetmaskStackPanel = nullptr;
    platform::ui::StackPanel* AnalyzePublicIpStackPanel = nullptr;
    platform::ui::StackPanel* GridAnalyzeNotConnectedNormal = nullptr;
    platform::ui::Border* ConnectedDetailsIpAddressBorder = nullptr;
    platform::ui::Border* BorderDashboardBackground = nullptr;
    platform::ui::TextBlock* ConnectedDetailsInboundNotSupportedTextBlock = nullptr;
    platform::ui::TextBlock* AnalyzeBeaconInterval = nullptr;
    platform::ui::TextBlock* AnalyzeUptime = nullptr;
    platform::ui::TextBlock* ConnectedDetailsTimeTextBlock = nullptr;
    platform::ui::TextBlock* AnalyzeIana = nullptr;
    platform::ui::TextBlock* AnalyzeConnectivityLevel = nullptr;
    platform::ui::TextBlock* AnalyzeNetworkKind = nullptr;
    platform::ui::TextBlock* AnalyzeWifiDirect = nullptr;
    platform::ui::TextBlock* ConnectedDetailsInfrastructureTextBlock = nullptr;
    platform::ui::TextBlock* AnalyzeEncryption = nullptr;
    platform::ui::TextBlock* ConnectedDetailsSecurityTextBlock = nullptr;
    platform::ui::TextBlock* AnalyzePublicIpLabel = nullptr;
    platform::ui::TextBlock* AnalyzePublicIp = nullptr;
    platform::ui::TextBlock* AnalyzeLocalSubnetmask = nullptr;
    platform::ui::TextBlock* AnalyzelocalIpLabel = nullptr;
    platform::ui::TextBlock* AnalyzeLocalIp = nullptr;
    platform::ui::TextBlock* ConnectedDetailsIpAddressTextBlock = nullptr;
    platform::ui::TextBlock* AnalyzeManufacturer = nullptr;
    platform::ui::TextBlock* AnalyzeBssid = nullptr;
    platform::ui::TextBlock* ConnectedDetailsDeviceInfoTextBlock = nullptr;
    platform::ui::TextBlock* AnalyzePhyKind = nullptr;
    platform::ui::TextBlock* AnalyzeChannelNumber = nullptr;
    platform::ui::TextBlock* AnalyzeSsid = nullptr;
    platform::ui::TextBlock* ConnectedDetailsNetworkDetailsTextBlock = nullptr;
    platform::ui::TextBlock* ConnectedUnkownErrorMessageWrongNetwork = nullptr;
    platform::ui::TextBlock* ConnectedUnkownErrorMessage = nullptr;
    platform::ui::TextBlock* ConnectedDisconntectedExplainationTextBlock = nullptr;
    platform::ui::TextBlock* ConnectedinkSpeedErrorExplainationTextBlock = nullptr;
    platform::ui::TextBlock* ConnectedinkSpeedErrorTextBlock = nullptr;
    platform::ui::TextBlock* DashboardSignalStrength = nullptr;
    platform::ui::TextBlock* DashboardButtonSecure = nullptr;
    platform::ui::TextBlock* DashboardButtonInternetAccess = nullptr;
    platform::ui::TextBlock* DashboardButtonOverlapping = nullptr;
    platform::ui::TextBlock* DashboardButtonBars = nullptr;
    platform::ui::TextBlock* ConnectedDashboardCircleDefinition = nullptr;
    platform::ui::Run* ConnectedDetailsInboundNotSupportedTextBlockErrorMessage = nullptr;
    platform::ui::Run* ConnectedDetailsBandwidthErrorMessage = nullptr;
    platform::ui::Run* AnalyzeAuthentication = nullptr;
    platform::ui::Run* AnaylzeAuthenticationSimple = nullptr;
    platform::ui::Run* AnalyzeChannelBandwidth = nullptr;
    platform::ui::Run* AnalyzeChannelFrequency = nullptr;
    platform::ui::Run* AnalyzeChannelFrequencyRange = nullptr;
    platform::ui::Run* DashboardSignalStrengthValue = nullptr;
    platform::ui::Run* DashboardPercentage = nullptr;
    platform::ui::Run* DashboardCircleModeSign = nullptr;
    platform::ui::Rectangle* RectangleProgressConnectedDashboardFull = nullptr;
    platform::ui::Rectangle* RectangleProgressConnectedDashboard = nullptr;
    platform::ui::Polygon* PoligonDashboardArrow = nullptr;
    platform::ui::Path* DashboardPercentagePath = nullptr;

    // wired: command bar
    platform::ui::AppBarButton* FeedbackButton = nullptr;
    platform::ui::AppBarButton* RegionButton = nullptr;
    platform::ui::AppBarButton* ShortcutsButton = nullptr;
    platform::ui::AppBarButton* SettingsButton = nullptr;
    platform::ui::AppBarButton* AboutButton = nullptr;
    platform::ui::AppBarButton* appBarButtonFilter = nullptr;
    platform::ui::AppBarButton* appBarButtonSort = nullptr;
    platform::ui::AppBarButton* appBarButtonConnect = nullptr;
    // This button, appBarButtonBand and appBarButtonView have no handler named after them. The
    // handlers AppBarButton_Click, AppBarButton_Click_1 and AppBarButton_Click_3 carry no hint of
    // their button, so look in the wiring table before changing one of them.
    platform::ui::AppBarButton* appBarButtonShowMoreData = nullptr;
    platform::ui::AppBarButton* appBarButtonBand = nullptr;
    platform::ui::AppBarButton* appBarButtonView = nullptr;
    platform::ui::AppBarButton* appBarButtonBuzzer = nullptr;
    platform::ui::AppBarButton* appBarButtonDashboardMode = nullptr;
    platform::ui::AppBarButton* appBarButtonCloseIssuePage = nullptr;
    platform::ui::AppBarButton* appBarButtonCloseRegionPane = nullptr;
    platform::ui::AppBarButton* appBarButtonCloseFilterPane = nullptr;
    platform::ui::AppBarButton* appBarButtonCloseShortcutsPane = nullptr;
    platform::ui::AppBarButton* appBarButtonCloseSettingsPane = nullptr;
    platform::ui::AppBarButton* appBarButtonCloseFaqFeedbackPane = nullptr;
    platform::ui::AppBarButton* appBarButtonCloseAboutPane = nullptr;

    // wired: graph menu of `appBarButtonNetworkId`
    platform::ui::ToggleMenuFlyoutItem* appBarButtonNetworkIdMarkBetterChannel = nullptr;
    platform::ui::ToggleMenuFlyoutItem* appBarButtonNetworkIdFadeGraphs = nullptr;
    platform::ui::ToggleMenuFlyoutItem* appBarButtonNetworkIdShowNetworkCount = nullptr;
    platform::ui::ToggleMenuFlyoutItem* appBarButtonNetworkIdSsid = nullptr;
    platform::ui::ToggleMenuFlyoutItem* appBarButtonNetworkIdBssid = nullptr;
    // ChannelGraph::Settings knows showNetworkId and showBssid but has no flag for showing
    // neither, so this choice is the state in which both are off. It follows that the item's mark
    // has to be worked out from the other two.
    platform::ui::ToggleMenuFlyoutItem* appBarButtonNetworkIdNone = nullptr;
    platform::ui::ToggleMenuFlyoutItem* appBarButtonNetworkIdChannelFrequency = nullptr;

    // wired: graph menu
    platform::ui::ToggleMenuFlyoutItem* appBarButtonNetworkIdColors = nullptr;

    // wired: page frame
    platform::ui::Pivot* MainPivot = nullptr;

    // wired: side panes
    platform::ui::SplitView* SplitViewSettings = nullptr;
    // Each of the six split views in this group has a PaneClosed handler below and a name in the
    // list that CloseAllPanes accepts. A seventh pane needs both, or it stays open when another
    // one is opened through that method.
    platform::ui::SplitView* SplitViewShortcuts = nullptr;
    platform::ui::SplitView* SplitViewLocation = nullptr;
    platform::ui::SplitView* SplitViewFilters = nullptr;
    platform::ui::SplitView* SplitViewFaqFeedback = nullptr;
    platform::ui::SplitView* SplitViewAbout = nullptr;

    // wired: about pane
    platform::ui::Button* FaqButton = nullptr;
    platform::ui::Button* TutorialsButton = nullptr;
    platform::ui::Button* ChangelogButton = nullptr;
    // The handlers of the hyperlinks are not named after these fields: there is no
    // AppWebsiteHyperlink_Click, for example, but an AppWebsiteTextBlock_Click. The wiring table
    // is the place that joins the two, so a search for the field name alone does not lead to the
    // handler.
    platform::ui::Hyperlink* AppWebsiteHyperlink = nullptr;
    platform::ui::Hyperlink* MailHyperlink = nullptr;
    platform::ui::Hyperlink* WebsiteYoutubeHyperlink = nullptr;
    platform::ui::Hyperlink* WebsiteHyperlink = nullptr;

    // wired: feedback pane
    platform::ui::Button* RateButton = nullptr;
    platform::ui::Hyperlink* OpenFaqWebsiteHyperlink = nullptr;
    platform::ui::Hyperlink* OpenTutorialsWebsiteHyperlink = nullptr;
    platform::ui::Hyperlink* SendMailHyperlink = nullptr;
    platform::ui::Hyperlink* SendFeedbackHyperlink = nullptr;

    // wired: settings pane
    platform::ui::Button* ResetButton = nullptr;
    // The seven toggle switches from here to AutoDisplayOffToggleSwitch each have a handler called
    // by the field's name with _Toggled added. Keeping to that pattern lets a reader go from field
    // to handler without the wiring table.
    platform::ui::ToggleSwitch* ListSortingToggleSwitch = nullptr;
    platform::ui::ToggleSwitch* SimpleEncryptionToggleSwitch = nullptr;
    platform::ui::ToggleSwitch* GraphViewToggleSwitch = nullptr;
    platform::ui::ToggleSwitch* SignalStrengthUpperBorderDbmToZeroToggleSwitch = nullptr;
    platform::ui::ToggleSwitch* EnableLiveTileToggleSwitch = nullptr;
    platform::ui::ToggleSwitch* OrientationToPortraitToggleSwitch = nullptr;
    platform::ui::ToggleSwitch* AutoDisplayOffToggleSwitch = nullptr;
    platform::ui::Slider* MaxOutOfRangeTimeSlider = nullptr;
    platform::ui::Slider* MinGraphOpacitySlider = nullptr;
    platform::ui::Slider* BuzzerVolumeSlider = nullptr;
    platform::ui::Slider* SignalStrengthLowerBorderValueDbmSlider = nullptr;
    platform::ui::Slider* PerformanceIntervalValueDbmSlider = nullptr;
    // The top position stands for no limit, and ProcessedNetworksLimit hands it to the model as 0.
    // The slider's maximum is therefore more than a visual bound: changing it moves the position
    // at which the limit ends.
    platform::ui::Slider* PerformanceProcessedNetworksValueDbmSlider = nullptr;
    platform::ui::ComboBox* RotationComboBox = nullptr;
    platform::ui::ComboBox* AdapterComboBox = nullptr;
    // The three colour radio buttons share the handler radioButtonColorTheme_Checked, which has to
    // tell them apart by its sender. They correspond to the three values of ColorScheme::Scheme:
    // Accent, Accessible and App.
    platform::ui::RadioButton* radioButtonAccentColorTheme = nullptr;
    platform::ui::RadioButton* radioButtonAccessibleColorTheme = nullptr;
    platform::ui::RadioButton* radioButtonAppColorTheme = nullptr;
    platform::ui::ComboBox* ThemeComboBox = nullptr;
    platform::ui::ComboBox* LanguageComboBox = nullptr;

    // wired: filters pane
    platform::ui::Button* ResetFilterButton = nullptr;
    platform::ui::Button* FilterSsidClearButton = nullptr;
    platform::ui::ToggleSwitch* SaveSettingsToggleSwitch = nullptr;
    // The nine check boxes from here to FilterAdHocOnlyCheckBox have no handlers of their own.
    // They share FilterCheckBox_Checked and FilterCheckBox_Unchecked, and ApplyFilterCheckBox
    // receives the sender to find the filter that is meant.
    platform::ui::CheckBox* FilterLowBandCheckBox = nullptr;
    platform::ui::CheckBox* FilterHighBandCheckBox = nullptr;
    platform::ui::CheckBox* FilterSecureNetworksCheckBox = nullptr;
    platform::ui::CheckBox* FilterOpenNetworksCheckBox = nullptr;
    platform::ui::CheckBox* FilterHiddenNetworksCheckBox = nullptr;
    platform::ui::CheckBox* FilterHideOutOfRangeNetworksCheckBox = nullptr;
    platform::ui::CheckBox* FilterOverlappingOnlyCheckBox = nullptr;
    platform::ui::CheckBox* FilterWifiDirectOnlyCheckBox = nullptr;
    platform::ui::CheckBox* FilterAdHocOnlyCheckBox = nullptr;
    platform::ui::Slider* FilterBarsSlider = nullptr;
    platform::ui::TextBox* FilterSsidTextBox = nullptr;

    // wired: region pane
    platform::ui::RadioButton* radioButtonUS = nullptr;
    // The region buttons have no separate handlers either: RadioButton_Checked serves them
    // together, and LocationChangerFromRadioButton works from an element name. A renamed button
    // must be changed there as well, since a name passed as text is not checked by the compiler.
    platform::ui::RadioButton* radioButtonCA = nullptr;
    platform::ui::RadioButton* radioButtonEU = nullptr;
    platform::ui::RadioButton* radioButtonSW = nullptr;
    platform::ui::RadioButton* radioButtonRU = nullptr;
    platform::ui::RadioButton* radioButtonJP = nullptr;
    platform::ui::RadioButton* radioButtonIN = nullptr;
    platform::ui::RadioButton* radioButtonSP = nullptr;
    platform::ui::RadioButton* radioButtonIS = nullptr;
    platform::ui::RadioButton* radioButtonKO = nullptr;
    platform::ui::RadioButton* radioButtonTU = nullptr;
    platform::ui::RadioButton* radioButtonAU = nullptr;
    platform::ui::RadioButton* radioButtonSA = nullptr;
    platform::ui::RadioButton* radioButtonBR = nullptr;
    platform::ui::RadioButton* radioButtonNZ = nullptr;
    platform::ui::RadioButton* radioButtonBH = nullptr;
    platform::ui::RadioButton* radioButtonAll = nullptr;
    platform::ui::RadioButton* radioButtonCH = nullptr;
    platform::ui::RadioButton* radioButtonTW = nullptr;
    // A switch and not one of the radio buttons, with its own handler toggleSwitchTW_Toggled. It
    // can therefore change while the chosen region stays the same.
    platform::ui::ToggleSwitch* toggleSwitchTW = nullptr;

    // wired: overlays
    platform::ui::Canvas* ButtonCanvasOpacity = nullptr;

    // wired: tab bar
    platform::ui::Button* ButtonLearn = nullptr;
    // The four tab buttons each need three subscriptions: a click, a pointer entering and a
    // pointer leaving. The handlers for the pointer come in pairs, so whatever look the first one
    // sets has to be taken back by the second.
    platform::ui::Button* ButtonNetworks = nullptr;
    platform::ui::Button* ButtonChannels = nullptr;
    platform::ui::Button* ButtonAnalyze = nullptr;

    // wired: Learn menu
    platform::ui::MenuFlyoutItem* LearnTabMenuFlyoutItemTutorials = nullptr;
    platform::ui::MenuFlyoutItem* LearnTabMenuFlyoutItemFaq = nullptr;
    platform::ui::MenuFlyoutItem* LearnTabMenuFlyoutItemYoutube = nullptr;
    platform::ui::MenuFlyoutItem* LearnTabMenuFlyoutSubItemResourcesConnect = nullptr;
    platform::ui::MenuFlyoutItem* LearnTabMenuFlyoutSubItemResourcesErrmsg = nullptr;
    platform::ui::MenuFlyoutItem* LearnTabMenuFlyoutSubItemResourcesLimitations = nullptr;
    platform::ui::MenuFlyoutItem* LearnTabMenuFlyoutSubItemResourcesLiveTile = nullptr;
    platform::ui::MenuFlyoutItem* LearnTabMenuFlyoutSubItemResourcesSettings = nullptr;

    // wired: network tab
    platform::ui::ListView* ListViewNetworksExcellent = nullptr;

    // wired: connect form
    platform::ui::TextBox* TextBoxConnectToNetworkSsid = nullptr;
    platform::ui::PasswordBox* PasswordBoxConnectToNetworkPassword = nullptr;
    // Only unticking has a handler, CheckBoxConnectToNetworkReconnect_Unchecked; ticking the box
    // raises nothing that this class listens to. Code that needs the ticked state has to read it
    // from the box at the time of use.
    platform::ui::CheckBox* CheckBoxConnectToNetworkReconnect = nullptr;
    platform::ui::Button* ButtonConnectToNetworkConnect = nullptr;

    // wired: analyze tab
    platform::ui::Button* ConnectedUnkownErrorMessageButton = nullptr;
    platform::ui::Button* LinkSpeedErrorMessageButton = nullptr;

    // ---- Event handlers, wired by Connect. ----

    // Tabs, panes and the rating-pane toggle (MainPageTabs.cpp).
    void FeedbackButton_Click(platform::ui::Element* sender,
                              const platform::ui::RoutedEventArgs& e);
    void RegionButton_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void ShortcutsButton_Click(platform::ui::Element* sender,
                               const platform::ui::RoutedEventArgs& e);
    void SettingsButton_Click(platform::ui::Element* sender,
                              const platform::ui::RoutedEventArgs& e);
    void AboutButton_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void appBarButtonFilter_Click(platform::ui::Element* sender,
                                  const platform::ui::RoutedEventArgs& e);
    void appBarButtonCloseShortcutsPane_Click(platform::ui::Element* sender,
                                              const platform::ui::RoutedEventArgs& e);
    void appBarButtonCloseSettingsPane_Click(platform::ui::Element* sender,
                                             const platform::ui::RoutedEventArgs& e);
    void MainPivot_SelectionChanged(platform::ui::Element* sender,
                                    const platform::ui::SelectionChangedEventArgs& e);
    void SplitViewSettings_PaneClosed(platform::ui::Element* sender,
                                      const platform::ui::RoutedEventArgs& e);
    void SplitViewShortcuts_PaneClosed(platform::ui::Element* sender,
                                       const platform::ui::RoutedEventArgs& e);
    void ButtonCanvasOpacity_Tapped(platform::ui::Element* sender,
                                    platform::ui::TappedRoutedEventArgs& e);
    void ButtonLearn_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void ButtonNetworks_Click(platform::ui::Element* sender,
                              const platform::ui::RoutedEventArgs& e);
    void ButtonChannels_Click(platform::ui::Element* sender,
                              const platform::ui::RoutedEventArgs& e);
    void ButtonAnalyze_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    // How strongly a hovered tab is tinted with the tabs' foreground.
    static constexpr double kTabHoverOpacity = 0.2;
    platform::Brush TabHoverBrush() const;
    void ButtonLearn_PointerEntered(platform::ui::Element* sender,
                                    platform::ui::PointerRoutedEventArgs& e);
    void ButtonNetworks_PointerEntered(platform::ui::Element* sender,
                                       platform::ui::PointerRoutedEventArgs& e);
    void ButtonChannels_PointerEntered(platform::ui::Element* sender,
                                       platform::ui::PointerRoutedEventArgs& e);
    void ButtonAnalyze_PointerEntered(platform::ui::Element* sender,
                                      platform::ui::PointerRoutedEventArgs& e);
    void ButtonLearn_PointerExited(platform::ui::Element* sender,
                                   platform::ui::PointerRoutedEventArgs& e);
    void ButtonNetworks_PointerExited(platform::ui::Element* sender,
                                      platform::ui::PointerRoutedEventArgs& e);
    void ButtonChannels_PointerExited(platform::ui::Element* sender,
                                      platform::ui::PointerRoutedEventArgs& e);
    void ButtonAnalyze_PointerExited(platform::ui::Element* sender,
                                     platform::ui::PointerRoutedEventArgs& e);
    void Border_Tapped(platform::ui::Element* sender, platform::ui::TappedRoutedEventArgs& e);

    // The connect form (MainPageConnectForm.cpp).
    void appBarButtonConnect_Click(platform::ui::Element* sender,
                                   const platform::ui::RoutedEventArgs& e);
    // A selection can change without the user: the list may drop it when its rows change, and
    // KeepChosenRowSelected then puts it back. Code here must cope with an empty selection and
    // with a row that was already chosen.
    void
    ListViewNetworksExcellent_SelectionChanged(platform::ui::Element* sender,
                                               const platform::ui::SelectionChangedEventArgs& e);
    // Text set by the form's own code is a change as well. connectFormResetting is set during such
    // changes, so it is the flag that tells them from typing.
    void TextBoxConnectToNetworkSsid_TextChanged(platform::ui::Element* sender,
                                                 const platform::ui::RoutedEventArgs& e);
    // The key arguments are not const, so the handler can mark the key as handled.
    // MainPage_KeyDown hears keys for the whole window, and a key used here and left unmarked
    // could be taken for a shortcut as well.
    void TextBoxConnectToNetworkSsid_KeyDown(platform::ui::Element* sender,
                                             platform::ui::KeyRoutedEventArgs& e);
    void PasswordBoxConnectToNetworkPassword_KeyDown(platform::ui::Element* sender,
                                                     platform::ui::KeyRoutedEventArgs& e);
    // Unticking acts on a stored network and not just on the form: it can make the system forget
    // it. That is why connectFormResetting has to be set before the page's own code clears this
    // box.
    void CheckBoxConnectToNetworkReconnect_Unchecked(platform::ui::Element* sender,
                                                     const platform::ui::RoutedEventArgs& e);
    void ButtonConnectToNetworkConnect_Click(platform::ui::Element* sender,
                                             const platform::ui::RoutedEventArgs& e);

    // The channel rating pane (MainPageRatingPane.cpp).
    void BorderLabel_Tapped(platform::ui::Element* sender, platform::ui::TappedRoutedEventArgs& e);

    // The connected dashboard (MainPageDashboard.cpp).
    void appBarButtonDashboardMode_Click(platform::ui::Element* sender,
                                         const platform::ui::RoutedEventArgs& e);

    // Colours (MainPageColors.cpp).
    void appBarButtonNetworkIdColors_Click(platform::ui::Element* sender,
                                           const platform::ui::RoutedEventArgs& e);
    // One handler serves three radio buttons. The choice comes down to two flags, accessible
    // colours and accent colour; ColorScheme::Choose gives the first one precedence and takes the
    // app's colours when both are false.
    void radioButtonColorTheme_Checked(platform::ui::Element* sender,
                                       const platform::ui::RoutedEventArgs& e);

    // Theme and language (MainPageThemeLanguage.cpp).
    void ThemeComboBox_SelectionChanged(platform::ui::Element* sender,
                                        const platform::ui::SelectionChangedEventArgs& e);
    // The page selects an item itself when it brings the list in line with the settings.
    // syncingThemeLanguage_ is set for that time; without it, showing the stored language would
    // open the question that belongs to a user's choice.
    void LanguageComboBox_SelectionChanged(platform::ui::Element* sender,
                                           const platform::ui::SelectionChangedEventArgs& e);

    // Help, about and feedback (MainPageHelp.cpp).
    void appBarButtonCloseIssuePage_Click(platform::ui::Element* sender,
                                          const platform::ui::RoutedEventArgs& e);
    void appBarButtonCloseFaqFeedbackPane_Click(platform::ui::Element* sender,
                                                const platform::ui::RoutedEventArgs& e);
    void appBarButtonCloseAboutPane_Click(platform::ui::Element* sender,
                                          const platform::ui::RoutedEventArgs& e);
    void SplitViewFaqFeedback_PaneClosed(platform::ui::Element* sender,
                                         const platform::ui::RoutedEventArgs& e);
    void SplitViewAbout_PaneClosed(platform::ui::Element* sender,
                                   const platform::ui::RoutedEventArgs& e);
    void FaqButton_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void TutorialsButton_Click(platform::ui::Element* sender,
                               const platform::ui::RoutedEventArgs& e);
    void ChangelogButton_Click(platform::ui::Element* sender,
                               const platform::ui::RoutedEventArgs& e);
    void AppWebsiteTextBlock_Click(platform::ui::Element* sender,
                                   const platform::ui::RoutedEventArgs& e);
    void MailTextBlock_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void YoutubeChannelButton_Click(platform::ui::Element* sender,
                                    const platform::ui::RoutedEventArgs& e);
    void WebsiteTextBlock_Click(platform::ui::Element* sender,
                                const platform::ui::RoutedEventArgs& e);
    void RateButton_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void OpenFaqWebsiteTextblock_Click(platform::ui::Element* sender,
                                       const platform::ui::RoutedEventArgs& e);
    void OpenTutorialsWebsiteTextblock_Click(platform::ui::Element* sender,
                                             const platform::ui::RoutedEventArgs& e);
    void SendMailButton_Click(platform::ui::Element* sender,
                              const platform::ui::RoutedEventArgs& e);
    void SendFeedbackButton_Click(platform::ui::Element* sender,
                                  const platform::ui::RoutedEventArgs& e);
    void YoutubePlaylistButton_Click(platform::ui::Element* sender,
                                     const platform::ui::RoutedEventArgs& e);
    void LearnTabMenuFlyoutSubItemResourcesConnect_Click(platform::ui::Element* sender,
                                                         const platform::ui::RoutedEventArgs& e);
    void LearnTabMenuFlyoutSubItemResourcesErrmsg_Click(platform::ui::Element* sender,
                                                        const platform::ui::RoutedEventArgs& e);
    void
    LearnTabMenuFlyoutSubItemResourcesLimitations_Click(platform::ui::Element* sender,
                                                        const platform::ui::RoutedEventArgs& e);
    void LearnTabMenuFlyoutSubItemResourcesLiveTile_Click(platform::ui::Element* sender,
                                                          const platform::ui::RoutedEventArgs& e);
    void LearnTabMenuFlyoutSubItemResourcesSettings_Click(platform::ui::Element* sender,
                                                          const platform::ui::RoutedEventArgs& e);
    void ConnectedUnkownErrorMessageButton_Click(platform::ui::Element* sender,
                                                 const platform::ui::RoutedEventArgs& e);
    void LinkSpeedErrorMessageButton_Click(platform::ui::Element* sender,
                                           const platform::ui::RoutedEventArgs& e);

    // ---- Theme and language choice (MainPageThemeLanguage.cpp) ----
    void ChangeComboBoxLanguageString();
    // A const query that takes the language as text, so it changes neither the settings nor the
    // list. It can be asked before a choice is stored.
    bool LanguageIsInstalled(const QString& langString) const;
    // A QCoro task starts running as soon as it is called and returns to the caller at its first
    // wait. The code after the call therefore runs before the dialog is answered, unless the
    // caller awaits the task.
    QCoro::Task<> ThemeAutoComboBoxItem_Tapped();
    QCoro::Task<> ThemeLightComboBoxItem_Tapped();
    QCoro::Task<> ThemeDarkComboBoxItem_Tapped();
    QCoro::Task<> LanguageAutoComboBoxItem_Tapped();
    // The code is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference could point to a string that has gone by the time the dialog closes. The other
    // coroutines of this class take their strings the same way.
    QCoro::Task<> LanguageWarningMessageBox(QString languageCode);
    // The name of the language of a tag, in that language.
    static QString LanguageDisplayName(const QString& tag);
    // The languages the app ships texts for; a test may set its own before the page starts.
    static QStringList ShippedLanguages();
    // The default initializer fills the list before the constructor's body runs, so the markup and
    // the page state already find it. It belongs to the object and not to the class: replacing it
    // changes one page and leaves ShippedLanguages as it is.
    QStringList manifestLanguages = ShippedLanguages();

    // ---- Help pages and the feedback mail (MainPageHelp.cpp) ----
    // What the feedback mail tells about the app and the machine.
    struct FeedbackMailFacts {
        // The facts are plain texts, so one that could not be found out is an empty string and the
        // mail can still be written. Gathering them and putting them into words are separate
        // steps, done by GatherFeedbackMailFacts and FeedbackMailBody.
        QString displayName;
        QString appVersion;
        QString deviceFamily;
        QString deviceFamilyVersion;
        QString architecture;
        QString manufacturer;
        // "" when the name lookup failed.
        QString modelName;
        QString productName;
        // The Wi-Fi backend and the adapter in use (with its driver where known).
        QString wifi;
    };
    // Static, so the result depends on the given facts and on no page state. The wording can be
    // checked with made-up facts and without a window, and a new fact needs a field in the struct
    // before it can appear here.
    static QString FeedbackMailBody(const FeedbackMailFacts& facts);
    // The processor architecture of the build, as the mail names it ("X64", "ARM64").
    static QString PackageArchitecture(const QString& buildCpuArchitecture);
    // Const: it reads the app and the machine but leaves the page unchanged. The returned struct
    // is a copy of the values at that moment, so it stays valid if the adapter changes afterwards.
    FeedbackMailFacts GatherFeedbackMailFacts() const;
    void MailBodyWithSystemInfo(const QString& subject);
    // Both parameters are texts, so swapping them compiles; the subject comes first. They are held
    // by value for as long as the task waits.
    QCoro::Task<> SendMail(QString subject, QString body);
    // Opens one of the help pages of AppData in the browser.
    QCoro::Task<> OpenHelpPage(QString address);

private:
    // Three texts in a row: the compiler does not notice a wrong order. The last one, commandId,
    // is what CommandInvokedHandler has to recognise when the user answers, so a new id here needs
    // a case there.
    QCoro::Task<> ThemeChoiceDialog(QString value, QString buttonKey, QString commandId);
    QCoro::Task<> LanguageChoiceDialog(QString languageName, QString commandId);
    // Takes over the dialog object, because the task outlives the call that built it. The two
    // methods above differ in their texts and can leave the asking itself to this one.
    QCoro::Task<> ChoiceDialog(platform::MessageDialog dialog);
    // Set while the page itself selects in the two lists: those selections ask nothing.
    bool syncingThemeLanguage_ = false;

public:
    // Command-bar view toggles (MainPageViewToggles.cpp).
    void appBarButtonSort_Click(platform::ui::Element* sender,
                                const platform::ui::RoutedEventArgs& e);
    // The number in the name is not an order or a priority, just a way to keep the handlers apart.
    // The feature behind it can be told from the wiring table and from the definition in
    // MainPageViewToggles.cpp.
    void AppBarButton_Click_3(platform::ui::Element* sender,
                              const platform::ui::RoutedEventArgs& e);
    void AppBarButton_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void AppBarButton_Click_1(platform::ui::Element* sender,
                              const platform::ui::RoutedEventArgs& e);
    void appBarButtonBuzzer_Click(platform::ui::Element* sender,
                                  const platform::ui::RoutedEventArgs& e);
    void appBarButtonNetworkIdMarkBetterChannel_Click(platform::ui::Element* sender,
                                                      const platform::ui::RoutedEventArgs& e);
    // The graph items work on a stored flag, for which ToggleGraphSetting takes the getter, the
    // setter and the menu item. A new item of this sort needs no logic of its own beyond naming
    // those three.
    void appBarButtonNetworkIdFadeGraphs_Click(platform::ui::Element* sender,
                                               const platform::ui::RoutedEventArgs& e);
    void appBarButtonNetworkIdShowNetworkCount_Click(platform::ui::Element* sender,
                                                     const platform::ui::RoutedEventArgs& e);
    void appBarButtonNetworkIdSsid_Click(platform::ui::Element* sender,
                                         const platform::ui::RoutedEventArgs& e);
    void appBarButtonNetworkIdBssid_Click(platform::ui::Element* sender,
                                          const platform::ui::RoutedEventArgs& e);
    void appBarButtonNetworkIdNone_Click(platform::ui::Element* sender,
                                         const platform::ui::RoutedEventArgs& e);
    void appBarButtonNetworkIdChannelFrequency_Click(platform::ui::Element* sender,
                                                     const platform::ui::RoutedEventArgs& e);

    // The settings pane (MainPageSettings.cpp).
    void ResetButton_Click(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void ListSortingToggleSwitch_Toggled(platform::ui::Element* sender,
                                         const platform::ui::RoutedEventArgs& e);
    void SimpleEncryptionToggleSwitch_Toggled(platform::ui::Element* sender,
                                              const platform::ui::RoutedEventArgs& e);
    void GraphViewToggleSwitch_Toggled(platform::ui::Element* sender,
                                       const platform::ui::RoutedEventArgs& e);
    void
    SignalStrengthUpperBorderDbmToZeroToggleSwitch_Toggled(platform::ui::Element* sender,
                                                           const platform::ui::RoutedEventArgs& e);
    // A handler returns nothing and cannot make its caller wait, so the asynchronous part belongs
    // to SetLiveTileStatus. When the switch is flipped twice in quick succession, the later
    // request counts and the earlier one, if still waiting, does nothing more.
    void EnableLiveTileToggleSwitch_Toggled(platform::ui::Element* sender,
                                            const platform::ui::RoutedEventArgs& e);
    void OrientationToPortraitToggleSwitch_Toggled(platform::ui::Element* sender,
                                                   const platform::ui::RoutedEventArgs& e);
    void AutoDisplayOffToggleSwitch_Toggled(platform::ui::Element* sender,
                                            const platform::ui::RoutedEventArgs& e);
    void
    MaxOutOfRangeTimeSlider_ValueChanged(platform::ui::Element* sender,
                                         const platform::ui::RangeBaseValueChangedEventArgs& e);
    void MinGraphOpacitySlider_ValueChanged(platform::ui::Element* sender,
                                            const platform::ui::RangeBaseValueChangedEventArgs& e);
    void BuzzerVolumeSlider_ValueChanged(platform::ui::Element* sender,
                                         const platform::ui::RangeBaseValueChangedEventArgs& e);
    void SignalStrengthLowerBorderValueDbmSlider_ValueChanged(
        platform::ui::Element* sender, const platform::ui::RangeBaseValueChangedEventArgs& e);
    void PerformanceIntervalValueDbmSlider_ValueChanged(
        platform::ui::Element* sender, const platform::ui::RangeBaseValueChangedEventArgs& e);
    void PerformanceProcessedNetworksValueDbmSlider_ValueChanged(
        platform::ui::Element* sender, const platform::ui::RangeBaseValueChangedEventArgs& e);
    void RotationComboBox_SelectionChanged(platform::ui::Element* sender,
                                           const platform::ui::SelectionChangedEventArgs& e);
    void AdapterComboBox_SelectionChanged(platform::ui::Element* sender,
                                          const platform::ui::SelectionChangedEventArgs& e);

    // The region and filter panes (MainPageRegionFilters.cpp).
    void appBarButtonCloseRegionPane_Click(platform::ui::Element* sender,
                                           const platform::ui::RoutedEventArgs& e);
    void appBarButtonCloseFilterPane_Click(platform::ui::Element* sender,
                                           const platform::ui::RoutedEventArgs& e);
    void SplitViewLocation_PaneClosed(platform::ui::Element* sender,
                                      const platform::ui::RoutedEventArgs& e);
    void SplitViewFilters_PaneClosed(platform::ui::Element* sender,
                                     const platform::ui::RoutedEventArgs& e);
    void ResetFilterButton_Click(platform::ui::Element* sender,
                                 const platform::ui::RoutedEventArgs& e);
    void FilterSsidClearButton_Click(platform::ui::Element* sender,
                                     const platform::ui::RoutedEventArgs& e);
    void SaveSettingsToggleSwitch_Toggled(platform::ui::Element* sender,
                                          const platform::ui::RoutedEventArgs& e);
    // The pair of handlers differs just in the value that reaches ApplyFilterCheckBox: true for
    // this one, false for the next. A filter that needs special treatment belongs in that common
    // step, so that ticking and unticking stay in line.
    void FilterCheckBox_Checked(platform::ui::Element* sender,
                                const platform::ui::RoutedEventArgs& e);
    void FilterCheckBox_Unchecked(platform::ui::Element* sender,
                                  const platform::ui::RoutedEventArgs& e);
    void FilterBarsSlider_ValueChanged(platform::ui::Element* sender,
                                       const platform::ui::RangeBaseValueChangedEventArgs& e);
    void FilterSsidTextBox_TextChanged(platform::ui::Element* sender,
                                       const platform::ui::RoutedEventArgs& e);
    void FilterSsidTextBox_KeyDown(platform::ui::Element* sender,
                                   platform::ui::KeyRoutedEventArgs& e);
    // Has to return at once, whereas choosing a region can involve waiting.
    // RadioButtonCheckedAsync takes the button as a QPointer for that reason: it turns null if the
    // button is deleted during the wait, and must be tested after it.
    void RadioButton_Checked(platform::ui::Element* sender, const platform::ui::RoutedEventArgs& e);
    void toggleSwitchTW_Toggled(platform::ui::Element* sender,
                                const platform::ui::RoutedEventArgs& e);

    // ==== Page life, page loop, tabs and panes, keys, region and filter panes ====
    // (MainPageLifecycle.cpp, MainPageRefresh.cpp, MainPageTabs.cpp, MainPageKeys.cpp,
    // MainPageRegionFilters.cpp)

    // Page state shared by the page's features.
    std::unique_ptr<AppSettings> appSettings;
    std::unique_ptr<Connectivity::WiFi::NetworkData> networkData;
    Connectivity::WiFi::ChannelTable channelTable;
    std::unique_ptr<Connectivity::WiFi::WiFiScan> wiFiScan;
    // The page loop, the signal meter and the deferred second graph drawing.
    std::unique_ptr<platform::Timer> timer;
    std::unique_ptr<platform::Timer> timerSignalMeter;
    std::unique_ptr<platform::Timer> secondGraphDrawing;
    QString tabKind = QStringLiteral("analyze");
    std::int32_t delayInMsNormalStandardValue = 50;
    std::int32_t delayInMsNormal = 50;
    bool appSettingsInitialized = false;
    bool intervalSet = false;
    bool launched = false;
    bool hasResumed = true;
    bool buttonPressed = false;
    bool windowSizeHasChanged = false;
    bool graphSizeChanged = false;
    bool dashboardSizeChanged = false;
    bool networksSizeChanged = false;
    bool tabPressed = false;
    bool firstStartDone = false;
    bool updateUI = false;
    // The last model refresh the page started.
    std::optional<QCoro::Task<>> task;
    bool bandChangedMarker = false;
    bool changeAdapter = false;
    bool regionToCheck = false;
    bool lastConnectionStatus = false;
    bool statusBarProgressIndicatorOn = false;
    bool filtersAppliedOnRefresh = false;
    QDateTime lastStatusBarActivation;
    bool lastOrientationLandscape = false;
    bool paneIsOpen = false;
    bool learnFlyoutIsOpen = false;
    bool backButtonRequestedRating = false;
    bool backButtonRequestedConnect = false;
    bool isNewNetworkSelected = false;
    std::optional<platform::WiFiAvailableNetwork> selectedWiFiAvailableNetwork;
    double titleBarHeightValue = 0.0;
    double lastverticalOffsetPosition = 0.0;
    bool useBuzzer = false;
    QString textAdapter;
    double lastOverlappingPercentage = 0.0;
    platform::Brush lastOverlappingColor;
    bool linkSpeedIsWorking = false;
    bool linkSpeedInboundIsWorking = true;
    bool firstTestOfLinkSpeedDone = false;
    bool isConnectedStatus = false;
    bool refreshConnectionStatus = false;
    double rssiHightFactor = 0.0;
    platform::Color lastAccentColor{0, 0, 0, 0};
    bool lastAccessibilityColorValue = false;
    bool lastAccentColorValue = false;
    bool displayIsOn = false;
    // An inhibit or release is on its way; a switch change meanwhile is taken up when it ends.
    bool displayRequestInFlight = false;
    bool resetIsInProgress = false;
    bool backgroundSettingsOpened = false;
    bool isLiveTileStartChange = true;

    // Start-up and the app's life (MainPageLifecycle.cpp).
    void OnNavigatedTo();
    void AppStartToDo();
    QCoro::Task<> WhatsNewMessage();
    void Current_Suspending(platform::SuspendingOperation& e);
    void Current_Resuming();
    // The page's size changed (its root element reports it).
    void OnWindowSizeChanged();
    // The package version as "major.minor.build".
    QString GetCurrentAppVersion() const;
    // The public address as the tile shows it: an IPv6 address as "…:" and its last groups.
    static QString ShortenAddressForTile(const QString& address);
    // The one handler of the page's dialog commands. It holds the claim on the dialog guard of
    // the dialog that closed until its command is done, and lets go before any work of the
    // command that may show a dialog of its own.
    QCoro::Task<> CommandInvokedHandler(platform::UICommand command,
                                        DialogGuardHold hold = DialogGuardHold());

    // The page loop (MainPageRefresh.cpp).
    QString GetStringFromResource(const QString& key) const;
    bool NewDataAvailable() const;
    void dispatcherTimer_Tick();
    // The tick's work; it may wait (bounded) for the connection cost before it refreshes.
    QCoro::Task<> TickAsync();
    // The tick's steps that run without a pause.
    void ShowConnectionErrorIndicator();
    void ShowNetworkCount();
    void HideIndicatorWhenServed();
    void KeepRegionPaneOpen();
    // Says over the tabs that the building is simulated or that the Wi-Fi backend is away, or
    // hides the bar when neither is so.
    void UpdateBackendNotice();
    void Refresh();
    void ShowProgressRing();
    void ResetVisibilityOnOptions();
    QCoro::Task<> StatusBarProgressIndicatorOn(QString text);
    QCoro::Task<> StatusBarProgressIndicatorOff();
    QCoro::Task<> SetStatusBarVisibiltiy();
    // The width the page is laid out at.
    double WindowWidth() const;
    // The smallest window the page's layout stays sound in.
    static constexpr double kMinimumWindowWidth = 360.0;
    static constexpr double kMinimumWindowHeight = 480.0;

    // Tabs and panes (MainPageTabs.cpp).
    void changeButtonView();
    void HideGrids();
    void ShowGridChooser();
    void ShowAppButtons();
    void HideAppButtons();
    // Closes every open pane but the one named ("feedback", "about", "filters", "shortcuts",
    // "settings", "location").
    void CloseAllPanes(const QString& splitViewPage);
    void SetTabAlignment();
    void CloseLearnFlyout();
    // Returns nothing although the name asks a question, so it cannot stand in a condition. Its
    // result has to be looked for in the state of the page; the same goes for IsGamepadConnected.
    void IsKeyboardConnected();
    void IsGamepadConnected();

    // Keys, gamepad buttons and the back request (MainPageKeys.cpp).
    // A key pressed anywhere in the window, or a gamepad button. Escape and the desktop's back
    // gestures are the back request; a key that runs a shortcut is marked handled.
    void MainPage_KeyDown(platform::ui::KeyRoutedEventArgs& args);
    // A gamepad button: an engaged area takes B first; then the shortcuts; what they leave, the
    // focus tables and the window's focus order take.
    void Gamepad_ButtonPressed(platform::VirtualKey button);
    struct BackRequestedEventArgs {
        bool Handled = false;
    };
    // The system's back request: at most one open element subscribes while it is open.
    platform::Subscribers<BackRequestedEventArgs&> BackRequested;
    // Raises BackRequested; true when a handler took it.
    bool RaiseBackRequested();
    void CloseRatingPane_BackRequested(BackRequestedEventArgs& e);
    void CloseConnect_BackRequested(BackRequestedEventArgs& e);
    void CloseIssuePage_BackRequested(BackRequestedEventArgs& e);
    void RegisterRatingPaneBackHandler();
    void UnregisterRatingPaneBackHandler();
    void RegisterConnectBackHandler();
    void UnregisterConnectBackHandler();
    void UnregisterIssuePageBackHandler();
    // The loop's pace while the page waits for an adapter or a region: no faster than the
    // normal interval.
    void PaceWhileWaiting();
    void SubscribeBack(platform::SubscriptionId& subscription,
                       void (MainPage::*handler)(BackRequestedEventArgs&));
    void UnsubscribeBack(platform::SubscriptionId& subscription);

    // The region and filter panes (MainPageRegionFilters.cpp).
    QCoro::Task<> RadioButtonCheckedAsync(QPointer<platform::ui::RadioButton> radio);
    // This method and the next go in opposite directions: one starts from an element's name, the
    // other from a region code. Both are texts, so passing the wrong kind compiles and simply
    // finds no match.
    void LocationChangerFromRadioButton(const QString& name);
    void LocationChangerToRadioButton(const QString& code);
    void SetFilterStandard(bool reset);
    // Returns nothing, so the outcome of the test shows on the page and not in a value. A caller
    // that needs a yes or no cannot get it from here.
    void TestIfFiltersAreStandard(bool announce);
    void ChangeButtonSaveSettings(bool change);

    // Operations of other features that the page's life and loop call (in those features'
    // files).
    void TimerSignalMeter_Tick();
    void NetworkDetailUpdater(bool forceUpdate);
    void ConnectedNetworkUpdater();
    void UpdateConnectedTabIcon(bool isConnected);
    bool DownloadDataAllowed();
    // The lookup permission the last refresh handed to the model, and how long a tick waits
    // for the connection cost that gives it (looking again every poll).
    bool downloadAllowed_ = false;
    static constexpr platform::milliseconds kDownloadPermissionWait{1000};
    static constexpr platform::milliseconds kDownloadPermissionPoll{10};
    // Web lookups are allowed on this internet profile: it exists, and its cost is not metered
    // by volume, not over its data limit and not roaming.
    static bool DownloadDataAllowedOn(const platform::ConnectionProfile* profile);
    void ChangeButtonSecondaryAdapter();
    QCoro::Task<> IsAdapterSettings();
    QCoro::Task<> SetLiveTileStatus(bool enabled);
    void IsFeedbackSupported();
    void ChangeSliderPerformanceInterval();
    void SyncSettingsToControls();
    void ChangeComboBoxTheme();
    void ChangeComboBoxLanguage();
    bool BuzzerIsRepeating() const;
    void StopBuzzer();
    void CalculateRatingReminder();
    // The live tile's refresh (LiveTileCalculation.SetLiveTile).
    QCoro::Task<> SetLiveTile(bool isConnectivityTrigger, bool isSuspending,
                              QString publicIpAddress, QString manufacturer);

    // The connected dashboard (MainPageDashboard.cpp).
    void SpeedMeterUpdater();
    void ChoosePublicIpKindLabel(const QString& ip);
    void ChooseLocalIpKindLabel(const QString& ip);
    void DashboardUpdater(bool tapped);
    // The percentage is a double, while CalculateCircle takes whole degrees. An arc can therefore
    // change in steps of 1/360 of the circle, about 0.28 percent, and smaller changes of the score
    // need not show.
    void CircleUpdater(double percentage, bool circleIsColored);
    void LinkSpeedUpdater();
    void ChangeButtonDashboardMode();
    // Path markup of the score arc: i degrees counter-clockwise from the top of the circle.
    static QString CalculateCircle(double radius, QPointF initialPoint, int i);
    // "Company, Country", or the company alone.
    static QString ManufacturerText(const Connectivity::WiFi::NetworkItem& row);
    // The font families of the command-bar icons; the renderer maps their code points to the
    // app's icon font.
    static inline const QString kSymbolFont = QStringLiteral("Symbols");
    // Inline, so the header can be included in many files and there is still one object. It is
    // built before main runs, and static objects of other files should not rely on it during their
    // own construction.
    static inline const QString kAppIconFont = QStringLiteral("Icons");

    // The signal buzzer as the dashboard, its command-bar button and the volume slider drive it
    // (MainPageDashboard.cpp); nothing happens while the page has no player.
    void StartBuzzer();
    // Takes the signal in dBm, where a stronger signal is a number closer to 0: -40 is stronger
    // than -80. Comparisons have to respect the sign, or the pace runs the wrong way round.
    void ChangeBuzzerSpeed(int dbm);
    void ChangeBuzzerVolume(double volume);

    // Command-bar view toggles (MainPageViewToggles.cpp): the faces of the two-state buttons
    // (invert: show the face of the state a press is about to make) and the flyout's marks.
    void ChangeButtonBuzzer(bool invert);
    void ChangeButtonBand(bool invert);
    void ChangeButtonView(bool invert);
    void ChangeButtonDetails(bool invert);
    void ChangeButtonFrequency();
    // The Wi-Fi backend cannot read channel widths, so the notice that every width is a guess
    // is true; also without a backend status.
    bool ChannelWidthsAreGuessed() const;
    void ChangeButtonSsidBssid();
    void ChangeButtonShowNetworkCount();
    void ChangeButtonMarkBetterChannel();
    void ChangeButtonFadingGraphs();
    void ChangeButtonMoreGraphColors();
    // The label items' common step, and a graph item's flip of its stored flag.
    void ApplyNetworkLabelChoice();
    void ToggleGraphSetting(bool (AppSettings::*read)() const, void (AppSettings::*write)(bool),
                            platform::ui::ToggleMenuFlyoutItem* item);

    // The settings pane (MainPageSettings.cpp).
    void ChangeButtonDisplayTurnOff();
    void ChangeButtonGraphView();
    void ChangeButtonSimpleEncryption();
    void ChangeButtonListSortMode();
    void ChangeButtonSignalStrengthUpperBorderDbmToZero();
    void ChangeButtonEnableLiveTile();
    void ChangeButtonOrientationToPortrait();
    void ChangeComboBoxRotation();
    void SetRotation();
    void ChangeSliderSignalStrengthLowerBorder();
    void ChangeSliderBuzzerVolume();
    void ChangeSliderMinGraphOpacity();
    void ChangeSliderMaxOutOfRangeTime();
    void ChangeSliderPerformanceProcessedNetworks();
    // The value beside each slider of the pane.
    void ShowSliderValues();
    QCoro::Task<> DoDisplayTurnOnOrOff();
    // Gives up the display request at once, for suspension and exit.
    void ReleaseDisplayRequest();
    // The per-channel limit the model gets: the slider's top means no limit, which the model
    // knows as 0.
    std::int32_t ProcessedNetworksLimit() const;
    // The orientation the window prefers, as last handed to the platform's orientation lock
    // (DisplayOrientations flags: None 0, Landscape 1, Portrait 2, LandscapeFlipped 4,
    // PortraitFlipped 8).
    std::int32_t preferredOrientations = 0;
    void SetPreferredOrientations(std::int32_t orientations);
    // The display request lives as long as the page; null until first used.
    std::shared_ptr<platform::DisplayRequest> displayRequest;

    // The connect form (MainPageConnectForm.cpp).
    bool AutomaticallyConnectMacAddress(const std::optional<QString>& bssid, bool autoIsChecked,
                                        bool doTestOnly);
    // Fills the form for a network row, or clears it.
    void ChooseConnectRow(const std::shared_ptr<Connectivity::WiFi::NetworkItem>& row);
    // Emptying the inputs raises the same events as the user's editing does. connectFormResetting
    // has to be true while it happens, and false again afterwards, or the next real untick would
    // be ignored.
    void ClearConnectForm();
    // Shows the chosen network selected again after the list dropped its selection.
    void KeepChosenRowSelected();
    // The row list the network list shows now.
    const platform::ObservableList<Connectivity::WiFi::NetworkItem>& ShownNetworkRows() const;
    // Set while the form's own code changes its inputs: those changes are not the user's, so an
    // untick made by them forgets no network.
    bool connectFormResetting = false;
    // ==== Buzzer, live tile and rating reminder (MainPageCompanions.cpp, MainPageLiveTile.cpp)
    // ====
    std::unique_ptr<Audio::PlaySound> playSound;
    // The content comes before the title. Both are texts, so the order is easy to get wrong
    // without a message from the compiler. They are copied into the task, since the box stays open
    // after the call returns.
    QCoro::Task<> OpenLiveTileMessageBox(QString content, QString title, bool enableCancel);
    // Registers the tile's background tasks when the tile is on (idempotent).
    void RegisterLiveTileAtStartup();
    // The store's feedback tool; there is none here, so the feedback mail opens instead.
    void ShowStoreFeedback();
    // The latest SetLiveTileStatus request; an older one still waiting does nothing more.
    std::uint64_t liveTileStatusRequest_ = 0;

private:
    // The construction steps of the page's own state, after the markup has loaded.
    void ConstructPageState();
    // The tab shown by each pivot page.
    static QString TabKindOfPivotIndex(int index);
    void ShowTab(const QString& kind);
    void OpenPane(const QString& name);
    void TogglePane(platform::ui::SplitView* pane, const QString& name);
    ShortcutState CurrentShortcutState() const;
    void StartModelRefresh(bool dashboardVisible);
    bool ModelRefreshRunning() const;
    void ApplyRatingHeader();
    bool AnyPaneOpen() const;
    bool HasFreshRow(const QDateTime& now) const;
    void ApplyFilterCheckBox(platform::ui::Element* sender, bool checked);
    QCoro::Task<> RunDialog(platform::MessageDialog dialog);
    // Under a claim taken before (the adapter prompt's pause): dropped when it no longer holds.
    QCoro::Task<> RunDialog(platform::MessageDialog dialog, DialogGuardHold hold);

    platform::SubscriptionId ratingPaneBackSubscription_ = 0;
    platform::SubscriptionId connectBackSubscription_ = 0;
    platform::SubscriptionId issuePageBackSubscription_ = 0;
    // The report handed to the last model refresh.
    std::shared_ptr<const platform::WiFiNetworkReport> handedReport_;
    // The network list's two sources: every row, and the rows that pass the filters.
    // They go before the model whose lists they show.
    struct ListModelDeleter {
        // Declared here and defined where NetworkListModel is complete. The standard deleter would
        // need the full type in MainPage.cpp as well, because the page's constructor and
        // destructor are defined there.
        void operator()(NetworkListModel* model) const;
    };
    std::unique_ptr<NetworkListModel, ListModelDeleter> networksModel_;
    std::unique_ptr<NetworkListModel, ListModelDeleter> filteredNetworksModel_;
    // Ends the page's subscriptions to the platform's events when the page goes.
    struct Unsubscribers {
        // Holds one function per subscription, each undoing its own. An entry belongs here as soon
        // as the subscription is made; one that is forgotten lets the platform call into a page
        // that no longer exists.
        std::vector<std::function<void()>> list;
        // Has to be written out, because declaring the copy constructor below takes away the
        // implicit default constructor.
        Unsubscribers() = default;
        // A copy would run the same functions a second time when it is destroyed, so copying is
        // ruled out.
        Unsubscribers(const Unsubscribers&) = delete;
        Unsubscribers& operator=(const Unsubscribers&) = delete;
        // Runs as part of the page's destruction, after the destructor's body. The member stands
        // after the model, the timers and the list models, so the platform's events end while
        // those still exist.
        ~Unsubscribers() {
            // The functions run in the order in which they were added. None of them may be empty
            // or throw: an exception that leaves a destructor ends the program.
            for (const auto& unsubscribe : list) {
                unsubscribe();
            }
        }
    } unsubscribe_;
    // Asynchronous steps of the page check this after each wait: the page may be gone.
    std::shared_ptr<char> life_ = std::make_shared<char>();
    // The lookup permission for the refresh about to run, from the internet profile's cost as
    // it is now. The read is waited for at most kDownloadPermissionWait; an answer that does
    // not come in time allows nothing. At most one read is under way: a read that never ends
    // keeps lookups off, and the next refresh waits for it again.
    struct PermissionRead {
        bool done = false;
        bool allowed = false;
    };
    QCoro::Task<bool> ReadDownloadPermission();
    static QCoro::Task<> ReadPermissionInto(std::shared_ptr<platform::NetworkInformation> source,
                                            std::shared_ptr<PermissionRead> read);
    std::shared_ptr<PermissionRead> permissionRead_;
    // Read by the tick for the refresh it runs; a refresh that nobody read it for allows none.
    bool downloadPermission_ = false;
    bool tickRunning_ = false;
    // The kind of the last failed tick, logged once until a tick succeeds again.
    QString tickFailure_;

public:
    // ==== End of the page life section ====

    // ==== The channel tab: graph, lines over time, rating pane and colours ====
    // (MainPageChannelGraph.cpp, MainPageRatingPane.cpp, MainPageColors.cpp)

    // One drawing of the channel graph, and the inputs it is drawn from.
    void CreateChannelLines();
    void SecondGraphDrawing_Tick();
    ChannelGraph::Input ChannelGraphInput() const;

    // The rating pane's heights for a page height: the collapsed base height, and the heights
    // the pane takes expanded and collapsed.
    struct RatingPaneHeights {
        double base = 0.0;
        double open = 0.0;
        double closed = 0.0;
        static RatingPaneHeights For(double pageHeight, bool hideRatingPane, double titleBarHeight);
    };
    double SetRatingPaneHeight();
    void PaneAnimation();
    void PaneAnimation_Tick();
    void ChangeButtonHidePaneToggle(bool change);
    void ChangeRatingItemsSource(bool change);

    void SetColors();
    void SetStandardButtonBackground();
    void SetStatusBarColor(bool paneIsShown);
    void AppBarDisableFix_Buzzer(bool isEnabled);
    void AppBarDisableFix_CloseRegionPane(bool isEnabled);
    void RadioButtonColorChanger(bool accessibilityColor, bool accentColor);
    void ChangeColor(const QString& toggleButtonName);
    // The application's colour resources by key; nullptr for a key it does not hold.
    platform::Brush GetBrushFromResource(const QString& key) const;
    // The accent used when the desktop's cannot be read.
    static constexpr platform::Color kFallbackAccentColor{0xFF, 0x00, 0x78, 0xD7};
    // The accent the controls of the markup follow ("SystemAccentColor").
    Q_PROPERTY(
        QColor SystemAccentColor READ SystemAccentColorForView NOTIFY SystemAccentColorChanged)
    platform::Color SystemAccentColor() const { return systemAccentColor_; }
    QColor SystemAccentColorForView() const;

signals:
    void SystemAccentColorChanged();

public:
private:
    void CreateChannelModels();
    void LoadColorResources() const;
    platform::Color SystemAccent() const;
    platform::Color ResourceColor(const QString& key) const;
    void SetColorResource(const QString& key, const platform::Brush& brush);
    void AppBarDisableFix(platform::ui::AppBarButton* button, bool isEnabled);
    void ApplyChangedColors();

    mutable QHash<QString, platform::Brush> colorResources_;
    bool colorsApplied_ = false;
    platform::Color systemAccentColor_ = kFallbackAccentColor;
    // The list views' sources, one per channel list of the model; they go before the model.
    struct ChannelModelsDeleter {
        void operator()(ChannelListModel* model) const;
    };
    struct ChannelModels {
        std::unique_ptr<ChannelListModel, ChannelModelsDeleter> recommendedLow;
        std::unique_ptr<ChannelListModel, ChannelModelsDeleter> allLow;
        std::unique_ptr<ChannelListModel, ChannelModelsDeleter> recommendedHigh;
        std::unique_ptr<ChannelListModel, ChannelModelsDeleter> allHigh;
    } channelModels_;
    std::unique_ptr<platform::Timer> paneAnimationTimer_;
    double paneAnimationFrom_ = 0.0;
    double paneAnimationTo_ = 0.0;
    QDateTime paneAnimationStart_;

public:
    // ==== End of the channel tab section ====

private:
    // Makes the named elements and gives them the markup's values (MainPageMarkup.cpp).
    void InitializeComponent();
    // Subscribes the handlers to the elements' events (MainPageWiring.cpp).
    void Connect();

    // The type cannot be deduced from the name and has to be given at the call, as in
    // Create<T>("name"). It has no body here, so the definition must be visible in the file that
    // uses it, or the linker finds nothing; that goes for the Subscribe templates too.
    template <typename T> T* Create(const char* name);

    // For signals without arguments: the handler still expects RoutedEventArgs, which the
    // subscription has to supply. Owner and Sender are separate parameters because a signal
    // inherited from a base class has the base in its pointer type; with a single parameter,
    // deduction would yield two different types and fail.
    template <typename Owner, typename Sender>
    void Subscribe(Sender* sender, void (Owner::*signal)(), std::string_view name,
                   void (MainPage::*handler)(platform::ui::Element*,
                                             const platform::ui::RoutedEventArgs&));
    // For signals that carry arguments to be read. Args is deduced from the signal and from the
    // handler, and the two must agree, so joining a slider's signal to a selection handler does
    // not compile.
    template <typename Owner, typename Sender, typename Args>
    void Subscribe(Sender* sender, void (Owner::*signal)(const Args&), std::string_view name,
                   void (MainPage::*handler)(platform::ui::Element*, const Args&));
    // For signals whose arguments the handler may change. The signal passes a pointer and the
    // handler gets a reference to the same object, so a value written by the handler reaches the
    // element that raised the event. The pointer must not be null.
    template <typename Owner, typename Sender, typename Args>
    void Subscribe(Sender* sender, void (Owner::*signal)(Args*), std::string_view name,
                   void (MainPage::*handler)(platform::ui::Element*, Args&));
    // Called with the handler's name before the handler itself. The name is a string_view and does
    // not own its text; since it is used whenever the event occurs, Subscribe should be given a
    // string literal.
    void Notify(std::string_view handler, platform::ui::Element* sender) const;

    // A reference, so it cannot be changed to another platform later, and the page sees services
    // that are replaced inside the same Platform object. LiveTileTray, by contrast, keeps its own
    // copy.
    platform::Platform& platform_;
    // Created in the constructor's initializer list as a child of the page, before
    // InitializeComponent needs it. There must be no delete for it here, since the QObject base
    // takes care of that.
    platform::ui::NameScope* nameScope_ = nullptr;
    platform::ui::CoreWindow* coreWindow_ = nullptr;
    // The markup has been loaded (guards the one-time loading).
    bool _contentLoaded = false;
    // Empty until SetEventObserver is called. Calling an empty std::function throws
    // std::bad_function_call, so it has to be tested before each use.
    EventObserver eventObserver_;

    // Elements the markup needs but the page's logic does not name: the borders around the
    // rating pane's two labels (tap targets) and the two menus.
    platform::ui::Border* paneMinimzeButtonBorder_ = nullptr;
    // The trailing underscore sets these four apart from the public element fields. They are
    // private, so tests and other classes reach such an element through Names() if it has a name
    // there.
    platform::ui::Border* paneButtonBorder_ = nullptr;
    platform::ui::MenuFlyout* learnMenu_ = nullptr;
    platform::ui::MenuFlyout* graphMenu_ = nullptr;
};

} // namespace Tolvane
