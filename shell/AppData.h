#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class DeviceInfo;
}

namespace Tolvane {

// Which of the newer-system features the running system offers.
struct WindowsVersionFlags {
    bool isWindowsVersion10586107 = false;
    bool isWindowsVersion14393OrGreater = false;
    bool isWindowsVersion15063OrGreater = false;

    bool operator==(const WindowsVersionFlags&) const = default;
};

// Process-wide values shared by several parts of the app. Nothing here is stored; every value
// starts anew with the process.
class AppData {
public:
    AppData() = delete;

    // The live tile is offered and refreshed only on the desktop and mobile families. Set from
    // the running machine when the process starts; EvaluateDeviceFamily sets it again.
    static bool isLiveTileSupportedOnPlatform;
    // The dialog guard: a dialog is shown only while this is clear (see ShowGuardedDialog).
    static inline bool messageBoxAlreadyOpen = false;
    static inline std::int32_t liveTileExpirationTimeInMin = 20;
    // The full name of the app's one page.
    static inline const QString mainPageTypeName = QStringLiteral("Tolvane.MainPage");

    // Set by CheckWindowsVersion; only ever set, never cleared.
    static inline bool isWindowsVersion10586107 = false;
    static inline bool isWindowsVersion14393OrGreater = false;
    static inline bool isWindowsVersion15063OrGreater = false;

    // Help pages: the shipped pages (installed beside the binary, or the checkout's), or the
    // pages on a web host chosen when the app is built, whose paths are fixed.
    static const QString websiteMain;
    static const QString WebsiteApp;
    static const QString websiteChangelog;
    static const QString websiteFaq;
    static const QString websiteTutorials;
    static const QString websiteErrorMessages;
    static const QString websiteLimitations;
    static const QString websiteSettings;
    static const QString websiteConnect;
    static const QString websiteLiveTile;
    static const QString websiteYoutubeChannel;

    // Sets the version flags for the running system.
    static void CheckWindowsVersion();
    // Sets the flags that VersionFlagsFor gives for this version number; never clears one.
    static void CheckWindowsVersion(std::uint64_t deviceFamilyVersion);
    // The flags for a version number whose four 16-bit parts are, from the most significant:
    // major, minor, build, revision.
    static WindowsVersionFlags VersionFlagsFor(std::uint64_t deviceFamilyVersion);

    static bool IsLiveTileSupported(const QString& deviceFamily);
    // Takes isLiveTileSupportedOnPlatform from this device's family.
    static void EvaluateDeviceFamily(const platform::DeviceInfo& device);
};

} // namespace Tolvane
