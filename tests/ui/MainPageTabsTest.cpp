/*
 * Checks how a MainPage keeps its tabs, side panes, rating pane and input keys in step. Tests set
 * tabKind or call the click and key handlers directly, then read the controls' visibility, layout
 * and focus requests; changeButtonView() carries a new tabKind over to the controls. Back requests
 * follow an order: an area engaged by the gamepad first, then an open side pane, then the expanded
 * rating pane. Focus, scroll offsets and window sizes are reported by the tests before the page is
 * asked to react.
 */
#include "PageTestPlatform.h"

#include <QSignalSpy>

namespace {

using pagetest::PageFixture;
using platform::Thickness;
using platform::Visibility;
using platform::ui::FrameworkElement;

bool Shown(const FrameworkElement* element) {
    return element->Visibility() == Visibility::Visible;
}

// What one tab should look like. The two lists name what is visible; everything else in kGrids and
// kTabButtons must be hidden, so a control left over from another tab fails the case.
struct TabCase {
    const char* name;
    const char* tabKind;
    bool isAutoSorting;
    int pivotIndex;
    std::vector<const char*> shownGrids;
    std::vector<const char*> shownButtons;
    const char* selectedButton;
    const char* selectedBorder;
};

class TabTest : public PageFixture, public testing::WithParamInterface<TabCase> {};

// Together these two lists hold every name the cases use. A name that appears only in a case is
// never looked up, so a new grid or tab button has to be added here to be checked at all.
const std::vector<const char*> kGrids = {"GridAnalizePage", "GridChannelPane",
                                         "ChannelStackPanelLinesAll", "GridNetworks"};
const std::vector<const char*> kTabButtons = {
    "appBarButtonShowMoreData",  "appBarButtonBand",      "appBarButtonView",
    "appBarButtonDashboardMode", "appBarButtonBuzzer",    "appBarButtonSort",
    "appBarButtonFilter",        "appBarButtonNetworkId", "appBarButtonDashboardHelp",
    "appBarButtonConnect"};

TEST_P(TabTest, ShowsTheTabsGridsAndCommandBarButtonsOnly) {
    const TabCase& c = GetParam();
    // Stored before the page exists, so the page finds the value from its first read on.
    Store(QStringLiteral("isAutoSorting"), c.isAutoSorting);
    auto& p = MakePage();
    // Set directly, without a click handler, so the result depends on changeButtonView() alone and
    // not on the tab shown before.
    p.tabKind = QString::fromLatin1(c.tabKind);
    p.changeButtonView();

    const auto find = [&](const char* name) {
        auto* element = qobject_cast<FrameworkElement*>(p.Names().FindName(name));
        EXPECT_NE(element, nullptr) << name;
        return element;
    };
    // Compares the text of the names. Comparing the const char pointers would compare addresses,
    // and equal literals need not share one.
    const auto listed = [](const std::vector<const char*>& names, const char* name) {
        return std::find_if(names.begin(), names.end(), [&](const char* n) {
                   return QLatin1String(n) == QLatin1String(name);
               }) != names.end();
    };
    for (const char* grid : kGrids) {
        EXPECT_EQ(Shown(find(grid)), listed(c.shownGrids, grid)) << grid;
    }
    for (const char* button : kTabButtons) {
        EXPECT_EQ(Shown(find(button)), listed(c.shownButtons, button)) << button;
    }
    EXPECT_EQ(p.MainPivot->SelectedIndex(), c.pivotIndex);
    for (const char* button : {"ButtonAnalyze", "ButtonChannels", "ButtonNetworks"}) {
        // The button of the current tab takes no clicks, so the tab on screen cannot be chosen
        // again; the other two must stay clickable.
        EXPECT_EQ(find(button)->IsHitTestVisible(),
                  QLatin1String(button) != QLatin1String(c.selectedButton))
            << button;
    }
    auto* border = qobject_cast<platform::ui::Border*>(p.Names().FindName(c.selectedBorder));
    ASSERT_NE(border, nullptr);
    // Left, top, right, bottom: the selected tab is marked by a line of 2 along its lower edge.
    EXPECT_EQ(border->BorderThickness(), (Thickness{0, 0, 0, 2}));
}

// The two network cases differ only in the sort button, which is offered when the list does not
// sort itself.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabTest,
    testing::Values(
        TabCase{"Analyze",
                "analyze",
                true,
                0,
                {"GridAnalizePage"},
                {"appBarButtonDashboardHelp", "appBarButtonDashboardMode", "appBarButtonBuzzer"},
                "ButtonAnalyze",
                "ButtonAnalyzeBorder"},
        TabCase{
            "Channel",
            "channel",
            true,
            1,
            {"GridChannelPane", "ChannelStackPanelLinesAll"},
            {"appBarButtonFilter", "appBarButtonBand", "appBarButtonView", "appBarButtonNetworkId"},
            "ButtonChannels",
            "ButtonChannelsBorder"},
        TabCase{"NetworkAutoSorting",
                "network",
                true,
                2,
                {"GridNetworks"},
                {"appBarButtonFilter", "appBarButtonShowMoreData", "appBarButtonConnect"},
                "ButtonNetworks",
                "ButtonNetworksBorder"},
        TabCase{"NetworkManualSorting",
                "network",
                false,
                2,
                {"GridNetworks"},
                {"appBarButtonFilter", "appBarButtonShowMoreData", "appBarButtonConnect",
                 "appBarButtonSort"},
                "ButtonNetworks",
                "ButtonNetworksBorder"}),
    [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

// tabPressed means that a redraw is left to the next Refresh(). The first visit to the channel tab
// leaves it false, because the page draws at once and starts secondGraphDrawing for the second
// pass. Later visits set it; Refresh() then clears it and starts that timer, so the drawing comes
// one step later still.
TEST_F(PageFixture, SwitchingTabsRefreshesOnlyAStaleView) {
    auto& p = MakePage();
    p.changeButtonView();
    p.wiFiScan->report = Report(0);
    const platform::ui::RoutedEventArgs e;

    // The first visit to the channel tab draws at once and again a moment later.
    p.ButtonChannels_Click(p.ButtonChannels, e);
    EXPECT_EQ(p.tabKind, "channel");
    EXPECT_TRUE(p.firstStartDone);
    EXPECT_TRUE(p.secondGraphDrawing->IsEnabled());
    EXPECT_FALSE(p.tabPressed);
    // Stopped by hand, so that the timer found running at the end can only have been started by
    // Refresh().
    p.secondGraphDrawing->Stop();

    p.ButtonAnalyze_Click(p.ButtonAnalyze, e);
    EXPECT_TRUE(p.tabPressed) << "a fresh analyze tab waits for the next tick";
    // A later visit without a resize waits for the tick, which only starts the deferred drawing.
    p.ButtonChannels_Click(p.ButtonChannels, e);
    EXPECT_TRUE(p.tabPressed);
    EXPECT_FALSE(p.secondGraphDrawing->IsEnabled());
    p.Refresh();
    EXPECT_TRUE(p.secondGraphDrawing->IsEnabled());
    EXPECT_FALSE(p.tabPressed);
}

TEST_F(PageFixture, ResizingMarksTheOtherTabsOnly) {
    auto& p = MakePage();
    p.tabKind = QStringLiteral("channel");
    // All three flags are cleared first, since one already set would hide which ones the resize
    // raises. With the channel tab current, the dashboard and network flags go up and the graph
    // flag stays down; windowSizeHasChanged tells of the change for the tab on screen.
    p.dashboardSizeChanged = p.networksSizeChanged = p.graphSizeChanged = false;
    p.Window().ReportSize(900, 700);
    EXPECT_TRUE(p.windowSizeHasChanged);
    EXPECT_FALSE(p.graphSizeChanged);
    EXPECT_TRUE(p.dashboardSizeChanged);
    EXPECT_TRUE(p.networksSizeChanged);
}

TEST_F(PageFixture, OpeningAPaneClosesTheOthersAndClosingRestoresTheTabButtons) {
    auto& p = MakePage();
    p.tabKind = QStringLiteral("network");
    p.changeButtonView();
    const platform::ui::RoutedEventArgs e;
    // A spy records only what is emitted after it is made, so it has to exist before the click
    // that opens the pane.
    QSignalSpy settingsFocus(p.settingsButtonProgrammaticFocus, &FrameworkElement::FocusRequested);

    p.appBarButtonFilter_Click(p.appBarButtonFilter, e);
    EXPECT_TRUE(p.SplitViewFilters->IsPaneOpen());
    EXPECT_FALSE(Shown(p.appBarButtonConnect));
    EXPECT_TRUE(Shown(p.appBarButtonCloseFilterPane));

    // Opening the settings closes the filter pane without its own close button being pressed, so
    // one handler has to tidy up after the other pane too.
    p.SettingsButton_Click(p.SettingsButton, e);
    EXPECT_FALSE(p.SplitViewFilters->IsPaneOpen());
    EXPECT_TRUE(p.SplitViewSettings->IsPaneOpen());
    EXPECT_EQ(settingsFocus.count(), 1);
    // While a pane is open the tab's buttons stay hidden.
    p.changeButtonView();
    EXPECT_FALSE(Shown(p.appBarButtonConnect));

    p.appBarButtonCloseSettingsPane_Click(p.appBarButtonCloseSettingsPane, e);
    EXPECT_FALSE(p.SplitViewSettings->IsPaneOpen());
    EXPECT_TRUE(Shown(p.appBarButtonConnect));
    EXPECT_TRUE(Shown(p.appBarButtonFilter));
    EXPECT_FALSE(Shown(p.appBarButtonCloseSettingsPane));
}

// The limit belongs to the wide layout: 719 is narrow, 720 is wide. The wide list is at most 672,
// which equals 720 less 24 on either side, the same 24 that the wide margins use. ReportSize()
// only changes the window; SetTabAlignment() is called each time to apply the layout.
TEST_F(PageFixture, LayoutSwitchesAt720) {
    auto& p = MakePage(QStringLiteral("EU"), 719);
    p.SetTabAlignment();
    EXPECT_EQ(p.TabsStackpanel->HorizontalAlignment(), platform::ui::HorizontalAlignment::Center);
    EXPECT_EQ(p.TabsStackpanel->Margin(), (Thickness{0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(p.ListViewNetworksExcellent->MaxWidth(), 720.0);
    EXPECT_EQ(p.GridAnalyze->Margin(), (Thickness{0, 0, 0, 0}));
    EXPECT_EQ(p.StackpanelNetworks->Margin(), (Thickness{0, 0, 0, 24}));
    EXPECT_EQ(p.CommandBarBottom->DefaultLabelPosition(),
              platform::ui::CommandBarDefaultLabelPosition::Bottom);

    p.Window().ReportSize(720, 700);
    p.SetTabAlignment();
    EXPECT_EQ(p.TabsStackpanel->HorizontalAlignment(), platform::ui::HorizontalAlignment::Left);
    EXPECT_EQ(p.TabsStackpanel->Margin(), (Thickness{36, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(p.ListViewNetworksExcellent->MaxWidth(), 672.0);
    EXPECT_EQ(p.GridConnectToNetworkBorder->Margin(), (Thickness{24, 0, 24, 0}));
    EXPECT_EQ(p.ChannelPaneRatingStackpanel->Margin(), (Thickness{24, 0, 24, 24}));
    EXPECT_EQ(p.CommandBarBottom->DefaultLabelPosition(),
              platform::ui::CommandBarDefaultLabelPosition::Right);
}

// backButtonRequestedRating tells whether the rating pane is listening for back requests. It
// listens only while it is expanded and the channel tab is shown. Leaving the tab ends the
// listening but keeps the pane expanded, so coming back must start it again; otherwise the pane
// would be open with no back request able to close it.
TEST_F(PageFixture, TheBackRequestGoesToTheExpandedRatingPaneOnlyOnTheChannelTab) {
    auto& p = MakePage();
    p.tabKind = QStringLiteral("channel");
    p.changeButtonView();
    platform::ui::TappedRoutedEventArgs tap;
    p.Border_Tapped(nullptr, tap);
    ASSERT_TRUE(p.paneIsOpen);
    EXPECT_TRUE(p.backButtonRequestedRating);

    p.tabKind = QStringLiteral("network");
    p.changeButtonView();
    EXPECT_FALSE(p.backButtonRequestedRating);
    EXPECT_FALSE(p.RaiseBackRequested()) << "nobody takes the back request on the network tab";
    EXPECT_TRUE(p.paneIsOpen);

    p.tabKind = QStringLiteral("channel");
    p.changeButtonView();
    EXPECT_TRUE(p.backButtonRequestedRating);
    // Escape is the back request: it collapses the pane and the handler leaves.
    platform::ui::KeyRoutedEventArgs escape;
    escape.Key = platform::VirtualKey::Escape;
    p.MainPage_KeyDown(escape);
    EXPECT_TRUE(escape.Handled);
    EXPECT_FALSE(p.paneIsOpen);
    EXPECT_FALSE(p.backButtonRequestedRating);
    EXPECT_FALSE(p.RaiseBackRequested());
}

// A side pane over the expanded rating pane takes the back request first, whichever key or
// button asks; the next one goes to the rating pane.
TEST_F(PageFixture, BackKeysCloseAnOpenSidePaneBeforeAnythingElse) {
    for (const platform::VirtualKey key :
         {platform::VirtualKey::Escape, platform::VirtualKey::GoBack,
          platform::VirtualKey::GamepadB}) {
        // A new page for each key, so that no pane state from the key before is left. The pane
        // order must be the same for all three.
        auto& p = MakePage();
        p.tabKind = QStringLiteral("channel");
        p.changeButtonView();
        platform::ui::TappedRoutedEventArgs tap;
        p.Border_Tapped(nullptr, tap);
        ASSERT_TRUE(p.paneIsOpen);
        // Opened second, on top of the expanded rating pane, so that two things could take the
        // first back request and only the side pane may.
        p.SettingsButton_Click(nullptr, platform::ui::RoutedEventArgs{});
        ASSERT_TRUE(p.SplitViewSettings->IsPaneOpen());

        platform::ui::KeyRoutedEventArgs back;
        back.Key = key;
        p.MainPage_KeyDown(back);
        EXPECT_TRUE(back.Handled);
        EXPECT_FALSE(p.SplitViewSettings->IsPaneOpen());
        EXPECT_EQ(p.appBarButtonCloseSettingsPane->Visibility(), platform::Visibility::Collapsed);
        EXPECT_TRUE(p.paneIsOpen) << "the rating pane waits for the next back request";

        platform::ui::KeyRoutedEventArgs again;
        again.Key = key;
        p.MainPage_KeyDown(again);
        EXPECT_TRUE(again.Handled);
        EXPECT_FALSE(p.paneIsOpen);
    }
}

TEST_F(PageFixture, RatingPaneKeepsItsScrollPositionOverACollapse) {
    auto& p = MakePage();
    platform::ui::TappedRoutedEventArgs tap;
    p.Border_Tapped(nullptr, tap);
    // Horizontal 0, vertical 140. The offset is saved by the collapsing tap, so it must be
    // reported while the pane is still expanded.
    p.testSV->ReportOffsets(0, 140);
    p.Border_Tapped(nullptr, tap);
    EXPECT_DOUBLE_EQ(p.lastverticalOffsetPosition, 140);
    EXPECT_DOUBLE_EQ(p.paneMinimzeButtonTextBlock->Opacity(), 1.0);
    EXPECT_EQ(p.paneButtonTextBlock->Text(), QString(QChar(0xE010)));
    // The collapsed pane must not take input meant for what lies beneath it.
    EXPECT_FALSE(p.testSV->IsHitTestVisible());
}

TEST_F(PageFixture, CollapsingTheRatingPaneMovesTheFocusOnlyFromInsideIt) {
    auto& p = MakePage();
    // One spy serves both halves: the count is still 0 after the first collapse and 1 after the
    // second.
    QSignalSpy channelsFocus(p.ButtonChannels, &FrameworkElement::FocusRequested);
    platform::ui::TappedRoutedEventArgs tap;

    // The rating becomes unavailable while the user types a password on the network tab.
    p.Border_Tapped(nullptr, tap);
    p.tabKind = QStringLiteral("network");
    p.PasswordBoxConnectToNetworkPassword->ReportFocus(true, true);
    p.Border_Tapped(nullptr, tap);
    EXPECT_FALSE(p.paneIsOpen);
    EXPECT_EQ(channelsFocus.count(), 0);

    // On the channel tab, with the focus in the pane, the focus goes to the tab button.
    p.PasswordBoxConnectToNetworkPassword->ReportFocus(false, false);
    p.tabKind = QStringLiteral("channel");
    p.Border_Tapped(nullptr, tap);
    p.testSV->ReportFocus(true, true);
    p.Border_Tapped(nullptr, tap);
    EXPECT_EQ(channelsFocus.count(), 1);
}

TEST_F(PageFixture, KeysActOnWhatTheScreenOffers) {
    auto& p = MakePage();
    p.tabKind = QStringLiteral("network");
    p.changeButtonView();
    // Gives back whether the page took the key. False matters as much as true: an unhandled key is
    // left for others, such as a text box.
    const auto press = [&](platform::VirtualKey key) {
        platform::ui::KeyRoutedEventArgs e;
        e.Key = key;
        p.MainPage_KeyDown(e);
        return e.Handled;
    };
    EXPECT_TRUE(press(platform::VirtualKey::F));
    EXPECT_TRUE(p.SplitViewFilters->IsPaneOpen());
    EXPECT_TRUE(press(platform::VirtualKey::F));
    EXPECT_FALSE(p.SplitViewFilters->IsPaneOpen());

    // While a text box has the focus, F is a letter being typed, so it must neither open the pane
    // nor be marked as handled.
    p.FilterSsidTextBox->ReportFocus(true, true);
    EXPECT_FALSE(press(platform::VirtualKey::F));
    EXPECT_FALSE(p.SplitViewFilters->IsPaneOpen());
    p.FilterSsidTextBox->ReportFocus(false, false);

    press(platform::VirtualKey::Number1);
    EXPECT_EQ(p.tabKind, "analyze");
    EXPECT_FALSE(press(platform::VirtualKey::F)) << "no filter button on the analyze tab";
    EXPECT_FALSE(press(platform::VirtualKey::Number1)) << "the analyze tab is already shown";

    // The right shoulder goes round the three tabs; the left one goes the other way.
    for (const char* expected : {"channel", "network", "analyze"}) {
        gamepads->Press(platform::VirtualKey::GamepadRightShoulder);
        EXPECT_EQ(p.tabKind, expected);
    }
    for (const char* expected : {"network", "channel", "analyze"}) {
        gamepads->Press(platform::VirtualKey::GamepadLeftShoulder);
        EXPECT_EQ(p.tabKind, expected);
    }
}

TEST_F(PageFixture, KeyboardAndGamepadPresenceShowTheirHints) {
    auto& p = MakePage();
    QSignalSpy analyzeFocus(p.ButtonAnalyze, &FrameworkElement::FocusRequested);
    keyboard->present = false;
    p.SplitViewShortcuts->SetIsPaneOpen(true);
    p.IsKeyboardConnected();
    EXPECT_FALSE(Shown(p.ShortcutsButton));
    EXPECT_FALSE(p.SplitViewShortcuts->IsPaneOpen());
    keyboard->present = true;
    p.IsKeyboardConnected();
    EXPECT_TRUE(Shown(p.ShortcutsButton));
    EXPECT_EQ(analyzeFocus.count(), 1) << "a keyboard that appears gets the analyze tab focused";

    gamepads->count = 0;
    p.IsGamepadConnected();
    EXPECT_FALSE(Shown(p.paneGamePadIconTextBlock));
    gamepads->count = 1;
    // Called twice with the same count on purpose. The focus moves when a gamepad appears, not at
    // every check: one request from the keyboard and one from here make the 2 below.
    p.IsGamepadConnected();
    p.IsGamepadConnected();
    EXPECT_TRUE(Shown(p.paneGamePadIconTextBlock));
    EXPECT_TRUE(Shown(p.paneMinimizeGamePadIconTextBlock));
    EXPECT_EQ(p.paneMinimzeButtonTextBlock->Margin(), (Thickness{0, 2, 0, 0}));
    EXPECT_EQ(analyzeFocus.count(), 2);
    // A machine that cannot list gamepads leaves the hints as they are.
    gamepads->count = std::nullopt;
    p.IsGamepadConnected();
    EXPECT_TRUE(Shown(p.paneGamePadIconTextBlock));
}

// The gamepad's pad follows the about and feedback links' focus table: up and down to the
// neighbours it names, left and right (and up from the first link) stay. What no table names goes
// to the window's focus order, as A does; B first takes an engaged area back to its stop.
TEST_F(PageFixture, TheGamepadsPadFollowsTheLinksFocusTable) {
    auto& p = MakePage();
    // The last version equals the current one, so the start does not see an app that has just been
    // updated.
    p.appSettings->SetLastAppVersion(p.GetCurrentAppVersion());
    p.OnNavigatedTo();
    // Whatever the start asks (this machine's fakes have no adapter) is answered first: a
    // dialog on screen takes the gamepad.
    while (dialogs->IsShowing()) {
        dialogs->Dismiss();
    }
    using platform::VirtualKey;
    struct Row {
        platform::ui::Hyperlink* link;
        FrameworkElement* up;
        FrameworkElement* down;
    };
    // Where a target is the link itself, the press is used up and the focus stays. Rows need not
    // lead to other rows: down from the Youtube link goes to ChangelogButton, which has none, and
    // the mail link goes back up to it.
    const std::vector<Row> table = {
        {p.WebsiteHyperlink, p.WebsiteHyperlink, p.WebsiteYoutubeHyperlink},
        {p.WebsiteYoutubeHyperlink, p.WebsiteHyperlink, p.ChangelogButton},
        {p.MailHyperlink, p.ChangelogButton, p.AppWebsiteHyperlink},
        {p.AppWebsiteHyperlink, p.MailHyperlink, p.TutorialsButton},
        {p.SendFeedbackHyperlink, p.SendFeedbackHyperlink, p.SendMailHyperlink},
        {p.SendMailHyperlink, p.SendFeedbackHyperlink, p.OpenTutorialsWebsiteHyperlink},
        {p.OpenTutorialsWebsiteHyperlink, p.SendMailHyperlink, p.OpenFaqWebsiteHyperlink},
        {p.OpenFaqWebsiteHyperlink, p.OpenTutorialsWebsiteHyperlink, p.RateButton},
    };
    QSignalSpy toWindow(&p.Window(), &platform::ui::CoreWindow::GamepadNavigationRequested);
    for (const Row& row : table) {
        const std::string name = row.link->Name().toStdString();
        row.link->ReportFocus(true, true);
        const std::vector<std::pair<VirtualKey, FrameworkElement*>> moves = {
            {VirtualKey::GamepadDPadUp, row.up},
            {VirtualKey::GamepadDPadDown, row.down},
            {VirtualKey::GamepadDPadLeft, row.link},
            {VirtualKey::GamepadDPadRight, row.link},
        };
        for (const auto& [button, target] : moves) {
            // FocusRequested is a request and does not move the reported focus, so all four
            // presses start from row.link. Where the focus should stay, the target is the link,
            // and the spy must then count nothing.
            QSignalSpy moved(target, &FrameworkElement::FocusRequested);
            gamepads->Press(button);
            if (target == row.link) {
                EXPECT_EQ(moved.count(), 0) << name << " lets the focus go";
            } else {
                ASSERT_EQ(moved.count(), 1) << name << " -> " << target->Name().toStdString();
                EXPECT_TRUE(moved.at(0).at(0).toBool()) << "framed as the keyboard's focus";
            }
        }
        row.link->ReportFocus(false, false);
    }
    EXPECT_EQ(toWindow.count(), 0) << "the table took every press";

    // ChangelogButton is a target in the table but has no row of its own, so both presses go on to
    // the window. The second emission is the A button, passed on unchanged.
    p.ChangelogButton->ReportFocus(true, true);
    gamepads->Press(VirtualKey::GamepadDPadDown);
    gamepads->Press(VirtualKey::GamepadA);
    ASSERT_EQ(toWindow.count(), 2);
    EXPECT_EQ(toWindow.at(1).at(0).value<VirtualKey>(), VirtualKey::GamepadA);

    p.AboutButton_Click(p.AboutButton, {});
    ASSERT_TRUE(p.SplitViewAbout->IsPaneOpen());
    // Engages an area while the about pane is open, so that the first B has two things it could
    // undo. It must release the area and leave the pane; only the second B closes the pane.
    p.ScrollViewerNetworks->ReportFocusEngaged(true);
    ASSERT_TRUE(p.ScrollViewerNetworks->IsFocusEngaged());
    gamepads->Press(VirtualKey::GamepadB);
    EXPECT_FALSE(p.ScrollViewerNetworks->IsFocusEngaged());
    EXPECT_TRUE(p.SplitViewAbout->IsPaneOpen()) << "B went past the engaged area";
    gamepads->Press(VirtualKey::GamepadB);
    EXPECT_FALSE(p.SplitViewAbout->IsPaneOpen());
}

} // namespace
