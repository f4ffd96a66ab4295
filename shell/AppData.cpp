#include "shell/AppData.h"

#include "platform/BuildConfig.h"
#include "platform/DeviceInfo.h"

namespace Tolvane {

namespace {

// A host given with or without a trailing slash joins its paths the same way.
QString OnHost(const char* host, const char* path) {
    QString base = QString::fromUtf8(host);
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base + QString::fromUtf8(path);
}

constexpr std::uint64_t VersionNumber(std::uint64_t major, std::uint64_t minor, std::uint64_t build,
                                      std::uint64_t revision) {
    return (major << 48) | (minor << 32) | (build << 16) | revision;
}

// The version flags stand for features that every Linux desktop this app runs on offers: the
// newer command-bar, dashboard, page and live-tile variants. There is no update notice to show
// for one old system build either. So the running system is taken as build 15063, revision 0:
// the 14393 and 15063 flags are set and the 10586.107 flag is not.
constexpr std::uint64_t kRunningSystemVersion = VersionNumber(10, 0, 15063, 0);

} // namespace

bool AppData::isLiveTileSupportedOnPlatform =
    AppData::IsLiveTileSupported(platform::LinuxDeviceInfo().DeviceFamily());

const QString AppData::websiteMain = OnHost(platform::build::kHelpSite, "/");
const QString AppData::WebsiteApp = QString::fromUtf8(platform::build::kProductSite);
const QString AppData::websiteChangelog = OnHost(platform::build::kHelpSite, "/Tolvane/changelog");
const QString AppData::websiteFaq = OnHost(platform::build::kHelpSite, "/Tolvane/faq");
const QString AppData::websiteTutorials = OnHost(platform::build::kHelpSite, "/Tolvane/tutorials");
const QString AppData::websiteErrorMessages = OnHost(platform::build::kHelpSite, "/tolhelp/errmsg");
const QString AppData::websiteLimitations =
    OnHost(platform::build::kHelpSite, "/tolhelp/limitations");
const QString AppData::websiteSettings = OnHost(platform::build::kHelpSite, "/tolhelp/settings");
const QString AppData::websiteConnect = OnHost(platform::build::kHelpSite, "/tolhelp/connect");
const QString AppData::websiteLiveTile = OnHost(platform::build::kHelpSite, "/tolhelp/livetile");
const QString AppData::websiteYoutubeChannel = QString::fromUtf8(platform::build::kVideoChannel);

void AppData::CheckWindowsVersion() {
    CheckWindowsVersion(kRunningSystemVersion);
}

void AppData::CheckWindowsVersion(std::uint64_t deviceFamilyVersion) {
    const WindowsVersionFlags flags = VersionFlagsFor(deviceFamilyVersion);
    isWindowsVersion10586107 = isWindowsVersion10586107 || flags.isWindowsVersion10586107;
    isWindowsVersion14393OrGreater =
        isWindowsVersion14393OrGreater || flags.isWindowsVersion14393OrGreater;
    isWindowsVersion15063OrGreater =
        isWindowsVersion15063OrGreater || flags.isWindowsVersion15063OrGreater;
}

WindowsVersionFlags AppData::VersionFlagsFor(std::uint64_t deviceFamilyVersion) {
    const std::uint64_t build = (deviceFamilyVersion >> 16) & 0xFFFFU;
    const std::uint64_t revision = deviceFamilyVersion & 0xFFFFU;
    WindowsVersionFlags flags;
    flags.isWindowsVersion14393OrGreater = build >= 14393;
    flags.isWindowsVersion15063OrGreater = build >= 15063;
    // Any later build with revision 107 counts too, as the feature check has always done.
    flags.isWindowsVersion10586107 = build >= 10586 && revision == 107;
    return flags;
}

bool AppData::IsLiveTileSupported(const QString& deviceFamily) {
    return deviceFamily == QLatin1String(platform::DeviceInfo::kDesktopFamily) ||
           deviceFamily == QLatin1String(platform::DeviceInfo::kMobileFamily);
}

void AppData::EvaluateDeviceFamily(const platform::DeviceInfo& device) {
    isLiveTileSupportedOnPlatform = IsLiveTileSupported(device.DeviceFamily());
}

} // namespace Tolvane
