/*
 * Checks the application-wide flags derived from the system version and the device family, and the
 * addresses of the help pages. The flags are static members of AppData, so they outlast a test;
 * the fixture clears the version flags before and after each one and evaluates a fake device at
 * the end. Version tests pack four numbers into one integer, pass it to AppData and compare the
 * resulting flags with a table.
 */
#include "shell/AppData.h"
#include "fakes/FakeDeviceInfo.h"
#include "platform/BuildConfig.h"

#include <gtest/gtest.h>

namespace {

using Tolvane::AppData;
using Tolvane::WindowsVersionFlags;

// Packs 16 bits per part, with major on top, so build 14393 sits in bits 16 to 31. A part above
// 65535 would spill into its neighbour.
constexpr std::uint64_t Version(std::uint64_t major, std::uint64_t minor, std::uint64_t build,
                                std::uint64_t revision) {
    return (major << 48) | (minor << 32) | (build << 16) | revision;
}

class AppDataTest : public ::testing::Test {
protected:
    void SetUp() override { ClearFlags(); }
    // Later tests in the same process see the same statics, so the live tile flag is evaluated
    // again from a fresh fake device.
    void TearDown() override {
        ClearFlags();
        AppData::EvaluateDeviceFamily(fakes::FakeDeviceInfo());
    }
    static void ClearFlags() {
        AppData::isWindowsVersion10586107 = false;
        AppData::isWindowsVersion14393OrGreater = false;
        AppData::isWindowsVersion15063OrGreater = false;
    }
    // Gathers the three statics into one value, so that a single comparison covers them together.
    static WindowsVersionFlags Flags() {
        return {AppData::isWindowsVersion10586107, AppData::isWindowsVersion14393OrGreater,
                AppData::isWindowsVersion15063OrGreater};
    }
};

TEST_F(AppDataTest, VersionFlagsFollowBuildAndRevision) {
    // The first flag goes with revision 107 from build 10586 on, the other two with the build
    // alone. 14392 with revision 65535 sits just below a threshold and shows that the revision
    // does not count towards the build.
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
        // CheckWindowsVersion adds flags without clearing old ones, so flags left by the previous
        // row would falsify this one.
        ClearFlags();
        AppData::CheckWindowsVersion(c.version);
        EXPECT_EQ(Flags(), c.flags) << c.version;
    }
}

// The first call sets the second and third flags and the next call adds the first. Build 10240
// matches none of them, yet clears nothing.
TEST_F(AppDataTest, VersionFlagsAreOnlyEverSet) {
    AppData::CheckWindowsVersion(Version(10, 0, 15063, 0));
    AppData::CheckWindowsVersion(Version(10, 0, 10586, 107));
    AppData::CheckWindowsVersion(Version(10, 0, 10240, 0));
    EXPECT_EQ(Flags(), (WindowsVersionFlags{true, true, true}));
}

TEST_F(AppDataTest, RunningSystemOffersTheNewerFeaturesWithoutTheUpdateNotice) {
    // Without an argument the running system's version is used; it must act like build 15063 or
    // later without revision 107.
    AppData::CheckWindowsVersion();
    EXPECT_EQ(Flags(), (WindowsVersionFlags{false, true, true}));
}

// The family is compared exactly: "linux.desktop" differs from the supported name only in case and
// is refused.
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

TEST_F(AppDataTest, HelpPagesLieOnTheConfiguredHosts) {
    const QString help = QString::fromUtf8(platform::build::kHelpSite);
    const struct {
        // Refers to the static string instead of copying it, which works because the statics
        // outlive the table.
        const QString& page;
        QString expected;
    } cases[] = {
        {AppData::websiteMain, help + "/"},
        {AppData::WebsiteApp, QString::fromUtf8(platform::build::kProductSite)},
        {AppData::websiteChangelog, help + "/Tolvane/changelog"},
        {AppData::websiteFaq, help + "/Tolvane/faq"},
        {AppData::websiteTutorials, help + "/Tolvane/tutorials"},
        {AppData::websiteErrorMessages, help + "/tolhelp/errmsg"},
        {AppData::websiteLimitations, help + "/tolhelp/limitations"},
        {AppData::websiteSettings, help + "/tolhelp/settings"},
        {AppData::websiteConnect, help + "/tolhelp/connect"},
        {AppData::websiteLiveTile, help + "/tolhelp/livetile"},
        {AppData::websiteYoutubeChannel, QString::fromUtf8(platform::build::kVideoChannel)},
    };
    // With a trailing slash, each expected address below would contain a double slash.
    ASSERT_FALSE(help.endsWith('/')) << "the test joins paths to a host without a slash";
    for (const auto& c : cases) {
        EXPECT_EQ(c.page, c.expected);
        EXPECT_TRUE(c.page.startsWith(QStringLiteral("https://"))) << c.page.toStdString();
    }
}

} // namespace
