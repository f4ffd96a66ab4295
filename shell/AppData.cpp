#include "shell/AppData.h"

#include "platform/BuildConfig.h"
#include "platform/DeviceInfo.h"
#include "platform/HelpPages.h"

namespace Tolvane {

namespace {

constexpr std::uint64_t VersionNumber(std::uint64_t major, std::uint64_t minor, std::uint64_t build,
                                      std::uint64_t revision) {
    return (major << 48) | (minor << 32) | (build << 16) | revision;
}

// The version flags stand for features that every Linux desktop this app runs on offers: the
// newer command-bar, dashboard, page and live-tile variants. There is no update notice to show
// for one old system build either. So the running system is taken as build 15063, revision 0:
// the 14393 and 15063 flags are set and the 10586.107 flag is not.
constexpr std::uint64_t kRunningSystemVersion = VersionNumber(10, 0, 15063, 0);

// A page on the configured web host, or the shipped page of that name.
QString HelpPage(const char* webHost, const char* webPath, const char* fileName) {
    static const QString directory = platform::HelpDirectory();
    return platform::HelpPageAddress(QString::fromUtf8(webHost), QString::fromUtf8(webPath),
                                     directory, QString::fromUtf8(fileName));
}

QString OnHelpSite(const char* webPath, const char* fileName) {
    return HelpPage(platform::build::kHelpSite, webPath, fileName);
}

} // namespace

bool AppData::isLiveTileSupportedOnPlatform =
    AppData::IsLiveTileSupported(platform::LinuxDeviceInfo().DeviceFamily());

const QString AppData::websiteMain = OnHelpSite("/", "index.html");
const QString AppData::WebsiteApp = HelpPage(platform::build::kProductSite, "", "about.html");
const QString AppData::websiteChangelog = OnHelpSite("/Tolvane/changelog", "changelog.html");
const QString AppData::websiteFaq = OnHelpSite("/Tolvane/faq", "faq.html");
const QString AppData::websiteTutorials = OnHelpSite("/Tolvane/tutorials", "tutorials.html");
const QString AppData::websiteErrorMessages = OnHelpSite("/tolhelp/errmsg", "errmsg.html");
const QString AppData::websiteLimitations = OnHelpSite("/tolhelp/limitations", "limitations.html");
const QString AppData::websiteSettings = OnHelpSite("/tolhelp/settings", "settings.html");
const QString AppData::websiteConnect = OnHelpSite("/tolhelp/connect", "connect.html");
const QString AppData::websiteLiveTile = OnHelpSite("/tolhelp/livetile", "livetile.html");
const QString AppData::websiteYoutubeChannel =
    HelpPage(platform::build::kVideoChannel, "", "videos.html");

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
