/*
 * Runs the whole app in a rendered window against simulated Wi-Fi and operates it with synthetic
 * mouse and key events. RenderedApp builds the platform, the app and the window, waits for the
 * first scan results and offers helpers to find, press and type. Tests then compare the page's
 * controls with the model behind them. Scans and connections finish asynchronously, so their
 * results are polled with WaitFor, while the effects of a click or key are read after a short
 * fixed pause. Settings live in a container owned by the fixture, which lets a test start the app
 * a second time on the same values.
 */
#include "app/App.h"
#include "fakes/MemorySettingsContainer.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/BuildConfig.h"
#include "platform/DialogTracker.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/WiFiBackend.h"
#include "shell/AppData.h"
#include "tests/ui/UiDriver.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPage.h"
#include "ui/MainPageView.h"
#include "ui/QuickDialogService.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The analyze tab, the connect form and the settings pane as a person uses them: real pointer
// and key events on the rendered window of the app on the simulated building.

namespace {

using platform::Visibility;

// Owns one running app from launch to orderly shutdown. The helpers go through the window, so they
// are usable only between the end of the constructor and the window's reset in the destructor.
class RenderedApp {
public:
    // The platform must be filled in before App and AppMainWindow are built from it. The settings
    // container is shared with the caller and keeps its contents after this object is gone.
    explicit RenderedApp(const std::shared_ptr<fakes::MemorySettingsContainer>& settings) {
        Tolvane::MainPageView::PrepareApplication();
        auto scheduler = std::make_shared<platform::QtScheduler>();
        platform_.scheduler = scheduler;
        platform_.settings = settings;
        platform_.suspension = std::make_shared<platform::AppSuspension>(*scheduler);
        platform_.theme = std::make_shared<platform::AppTheme>();
        dialogs_ = std::make_shared<Tolvane::QuickDialogService>();
        // One tracker wraps the dialog service and fills both platform fields, while the window
        // gets the wrapped service itself.
        auto tracker = std::make_shared<platform::DialogTracker>(dialogs_);
        platform_.dialogs = tracker;
        platform_.dialogTracker = tracker;
        platform::InstallSimulatedWiFi(platform_, QString());
        // These three values are written on each start, before the app reads its settings. They
        // fix the region, the language and the last version, so the expected texts do not depend
        // on the machine. Other keys in the container are left as they are.
        settings->values[QStringLiteral("lastLocation")] = QStringLiteral("EU");
        settings->values[QStringLiteral("useLanguage")] = QStringLiteral("en-US");
        settings->values[QStringLiteral("lastAppVersion")] =
            QStringLiteral("%1.%2.%3")
                .arg(platform::build::kVersionMajor)
                .arg(platform::build::kVersionMinor)
                .arg(platform::build::kVersionPatch);
        app_ = std::make_unique<Tolvane::App>(platform_);
        window_ = std::make_unique<Tolvane::AppMainWindow>(platform_, dialogs_);
        app_->OnLaunched(*window_, QString());
        // Tall enough that every row of the building and every setting is on screen.
        View().resize(1000, 2600);
        // Tests look up rows straight after construction, so this waits for at least 20 networks
        // and for the progress ring to go.
        WaitFor([this] {
            return Page().networkData->networkItemsExcellent.Count() >= 20 &&
                   Page().GridProgressRing->Visibility() == Visibility::Collapsed;
        });
    }

    ~RenderedApp() {
        // Let the model finish what it has in flight while it still exists.
        Page().timer->Stop();
        // Both timers stop first, so that no new scan or refresh starts while the running ones are
        // awaited.
        Page().wiFiScan->timer->Stop();
        // A null task counts as finished, since none may have been started.
        WaitFor([this] {
            return !Page().networkData->IsRefreshRunning() &&
                   (!Page().task || Page().task->isReady());
        });
        Spin(500);
        // The window goes before the app it was launched with, the reverse of their creation.
        window_.reset();
        app_.reset();
        // The flag is static and would otherwise carry over to the next app in the same process.
        Tolvane::AppData::messageBoxAlreadyOpen = false;
    }

    Tolvane::MainPage& Page() { return *window_->Page(); }
    QQuickView& View() { return window_->View()->Window(); }

    static void Spin(int ms) { uidriver::Settle(ms); }
    // Returns whether the condition came true within the time limit, 30 seconds by default.
    static bool WaitFor(const std::function<bool()>& condition, int ms = 30000) {
        return uidriver::WaitUntil(condition, ms);
    }

    QQuickItem* Find(const QString& objectName) { return uidriver::FindItem(View(), objectName); }

    // The point a person would press: the middle of the control inside the named element's
    // renderer (a switch, a button, a text field), or of the renderer itself.
    static QPoint PressPoint(QQuickItem* item) {
        // Searches breadth first, starting with the item itself, so the outermost visible element
        // that accepts the left button wins. If none does, item is unchanged and its own middle is
        // used.
        QList<QQuickItem*> queue{item};
        while (!queue.isEmpty()) {
            QQuickItem* candidate = queue.takeFirst();
            if (candidate->isVisible() && (candidate->acceptedMouseButtons() & Qt::LeftButton)) {
                item = candidate;
                break;
            }
            queue.append(candidate->childItems());
        }
        // Maps the middle into window coordinates, which mouseClick expects: a 40 by 20 control is
        // pressed at its local point (20, 10).
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // A failed assertion here returns only from this helper. The calling test goes on unless it
    // wraps the call in ASSERT_NO_FATAL_FAILURE.
    void Click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isVisible()) << item->objectName().toStdString();
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, PressPoint(item));
        Spin(150);
    }
    void Click(const char* objectName) {
        QQuickItem* item = Find(QString::fromLatin1(objectName));
        ASSERT_NE(item, nullptr) << objectName;
        Click(item);
    }
    void Type(const char* objectName, const QString& text) {
        // The click gives the field keyboard focus; the keys go to the window, which passes them
        // to whatever has focus.
        Click(objectName);
        for (const QChar c : text) {
            // Only Latin-1 text can be typed this way, because toLatin1 yields 0 for other
            // characters.
            QTest::keyClick(&View(), c.toLatin1());
        }
        Spin(100);
    }
    void Key(Qt::Key key) {
        QTest::keyClick(&View(), key);
        Spin(150);
    }

    // The network tab and its connect form, opened by their keys.
    void OpenConnectFormByKeys() {
        Key(Qt::Key_3);
        ASSERT_EQ(Page().tabKind, QStringLiteral("network"));
        Key(Qt::Key_C);
        ASSERT_EQ(Page().GridConnectToNetwork->Visibility(), Visibility::Visible);
    }

    // The rendered row of the network list that shows this row of the model.
    QQuickItem* NetworkRow(int index) {
        // Takes the same index as the model's row, so a result of RowOf can be passed straight in.
        return uidriver::ListRow(Find(QStringLiteral("ListViewNetworksExcellent")), index);
    }
    // Returns the first matching index, or -1 when no row matches. A later scan may change the
    // rows, so use the index soon after the lookup.
    int RowOf(const std::function<bool(const Connectivity::WiFi::NetworkItem&)>& match) {
        const auto& rows = Page().networkData->networkItemsExcellent;
        for (qsizetype i = 0; i < rows.Count(); ++i) {
            if (match(*rows[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void Shoot(const char* name) {
        const QImage image = View().grabWindow();
        ASSERT_FALSE(image.isNull());
        // A window that rendered nothing would have very few colours, so more than 8 are required.
        EXPECT_GT(uidriver::Colours(image), 8) << "the window is blank";
        // The name replaces "tolvane-window" in the configured path, which gives each picture its
        // own file.
        image.save(QStringLiteral(TOLVANE_SCREENSHOT_PATH)
                       .replace(QStringLiteral("tolvane-window"), QString::fromLatin1(name)));
    }

    // Returns an empty string when there is no connection profile or it carries no WLAN details,
    // so callers can poll it during a change of network.
    QString ConnectedSsid() {
        const auto profile = Page().wiFiScan->connectionProfile;
        return profile && profile->WlanConnectionProfileDetails
                   ? profile->WlanConnectionProfileDetails->ConnectedSsid
                   : QString();
    }

private:
    // Declared first and therefore destroyed last, after the app and the window that were built
    // from it.
    platform::Platform platform_;
    std::shared_ptr<Tolvane::QuickDialogService> dialogs_;
    std::unique_ptr<Tolvane::App> app_;
    std::unique_ptr<Tolvane::AppMainWindow> window_;
};

struct InputTest : testing::Test {
    // Each test gets a fresh container, and every app started within that test shares it.
    std::shared_ptr<fakes::MemorySettingsContainer> settings =
        std::make_shared<fakes::MemorySettingsContainer>();
    // A default-constructed QLocale is a copy of the current default, taken before any app starts.
    // The destructor puts it back, so a language set during the test does not reach the next one.
    const QLocale previousLocale;
    ~InputTest() override { QLocale::setDefault(previousLocale); }
};

TEST_F(InputTest, TheAnalyzeTabShowsTheConnectedNetworkLive) {
    RenderedApp app(settings);
    auto& page = app.Page();
    EXPECT_EQ(page.tabKind, QStringLiteral("analyze"));
    ASSERT_TRUE(RenderedApp::WaitFor(
        [&] { return page.GridAnalyze->Visibility() == Visibility::Visible; }));
    EXPECT_EQ(page.AnalyzeSsid->Text(), QStringLiteral("Lindqvist-Home"));
    EXPECT_EQ(page.TextblockTextAnalyze->Text(),
              page.GetStringFromResource("NavigationTabConnected"));
    // The meter follows the scans.
    const QString first = page.DashboardSignalStrengthValue->Text();
    // Readings are negative dBm values, so the minus sign shows that a real value has replaced any
    // placeholder.
    EXPECT_TRUE(first.startsWith(QLatin1Char('-'))) << first.toStdString();
    // Passes as soon as the text differs from the first reading, whichever way the signal moved.
    EXPECT_TRUE(
        RenderedApp::WaitFor([&] { return page.DashboardSignalStrengthValue->Text() != first; }));
    // The dashboard mode, pressed as a person does: the link speeds of the simulated adapter.
    const bool linkSpeed = page.appSettings->ShowLinkSpeed();
    app.Click("appBarButtonDashboardMode");
    EXPECT_NE(page.appSettings->ShowLinkSpeed(), linkSpeed);
    // The sign follows the mode after the click: if link speed was on, the click turns it off and
    // "%" is expected, otherwise "/".
    EXPECT_EQ(page.DashboardCircleModeSign->Text(),
              linkSpeed ? QStringLiteral("%") : QStringLiteral("/"));
    app.Shoot("tolvane-analyze");
}

TEST_F(InputTest, ConnectsToANetworkChosenInTheList) {
    RenderedApp app(settings);
    auto& page = app.Page();
    app.Click("ButtonNetworks");
    ASSERT_EQ(page.tabKind, QStringLiteral("network"));
    app.Click("appBarButtonConnect");
    ASSERT_EQ(page.GridConnectToNetwork->Visibility(), Visibility::Visible);
    // The name alone is not enough, since a row that is out of range can stay in the list.
    const auto guest = [](const Connectivity::WiFi::NetworkItem& row) {
        return row.Ssid() == QStringLiteral("Cafe Corner Guest") &&
               row.IsOutOfRange() != Visibility::Visible;
    };
    ASSERT_TRUE(RenderedApp::WaitFor([&] { return app.RowOf(guest) >= 0; }));
    const int index = app.RowOf(guest);
    app.Click(app.NetworkRow(index));
    EXPECT_EQ(page.TextBoxConnectToNetworkSsid->Text(), QStringLiteral("Cafe Corner Guest"));
    ASSERT_TRUE(page.ButtonConnectToNetworkConnect->IsEnabled());
    app.Shoot("tolvane-connect-form");
    app.Click("ButtonConnectToNetworkConnect");
    // The form closes on the press itself. The connection completes later, which is why the next
    // checks wait.
    EXPECT_EQ(page.GridConnectToNetwork->Visibility(), Visibility::Collapsed);
    EXPECT_TRUE(RenderedApp::WaitFor(
        [&] { return app.ConnectedSsid() == QStringLiteral("Cafe Corner Guest"); }));
    // The page's texts are updated separately from the connection profile, so they get their own
    // wait.
    EXPECT_TRUE(RenderedApp::WaitFor([&] {
        return page.ConnectedSsid->Text() == QStringLiteral("Cafe Corner Guest") &&
               page.StackPanelConnectedNetwork->Visibility() == Visibility::Visible;
    }));
    EXPECT_FALSE(page.wiFiScan->connectingRightNow);
}

// With the keyboard alone: Tab reaches the list, the arrows move to a row, Space chooses it, and
// the connect form takes the chosen network, as a press on the row does.
TEST_F(InputTest, TheKeyboardChoosesTheNetworkToConnectTo) {
    RenderedApp app(settings);
    auto& page = app.Page();
    ASSERT_NO_FATAL_FAILURE(app.OpenConnectFormByKeys());
    QQuickItem* list = app.Find(QStringLiteral("ListViewNetworksExcellent"));
    ASSERT_NE(list, nullptr);
    // Focus sits on an element inside the list, and isAncestorOf is false for the list itself, so
    // only a focused descendant counts.
    const auto listHasFocus = [&] {
        const QQuickItem* focused = app.View().activeFocusItem();
        return focused != nullptr && list->isAncestorOf(focused);
    };
    // The limit of 80 ends the loop if the tab order does not lead to the list.
    for (int tabs = 0; tabs < 80 && !listHasFocus(); ++tabs) {
        app.Key(Qt::Key_Tab);
    }
    ASSERT_TRUE(listHasFocus()) << "Tab never reaches the network list";
    // The arrows move the keyboard's row without choosing; Space chooses it.
    app.Key(Qt::Key_Down);
    // Three times Down and once Up go through rows 0, 1 and 2 and back to 1, the index expected
    // after Space.
    app.Key(Qt::Key_Down);
    app.Key(Qt::Key_Down);
    app.Key(Qt::Key_Up);
    EXPECT_EQ(page.ListViewNetworksExcellent->SelectedIndex(), -1);
    EXPECT_TRUE(page.TextBoxConnectToNetworkSsid->Text().isEmpty());
    app.Key(Qt::Key_Space);
    const auto& rows = page.networkData->networkItemsExcellent;
    // Row 1 is read below, so the list must hold at least two rows.
    ASSERT_GE(rows.Count(), 2);
    EXPECT_EQ(page.ListViewNetworksExcellent->SelectedIndex(), 1);
    EXPECT_EQ(page.TextBoxConnectToNetworkSsid->Text(), rows[1]->Ssid());
    app.Shoot("tolvane-connect-by-keyboard");
}

TEST_F(InputTest, ConnectsToAHiddenNetworkUnderATypedName) {
    RenderedApp app(settings);
    auto& page = app.Page();
    ASSERT_NO_FATAL_FAILURE(app.OpenConnectFormByKeys());
    // A hidden network is recognised by the empty name in its scan record. The record may be null,
    // so it is tested before its name is read.
    const int index = app.RowOf([](const Connectivity::WiFi::NetworkItem& row) {
        return row.WiFiAvailableNetworkCopy() && row.WiFiAvailableNetworkCopy()->Ssid.isEmpty() &&
               row.IsOutOfRange() != Visibility::Visible;
    });
    ASSERT_GE(index, 0);
    app.Click(app.NetworkRow(index));
    // Choosing a hidden row supplies no name, and the button stays disabled until one is typed.
    EXPECT_FALSE(page.ButtonConnectToNetworkConnect->IsEnabled()) << "no name yet";
    app.Type("TextBoxConnectToNetworkSsid", QStringLiteral("Attic Lab"));
    EXPECT_EQ(page.TextBoxConnectToNetworkSsid->Text(), QStringLiteral("Attic Lab"));
    ASSERT_TRUE(page.ButtonConnectToNetworkConnect->IsEnabled());
    app.Type("PasswordBoxConnectToNetworkPassword", QStringLiteral("soldering-iron"));
    // Focus is still in the password field after typing, so Return submits the form from there.
    app.Key(Qt::Key_Return);
    EXPECT_EQ(page.GridConnectToNetwork->Visibility(), Visibility::Collapsed);
    // The password must not remain in the field once the form has been submitted.
    EXPECT_TRUE(page.PasswordBoxConnectToNetworkPassword->Password().isEmpty());
    EXPECT_TRUE(
        RenderedApp::WaitFor([&] { return app.ConnectedSsid() == QStringLiteral("Attic Lab"); }));
}

TEST_F(InputTest, ThreeSettingsChangedInThePaneSurviveARestart) {
    {
        // The inner scope shuts the first app down completely before the second one starts.
        RenderedApp app(settings);
        auto& page = app.Page();
        app.Click("SettingsButton");
        ASSERT_TRUE(page.SplitViewSettings->IsPaneOpen());
        // Click positions are computed from where the items are at that moment, so the pane gets
        // time to settle.
        RenderedApp::Spin(400);
        // A click only toggles, so all three switches must start off for the checks below to mean
        // "turned on".
        ASSERT_FALSE(page.GraphViewToggleSwitch->IsOn());
        ASSERT_FALSE(page.SimpleEncryptionToggleSwitch->IsOn());
        ASSERT_TRUE(page.SignalStrengthUpperBorderDbmToZeroToggleSwitch->IsOn() == false);
        app.Click("GraphViewToggleSwitch");
        app.Click("SimpleEncryptionToggleSwitch");
        app.Click("SignalStrengthUpperBorderDbmToZeroToggleSwitch");
        EXPECT_TRUE(page.GraphViewToggleSwitch->IsOn());
        EXPECT_TRUE(page.SimpleEncryptionToggleSwitch->IsOn());
        EXPECT_TRUE(page.SignalStrengthUpperBorderDbmToZeroToggleSwitch->IsOn());
        app.Shoot("tolvane-settings");
    }
    // Built on the same container, so the switches can be on only through what the first app
    // stored.
    RenderedApp again(settings);
    auto& page = again.Page();
    EXPECT_TRUE(page.GraphViewToggleSwitch->IsOn());
    EXPECT_TRUE(page.SimpleEncryptionToggleSwitch->IsOn());
    EXPECT_TRUE(page.SignalStrengthUpperBorderDbmToZeroToggleSwitch->IsOn());
    // The model must have taken up the stored settings too, not just the switches: the upper
    // border is now 0 dBm.
    EXPECT_DOUBLE_EQ(page.networkData->maxRssi, 0.0);
    EXPECT_TRUE(page.networkData->showSimpleEncryption);
}

} // namespace
