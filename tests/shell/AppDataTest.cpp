/*
 * Checks what AppData keeps in static members: flags derived from a packed system version, live
 * tile support derived from the device family, and the addresses of the help pages. The whole test
 * binary shares these members, so the fixture clears the flags around each test and evaluates a
 * plain fake device afterwards. Checking a version raises flags but lowers none, so a test that
 * goes through several versions has to clear them in between.
 */
#include "shell/AppData.h"
#include "fakes/FakeDeviceInfo.h"
#include "platform/BuildConfig.h"

#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Tolvane::AppData;
using Tolvane::WindowsVersionFlags;

// Packs four 16-bit parts with the major number highest. Nothing is masked, so a part above 65535
// would spill into its neighbour. Build 10586 with revision 107 fills the low 32 bits with 10586 *
// 65536 + 107 = 693764203.
constexpr std::uint64_t Version(std::uint64_t major, std::uint64_t minor, std::uint64_t build,
                                std::uint64_t revision) {
    return (major << 48) | (minor << 32) | (build << 16) | revision;
}

class AppDataTest : public ::testing::Test {
protected:
    void SetUp() override { ClearFlags(); }
    void TearDown() override {
        ClearFlags();
        // Overwrites the live tile support that the last test left behind, so that no later test
        // depends on the order of running.
        AppData::EvaluateDeviceFamily(fakes::FakeDeviceInfo());
    }
    static void ClearFlags() {
        AppData::isWindowsVersion10586107 = false;
        AppData::isWindowsVersion14393OrGreater = false;
        AppData::isWindowsVersion15063OrGreater = false;
    }
    static WindowsVersionFlags Flags() {
        return {AppData::isWindowsVersion10586107, AppData::isWindowsVersion14393OrGreater,
                AppData::isWindowsVersion15063OrGreater};
    }
};

TEST_F(AppDataTest, VersionFlagsFollowBuildAndRevision) {
    // 14392 with revision 65535 packs to exactly one less than 14393 with revision 0, which pins
    // the lower edge of the second flag.
    const struct {
        std::uint64_t version = 0;
        WindowsVersionFlags flags;
    } cases[] = {
        {Version(10, 0, 10586, 107), {true, false, false}},
        {Version(10, 0, 14393, 0), {false, true, false}},
        {Version(10, 0, 15063, 0), {false, true, true}},
        {Version(10, 0, 10586, 0), {false, false, false}},
        // A later build with revision 107 counts as well.
        {Version(10, 0, 14393, 107), {true, true, false}},
        {Version(10, 0, 10240, 107), {false, false, false}},
        {Version(10, 0, 14392, 65535), {false, false, false}},
        // Major and minor play no part.
        {Version(6, 3, 15063, 1), {false, true, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppData::VersionFlagsFor(c.version), c.flags) << c.version;
        // Without this the flags of the row before would remain: 14393.0 after 10586.107 would
        // read true, true, false.
        ClearFlags();
        AppData::CheckWindowsVersion(c.version);
        EXPECT_EQ(Flags(), c.flags) << c.version;
    }
}

// The first call raises two flags, the second adds the remaining one, and the third matches no
// flag and takes none back.
TEST_F(AppDataTest, VersionFlagsAreOnlyEverSet) {
    AppData::CheckWindowsVersion(Version(10, 0, 15063, 0));
    AppData::CheckWindowsVersion(Version(10, 0, 10586, 107));
    AppData::CheckWindowsVersion(Version(10, 0, 10240, 0));
    EXPECT_EQ(Flags(), (WindowsVersionFlags{true, true, true}));
}

TEST_F(AppDataTest, RunningSystemOffersTheNewerFeaturesWithoutTheUpdateNotice) {
    AppData::CheckWindowsVersion();
    EXPECT_EQ(Flags(), (WindowsVersionFlags{false, true, true}));
}

TEST_F(AppDataTest, LiveTileIsSupportedOnDesktopAndMobileOnly) {
    const struct {
        QString family;
        bool supported;
    } cases[] = {
        {QString::fromLatin1(platform::DeviceInfo::kDesktopFamily), true},
        {QString::fromLatin1(platform::DeviceInfo::kMobileFamily), true},
        {QStringLiteral("Linux.Console"), false},
        {QStringLiteral("linux.desktop"), false},
        {QStringLiteral("Linux.Tablet"), false},
        {QStringLiteral(""), false},
    };
    fakes::FakeDeviceInfo device;
    // One device serves all rows. The unsupported families come after supported ones, so the
    // evaluation must also be able to turn the value off again.
    for (const auto& c : cases) {
        device.family = c.family;
        AppData::EvaluateDeviceFamily(device);
        EXPECT_EQ(AppData::isLiveTileSupportedOnPlatform, c.supported) << c.family.toStdString();
    }
}

TEST_F(AppDataTest, TheRealDeviceSupportsTheLiveTile) {
    AppData::EvaluateDeviceFamily(platform::LinuxDeviceInfo());
    EXPECT_TRUE(AppData::isLiveTileSupportedOnPlatform);
}

// Every address the page can open: a shipped page that exists (the checkout's, for this test
// binary), or a page on the web host a packager configured.
TEST_F(AppDataTest, EveryHelpAddressOpensAnExistingPage) {
    const struct {
        const QString& page;
        const char* webHost;
        const char* file;
    } cases[] = {
        {AppData::websiteMain, platform::build::kHelpSite, "index.html"},
        {AppData::WebsiteApp, platform::build::kProductSite, "about.html"},
        {AppData::websiteChangelog, platform::build::kHelpSite, "changelog.html"},
        {AppData::websiteFaq, platform::build::kHelpSite, "faq.html"},
        {AppData::websiteTutorials, platform::build::kHelpSite, "tutorials.html"},
        {AppData::websiteErrorMessages, platform::build::kHelpSite, "errmsg.html"},
        {AppData::websiteLimitations, platform::build::kHelpSite, "limitations.html"},
        {AppData::websiteSettings, platform::build::kHelpSite, "settings.html"},
        {AppData::websiteConnect, platform::build::kHelpSite, "connect.html"},
        {AppData::websiteLiveTile, platform::build::kHelpSite, "livetile.html"},
        {AppData::websiteYoutubeChannel, platform::build::kVideoChannel, "videos.html"},
    };
    // A repeated address would mean that two links open the same page, which the checks on a
    // single row cannot notice.
    QSet<QString> seen;
    for (const auto& c : cases) {
        const QUrl url(c.page, QUrl::StrictMode);
        ASSERT_TRUE(url.isValid()) << c.page.toStdString();
        EXPECT_FALSE(seen.contains(c.page)) << "two links share " << c.page.toStdString();
        seen.insert(c.page);
        // With a web host built in, only the prefix can be checked here; whether the page exists
        // is checked for local files alone.
        if (*c.webHost != '\0') {
            EXPECT_TRUE(c.page.startsWith(QString::fromUtf8(c.webHost))) << c.page.toStdString();
            continue;
        }
        ASSERT_TRUE(url.isLocalFile()) << c.page.toStdString();
        // The file name is compared besides the existence, or a link to some other shipped page
        // would pass.
        EXPECT_EQ(QFileInfo(url.toLocalFile()).fileName(), QString::fromLatin1(c.file));
        EXPECT_TRUE(QFileInfo(url.toLocalFile()).isFile()) << c.page.toStdString();
    }
}

} // namespace
