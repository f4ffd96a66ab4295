// Each subsystem's handled failures leave their one line in its log category, and a failure
// that comes back before anything worked in between adds none.
#include "companions/LiveTileNotification.h"
#include "companions/PlaySound.h"
#include "companions/StoreRatingPrompt.h"
#include "fakes/FakeHttp.h"
#include "fakes/FakeLiveTile.h"
#include "fakes/FakePlatform.h"
#include "fakes/LogCapture.h"
#include "platform/BackgroundTasks.h"
#include "platform/EmailManager.h"
#include "platform/JsonSettingsContainer.h"
#include "platform/PlatformError.h"
#include "platform/Sound.h"
#include "platform/linux/DBusCalls.h"
#include "platform/linux/Nl80211WiFi.h"
#include "platform/linux/Rfkill.h"
#include "tests/platform/linux/AwaitTask.h"
#include "wifi/RestData.h"
#include "wifi/ScanTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <linux/nl80211.h>

using linuxtest::Await;
using std::chrono::milliseconds;

namespace {

// Creates the parent folder as needed and replaces an existing file. A failed open ends only this
// helper: the caller goes on, with the test marked as failed.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The JSON breaks off after a key. Building the container is enough to read the file and log the
// failure. The folder is new on each call, so the repeat stays silent although the path differs.
void UnreadableSettingsFile() {
    const QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("settings.json")), "{\"lastLocation\": ");
    const platform::JsonSettingsContainer settings(dir.path());
}

// A kernel that lists one station interface and cannot dump its scan.
class DownInterface final : public platform::Nl80211 {
public:
    bool Available() const override { return true; }
    std::vector<platform::Nl80211Interface> Interfaces() const override {
        platform::Nl80211Interface station;
        station.ifindex = 3;
        station.name = QStringLiteral("tolvanetest0");
        station.type = NL80211_IFTYPE_STATION;
        return {station};
    }
    std::vector<platform::Nl80211Bss> ScanDump(int) const override {
        throw platform::PlatformError("nl80211 scan dump failed: Network is down");
    }
};

// The interface has to be listed as an adapter although its scan list cannot be read; the check
// also keeps front() from running on an empty list.
void KernelScanListUnreadable() {
    platform::Nl80211WiFiOptions options;
    options.nl80211 = std::make_shared<DownInterface>();
    const auto wifi = platform::Nl80211WiFi::Create(options);
    const auto adapters = Await(wifi->FindAllAsync());
    ASSERT_EQ(adapters.size(), 1u);
    Await(wifi->FromIdAsync(adapters.front().Id));
}

// No connection of this name was ever opened, so QDBusConnection is a disconnected one and the
// call fails without reaching a real bus. Nothing here catches, so an exception out of Get would
// fail the test.
void NetworkManagerUnreachable() {
    const platform::dbus::Service networkManager{
        QDBusConnection(QStringLiteral("tolvane-never-connected")),
        QStringLiteral("org.freedesktop.NetworkManager"), std::chrono::milliseconds{1000}};
    Await(platform::dbus::Get(networkManager, QStringLiteral("/org/freedesktop/NetworkManager"),
                              QStringLiteral("org.freedesktop.NetworkManager"),
                              QStringLiteral("WirelessEnabled")));
}

// Builds one Wi-Fi radio out of plain files: soft 1 and hard 0 mean that it is blocked by software
// only, so switching it on is worth trying. The control device is a path in the same folder where
// no file exists, which keeps the machine's real radios out of it.
void RadioNotSwitchedOnByTheNetworkService() {
    const QTemporaryDir sysfs;
    const QString radio = sysfs.filePath(QStringLiteral("rfkill0/"));
    Write(radio + QStringLiteral("name"), "phy0\n");
    Write(radio + QStringLiteral("type"), "wlan\n");
    Write(radio + QStringLiteral("soft"), "1\n");
    Write(radio + QStringLiteral("hard"), "0\n");
    platform::RfkillRadios::Options options;
    options.sysfsRoot = sysfs.path();
    options.controlDevice = sysfs.filePath(QStringLiteral("control"));
    // The co_return is never reached, but it makes the lambda a coroutine. The exception is then
    // kept in the task and meets whoever awaits it, as a failed D-Bus call would.
    options.enableWireless = []() -> QCoro::Task<bool> {
        throw platform::PlatformError("NetworkManager is not running");
        co_return false;
    };
    const auto radios = platform::RfkillRadios::Create(options);
    const auto all = Await(radios->GetRadiosAsync());
    ASSERT_EQ(all.size(), 1u);
    try {
        Await(all.front()->SetStateAsync(platform::RadioState::On));
    } catch (const std::exception&) {
        // rfkill's own answer does not matter here
    }
}

// The timeline's only scan is one that fails. Moving the virtual clock on by three seconds lets
// its result arrive without a real wait.
void ScanFails() {
    scantest::ScanRig rig(R"({"format":1,"networks":{},"adapters":[
        {"id":"w0","timeline":{"end":"hold","scans":[{"result":"fail"}]}}]})",
                          QStringLiteral("w0"));
    rig.scan->Start(50);
    rig.scheduler->AdvanceBy(std::chrono::milliseconds{3000});
}

// FakeHttp answers this path with status 500, so no request leaves the process. The lookup has to
// end without an exception, as nothing here catches one.
void VendorLookupRefused() {
    const auto http = std::make_shared<fakes::FakeHttp>();
    http->FailWithStatus(QStringLiteral("/api/00:1B:2C:3D:4E:5F"), 500);
    const Connectivity::WiFi::RestData rest(http, QUrl(QStringLiteral("https://vendor.test")),
                                            QUrl(QStringLiteral("https://ip.test")));
    Await(rest.LookupManufacturerAsync(QStringLiteral("00:1B:2C:3D:4E:5F")));
}

// Both the updater and the notification are new on each call, so neither can remember that the
// failure was already logged.
void TileNotCleared() {
    fakes::FakePlatform fake;
    const auto tile = std::make_shared<fakes::FakeTileUpdater>();
    tile->fail = true;
    fake.platform.tileUpdater = tile;
    Tolvane::Notifications::LiveTileNotification(fake.platform).ClearTile();
}

// The lookup names a program that does not exist, so starting it fails and no mail window can
// open.
void NoMailProgram() {
    platform::DesktopEmailManager mail(
        nullptr, [](const QString&) { return QStringLiteral("/nonexistent/xdg-email"); }, {});
    Await(mail.ShowComposeNewEmailAsync({QStringLiteral("a@b.test"), {}, QStringLiteral("s"), {}}));
}

class NoAudioDevice final : public platform::SoundOutput {
public:
    bool IsAvailable() const override { return false; }
    QCoro::Task<std::shared_ptr<platform::SoundClip>> LoadAsync(QUrl) override {
        co_return std::shared_ptr<platform::SoundClip>{};
    }
};

// Building the buzzer is enough for the line: it has to ask for the audio device at once, not at
// the first sound.
void SilentBuzzer() {
    fakes::FakePlatform fake;
    fake.platform.sound = std::make_shared<NoAudioDevice>();
    const Tolvane::Audio::PlaySound buzzer(fake.platform);
}

// The folder is empty, so the clip is missing rather than slow. The three seconds leave room for
// the load to fail by itself, which is logged differently from running out of time.
void SoundClipUnreadable() {
    const QTemporaryDir dir;
    const auto clip = Await(platform::LoadSoundEffect(
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("Sound-11.wav"))), milliseconds{3000}));
    EXPECT_EQ(clip, nullptr);
}

void SoundClipLate() {
    // A file of its own each time: a clip decoded before is ready at once.
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sound-11.wav"));
    // This clip is a good one from the app's resources, so that only the waiting time of zero can
    // make the load fail.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/Sound-11.wav"), path));
    const auto clip = Await(platform::LoadSoundEffect(QUrl::fromLocalFile(path), milliseconds{0}));
    EXPECT_EQ(clip, nullptr);
}

// The registry comes first because it names the file to damage. The damage is written after it was
// built, so AllTasks has to notice it. Unusable content gives an empty list, not an exception.
void TileTasksFile(const QByteArray& content) {
    const QTemporaryDir dir;
    const platform::FileBackgroundTaskRegistry registry(dir.path());
    Write(registry.FilePath(), content);
    EXPECT_TRUE(registry.AllTasks().empty());
}

// The array breaks off inside its first entry, so the text is no JSON and no entry can be told
// from another.
void TileTasksUnreadable() {
    TileTasksFile(R"([{"name": "LiveTileTimeTrigger", )");
}

// This is valid JSON, but neither entry is usable: one has a negative time, the other is a bare
// number. Both are left out, which gives the "2 of the 2 entries" in the expected line.
void TileTasksDropped() {
    TileTasksFile(R"([{"name": "LiveTileTimeTrigger", "trigger": {"time": -5}}, 7])");
}

// As a coroutine it reports the error when awaited, not when called.
class BrokenLauncher final : public platform::Launcher {
public:
    QCoro::Task<bool> LaunchUriAsync(QUrl) override {
        throw platform::PlatformError("no browser");
        co_return false;
    }
};

// The launcher's exception has to end inside Show; one that came out of Await would fail the test.
void RatingPageNotOpened() {
    fakes::FakePlatform fake;
    fake.platform.launcher = std::make_shared<BrokenLauncher>();
    Await(Tolvane::StoreRatingPrompt::Show(fake.platform, true));
}

// One way to fail and the trace it should leave. `fail` runs twice in a test, so it has to set up
// everything it needs by itself on each call.
struct TraceCase {
    const char* name;
    const char* category;
    QtMsgType level;
    const char* line; // the beginning of the one line
    std::function<void()> fail;
};

// GoogleTest finds this overload through the namespace of TraceCase and prints the name; otherwise
// it would show the struct's raw bytes.
void PrintTo(const TraceCase& c, std::ostream* out) {
    *out << c.name;
}

class FailureTraceTest : public testing::TestWithParam<TraceCase> {};

TEST_P(FailureTraceTest, AFailureLeavesOneLineInItsCategoryAndItsRepeatNone) {
    const TraceCase& c = GetParam();
    // Has to exist before the first failure, or the line would be missed.
    const fakes::LogCapture log;
    c.fail();
    const QString category = QString::fromLatin1(c.category);
    const QStringList lines = log.Of(category);
    // Stops the test here when there is no line, since lines[0] below needs one. The message shows
    // what was logged instead.
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(c.line))) << lines[0].toStdString();
    // Of gives only the texts, so the level is looked up in the full list.
    for (const auto& line : log.Lines()) {
        if (line.category == category) {
            EXPECT_EQ(line.type, c.level);
        }
    }
    // The second call builds its objects anew. The count stays at one only if the memory of the
    // reported failure outlives the objects that met it.
    c.fail();
    EXPECT_EQ(log.Of(category).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Subsystems, FailureTraceTest,
    testing::Values(
        TraceCase{"Settings", "tolvane.settings", QtWarningMsg,
                  "the settings file could not be read: The settings file", UnreadableSettingsFile},
        TraceCase{"Nl80211", "tolvane.nl80211", QtDebugMsg,
                  "the kernel's scan list could not be read: nl80211 scan dump failed: Network "
                  "is down",
                  KernelScanListUnreadable},
        TraceCase{"NetworkManager", "tolvane.nm", QtDebugMsg,
                  "the D-Bus call org.freedesktop.NetworkManager "
                  "org.freedesktop.DBus.Properties.Get failed: org.freedesktop.DBus.Error",
                  NetworkManagerUnreachable},
        TraceCase{"Radio", "tolvane.radio", QtDebugMsg,
                  "NetworkManager did not switch Wi-Fi on: NetworkManager is not running",
                  RadioNotSwitchedOnByTheNetworkService},
        TraceCase{"WiFi", "tolvane.wifi", QtWarningMsg, "the scan failed: ", ScanFails},
        TraceCase{"Web", "tolvane.web", QtDebugMsg, "a vendor lookup failed: HTTP status 500",
                  VendorLookupRefused},
        TraceCase{"Tile", "tolvane.tile", QtWarningMsg,
                  "the tile could not be cleared: tile cannot be cleared", TileNotCleared},
        TraceCase{"Desktop", "tolvane.desktop", QtDebugMsg, "xdg-email could not be started",
                  NoMailProgram},
        TraceCase{"Sound", "tolvane.sound", QtWarningMsg, "no audio output device", SilentBuzzer},
        TraceCase{"SoundClipUnreadable", "tolvane.sound", QtWarningMsg,
                  "a sound clip could not be loaded: file:///", SoundClipUnreadable},
        TraceCase{"SoundClipLate", "tolvane.sound", QtWarningMsg,
                  "a sound clip did not load in time: file:///", SoundClipLate},
        TraceCase{"TileTasksUnreadable", "tolvane.tile", QtWarningMsg,
                  "the background-task registrations are unreadable: /", TileTasksUnreadable},
        TraceCase{"TileTasksDropped", "tolvane.tile", QtWarningMsg,
                  "background-task registrations were left out: 2 of the 2 entries in /",
                  TileTasksDropped},
        TraceCase{"Store", "tolvane.store", QtDebugMsg,
                  "the app's rating page could not be opened: no browser", RatingPageNotOpened}),
    [](const testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

} // namespace
