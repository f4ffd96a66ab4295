#pragma once

#include <memory>

namespace platform {

class Scheduler;
class SettingsContainer;
class StringResources;
class DialogService;

// Everything the app reaches outside its own logic. Made once at start-up (or by a test, with
// fakes) and handed to the objects that need it; nothing reaches the platform through globals.
struct Platform {
    std::shared_ptr<Scheduler> scheduler;
    std::shared_ptr<SettingsContainer> settings;
    std::shared_ptr<StringResources> strings;
    std::shared_ptr<DialogService> dialogs;
};

} // namespace platform
