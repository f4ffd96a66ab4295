#pragma once

#include "fakes/FakeAppLifetime.h"
#include "fakes/FakeDeviceInfo.h"
#include "fakes/FakeDialogService.h"
#include "fakes/MemorySettingsContainer.h"
#include "fakes/VirtualScheduler.h"
#include "platform/Platform.h"
#include "platform/StringResources.h"

#include <memory>

namespace shelltest {

// The platform the settings store reaches, made of fakes, with the app's real en-US texts.
struct SettingsTestPlatform {
    std::shared_ptr<fakes::VirtualScheduler> scheduler =
        std::make_shared<fakes::VirtualScheduler>();
    std::shared_ptr<fakes::MemorySettingsContainer> settings =
        std::make_shared<fakes::MemorySettingsContainer>();
    std::shared_ptr<fakes::FakeDeviceInfo> device = std::make_shared<fakes::FakeDeviceInfo>();
    std::shared_ptr<fakes::FakeDialogService> dialogs =
        std::make_shared<fakes::FakeDialogService>();
    std::shared_ptr<fakes::FakeAppLifetime> lifetime = std::make_shared<fakes::FakeAppLifetime>();
    platform::Platform platform;

    SettingsTestPlatform() {
        platform.scheduler = scheduler;
        platform.settings = settings;
        platform.strings = std::make_shared<platform::QmStringResources>();
        platform.dialogs = dialogs;
        platform.lifetime = lifetime;
        platform.deviceInfo = device;
    }
};

} // namespace shelltest
