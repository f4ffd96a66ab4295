#pragma once

#include "fakes/FakeAppLifetime.h"
#include "fakes/FakeDeviceInfo.h"
#include "fakes/FakeDialogService.h"
#include "fakes/MemorySettingsContainer.h"
#include "fakes/VirtualScheduler.h"
#include "platform/Platform.h"
#include "platform/StringResources.h"

#include <memory>

namespace fakes {

// The platform most tests stand on: virtual time, settings in memory, dialogs a test answers,
// a recorded exit and a fake device, with the app's real en-US texts. Tests that need more
// (Wi-Fi, a launcher, gamepads) add those members to `platform` themselves.
struct FakePlatform {
    std::shared_ptr<VirtualScheduler> scheduler = std::make_shared<VirtualScheduler>();
    std::shared_ptr<MemorySettingsContainer> settings = std::make_shared<MemorySettingsContainer>();
    std::shared_ptr<FakeDeviceInfo> device = std::make_shared<FakeDeviceInfo>();
    std::shared_ptr<FakeDialogService> dialogs = std::make_shared<FakeDialogService>();
    std::shared_ptr<FakeAppLifetime> lifetime = std::make_shared<FakeAppLifetime>();
    platform::Platform platform;

    FakePlatform() {
        platform.scheduler = scheduler;
        platform.settings = settings;
        platform.strings = std::make_shared<platform::QmStringResources>();
        platform.dialogs = dialogs;
        platform.lifetime = lifetime;
        platform.deviceInfo = device;
    }
};

} // namespace fakes
