/*
 * Runs the whole window once for each pair of language and theme and walks it through one long
 * session: start, network tab, every pane in the table, a mail link, and a theme change that is
 * cancelled. Settings are stored before the app is built, so it starts in the wanted language and
 * theme. Input goes in as key and pointer events on the view, while results are read from the
 * page's own objects, the recorders and grabbed pictures. The steps build on each other, and the
 * end of the session waits for background work before the window is destroyed.
 */
#include "WindowTestPlatform.h"
#include "app/App.h"
#include "platform/BuildConfig.h"
#include "platform/EmailManager.h"
#include "shell/AppData.h"
#include "tests/ui/UiDriver.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPage.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

// The running window in a chosen language and theme, driven by real key and pointer events.
// Pictures of the network tab are kept in the build tree (tests/tolvane-network-<lang>-<theme>.png)
// for people to look at.

namespace {

// Accepts every draft and reports success, so the test can read what the page wanted to send
// without a mail program being started.
class RecordingMail final : public platform::EmailManager {
public:
    QCoro::Task<bool> ShowComposeNewEmailAsync(platform::EmailMessage message) override {
        drafts.push_back(message);
        co_return true;
    }
    std::vector<platform::EmailMessage> drafts;
};

using uidriver::Settle;
using uidriver::WaitUntil;

using uidriver::FindControl;

// Both strings are written exactly as the settings store them; the theme is lower-cased only for
// picture names.
struct WindowCase {
    const char* language;
    const char* theme;
};

class LanguageWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(LanguageWindowTest, TheWindowSpeaksTheLanguageAndTakesInput) {
    const WindowCase& c = GetParam();
    // A default-constructed QLocale is a copy of the current default. It is taken before the app
    // is built and put back at the end, so the language of one case does not leak into the next.
    const QLocale previousLocale;
    windowtest::WindowPlatform rig;
    platform::Platform& platform = rig.platform;
    auto& settings = rig.settings;
    auto& dialogs = rig.dialogs;
    auto& tracker = rig.tracker;
    auto mail = std::make_shared<RecordingMail>();
    platform.mail = mail;
    const QString language = QString::fromLatin1(c.language);
    const QString theme = QString::fromLatin1(c.theme);
    // These must be in place before App is constructed, because its language is already checked
    // right after the constructor.
    settings->values[QStringLiteral("lastLocation")] = QStringLiteral("EU");
    settings->values[QStringLiteral("useLanguage")] = language;
    settings->values[QStringLiteral("useTheme")] = theme;
    // Built from the build's own numbers, so the stored version matches the running one after
    // every version change.
    settings->values[QStringLiteral("lastAppVersion")] = QStringLiteral("%1.%2.%3")
                                                             .arg(platform::build::kVersionMajor)
                                                             .arg(platform::build::kVersionMinor)
                                                             .arg(platform::build::kVersionPatch);
    {
        // The inner scope makes the window go before the app, in reverse order of declaration, and
        // both before the locale is restored below.
        Tolvane::App app(platform);
        EXPECT_EQ(app.Language(), language);
        Tolvane::AppMainWindow window(platform, dialogs);
        app.OnLaunched(window, QString());
        ASSERT_TRUE(window.HasPage());
        Tolvane::MainPage& page = *window.Page();
        QQuickView& view = window.View()->Window();
        view.resize(900, 760);
        const QString available =
            QLocale().toUpper(page.GetStringFromResource("NetworkListAvailableNetworks"));
        // Every text starts with the empty string, so a missing resource would make the startsWith
        // check below pass without proving anything.
        ASSERT_FALSE(available.isEmpty());
        // Waits for three things together: enough networks, no progress ring and a label in the
        // chosen language. Only the start of the label is compared, so whatever follows it is free
        // to vary.
        EXPECT_TRUE(WaitUntil([&] {
            return page.networkData->networkItemsExcellent.Count() >= 5 &&
                   page.GridProgressRing->Visibility() == platform::Visibility::Collapsed &&
                   page.AvailableNetworksTextBlock->Text().startsWith(available);
        })) << page.AvailableNetworksTextBlock->Text().toStdString();

        // The network tab, as a user reaches it: key 3.
        QTest::keyClick(&view, Qt::Key_3);
        EXPECT_EQ(page.tabKind, "network");
        // Gives the tab time to finish drawing before the picture is taken.
        Settle(1000);
        const QImage image = view.grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-network-%1-%2.png")
                                   .arg(language, theme.toLower())));
        // Light and dark differ where it matters most: the page's background.
        const QColor corner = image.pixelColor(image.width() - 4, image.height() / 2);
        // The sample lies 4 pixels from the right edge at half height. Lightness runs from 0 to
        // 255, and the band from 96 to 160 satisfies neither theme, so a washed-out grey fails in
        // both.
        if (theme == QLatin1String("Dark")) {
            EXPECT_LT(corner.lightness(), 96) << corner.name().toStdString();
        } else {
            EXPECT_GT(corner.lightness(), 160) << corner.name().toStdString();
        }

        // Every pane, opened and closed by its key, in this language and theme.
        const std::vector<std::tuple<Qt::Key, platform::ui::SplitView*, const char*>> panes = {
            {Qt::Key_E, page.SplitViewSettings, "settings"},
            {Qt::Key_A, page.SplitViewAbout, "about"},
            {Qt::Key_Q, page.SplitViewFaqFeedback, "feedback"},
            {Qt::Key_F, page.SplitViewFilters, "filters"},
            {Qt::Key_W, page.SplitViewLocation, "region"},
            {Qt::Key_H, page.SplitViewShortcuts, "shortcuts"}};
        // The same key opens and closes a pane, so each round must see its pane closed before the
        // next key is sent. The name serves only messages and picture files.
        for (const auto& [key, pane, name] : panes) {
            QTest::keyClick(&view, key);
            EXPECT_TRUE(WaitUntil([&] { return pane->IsPaneOpen(); }, 3000)) << name;
            Settle(400);
            view.grabWindow().save(QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-%1-%2-%3.png")
                                       .arg(QLatin1String(name), language, theme.toLower()));
            QTest::keyClick(&view, key);
            EXPECT_TRUE(WaitUntil([&] { return !pane->IsPaneOpen(); }, 3000)) << name;
        }

        // The about pane by its key, then the mail link by the pointer.
        QTest::keyClick(&view, Qt::Key_A);
        EXPECT_TRUE(WaitUntil([&] { return page.SplitViewAbout->IsPaneOpen(); }, 3000));
        Settle(500);
        QQuickItem* mailLink = uidriver::FindItem(view, QStringLiteral("MailHyperlink"));
        ASSERT_NE(mailLink, nullptr);
        uidriver::Click(view, mailLink);
        // The draft may arrive some time after the click, so it is waited for; the exact count
        // after that rules out a second one.
        EXPECT_TRUE(WaitUntil([&] { return !mail->drafts.empty(); }, 3000));
        ASSERT_EQ(mail->drafts.size(), 1U);
        EXPECT_EQ(mail->drafts.front().Subject, "");
        EXPECT_TRUE(mail->drafts.front().Body.contains(page.GetCurrentAppVersion()));
        EXPECT_EQ(mail->drafts.front().To, platform::build::kSupportMail);

        // The settings pane by its key; the theme list by the pointer and the keys; the
        // question in the window; Escape cancels it and the list shows the stored theme again.
        QTest::keyClick(&view, Qt::Key_E);
        EXPECT_TRUE(WaitUntil([&] { return page.SplitViewSettings->IsPaneOpen(); }, 3000));
        Settle(500);
        QQuickItem* themeRenderer = uidriver::FindItem(view, QStringLiteral("ThemeComboBox"));
        ASSERT_NE(themeRenderer, nullptr);
        // The named item is a wrapper, and the click has to land on the combo box inside it.
        QQuickItem* themeList = FindControl(themeRenderer, "ComboBox");
        ASSERT_NE(themeList, nullptr);
        const int stored = page.ThemeComboBox->SelectedIndex();
        uidriver::Click(view, themeList);
        EXPECT_TRUE(WaitUntil([&] { return page.ThemeComboBox->IsDropDownOpen(); }, 3000));
        // Moves up from index 2 and down from any other, so the choice differs from the stored one
        // and the question is asked.
        QTest::keyClick(&view, stored == 2 ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_TRUE(WaitUntil([&] { return tracker->IsShowing(); }, 3000));
        Settle(500);
        QQuickItem* title = uidriver::FindItem(view, QStringLiteral("messageDialogTitle"));
        ASSERT_TRUE(uidriver::IsShown(title));
        EXPECT_EQ(title->property("text").toString(),
                  page.GetStringFromResource("MessageBoxChangeColorThemeTitle"));
        view.grabWindow().save(
            QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-theme-dialog-%1-%2.png")
                .arg(language, theme.toLower()));
        // Cancelling has to undo both sides: the stored theme stays as it was, and the list, which
        // had already moved to the new entry, returns to the old index.
        QTest::keyClick(&view, Qt::Key_Escape);
        EXPECT_TRUE(WaitUntil([&] { return !tracker->IsShowing(); }, 3000));
        EXPECT_EQ(page.appSettings->UseTheme(), theme);
        EXPECT_EQ(page.ThemeComboBox->SelectedIndex(), stored);

        // The timers are stopped first, so that they start no new refresh or scan while the
        // running work is being waited for.
        page.timer->Stop();
        page.wiFiScan->timer->Stop();
        WaitUntil(
            [&] {
                // A page without a task counts as finished. The wait ends after 10 seconds at the
                // latest, and its result is not checked, since it serves the shutdown and not the
                // test.
                return !page.networkData->IsRefreshRunning() &&
                       !(page.task && !page.task->isReady());
            },
            10000);
        Settle(1500);
    }
    QLocale::setDefault(previousLocale);
    // This flag is static and outlives the window, so it is reset here or the next test in the
    // same process would inherit it.
    Tolvane::AppData::messageBoxAlreadyOpen = false;
}

// Language and theme are joined into names such as deLight and jaDark, so each pair may appear
// only once.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageWindowTest,
                         testing::Values(WindowCase{"de", "Light"}, WindowCase{"de", "Dark"},
                                         WindowCase{"ja", "Light"}, WindowCase{"ja", "Dark"},
                                         WindowCase{"bn", "Light"}, WindowCase{"bn", "Dark"}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.language) + info.param.theme;
                         });

} // namespace
