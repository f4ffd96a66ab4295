#include "WindowTestPlatform.h"
#include "app/App.h"
#include "platform/BuildConfig.h"
#include "shell/AppData.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPage.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQuickView>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The app as it starts, on the simulated building and in a window (offscreen here): the page
// must fill with networks, key 3 shows their list, and the picture of the window is kept in the
// build tree (tests/tolvane-window.png) for people to look at.
TEST(AppWindowScreenshotTest, TheRunningWindowShowsTheSimulatedBuilding) {
    const QLocale previousLocale;
    windowtest::WindowPlatform rig;
    platform::Platform& platform = rig.platform;
    auto& settings = rig.settings;
    auto& dialogs = rig.dialogs;
    // A user who has chosen a region and seen this version: no prompt covers the page.
    settings->values[QStringLiteral("lastLocation")] = QStringLiteral("EU");
    settings->values[QStringLiteral("useLanguage")] = QStringLiteral("en-US");

    {
        Tolvane::App app(platform);
        Tolvane::AppMainWindow window(platform, dialogs);
        settings->values[QStringLiteral("lastAppVersion")] =
            QStringLiteral("%1.%2.%3")
                .arg(platform::build::kVersionMajor)
                .arg(platform::build::kVersionMinor)
                .arg(platform::build::kVersionPatch);
        app.OnLaunched(window, QString());
        ASSERT_TRUE(window.HasPage());
        Tolvane::MainPage& page = *window.Page();
        QQuickView& view = window.View()->Window();
        // However small the user makes it, the layout keeps a sound size.
        EXPECT_GE(view.minimumWidth(), static_cast<int>(Tolvane::MainPage::kMinimumWindowWidth));
        EXPECT_GE(view.minimumHeight(), static_cast<int>(Tolvane::MainPage::kMinimumWindowHeight));
        view.resize(900, 760);

        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() &&
               (page.networkData->networkItemsExcellent.Count() < 5 ||
                page.GridProgressRing->Visibility() == platform::Visibility::Visible ||
                !page.AvailableNetworksTextBlock->Text().startsWith(QLatin1String("AVAILABLE")))) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        EXPECT_GE(page.networkData->networkItemsExcellent.Count(), 5);
        EXPECT_EQ(page.GridProgressRing->Visibility(), platform::Visibility::Collapsed);
        EXPECT_TRUE(page.AvailableNetworksTextBlock->Text().startsWith(QLatin1String("AVAILABLE")));
        // The list of networks, reached the way a user does: key 3.
        EXPECT_TRUE(page.Window().ReportKeyDown(Qt::Key_3, Qt::NoModifier));
        EXPECT_EQ(page.tabKind, "network");
        // A moment more for the view to draw what the page now holds.
        QDeadlineTimer settle(1000);
        while (!settle.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }

        const QImage image = view.grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QStringLiteral(TOLVANE_SCREENSHOT_PATH)));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                colours.insert(image.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 8) << "the window is blank";

        windowtest::DrainPage(page);
    }
    QLocale::setDefault(previousLocale);
    Tolvane::AppData::messageBoxAlreadyOpen = false;
}

} // namespace
