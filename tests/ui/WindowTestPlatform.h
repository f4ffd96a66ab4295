#pragma once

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
#include "ui/AppMainWindow.h"
#include "ui/MainPage.h"
#include "ui/MainPageView.h"
#include "ui/QuickDialogService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickView>
#include <QString>
#include <functional>
#include <memory>

namespace windowtest {

// What the real window runs on in a test: the real clock and dialogs, settings in memory and the
// simulated building.
struct WindowPlatform {
    platform::Platform platform;
    std::shared_ptr<platform::QtScheduler> scheduler = std::make_shared<platform::QtScheduler>();
    std::shared_ptr<fakes::MemorySettingsContainer> settings =
        std::make_shared<fakes::MemorySettingsContainer>();
    std::shared_ptr<Tolvane::QuickDialogService> dialogs =
        std::make_shared<Tolvane::QuickDialogService>();
    std::shared_ptr<platform::DialogTracker> tracker =
        std::make_shared<platform::DialogTracker>(dialogs);

    WindowPlatform() {
        Tolvane::MainPageView::PrepareApplication();
        platform.scheduler = scheduler;
        platform.settings = settings;
        platform.suspension = std::make_shared<platform::AppSuspension>(*scheduler);
        platform.theme = std::make_shared<platform::AppTheme>();
        platform.dialogs = tracker;
        platform.dialogTracker = tracker;
        platform::InstallSimulatedWiFi(platform, QString());
    }
};

// A user who has chosen a region and seen this version: no prompt covers the page.
inline void SkipFirstStartPrompts(fakes::MemorySettingsContainer& settings) {
    settings.values[QStringLiteral("lastLocation")] = QStringLiteral("EU");
    settings.values[QStringLiteral("useLanguage")] = QStringLiteral("en-US");
    settings.values[QStringLiteral("lastAppVersion")] = QStringLiteral("%1.%2.%3")
                                                            .arg(platform::build::kVersionMajor)
                                                            .arg(platform::build::kVersionMinor)
                                                            .arg(platform::build::kVersionPatch);
}

// The real clock goes on after a window test: the model must finish the work it has in flight
// while it still exists, so that nothing of it resumes in a later test.
inline void DrainPage(Tolvane::MainPage& page) {
    page.timer->Stop();
    page.wiFiScan->timer->Stop();
    QDeadlineTimer drain(10000);
    while (!drain.hasExpired() &&
           (page.networkData->IsRefreshRunning() || (page.task && !page.task->isReady()))) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QDeadlineTimer rest(1500);
    while (!rest.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// The app started as the binary starts it, past its first-start prompts, in a shown window of
// the given size. adjust: what a test puts in place of the machine's own (a gamepad).
class ShownApp {
public:
    explicit ShownApp(const std::function<void(platform::Platform&)>& adjust = {},
                      QSize size = QSize(800, 760)) {
        SkipFirstStartPrompts(*rig_.settings);
        if (adjust) {
            adjust(rig_.platform);
        }
        app_ = std::make_unique<Tolvane::App>(rig_.platform);
        window_ = std::make_unique<Tolvane::AppMainWindow>(rig_.platform, rig_.dialogs);
        app_->OnLaunched(*window_, QString());
        View().resize(size);
        View().show();
    }
    ~ShownApp() {
        DrainPage(Page());
        window_.reset();
        app_.reset();
        Tolvane::AppData::messageBoxAlreadyOpen = false;
    }
    ShownApp(const ShownApp&) = delete;
    ShownApp& operator=(const ShownApp&) = delete;

    Tolvane::MainPage& Page() { return *window_->Page(); }
    QQuickView& View() { return window_->View()->Window(); }

private:
    WindowPlatform rig_;
    std::unique_ptr<Tolvane::App> app_;
    std::unique_ptr<Tolvane::AppMainWindow> window_;
};

} // namespace windowtest
