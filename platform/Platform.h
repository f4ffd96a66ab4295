#pragma once

#include <memory>

namespace platform {

class Scheduler;
class SettingsContainer;
class StringResources;
class DialogService;
class WiFiAdapters;
class Radios;
class NetworkInformation;
class Launcher;
class AppLifetime;
class Http;
class DeviceInfo;
class AppSuspension;
class AppTheme;
class Gamepads;
class KeyboardCapabilities;
class WiFiBackendStatus;
class DialogTracker;
class DisplayRequest;
class OrientationLock;
class TileUpdater;
class BackgroundTaskRegistry;
class SoundOutput;
class EmailManager;

// Everything the app reaches outside its own logic. Made once at start-up (or by a test, with
// fakes) and handed to the objects that need it; nothing reaches the platform through globals.
struct Platform {
    std::shared_ptr<Scheduler> scheduler;
    std::shared_ptr<SettingsContainer> settings;
    std::shared_ptr<StringResources> strings;
    std::shared_ptr<DialogService> dialogs;
    std::shared_ptr<WiFiAdapters> wifiAdapters;             // platform/WiFi.h
    std::shared_ptr<Radios> radios;                         // platform/Radio.h
    std::shared_ptr<NetworkInformation> networkInformation; // platform/Connectivity.h
    std::shared_ptr<Launcher> launcher;                     // platform/Launcher.h
    std::shared_ptr<AppLifetime> lifetime;                  // platform/AppLifetime.h
    std::shared_ptr<Http> http;                             // platform/Http.h
    std::shared_ptr<DeviceInfo> deviceInfo;                 // platform/DeviceInfo.h
    std::shared_ptr<AppSuspension> suspension;              // platform/AppSuspension.h
    std::shared_ptr<AppTheme> theme;                        // platform/AppTheme.h
    std::shared_ptr<Gamepads> gamepads;                     // platform/Gamepad.h
    std::shared_ptr<KeyboardCapabilities> keyboard;         // platform/KeyboardCapabilities.h
    std::shared_ptr<WiFiBackendStatus> wifiBackend;         // platform/WiFiBackendStatus.h
    // The same object as `dialogs` when dialogs are tracked (platform/DialogTracker.h).
    std::shared_ptr<DialogTracker> dialogTracker;
    // Null where the display cannot be kept on (platform/DisplayRequest.h).
    std::shared_ptr<DisplayRequest> displayRequest;
    // Null where the window's orientation cannot be locked, as on every desktop
    // (platform/OrientationLock.h).
    std::shared_ptr<OrientationLock> orientationLock;
    // The live tile, its background tasks and the buzzer's sound.
    std::shared_ptr<TileUpdater> tileUpdater;                // platform/LiveTile.h
    std::shared_ptr<BackgroundTaskRegistry> backgroundTasks; // platform/BackgroundTasks.h
    std::shared_ptr<SoundOutput> sound;                      // platform/Sound.h
    std::shared_ptr<EmailManager> mail;                      // platform/EmailManager.h
};

} // namespace platform
