#pragma once

#include "fakes/MemorySettingsContainer.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/DialogTracker.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/WiFiBackend.h"
#include "ui/MainPageView.h"
#include "ui/QuickDialogService.h"

#include <QString>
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

} // namespace windowtest
