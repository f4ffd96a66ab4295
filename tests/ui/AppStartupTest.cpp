#include "app/App.h"
#include "app/DesktopUiHost.h"
#include "app/Program.h"
#include "companions/LiveTileSummary.h"
#include "fakes/FakeHttp.h"
#include "fakes/FakeLiveTile.h"
#include "fakes/LogCapture.h"
#include "fakes/RecordingLauncher.h"
#include "platform/BuildConfig.h"
#include "platform/DialogTracker.h"
#include "platform/JsonSettingsContainer.h"
#include "platform/LiveTile.h"
#include "platform/PendingSettingsNotice.h"
#include "platform/StringResources.h"
#include "platform/linux/ScreenSaverDisplayRequest.h"
#include "platform/ui/IconFont.h"
#include "platform/ui/Panels.h"
#include "shell/AppData.h"
#include "shell/AppSettings.h"
#include "tests/platform/linux/MockNetworkManager.h"
#include "tests/ui/UiDriver.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPage.h"
#include "ui/MainPageView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQuickView>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The app started as build/tolvane starts it (the same wiring: settings file, in-window
// dialogs, the backend TOLVANE_WIFI chooses, here the simulated building), in a window
// (offscreen), and used with real pointer and key events only.
namespace {

using uidriver::FindItem;
using uidriver::IsShown;
using uidriver::WaitUntil;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

QString CurrentVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(platform::build::kVersionMajor)
        .arg(platform::build::kVersionMinor)
        .arg(platform::build::kVersionPatch);
}

class AppStartup : public testing::Test {
protected:
    AppStartup()
        : config_("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit()),
          state_("XDG_STATE_HOME", home_.filePath(QStringLiteral("state")).toLocal8Bit()),
          wifi_("TOLVANE_WIFI", "simulated") {}

    ~AppStartup() override {
        if (launched_) {
            // The real clock goes on after the test: let the page finish what it has in
            // flight while it still exists.
            Tolvane::MainPage& page = Page();
            page.timer->Stop();
            page.wiFiScan->timer->Stop();
            WaitUntil([&page] {
                return !page.networkData->IsRefreshRunning() &&
                       (!page.task || page.task->isReady());
            });
            uidriver::Settle(500);
            launched_.reset();
        }
        Tolvane::AppData::messageBoxAlreadyOpen = false;
        QLocale::setDefault(previousLocale_);
    }

    // What an earlier run left in the settings file.
    void StoreBeforeStart(const QString& key, const platform::SettingValue& value) {
        platform::JsonSettingsContainer settings;
        settings.SetValue(key, value);
    }

    // adjust: what a test puts in place of the machine's own (a launcher, a screen saver).
    void Start(const std::function<void(platform::Platform&)>& adjust = {}) {
        Tolvane::MainPageView::PrepareApplication();
        // Everything as the binary has it but the web: these tests reach no internet, and a
        // lookup that waits for its timeout would decide what they see.
        launched_ = Tolvane::Program::Launch(
            Tolvane::MakeDesktopUiHost(), [&adjust](platform::Platform& platform) {
                platform.http = std::make_shared<fakes::FakeHttp>();
                if (adjust) {
                    adjust(platform);
                }
            });
        window_ = dynamic_cast<Tolvane::AppMainWindow*>(launched_->window.get());
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(window_->HasPage());
        Window().resize(800, 760);
        ASSERT_TRUE(WaitUntil([this] { return Window().isExposed(); }));
    }

    Tolvane::MainPage& Page() { return *window_->Page(); }
    QQuickView& Window() { return window_->View()->Window(); }
    QQuickItem* Item(const QString& name) { return FindItem(Window(), name); }

    bool StoredFlag(const QString& key) {
        const auto value = launched_->platform.settings->Value(key);
        return value && std::holds_alternative<bool>(*value) && std::get<bool>(*value);
    }

    // A user who has chosen a region and seen this version: no prompt covers the page.
    void StoreSeenStart() {
        StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
        StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
    }

    QString Stored(const QString& key) {
        const auto value = launched_->platform.settings->Value(key);
        return value && std::holds_alternative<QString>(*value) ? std::get<QString>(*value)
                                                                : QString();
    }

    // The pane's sliding part is on screen, inside the window.
    bool PaneShown(const QString& paneName) {
        QQuickItem* renderer = Item(paneName);
        if (renderer == nullptr) {
            return false;
        }
        auto* pane = renderer->property("paneItem").value<QQuickItem*>();
        return IsShown(pane) && uidriver::SceneRect(pane).right() <= Window().width() + 0.5 &&
               uidriver::SceneRect(pane).left() >= 0;
    }
    bool PaneGone(const QString& paneName) {
        QQuickItem* renderer = Item(paneName);
        auto* pane = renderer ? renderer->property("paneItem").value<QQuickItem*>() : nullptr;
        return pane != nullptr && !pane->isVisible();
    }

    void Click(const QString& name) {
        QQuickItem* item = Item(name);
        ASSERT_TRUE(IsShown(item)) << name.toStdString() << " is not on screen";
        uidriver::Click(Window(), item);
    }

    // A control on a pane row: its text sits at the left, where a person clicks.
    void ClickRow(const QString& name) {
        QQuickItem* item = Item(name);
        ASSERT_TRUE(IsShown(item)) << name.toStdString() << " is not on screen";
        const QRectF area = uidriver::SceneRect(item);
        uidriver::ClickAt(Window(), QPoint(static_cast<int>(area.left() + 40),
                                           static_cast<int>(area.center().y())));
    }

    bool ListFilled() {
        Tolvane::MainPage& page = Page();
        return page.networkData->networkItemsExcellent.Count() >= 5 &&
               page.GridProgressRing->Visibility() == platform::Visibility::Collapsed &&
               page.AvailableNetworksTextBlock->Text().startsWith(QLatin1String("AVAILABLE"));
    }

    // The first start, with the mouse: pick Europe, close the pane.
    void FinishFirstStartByMouse() {
        ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewLocation")); }));
        ClickRow(QStringLiteral("radioButtonEU"));
        ASSERT_TRUE(WaitUntil([this] { return Stored(QStringLiteral("lastLocation")) == "EU"; }));
        ASSERT_TRUE(WaitUntil([this] { return Page().appBarButtonCloseRegionPane->IsEnabled(); }));
        Click(QStringLiteral("appBarButtonCloseRegionPane"));
        ASSERT_TRUE(WaitUntil([this] { return PaneGone(QStringLiteral("SplitViewLocation")); }));
    }

    QTemporaryDir home_;
    ScopedEnvironment config_;
    ScopedEnvironment state_;
    ScopedEnvironment wifi_;
    const QLocale previousLocale_;
    std::unique_ptr<Tolvane::LaunchedApp> launched_;
    Tolvane::AppMainWindow* window_ = nullptr;
};

TEST_F(AppStartup, TheFirstStartIsFinishedWithTheMouseAlone) {
    Start();
    FinishFirstStartByMouse();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    // The pane stays closed through later ticks; nothing dims the page any more.
    uidriver::Settle(1500);
    EXPECT_FALSE(Page().SplitViewLocation->IsPaneOpen());
    EXPECT_TRUE(PaneGone(QStringLiteral("SplitViewLocation")));
    EXPECT_EQ(Page().GridOptions->Visibility(), platform::Visibility::Collapsed);
    EXPECT_FALSE(IsShown(Item(QStringLiteral("ButtonCanvasOpacity"))));
    const QImage image = Window().grabWindow();
    EXPECT_GT(uidriver::Colours(image), 8);
    // The light theme's page is bright where the pane was (the right half, below the
    // dashboard's block, which takes the colour scheme's primary colour).
    EXPECT_GT(uidriver::Brightness(image, QRect(420, 300, 360, 320)), 200);
    // And the pane comes back from its command-bar button.
    Click(QStringLiteral("RegionButton"));
    EXPECT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewLocation")); }));
}

// What a second start asks of the running app: the same window and page, shown again.
TEST_F(AppStartup, ALaunchWhileRunningShowsTheSameWindowAndPageAgain) {
    Start();
    const Tolvane::MainPage* page = window_->Page();
    Window().hide();
    ASSERT_TRUE(WaitUntil([this] { return !Window().isVisible(); }));
    launched_->app->OnLaunched(*launched_->window, QString());
    EXPECT_TRUE(WaitUntil(
        [this] { return Window().isExposed() && QGuiApplication::focusWindow() == &Window(); }));
    EXPECT_EQ(window_->Page(), page);
    EXPECT_GT(uidriver::Colours(Window().grabWindow()), 8);
}

TEST_F(AppStartup, TheFirstStartIsFinishedWithTheKeyboardAlone) {
    Start();
    ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewLocation")); }));
    // Tab through the window until a region of the pane has the focus.
    QQuickItem* region = Item(QStringLiteral("SplitViewLocation"));
    const auto inRegionPane = [&] {
        for (QQuickItem* item = Window().activeFocusItem(); item; item = item->parentItem()) {
            if (item == region) {
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < 200 && !inRegionPane(); ++i) {
        uidriver::Key(Window(), Qt::Key_Tab);
    }
    ASSERT_TRUE(inRegionPane()) << "Tab never reaches the region pane";
    uidriver::Key(Window(), Qt::Key_Space);
    ASSERT_TRUE(WaitUntil([this] { return !Stored(QStringLiteral("lastLocation")).isEmpty(); }));
    uidriver::Key(Window(), Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([this] { return PaneGone(QStringLiteral("SplitViewLocation")); }));
    EXPECT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    // Key 3 shows the list; W opens the region pane again and closes it.
    uidriver::Key(Window(), Qt::Key_3);
    EXPECT_EQ(Page().tabKind, "network");
    // The list settles in the window (a focused pivot once held it half-way off screen).
    EXPECT_TRUE(WaitUntil([this] {
        QQuickItem* list = Item(QStringLiteral("ListViewNetworksExcellent"));
        const QRectF area = list ? uidriver::SceneRect(list) : QRectF();
        return IsShown(list) && area.left() >= 0 && area.right() <= Window().width() + 0.5;
    }));
    uidriver::Key(Window(), Qt::Key_W);
    EXPECT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewLocation")); }));
    uidriver::Key(Window(), Qt::Key_W);
    EXPECT_TRUE(WaitUntil([this] { return PaneGone(QStringLiteral("SplitViewLocation")); }));
}

TEST_F(AppStartup, EveryPaneOpensFromItsButtonAndClosesByCloseEscapeAndAClickBeside) {
    Start();
    FinishFirstStartByMouse();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    Click(QStringLiteral("ButtonNetworks"));
    ASSERT_TRUE(WaitUntil([this] { return Page().tabKind == "network"; }));
    uidriver::Settle(300);

    const struct {
        const char* button;
        const char* pane;
        const char* close;
    } panes[] = {
        {"RegionButton", "SplitViewLocation", "appBarButtonCloseRegionPane"},
        {"SettingsButton", "SplitViewSettings", "appBarButtonCloseSettingsPane"},
        {"FeedbackButton", "SplitViewFaqFeedback", "appBarButtonCloseFaqFeedbackPane"},
        {"AboutButton", "SplitViewAbout", "appBarButtonCloseAboutPane"},
        {"ShortcutsButton", "SplitViewShortcuts", "appBarButtonCloseShortcutsPane"},
        {"appBarButtonFilter", "SplitViewFilters", "appBarButtonCloseFilterPane"},
    };
    int tried = 0;
    for (const auto& p : panes) {
        SCOPED_TRACE(p.pane);
        const QString button = QLatin1String(p.button);
        const QString pane = QLatin1String(p.pane);
        if (button == QLatin1String("ShortcutsButton") && !IsShown(Item(button))) {
            continue; // shown only while the machine reports a keyboard
        }
        ++tried;
        // Close button.
        Click(button);
        ASSERT_TRUE(WaitUntil([&] { return PaneShown(pane); }));
        // Every text of the pane stays inside it (wrapped or elided, never cut at its edge).
        uidriver::Settle(300);
        auto* paneItem = Item(pane)->property("paneItem").value<QQuickItem*>();
        const QStringList past =
            uidriver::TextsPastTheEdges(paneItem, uidriver::SceneRect(paneItem));
        EXPECT_TRUE(past.isEmpty()) << past.join(QLatin1Char('\n')).toStdString();
        Click(QLatin1String(p.close));
        ASSERT_TRUE(WaitUntil([&] { return PaneGone(pane); }));
        // The tab's commands are back once the pane is gone.
        EXPECT_TRUE(
            WaitUntil([this] { return IsShown(Item(QStringLiteral("appBarButtonFilter"))); }));
        // Escape.
        Click(button);
        ASSERT_TRUE(WaitUntil([&] { return PaneShown(pane); }));
        uidriver::Key(Window(), Qt::Key_Escape);
        ASSERT_TRUE(WaitUntil([&] { return PaneGone(pane); }));
        // A click on the page beside the pane.
        Click(button);
        ASSERT_TRUE(WaitUntil([&] { return PaneShown(pane); }));
        uidriver::ClickAt(Window(), QPoint(100, 300));
        ASSERT_TRUE(WaitUntil([&] { return PaneGone(pane); }));
        auto* element = qobject_cast<platform::ui::SplitView*>(Page().Names().FindName(pane));
        ASSERT_NE(element, nullptr);
        EXPECT_FALSE(element->IsPaneOpen());
    }
    EXPECT_GE(tried, 5);
}

// A desktop cannot lock the screen's orientation: the settings pane leaves the switch and the
// rotation list out, with no gap where they were, and keeps what an earlier run stored.
TEST_F(AppStartup, TheSettingsPaneOffersNoOrientationControlsOnADesktop) {
    StoreSeenStart();
    StoreBeforeStart(QStringLiteral("forcePortraitOrientation"), true);
    StoreBeforeStart(QStringLiteral("useDisplayOrientation"), QStringLiteral("LandscapeFlipped"));
    Start();
    Click(QStringLiteral("SettingsButton"));
    ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewSettings")); }));
    uidriver::Settle(400);
    const QImage shot = Window().grabWindow();
    shot.save(QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-settings-pane.png"));

    EXPECT_FALSE(IsShown(Item(QStringLiteral("OrientationToPortraitToggleSwitch"))));
    EXPECT_FALSE(IsShown(Item(QStringLiteral("RotationComboBox"))));
    QQuickItem* display = Item(QStringLiteral("AutoDisplayOffToggleSwitch"));
    QQuickItem* theme = Item(QStringLiteral("SettingsThemeHeaderTextBlock"));
    ASSERT_TRUE(IsShown(display) && IsShown(theme));
    // The next section follows the display switch as any section follows its last control.
    const QRectF below = uidriver::SceneRect(display);
    const QRectF next = uidriver::SceneRect(theme);
    EXPECT_GE(next.top(), below.bottom());
    EXPECT_LE(next.top() - below.bottom(), 6.0 + 12.0 + 0.5);
    // Drawn so: nothing between them but the pane's background, and the header's text below.
    const QRect gap =
        QRectF(below.left(), below.bottom() + 1, below.width(), next.top() - below.bottom() - 2)
            .toAlignedRect();
    EXPECT_LE(uidriver::Colours(shot, gap), 1);
    EXPECT_GT(uidriver::Colours(shot, next.toAlignedRect()), 1);

    EXPECT_TRUE(StoredFlag(QStringLiteral("forcePortraitOrientation")));
    EXPECT_EQ(Stored(QStringLiteral("useDisplayOrientation")), "LandscapeFlipped");
}

TEST_F(AppStartup, EachTabButtonSwitchesTheTab) {
    Start();
    FinishFirstStartByMouse();
    const struct {
        const char* button;
        const char* tab;
    } tabs[] = {{"ButtonChannels", "channel"},
                {"ButtonNetworks", "network"},
                {"ButtonAnalyze", "analyze"},
                {"ButtonNetworks", "network"}};
    for (const auto& t : tabs) {
        Click(QLatin1String(t.button));
        EXPECT_TRUE(WaitUntil([&] { return Page().tabKind == QLatin1String(t.tab); })) << t.tab;
    }
    EXPECT_TRUE(
        WaitUntil([this] { return IsShown(Item(QStringLiteral("ListViewNetworksExcellent"))); }));
    // The building's rows, as the page sizes them: no text reaches past its row.
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    uidriver::Settle(500);
    int rows = 0;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (QString::fromLatin1(item->metaObject()->className())
                .startsWith(QLatin1String("NetworkRow"))) {
            if (IsShown(item)) {
                ++rows;
                const QStringList past =
                    uidriver::TextsPastTheEdges(item, uidriver::SceneRect(item));
                EXPECT_TRUE(past.isEmpty()) << past.join(QLatin1Char('\n')).toStdString();
            }
            return;
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(Window().contentItem());
    EXPECT_GE(rows, 5);
}

// The simulated building says so in a bar over the tabs, on every tab and in the grab of the
// window; none of its made-up networks is looked up on the web.
TEST_F(AppStartup, TheSimulatedBuildingSaysSoOverEveryTab) {
    Start();
    FinishFirstStartByMouse();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    QImage shot;
    for (const char* button : {"ButtonChannels", "ButtonNetworks", "ButtonAnalyze"}) {
        SCOPED_TRACE(button);
        Click(QLatin1String(button));
        uidriver::Settle(300);
        QQuickItem* notice = Item(QStringLiteral("GridBackendNotice"));
        ASSERT_TRUE(IsShown(notice));
        const QRectF bar = uidriver::SceneRect(notice);
        EXPECT_NEAR(bar.top(), 0.0, 0.5);
        EXPECT_NEAR(bar.width(), Window().width(), 0.5);
        EXPECT_LE(bar.bottom(), uidriver::SceneRect(Item(QStringLiteral("TabsGrid"))).top() + 0.5)
            << "the bar covers the tabs";
        EXPECT_TRUE(uidriver::TextsPastTheEdges(notice, bar).isEmpty());
        shot = Window().grabWindow();
        ASSERT_FALSE(shot.isNull());
        const QRect area = bar.toAlignedRect().intersected(shot.rect());
        const QColor ground = shot.pixelColor(area.left() + 2, area.top() + 1);
        EXPECT_TRUE(ground == QColor(0xff, 0xf4, 0xce) || ground == QColor(0x43, 0x35, 0x19))
            << ground.name().toStdString();
        EXPECT_GT(uidriver::Colours(shot, area), 3) << "the bar shows no text";
    }
    EXPECT_EQ(Page().TextBlockBackendNotice->Text(),
              QStringLiteral("Simulated networks — chosen by TOLVANE_WIFI"));
    EXPECT_TRUE(shot.save(QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-simulated.png")));
    const auto web = std::dynamic_pointer_cast<fakes::FakeHttp>(launched_->platform.http);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->requests.empty()) << web->requests.front().toString().toStdString();
}

// The dialog of the "All channels" choice, answered by a click and then by a key; the dialog
// guard is free afterwards each time and the page takes input again.
TEST_F(AppStartup, TheAllChannelsWarningIsDrawnAndAnsweredByClickAndByKey) {
    Start();
    FinishFirstStartByMouse();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by key" : "by click");
        Click(QStringLiteral("RegionButton"));
        ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewLocation")); }));
        // From another region to all channels, so that the choice is a change each time.
        ClickRow(QStringLiteral("radioButtonEU"));
        ASSERT_TRUE(WaitUntil([this] { return Stored(QStringLiteral("lastLocation")) == "EU"; }));
        ClickRow(QStringLiteral("radioButtonAll"));
        QQuickItem* title = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            title = Item(QStringLiteral("messageDialogTitle"));
            return IsShown(title);
        }));
        EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);
        EXPECT_FALSE(title->property("text").toString().isEmpty());
        uidriver::Settle(200);
        const QImage image = Window().grabWindow();
        QQuickItem* box = Item(QStringLiteral("messageDialogBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_GT(uidriver::Colours(image, uidriver::SceneRect(box).toRect()), 8);
        // The page behind it takes no click: the Close button of the pane stays untouched.
        uidriver::Click(Window(), Item(QStringLiteral("appBarButtonCloseRegionPane")));
        uidriver::Settle(200);
        EXPECT_TRUE(Page().SplitViewLocation->IsPaneOpen());
        if (byKey) {
            uidriver::Key(Window(), Qt::Key_Return);
        } else {
            Click(QStringLiteral("messageDialogButton0"));
        }
        ASSERT_TRUE(WaitUntil([] { return !Tolvane::AppData::messageBoxAlreadyOpen; }));
        EXPECT_TRUE(
            WaitUntil([this] { return Item(QStringLiteral("messageDialogTitle")) == nullptr; }));
        EXPECT_EQ(Stored(QStringLiteral("lastLocation")), "All");
        Click(QStringLiteral("appBarButtonCloseRegionPane"));
        ASSERT_TRUE(WaitUntil([this] { return PaneGone(QStringLiteral("SplitViewLocation")); }));
    }
}

// A start after an update shows what is new; Escape answers it.
TEST_F(AppStartup, TheWhatsNewDialogOfAnUpdateIsAnsweredByEscape) {
    StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
    StoreBeforeStart(QStringLiteral("lastAppVersion"), QStringLiteral("0.0.1"));
    Start();
    QQuickItem* title = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        title = Item(QStringLiteral("messageDialogTitle"));
        return IsShown(title);
    }));
    EXPECT_FALSE(title->property("text").toString().isEmpty());
    uidriver::Key(Window(), Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([] { return !Tolvane::AppData::messageBoxAlreadyOpen; }));
    EXPECT_EQ(Stored(QStringLiteral("lastAppVersion")), CurrentVersion());
    EXPECT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
}

// Two radios were on at the first start, so the page asks about the adapter it picked, two
// seconds after it took the guard. A sleep of the machine in those two seconds shows what is new
// on waking: that dialog alone is on screen and none waits behind it; the adapter question comes
// once it is answered.
TEST_F(AppStartup, AResumeDuringTheAdapterPromptsPauseShowsOneDialog) {
    StoreSeenStart();
    Start();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    const auto& tracker = launched_->platform.dialogTracker;
    ASSERT_NE(tracker, nullptr);
    Page().wiFiScan->initAdapterAtFirstStartMoreThanOne = true;
    ASSERT_TRUE(WaitUntil([] { return Tolvane::AppData::messageBoxAlreadyOpen; }));
    ASSERT_EQ(tracker->OpenCount(), 0) << "the prompt is in its pause";

    Page().appSettings->SetLastAppVersion(QStringLiteral("0.0.1")); // an update meanwhile
    [](platform::AppSuspension& s) -> QCoro::Task<> {
        co_await s.SuspendAsync(platform::milliseconds{5000});
    }(*launched_->platform.suspension);
    launched_->platform.suspension->Resume();
    QQuickItem* title = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        title = Item(QStringLiteral("messageDialogTitle"));
        return IsShown(title);
    }));
    const QString whatsNew = title->property("text").toString();
    EXPECT_TRUE(whatsNew.endsWith(Page().GetCurrentAppVersion()));
    uidriver::Settle(2500); // past the prompt's pause

    EXPECT_EQ(tracker->OpenCount(), 1) << "a second dialog waits behind the first";
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);
    int overlays = 0;
    for (QQuickItem* child : Window().contentItem()->childItems()) {
        overlays +=
            FindItem(child, QStringLiteral("messageDialogBox")) != nullptr && child->isVisible()
                ? 1
                : 0;
    }
    EXPECT_EQ(overlays, 1);
    title = Item(QStringLiteral("messageDialogTitle"));
    ASSERT_TRUE(IsShown(title));
    EXPECT_EQ(title->property("text").toString(), whatsNew);
    const QImage shot = Window().grabWindow();
    EXPECT_GT(uidriver::Colours(
                  shot, uidriver::SceneRect(Item(QStringLiteral("messageDialogBox"))).toRect()),
              8);
    EXPECT_TRUE(shot.save(QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-one-dialog.png")));

    // Answered by the keyboard; the adapter question follows and is answered by the mouse.
    uidriver::Key(Window(), Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] {
        title = Item(QStringLiteral("messageDialogTitle"));
        return IsShown(title) && title->property("text").toString() != whatsNew;
    }));
    EXPECT_EQ(Stored(QStringLiteral("lastAppVersion")), CurrentVersion());
    EXPECT_EQ(title->property("text").toString(), Page().textAdapter);
    EXPECT_EQ(tracker->OpenCount(), 1);
    Click(QStringLiteral("messageDialogButton0")); // use it
    ASSERT_TRUE(WaitUntil([] { return !Tolvane::AppData::messageBoxAlreadyOpen; }));
    EXPECT_FALSE(Page().wiFiScan->initAdapterAtFirstStartMoreThanOne);
    EXPECT_EQ(tracker->OpenCount(), 0);
}

// An adapter chosen on another run that is gone now: the dialog says so and offers the
// adapter that is there; taking it goes on scanning.
TEST_F(AppStartup, AStoredAdapterThatIsGoneAsksAndGoesOnWithTheOneThere) {
    StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
    StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
    StoreBeforeStart(QStringLiteral("useAdapterId"), QStringLiteral("adapter-of-another-machine"));
    Start();
    QQuickItem* title = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            title = Item(QStringLiteral("messageDialogTitle"));
            return IsShown(title);
        },
        30000));
    EXPECT_FALSE(title->property("text").toString().isEmpty());
    uidriver::Settle(200);
    QQuickItem* box = Item(QStringLiteral("messageDialogBox"));
    EXPECT_GT(uidriver::Colours(Window().grabWindow(), uidriver::SceneRect(box).toRect()), 8);
    // The second command takes the adapter that is there.
    Click(QStringLiteral("messageDialogButton1"));
    ASSERT_TRUE(WaitUntil([] { return !Tolvane::AppData::messageBoxAlreadyOpen; }));
    EXPECT_NE(Stored(QStringLiteral("useAdapterId")), "adapter-of-another-machine");
    EXPECT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
}

// The live tile switched on in an earlier run: the start registers its tasks, closing the window
// writes the tile of the connected network.
TEST_F(AppStartup, WithTheTileOnTheStartRegistersAndClosingTheWindowWritesTheTile) {
    StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
    StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
    StoreBeforeStart(QStringLiteral("enableLiveTile"), true);
    Start();
    ASSERT_TRUE(
        WaitUntil([this] { return launched_->platform.backgroundTasks->AllTasks().size() == 3; }));
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    bool quit = false;
    launched_->app->SetQuitAction([&quit] { quit = true; });
    Window().close();
    ASSERT_TRUE(WaitUntil([&quit] { return quit; }, 10000));
    const std::optional<platform::StoredTile> tile =
        platform::FileTileUpdater::Read(home_.filePath(QStringLiteral("state/tolvane")));
    ASSERT_TRUE(tile);
    const auto summary = Tolvane::Notifications::LiveTileSummary::FromDocument(tile->content);
    EXPECT_FALSE(summary.isError);
    const QString ssid = Page().networkData->connectedItem->Ssid().value_or(QString());
    ASSERT_FALSE(ssid.isEmpty());
    EXPECT_TRUE(summary.texts.contains(QLocale().toUpper(ssid)))
        << summary.texts.join(QLatin1Char('|')).toStdString();
}

// Background work refused: the dialog in the window explains it, and its button turns the
// tile off.
TEST_F(AppStartup, ARefusedBackgroundAccessIsAnsweredInTheWindow) {
    StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
    StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
    StoreBeforeStart(QStringLiteral("enableLiveTile"), true);
    Start();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    auto refusing = std::make_shared<fakes::FakeBackgroundTaskRegistry>();
    refusing->status = platform::BackgroundAccessStatus::DeniedByUser;
    launched_->platform.backgroundTasks = refusing;
    Page().EnableLiveTileToggleSwitch->SetIsOn(true);
    Page().SetLiveTileStatus(true); // what the switch asks for
    QQuickItem* title = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        title = Item(QStringLiteral("messageDialogTitle"));
        return IsShown(title);
    }));
    EXPECT_FALSE(title->property("text").toString().isEmpty());
    ASSERT_TRUE(IsShown(Item(QStringLiteral("messageDialogButton1"))));
    Click(QStringLiteral("messageDialogButton1")); // "Disable Live-Tile"
    ASSERT_TRUE(WaitUntil([] { return !Tolvane::AppData::messageBoxAlreadyOpen; }));
    const auto stored = launched_->platform.settings->Value(QStringLiteral("enableLiveTile"));
    ASSERT_TRUE(stored && std::holds_alternative<bool>(*stored));
    EXPECT_FALSE(std::get<bool>(*stored));
    EXPECT_FALSE(Page().EnableLiveTileToggleSwitch->IsOn());
    EXPECT_TRUE(refusing->tasks.empty());
}

// The rate button of the feedback pane, clicked: the app's page opens (no store stands in for
// it here) and the automatic reminder is not shown any more.
TEST_F(AppStartup, TheRateButtonOpensTheAppsPageAndIsRemembered) {
    StoreSeenStart();
    auto launcher = std::make_shared<fakes::RecordingLauncher>();
    Start([launcher](platform::Platform& platform) { platform.launcher = launcher; });
    ASSERT_FALSE(StoredFlag(QStringLiteral("firstRateAppReminderShown")));
    Click(QStringLiteral("FeedbackButton"));
    ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewFaqFeedback")); }));
    uidriver::Settle(300);
    Click(QStringLiteral("RateButton"));
    ASSERT_TRUE(WaitUntil([&] { return !launcher->launched.empty(); }));
    EXPECT_EQ(launcher->launched,
              std::vector<QString>{QUrl(Tolvane::AppData::WebsiteApp).toString()});
    EXPECT_TRUE(StoredFlag(QStringLiteral("firstRateAppReminderShown")));
}

// The first start's Close button, disabled until a region is chosen, is dimmed as much as any
// disabled button (to 40 %), not to a near-invisible 16 %.
TEST_F(AppStartup, TheDisabledCloseOfTheFirstStartIsDimmedOnce) {
    Start();
    ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewLocation")); }));
    ASSERT_FALSE(Page().appBarButtonCloseRegionPane->IsEnabled());
    uidriver::Settle(500);
    QQuickItem* close = Item(QStringLiteral("appBarButtonCloseRegionPane"));
    ASSERT_TRUE(IsShown(close));
    // The icon sits in the top half of the button; its darkest pixel shows how far it is dimmed.
    const QRect icon = uidriver::SceneRect(close).toRect().adjusted(
        0, 0, 0, -static_cast<int>(close->height() / 2));
    const auto darkest = [&icon](const QImage& image) {
        int lowest = 255;
        for (int y = icon.top(); y <= icon.bottom(); ++y) {
            for (int x = icon.left(); x <= icon.right(); ++x) {
                lowest = std::min(lowest, qGray(image.pixel(x, y)));
            }
        }
        return lowest;
    };
    const QImage disabledShot = Window().grabWindow();
    const int background = qGray(disabledShot.pixel(icon.topLeft() + QPoint(2, 2)));
    const int disabled = darkest(disabledShot);

    ClickRow(QStringLiteral("radioButtonEU"));
    ASSERT_TRUE(WaitUntil([this] { return Page().appBarButtonCloseRegionPane->IsEnabled(); }));
    uidriver::Settle(500);
    const int enabled = darkest(Window().grabWindow());
    ASSERT_GT(background - enabled, 100) << "the enabled icon stands out";
    // Share of the enabled icon's contrast that the disabled one keeps.
    const double kept = static_cast<double>(background - disabled) / (background - enabled);
    EXPECT_NEAR(kept, 0.4, 0.08) << "background " << background << ", disabled " << disabled
                                 << ", enabled " << enabled;
}

// With the desktop's accent chosen as the scheme, a checked box is filled with that accent, not
// with the fixed blue the controls start with.
TEST_F(AppStartup, TheAccentSchemesControlsTakeTheDesktopsAccent) {
    StoreSeenStart();
    StoreBeforeStart(QStringLiteral("accessibilityColors"), false);
    StoreBeforeStart(QStringLiteral("useAccentColor"), true);
    const QColor accent(0xC2, 0x4E, 0x00);
    Start([&accent](platform::Platform& platform) {
        platform.theme->SetAccentColor(platform::Color{
            0xFF, static_cast<std::uint8_t>(accent.red()),
            static_cast<std::uint8_t>(accent.green()), static_cast<std::uint8_t>(accent.blue())});
    });
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    Click(QStringLiteral("ButtonNetworks"));
    ASSERT_TRUE(WaitUntil([this] { return IsShown(Item(QStringLiteral("appBarButtonFilter"))); }));
    Click(QStringLiteral("appBarButtonFilter"));
    ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewFilters")); }));
    uidriver::Settle(500);
    QQuickItem* box = Item(QStringLiteral("FilterLowBandCheckBox"));
    ASSERT_TRUE(IsShown(box));
    ASSERT_TRUE(Page().FilterLowBandCheckBox->IsChecked());
    const QImage image = Window().grabWindow();
    const auto near = [](QRgb pixel, const QColor& colour) {
        return std::abs(qRed(pixel) - colour.red()) < 12 &&
               std::abs(qGreen(pixel) - colour.green()) < 12 &&
               std::abs(qBlue(pixel) - colour.blue()) < 12;
    };
    int accented = 0;
    int fixedBlue = 0;
    const QRect area = uidriver::SceneRect(box).toRect().intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            accented += near(image.pixel(x, y), accent) ? 1 : 0;
            fixedBlue += near(image.pixel(x, y), QColor(0x00, 0x78, 0xD7)) ? 1 : 0;
        }
    }
    EXPECT_GT(accented, 100) << "the checked box is not filled with the accent";
    EXPECT_EQ(fixedBlue, 0);
}

// Each entry of the Learn menu draws its icon beside its text.
TEST_F(AppStartup, TheLearnMenuEntriesShowTheirIcons) {
    StoreSeenStart();
    Start();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    Click(QStringLiteral("ButtonLearn"));
    ASSERT_TRUE(WaitUntil([this] { return Page().learnFlyoutIsOpen; }));
    // The resources entry is made by the menu for its sub-menu: found by the sub-menu it opens.
    const auto subEntry = [this]() -> QQuickItem* {
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            const auto* sub = item->property("subMenu").value<QObject*>();
            if (sub && sub->objectName() == QLatin1String("LearnTabMenuFlyoutSubItemResources")) {
                return item;
            }
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = find(child)) {
                    return found;
                }
            }
            return nullptr;
        };
        return find(Window().contentItem());
    };
    ASSERT_TRUE(WaitUntil([&] {
        return IsShown(Item(QStringLiteral("LearnTabMenuFlyoutItemFaq"))) && IsShown(subEntry());
    }));
    uidriver::Settle(400);
    const QImage image = Window().grabWindow();
    const std::vector<std::pair<QString, QQuickItem*>> entries = {
        {QStringLiteral("tutorials"), Item(QStringLiteral("LearnTabMenuFlyoutItemTutorials"))},
        {QStringLiteral("questions"), Item(QStringLiteral("LearnTabMenuFlyoutItemFaq"))},
        {QStringLiteral("video channel"), Item(QStringLiteral("LearnTabMenuFlyoutItemYoutube"))},
        {QStringLiteral("resources"), subEntry()},
    };
    for (const auto& [what, entry] : entries) {
        ASSERT_TRUE(IsShown(entry)) << what.toStdString();
        // The icon is the first text of the entry's row, in the icon font, left of the label.
        auto* content = entry->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr) << what.toStdString();
        QQuickItem* glyph =
            content->childItems().isEmpty() ? nullptr : content->childItems().constFirst();
        ASSERT_TRUE(glyph != nullptr && glyph->inherits("QQuickText"))
            << "the " << what.toStdString() << " entry has no icon beside its text";
        EXPECT_EQ(glyph->property("font").value<QFont>().family(), platform::ui::IconFont::Family())
            << "the " << what.toStdString() << " entry has no icon beside its text";
        EXPECT_FALSE(glyph->property("text").toString().isEmpty()) << what.toStdString();
        const QRect icon = uidriver::SceneRect(glyph).toRect().intersected(image.rect());
        int ink = 0;
        const QRgb paper = image.pixel(icon.topLeft());
        for (int y = icon.top(); y <= icon.bottom(); ++y) {
            for (int x = icon.left(); x <= icon.right(); ++x) {
                ink += std::abs(qGray(image.pixel(x, y)) - qGray(paper)) > 80 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 15) << "no icon drawn for the " << what.toStdString() << " entry";
    }
    uidriver::Key(Window(), Qt::Key_Escape);
}

// The screen saver answers an inhibit slowly; the switch goes off before the answer. The late
// inhibit is released at once, so the display is not kept on while the switch says off.
TEST_F(AppStartup, KeepDisplayOnReleasesAnInhibitThatAnswersAfterTheSwitchWentOff) {
    const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
    const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");
    MockNetworkManager screenSaver(MockNetworkManager::PlainService{
        QStringLiteral("org.freedesktop.ScreenSaver"), path, interface});
    ASSERT_TRUE(screenSaver.Error().isEmpty()) << screenSaver.Error().toStdString();
    screenSaver.AddMethod(path, interface, QStringLiteral("Inhibit"), QStringLiteral("ss"),
                          QStringLiteral("u"),
                          QStringLiteral("__import__('time').sleep(1.5); ret = dbus.UInt32(4711)"));
    screenSaver.AddMethod(path, interface, QStringLiteral("UnInhibit"), QStringLiteral("u"),
                          QString(), QString());
    StoreSeenStart();
    Start([&screenSaver](platform::Platform& platform) {
        platform.displayRequest =
            std::make_shared<platform::ScreenSaverDisplayRequest>(screenSaver.Bus());
    });
    Click(QStringLiteral("SettingsButton"));
    ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewSettings")); }));
    uidriver::Settle(300);
    // The switch itself, below its header.
    QQuickItem* renderer = Item(QStringLiteral("AutoDisplayOffToggleSwitch"));
    ASSERT_TRUE(IsShown(renderer));
    std::function<QQuickItem*(QQuickItem*)> findSwitch = [&](QQuickItem* item) -> QQuickItem* {
        if (item->inherits("QQuickSwitch")) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findSwitch(child)) {
                return found;
            }
        }
        return nullptr;
    };
    QQuickItem* toggle = findSwitch(renderer);
    ASSERT_TRUE(IsShown(toggle));
    Tolvane::MainPage& page = Page();
    uidriver::Click(Window(), toggle);
    ASSERT_TRUE(WaitUntil([&] { return page.AutoDisplayOffToggleSwitch->IsOn(); }));
    ASSERT_TRUE(WaitUntil(
        [&] { return screenSaver.CallCount(path, QStringLiteral("Inhibit")) == 1; }, 3000));
    uidriver::Click(Window(), toggle); // off, while the inhibit is still unanswered
    ASSERT_TRUE(WaitUntil([&] { return !page.AutoDisplayOffToggleSwitch->IsOn(); }));
    EXPECT_FALSE(StoredFlag(QStringLiteral("displayStaysOn")));
    EXPECT_TRUE(WaitUntil(
        [&] { return screenSaver.CallCount(path, QStringLiteral("UnInhibit")) == 1; }, 8000))
        << "the late inhibit is never released";
    const QVariantList released = screenSaver.LastCallArguments(path, QStringLiteral("UnInhibit"));
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(released.at(0).toUInt(), 4711U);
    uidriver::Settle(500);
    EXPECT_FALSE(page.displayIsOn);
    EXPECT_FALSE(page.AutoDisplayOffToggleSwitch->IsOn());
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen) << "nothing failed";
    EXPECT_EQ(screenSaver.CallCount(path, QStringLiteral("Inhibit")), 1);
}

// The help button of the connection notice (the system names the connected network, here one the
// scans do not see, but not its access point) hands the desktop the shipped page on connecting.
TEST_F(AppStartup, TheHelpButtonOpensTheShippedPageOnConnecting) {
    const QString scenario = home_.filePath(QStringLiteral("no-bssid.json"));
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": 1,
        "networks": {"home": {"ssid": "Home", "bssid": "a4:2b:b0:11:52:7e", "dbm": -48,
                              "frequencyMhz": 5180}},
        "adapters": [{"id": "sim:wlan0",
                      "connected": {"bssid": "02:00:00:00:00:99", "ssid": "Attic",
                                    "lanIdentifier": false},
                      "timeline": {"scans": [{"networks": ["home"]}]}}]})");
    file.close();
    const ScopedEnvironment wifi("TOLVANE_WIFI", "simulated:" + scenario.toLocal8Bit());
    StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
    StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
    const auto launcher = std::make_shared<fakes::RecordingLauncher>();
    Start([&launcher](platform::Platform& platform) { platform.launcher = launcher; });
    const QString help = QStringLiteral("ConnectedUnkownErrorMessageButton");
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Item(help)); }, 30000));
    uidriver::Settle(300);
    Click(help);
    ASSERT_TRUE(WaitUntil([&] { return !launcher->launched.empty(); }));
    EXPECT_EQ(launcher->launched, std::vector<QString>{Tolvane::AppData::websiteConnect});
    const QUrl opened(launcher->launched.front());
    ASSERT_TRUE(opened.isLocalFile()) << opened.toString().toStdString();
    EXPECT_TRUE(QFileInfo(opened.toLocalFile()).isFile()) << opened.toString().toStdString();
}

// The Learn tab opens its menu to the pointer, and the menu's answers item opens the shipped page.
TEST_F(AppStartup, TheLearnMenuOpensTheAnswersByMouse) {
    StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
    StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
    const auto launcher = std::make_shared<fakes::RecordingLauncher>();
    Start([&launcher](platform::Platform& platform) { platform.launcher = launcher; });
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    // A pointer reaches the tab by moving over it first, and aims at its caption.
    QQuickItem* caption = Item(QStringLiteral("TextblockTextLearn"));
    ASSERT_TRUE(IsShown(caption));
    const QPoint aim = uidriver::SceneRect(caption).center().toPoint();
    QTest::mouseMove(&Window(), aim);
    uidriver::Settle(300);
    uidriver::ClickAt(Window(), aim);
    const QString answers = QStringLiteral("LearnTabMenuFlyoutItemFaq");
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Item(answers)); }));
    uidriver::Settle(300);
    Click(answers);
    ASSERT_TRUE(WaitUntil([&] { return !launcher->launched.empty(); }));
    EXPECT_EQ(launcher->launched, std::vector<QString>{Tolvane::AppData::websiteFaq});
}

// The dashboard's colour help opens from the command bar and Escape closes it again, so a person
// at the keyboard is not left with it over the dashboard.
TEST_F(AppStartup, TheDashboardHelpClosesByEscape) {
    StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
    StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
    Start();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    const QString text = QStringLiteral("CommandBarHelpCanBeImprovedTextBlock");
    QQuickItem* button = Item(QStringLiteral("appBarButtonDashboardHelp"));
    Click(QStringLiteral("appBarButtonDashboardHelp"));
    ASSERT_TRUE(WaitUntil([&] { return IsShown(Item(text)); }));
    const QImage open = Window().grabWindow();
    const QRect where = uidriver::SceneRect(Item(text)).toAlignedRect();
    uidriver::Key(Window(), Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return !IsShown(Item(text)); }));
    const QImage closed = Window().grabWindow();
    EXPECT_NE(open.copy(where), closed.copy(where)) << "the help is still drawn";
    const QQuickItem* focused = Window().activeFocusItem();
    EXPECT_TRUE(focused != nullptr && button->isAncestorOf(focused))
        << "the focus goes back to the Help button";
}

// Every tab takes the pointer wherever it is drawn: its icon, its caption and its underline lie
// inside the button that a press reaches.
TEST_F(AppStartup, EveryTabTakesThePointerWhereItIsDrawn) {
    StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
    StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
    Start();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    for (const char* tab : {"Analyze", "Channels", "Networks", "Learn"}) {
        SCOPED_TRACE(tab);
        const QRectF button = uidriver::SceneRect(Item(QStringLiteral("Button%1").arg(tab)));
        for (const QString& part : {QStringLiteral("TextblockIcon%1").arg(tab),
                                    QStringLiteral("TextblockText%1").arg(tab),
                                    QStringLiteral("Button%1Border").arg(tab)}) {
            QQuickItem* drawn = Item(part);
            ASSERT_NE(drawn, nullptr) << part.toStdString();
            EXPECT_TRUE(button.contains(uidriver::SceneRect(drawn)))
                << part.toStdString() << " reaches past its tab's button";
        }
    }
    // At the narrowest the window allows, every tab is still inside it.
    const QSize narrowest = Window().minimumSize();
    ASSERT_GT(narrowest.width(), 0);
    Window().resize(narrowest.width(), std::max(narrowest.height(), 600));
    uidriver::Settle(400);
    for (const char* tab : {"Analyze", "Channels", "Networks", "Learn"}) {
        EXPECT_LE(uidriver::SceneRect(Item(QStringLiteral("Button%1").arg(tab))).right(),
                  narrowest.width())
            << tab << " lies past the window's edge at " << narrowest.width() << " px";
    }
    Window().resize(1000, 760);
    uidriver::Settle(400);
    // A hovered tab is tinted, and its caption still stands out from the tint (the Learn tab's
    // caption, drawn in the tabs' foreground, was painted over in its own colour).
    QQuickItem* caption = Item(QStringLiteral("TextblockTextLearn"));
    const QRect rect = uidriver::SceneRect(caption).toAlignedRect();
    const QImage before = Window().grabWindow();
    QTest::mouseMove(&Window(), rect.center());
    uidriver::Settle(400);
    const QImage hovered = Window().grabWindow();
    const auto spread = [&rect](const QImage& image) {
        int lightest = 0;
        int darkest = 255;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                lightest = std::max(lightest, grey);
                darkest = std::min(darkest, grey);
            }
        }
        return std::pair{lightest, lightest - darkest};
    };
    const auto [restLightest, restSpread] = spread(before);
    const auto [hoverLightest, hoverSpread] = spread(hovered);
    EXPECT_LT(hoverLightest, restLightest) << "the hovered tab shows no tint";
    EXPECT_GT(hoverSpread, restSpread / 3) << "the hovered tab's caption is painted over";
}

// The settings cannot be written from the start (their folder's place is taken by a file): the
// defaults the start writes fail before anything else happens, and the window says so once.
TEST_F(AppStartup, SettingsThatCannotBeSavedFromTheStartAreToldInTheWindow) {
    const QString folder = home_.filePath(QStringLiteral("config/tolvane"));
    ASSERT_TRUE(QDir().mkpath(home_.filePath(QStringLiteral("config"))));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Start();
    QQuickItem* title = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        title = Item(QStringLiteral("messageDialogTitle"));
        return IsShown(title);
    }));
    const platform::QmStringResources texts;
    EXPECT_EQ(title->property("text").toString(),
              texts.GetString(QStringLiteral("MessageBoxSettingsNotSavedTitle")));
    EXPECT_TRUE(
        Item(QStringLiteral("messageDialogContent"))->property("text").toString().contains(folder));
    Click(QStringLiteral("messageDialogButton0"));
    ASSERT_TRUE(WaitUntil([] { return !Tolvane::AppData::messageBoxAlreadyOpen; }));
    EXPECT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewLocation")); }));
    uidriver::Settle(1000);
    EXPECT_FALSE(IsShown(Item(QStringLiteral("messageDialogTitle"))));
}

// A settings file that cannot be read is moved aside; the window says so once, in the app's
// language, naming where the file went, and a key closes it. The first case: nothing of the
// file can be read. The second: one entry cannot, the others (the region, German) stay. The
// third: hand-edited values the app cannot use (out of range, not a number, no date, the wrong
// type); the others stay, and the building is listed as usual. The fourth: the live tile's
// timer met the damaged file before the window did, in a run without a window.
enum class MovedAsideKind { WholeFile, UnreadableEntry, UnusableValues };

struct MovedAsideCase {
    MovedAsideKind kind;
    const char* language;
    bool byBackgroundRun = false;
};

class SettingsMovedAside : public AppStartup, public testing::WithParamInterface<MovedAsideCase> {};

TEST_P(SettingsMovedAside, IsToldOnceInTheWindowWithWhereTheFileWent) {
    const MovedAsideCase& c = GetParam();
    const bool entriesOnly = c.kind != MovedAsideKind::WholeFile;
    // The hand-edited entries of the third case, as the user wrote them.
    const QJsonObject unusable = QJsonDocument::fromJson(R"({
            "intervalValue": {"type": "int32", "value": 100000},
            "maxGraphTimeInMinutes": {"type": "double", "value": "NaN"},
            "appStartsCounter": {"type": "int32", "value": 2147483647},
            "lastLiveTileRefreshed": {"type": "datetime", "value": null},
            "isAutoSorting": {"type": "string", "value": "yes"}})")
                                     .object();
    {
        const QString folder = home_.filePath(QStringLiteral("config/tolvane"));
        const QString file = folder + QStringLiteral("/settings.json");
        QDir(folder).removeRecursively();
        if (entriesOnly) {
            StoreBeforeStart(QStringLiteral("lastLocation"), QStringLiteral("EU"));
            StoreBeforeStart(QStringLiteral("lastAppVersion"), CurrentVersion());
            StoreBeforeStart(QStringLiteral("useLanguage"), QString::fromLatin1(c.language));
            QFile settings(file);
            ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
            QJsonObject root = QJsonDocument::fromJson(settings.readAll()).object();
            settings.close();
            if (c.kind == MovedAsideKind::UnusableValues) {
                for (auto it = unusable.begin(); it != unusable.end(); ++it) {
                    root.insert(it.key(), it.value());
                }
            } else {
                root.insert(QStringLiteral("buzzerVolume"), QStringLiteral("loud"));
            }
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
            settings.write(QJsonDocument(root).toJson());
        } else {
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile settings(file);
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write("{\"lastLocation\": {\"type\": \"string\", \"val");
        }
        if (c.byBackgroundRun) {
            platform::Platform run;
            run.settings = std::make_shared<platform::JsonSettingsContainer>(
                folder, &Tolvane::AppSettings::CheckStoredValue);
            Tolvane::Program::KeepSettingsNoticePending(
                run, platform::FileTileUpdater::DefaultDirectory());
        }
        // The dialog draws without a warning of its markup, however long the path.
        const fakes::LogCapture log;
        Start();
        QQuickItem* title = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            title = Item(QStringLiteral("messageDialogTitle"));
            return IsShown(title);
        }));
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("settings.json.corrupt-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        const platform::QmStringResources texts(QString::fromLatin1(c.language));
        EXPECT_EQ(title->property("text").toString(),
                  texts.GetString(QStringLiteral("MessageBoxSettingsMovedAsideTitle")));
        const QString content =
            Item(QStringLiteral("messageDialogContent"))->property("text").toString();
        const char* says[] = {"MessageBoxSettingsMovedAside", "MessageBoxSettingsEntriesMovedAside",
                              "MessageBoxSettingsValuesMovedAside"};
        EXPECT_TRUE(content.startsWith(
            texts.GetString(QString::fromLatin1(says[static_cast<int>(c.kind)]))))
            << content.toStdString();
        if (c.kind == MovedAsideKind::UnusableValues) {
            // The originals are kept as the user wrote them.
            QFile kept(folder + QLatin1Char('/') + aside.front());
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            const QJsonObject original = QJsonDocument::fromJson(kept.readAll()).object();
            for (auto it = unusable.begin(); it != unusable.end(); ++it) {
                EXPECT_EQ(original.value(it.key()), it.value()) << it.key().toStdString();
            }
        }
        EXPECT_TRUE(content.endsWith(folder + QLatin1Char('/') + aside.front()))
            << content.toStdString();
        uidriver::Settle(200);
        const QImage image = Window().grabWindow();
        image.save(QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-settings-moved-aside-%1-%2.png")
                       .arg(QString::fromLatin1(c.language))
                       .arg(static_cast<int>(c.kind)));
        EXPECT_GT(
            uidriver::Colours(
                image, uidriver::SceneRect(Item(QStringLiteral("messageDialogBox"))).toRect()),
            8);
        uidriver::Key(Window(), Qt::Key_Escape);
        ASSERT_TRUE(WaitUntil([] { return !Tolvane::AppData::messageBoxAlreadyOpen; }));
        EXPECT_TRUE(
            WaitUntil([this] { return Item(QStringLiteral("messageDialogTitle")) == nullptr; }));
        // Once: the page goes on (the region pane of a first start, or the list) and no second
        // dialog about it follows.
        if (entriesOnly) {
            EXPECT_TRUE(WaitUntil(
                [this] { return Page().networkData->networkItemsExcellent.Count() >= 5; }, 30000));
            if (c.kind == MovedAsideKind::UnusableValues) {
                EXPECT_EQ(Page().delayInMsNormal, Page().delayInMsNormalStandardValue);
                EXPECT_EQ(Page().networkData->maxMinutes, 2.0);
            }
        } else {
            EXPECT_TRUE(
                WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewLocation")); }));
        }
        uidriver::Settle(1000);
        EXPECT_FALSE(IsShown(Item(QStringLiteral("messageDialogTitle"))));
        // Nothing is left for the next start to tell.
        EXPECT_TRUE(platform::PendingSettingsNotice(platform::FileTileUpdater::DefaultDirectory())
                        .All()
                        .empty());
        for (const fakes::LogCapture::Line& line : log.Lines()) {
            EXPECT_FALSE(line.text.contains(QLatin1String("MessageDialog.qml")))
                << line.text.toStdString();
        }
        EXPECT_TRUE(QFile::exists(file));
    }
}

std::string NameOf(const MovedAsideCase& c) {
    if (c.byBackgroundRun) {
        return "SomeEntriesUnreadableInARunWithoutAWindow";
    }
    switch (c.kind) {
    case MovedAsideKind::WholeFile:
        return "WholeFileUnreadable";
    case MovedAsideKind::UnreadableEntry:
        return "SomeEntriesUnreadable";
    case MovedAsideKind::UnusableValues:
        break;
    }
    return "ValuesUnusable";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsMovedAside,
    testing::Values(MovedAsideCase{MovedAsideKind::WholeFile, "en-US"},
                    MovedAsideCase{MovedAsideKind::UnreadableEntry, "de"},
                    MovedAsideCase{MovedAsideKind::UnusableValues, "en-US"},
                    MovedAsideCase{MovedAsideKind::UnreadableEntry, "en-US", true}),
    [](const testing::TestParamInfo<MovedAsideCase>& info) { return NameOf(info.param); });

} // namespace

namespace {

// A person who is not connected ticks "Only networks overlapping mine" with the mouse: the box
// stays as it was, and the list still shows every network, drawn, with its count.
TEST_F(AppStartup, TheOverlappingOnlyBoxCannotEmptyTheListWhileNotConnected) {
    const QString scenario = home_.filePath(QStringLiteral("not-connected.json"));
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray networks;
    for (int i = 0; i < 6; ++i) {
        networks += QStringLiteral(R"(%1{"ssid": "Flat %2", "bssid": "a4:2b:b0:11:52:%3",
                                      "dbm": -%4, "frequencyMhz": 2437})")
                        .arg(i == 0 ? "" : ",")
                        .arg(i)
                        .arg(i + 10)
                        .arg(45 + 5 * i)
                        .toUtf8();
    }
    file.write(R"({"format": 1, "adapters": [{"id": "sim:wlan0",
        "timeline": {"end": "hold", "scans": [{"networks": [)" +
               networks + "]}]}}]}");
    file.close();
    const ScopedEnvironment wifi("TOLVANE_WIFI", "simulated:" + scenario.toLocal8Bit());
    StoreSeenStart();
    Start();
    ASSERT_TRUE(WaitUntil([this] { return ListFilled(); }, 30000));
    Click(QStringLiteral("ButtonNetworks"));
    ASSERT_TRUE(WaitUntil([this] { return Page().tabKind == "network"; }));

    Click(QStringLiteral("appBarButtonFilter"));
    ASSERT_TRUE(WaitUntil([this] { return PaneShown(QStringLiteral("SplitViewFilters")); }));
    uidriver::Settle(300);
    const QString box = QStringLiteral("FilterOverlappingOnlyCheckBox");
    const QRect boxArea = uidriver::SceneRect(Item(box)).toAlignedRect();
    const QImage before = Window().grabWindow();
    ClickRow(box);
    uidriver::Settle(300);
    EXPECT_EQ(Window().grabWindow().copy(boxArea), before.copy(boxArea))
        << "the box took the click";
    Click(QStringLiteral("appBarButtonCloseFilterPane"));
    ASSERT_TRUE(WaitUntil([this] { return PaneGone(QStringLiteral("SplitViewFilters")); }));
    uidriver::Settle(1500); // a few refreshes of the page loop

    QQuickItem* count = Item(QStringLiteral("AvailableNetworksTextBlock"));
    ASSERT_TRUE(IsShown(count));
    QQuickItem* text = uidriver::FindControl(count, "QQuickText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString().toStdString(), "AVAILABLE NETWORKS (6)");
    QQuickItem* list = Item(QStringLiteral("ListViewNetworksExcellent"));
    const QImage after = Window().grabWindow();
    EXPECT_GT(uidriver::Colours(after, uidriver::SceneRect(list).toAlignedRect()), 20)
        << "the list is drawn empty";
    EXPECT_FALSE(Page().networkData->filtersEnabled);
    EXPECT_EQ(Page().ResetFilterButton->Visibility(), platform::Visibility::Collapsed);
    after.save(
        QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-overlapping-only-not-connected.png"));
}

} // namespace
