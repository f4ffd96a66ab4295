// The keyboard's arrows and the gamepad's pad as a person uses them on the running window: the
// about and feedback links follow their focus table, and the network list is engaged by the pad
// before the pad moves its rows. Where the focus lands is read off the window and off a grab of
// the focus frame.
#include "WindowTestPlatform.h"
#include "fakes/FakeInputDevices.h"
#include "tests/ui/UiDriver.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using uidriver::FindItem;
using uidriver::FramedShare;
using uidriver::SceneRect;
using uidriver::Settle;
using uidriver::WaitUntil;

bool Inside(const QQuickItem* renderer, const QQuickItem* item) {
    return renderer != nullptr && item != nullptr &&
           (renderer == item || renderer->isAncestorOf(item));
}

// Tabs on until the focus is inside the renderer of that name.
bool TabTo(QQuickView& view, const QString& name) {
    QQuickItem* renderer = FindItem(view, name);
    for (int i = 0; i < 120 && !Inside(renderer, view.activeFocusItem()); ++i) {
        QTest::keyClick(&view, Qt::Key_Tab);
        Settle(20);
    }
    return Inside(renderer, view.activeFocusItem());
}

struct ArrowCase {
    Qt::Key pane;
    const char* from;
    Qt::Key key;
    const char* to;
};

TEST(FocusNavigationWindow, TheArrowKeysFollowTheLinksFocusTable) {
    windowtest::ShownApp app;
    QQuickView& view = app.View();
    ASSERT_TRUE(WaitUntil([&] { return view.isExposed() && app.Page().launched; }, 30000));
    QTest::mouseMove(&view, QPoint(5, 300));
    const std::vector<ArrowCase> cases = {
        {Qt::Key_A, "WebsiteHyperlink", Qt::Key_Down, "WebsiteYoutubeHyperlink"},
        {Qt::Key_A, "WebsiteYoutubeHyperlink", Qt::Key_Down, "ChangelogButton"},
        {Qt::Key_A, "WebsiteYoutubeHyperlink", Qt::Key_Up, "WebsiteHyperlink"},
        {Qt::Key_A, "WebsiteHyperlink", Qt::Key_Up, "WebsiteHyperlink"},
        {Qt::Key_A, "MailHyperlink", Qt::Key_Up, "ChangelogButton"},
        {Qt::Key_A, "MailHyperlink", Qt::Key_Right, "MailHyperlink"},
        {Qt::Key_A, "AppWebsiteHyperlink", Qt::Key_Down, "TutorialsButton"},
        {Qt::Key_A, "AppWebsiteHyperlink", Qt::Key_Left, "AppWebsiteHyperlink"},
        {Qt::Key_Q, "OpenTutorialsWebsiteHyperlink", Qt::Key_Up, "SendMailHyperlink"},
        {Qt::Key_Q, "OpenFaqWebsiteHyperlink", Qt::Key_Down, "RateButton"},
        // Its neighbour above, the store's feedback link, is hidden here: the focus stays.
        {Qt::Key_Q, "SendMailHyperlink", Qt::Key_Up, "SendMailHyperlink"},
    };
    Qt::Key openPane = Qt::Key_unknown;
    for (const ArrowCase& c : cases) {
        const std::string what = std::string(c.from) + " -> " + c.to;
        if (openPane != c.pane) {
            QTest::keyClick(&view, c.pane);
            openPane = c.pane;
            Settle(600);
        }
        ASSERT_TRUE(TabTo(view, QLatin1String(c.from))) << what;
        Settle(100);
        QQuickItem* start = view.activeFocusItem();
        const QImage before = view.grabWindow();
        ASSERT_GT(FramedShare(before, SceneRect(start)), 0.9) << what << ": no frame at the start";
        QTest::keyClick(&view, c.key);
        Settle(200);
        QQuickItem* landed = view.activeFocusItem();
        ASSERT_TRUE(Inside(FindItem(view, QLatin1String(c.to)), landed)) << what;
        const QImage after = view.grabWindow();
        EXPECT_GT(FramedShare(after, SceneRect(landed)), 0.9) << what << ": the frame is not there";
        if (landed != start) {
            EXPECT_LT(FramedShare(after, SceneRect(start)), 0.5) << what << ": the frame stayed";
        }
    }
}

// The pad meets the network area (choosing a network to connect to) as one stop, passing its
// rows by; A engages it and the pad then
// moves the framed row, A chooses it, B gives the focus back to the area's stop.
TEST(FocusNavigationWindow, ThePadEngagesTheNetworkListBeforeMovingItsRows) {
    const auto pad = std::make_shared<fakes::FakeGamepads>();
    pad->count = 1;
    windowtest::ShownApp app([&pad](platform::Platform& platform) { platform.gamepads = pad; });
    QQuickView& view = app.View();
    Tolvane::MainPage& page = app.Page();
    ASSERT_TRUE(WaitUntil(
        [&] { return page.launched && page.networkData->networkItemsExcellent.Count() >= 5; },
        30000));
    // The page has seen the gamepad (and given the focus to the first tab once, as it does).
    ASSERT_TRUE(WaitUntil([&] {
        return page.paneGamePadIconTextBlock->Visibility() == platform::Visibility::Visible;
    }));
    QTest::mouseMove(&view, QPoint(5, 300));
    // The list is one to choose from while the connect form is open.
    QTest::keyClick(&view, Qt::Key_3);
    Settle(300);
    QTest::keyClick(&view, Qt::Key_C);
    ASSERT_TRUE(WaitUntil([&] {
        return page.ListViewNetworksExcellent->SelectionMode() ==
               platform::ui::ListViewSelectionMode::Single;
    }));
    Settle(500);
    QQuickItem* area = FindItem(view, QStringLiteral("ScrollViewerNetworks"));
    ASSERT_NE(area, nullptr);
    auto* stop = area->property("engagementStop").value<QQuickItem*>();
    QQuickItem* list = uidriver::FindControl(
        FindItem(view, QStringLiteral("ListViewNetworksExcellent")), "QQuickListView");
    ASSERT_TRUE(stop != nullptr && list != nullptr);
    for (int i = 0; i < 120 && view.activeFocusItem() != stop; ++i) {
        pad->Press(platform::VirtualKey::GamepadDPadDown);
        ASSERT_FALSE(Inside(area, view.activeFocusItem()) && view.activeFocusItem() != stop)
            << "the pad got into the area without engaging it";
    }
    ASSERT_EQ(view.activeFocusItem(), stop) << "the pad never reaches the network area";
    Settle(200);
    EXPECT_GT(FramedShare(view.grabWindow(), SceneRect(stop)), 0.9) << "the area is not framed";

    pad->Press(platform::VirtualKey::GamepadA);
    Settle(200);
    ASSERT_EQ(view.activeFocusItem(), list) << "A does not engage the area";
    EXPECT_TRUE(page.ScrollViewerNetworks->IsFocusEngaged());
    QQuickItem* listRenderer = FindItem(view, QStringLiteral("ListViewNetworksExcellent"));
    pad->Press(platform::VirtualKey::GamepadDPadLeft);
    pad->Press(platform::VirtualKey::GamepadDPadRight);
    EXPECT_EQ(view.activeFocusItem(), list) << "the engaged area let the pad out";
    pad->Press(platform::VirtualKey::GamepadDPadDown);
    pad->Press(platform::VirtualKey::GamepadDPadDown);
    Settle(200);
    const int row = listRenderer->property("keyIndex").toInt();
    EXPECT_EQ(row, 1) << "the pad does not move the list's row";
    QQuickItem* framed = uidriver::ListRow(listRenderer, row);
    QQuickItem* left = uidriver::ListRow(listRenderer, row - 1);
    ASSERT_TRUE(framed != nullptr && left != nullptr);
    const QImage moved = view.grabWindow();
    EXPECT_GT(FramedShare(moved, SceneRect(framed)), 0.9) << "the pad's row is not framed";
    EXPECT_LT(FramedShare(moved, SceneRect(left)), 0.5) << "the frame stayed on the row above";
    pad->Press(platform::VirtualKey::GamepadB);
    Settle(200);
    EXPECT_EQ(view.activeFocusItem(), stop) << "B does not take the focus back to the area";
    EXPECT_FALSE(page.ScrollViewerNetworks->IsFocusEngaged());
    EXPECT_TRUE(page.GridConnectToNetwork->Visibility() == platform::Visibility::Visible)
        << "B went past the engaged area to the connect form";

    // Engaged again, the pad's row is where it was; A chooses it.
    pad->Press(platform::VirtualKey::GamepadA);
    Settle(200);
    ASSERT_EQ(view.activeFocusItem(), list);
    pad->Press(platform::VirtualKey::GamepadA);
    EXPECT_TRUE(WaitUntil([&] { return page.ListViewNetworksExcellent->SelectedIndex() == row; }))
        << "A does not choose the framed row";
}

} // namespace
