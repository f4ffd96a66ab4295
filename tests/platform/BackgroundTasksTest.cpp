/*
 * Covers the tile file, the stored task registrations and the triggers that start background
 * tasks. The file tests use temporary folders and read back through a static call or a second
 * object, so they see what is on disk and not what an object remembers. The trigger tests register
 * the live tile tasks and note which names fire: time triggers run on the virtual clock, while the
 * network test takes a real D-Bus signal from a mock NetworkManager and needs the Qt event loop.
 */
#include "platform/BackgroundTasks.h"
#include "companions/LiveTileTasks.h"
#include "fakes/FakeLiveTile.h"
#include "fakes/VirtualScheduler.h"
#include "platform/LiveTile.h"
#include "platform/linux/BackgroundTriggers.h"
#include "platform/linux/MockNetworkManager.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using std::chrono::milliseconds;
using Tolvane::Notifications::LiveTileTasks;

namespace {

// On Unix, QFile reports the owner's rights a second time as the User flags when the current user
// owns the file, so an exact comparison needs both sets.
QFileDevice::Permissions OwnerOnly() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser;
}

// An activation that only notes which task fired.
platform::BackgroundTriggers::Activate RecordInto(std::vector<QString>& fired) {
    // `fired` is held by reference and must outlive the triggers, which is why the tests declare
    // it first.
    return [&fired](QString name) -> QCoro::Task<> {
        fired.push_back(name);
        co_return;
    };
}

} // namespace

TEST(TileFile, WrittenAtomicallyForTheUserAloneAndCleared) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("state/tolvane"));
    platform::FileTileUpdater tile(folder);
    int changes = 0;
    tile.Changed.Subscribe([&changes] { ++changes; });
    // 10:20 at one hour ahead of UTC; comparing it after reading shows that the moment survives
    // the file.
    const QDateTime expiry(QDate(2026, 3, 14), QTime(10, 20), Qt::OffsetFromUTC, 3600);
    tile.Update({QStringLiteral("<tile>\u00e9</tile>"), expiry});

    const QString path = QDir(folder).filePath(QStringLiteral("tile.xml"));
    EXPECT_EQ(QFile::permissions(path), OwnerOnly());
    EXPECT_EQ(QFile::permissions(QDir(folder).filePath(QStringLiteral("tile.expiry"))),
              OwnerOnly());
    const std::optional<platform::StoredTile> stored = platform::FileTileUpdater::Read(folder);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->content, QStringLiteral("<tile>\u00e9</tile>"));
    EXPECT_EQ(stored->expirationTime, expiry);
    // The expiry moment itself already counts as expired: 10:19:59 is still valid, 10:20:00 is
    // not.
    EXPECT_FALSE(stored->ExpiredAt(expiry.addSecs(-1)));
    EXPECT_TRUE(stored->ExpiredAt(expiry));

    tile.Clear();
    tile.Clear(); // an empty tile clears again without complaint
    EXPECT_FALSE(platform::FileTileUpdater::Read(folder));
    // One Update and two Clear calls make three, so clearing an empty tile also raises Changed.
    EXPECT_EQ(changes, 3);
}

TEST(TileFile, AnUnwritableFolderIsReportedAsAFailure) {
    // Folders cannot be created under /proc, even by root, so this fails whoever runs the tests.
    platform::FileTileUpdater tile(QStringLiteral("/proc/tolvane-cannot-be-here"));
    EXPECT_THROW(tile.Update({QStringLiteral("<tile/>"), QDateTime::currentDateTime()}),
                 platform::PlatformError);
}

TEST(BackgroundTaskFile, RegistrationsRoundTripAndSurviveTheProcess) {
    QTemporaryDir dir;
    platform::FileBackgroundTaskRegistry registry(dir.path());
    platform::BackgroundAccessStatus status = platform::BackgroundAccessStatus::Unspecified;
    // The coroutine gets references as parameters; `status` is read right after the call, so the
    // request must complete without waiting.
    [](platform::FileBackgroundTaskRegistry& r,
       platform::BackgroundAccessStatus& out) -> QCoro::Task<> {
        out = co_await r.RequestAccessAsync();
    }(registry, status);
    EXPECT_EQ(status, platform::BackgroundAccessStatus::AlwaysAllowed);

    LiveTileTasks::RegisterAll(registry);
    LiveTileTasks::RegisterAll(registry); // twice: still three
    const auto expected = LiveTileTasks::Registrations();
    const std::vector<platform::BackgroundTaskRegistration> stored =
        platform::FileBackgroundTaskRegistry(dir.path()).AllTasks();
    ASSERT_EQ(stored.size(), 3u);
    // The stored order must match the order of Registrations(); the checks below also rely on
    // index 0 being the network task and index 1 the timed one.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stored[i], expected[i]) << i;
    }
    EXPECT_EQ(expected[1].Trigger.freshnessTimeInMinutes, 15u);
    EXPECT_EQ(expected[0].Trigger.systemTriggerType,
              platform::SystemTriggerType::NetworkStateChange);
    EXPECT_EQ(QFile::permissions(registry.FilePath()), OwnerOnly());

    LiveTileTasks::UnregisterAll(registry);
    EXPECT_TRUE(registry.AllTasks().empty());
}

TEST(BackgroundTaskFile, ABrokenFileHoldsNoRegistration) {
    QTemporaryDir dir;
    platform::FileBackgroundTaskRegistry registry(dir.path());
    QFile file(registry.FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Broken in several ways: a negative time, an entry without a name, a bare number and an array
    // that is never closed. Reading must give no tasks, and registering afterwards must still
    // work.
    file.write(R"([{"name": "LiveTileTimeTrigger", "trigger": {"time": -5}}, {"x": 1}, 7, )");
    file.close();
    EXPECT_TRUE(registry.AllTasks().empty());
    LiveTileTasks::RegisterAll(registry);
    EXPECT_EQ(registry.AllTasks().size(), 3u);
}

TEST(BackgroundTriggersTest, TheTimeTriggerFiresEveryFifteenMinutesUntilUnregistered) {
    fakes::VirtualScheduler scheduler;
    auto registry = std::make_shared<fakes::FakeBackgroundTaskRegistry>();
    std::vector<QString> fired;
    // No connection of this name exists, so the triggers run without a bus and the test depends on
    // virtual time alone.
    platform::BackgroundTriggers triggers(registry, scheduler, RecordInto(fired),
                                          QDBusConnection(QStringLiteral("no bus")));
    // Registered after the triggers were built, so they must notice later changes to the registry.
    LiveTileTasks::RegisterAll(*registry);
    // 14 minutes fire nothing, the 15th fires once, and 15 more bring the second firing at minute
    // 30.
    scheduler.AdvanceBy(std::chrono::minutes{14});
    EXPECT_TRUE(fired.empty());
    scheduler.AdvanceBy(std::chrono::minutes{1});
    EXPECT_EQ(fired, std::vector<QString>{LiveTileTasks::kTime});
    scheduler.AdvanceBy(std::chrono::minutes{15});
    EXPECT_EQ(fired.size(), 2u);

    triggers.FireSystemTrigger(platform::SystemTriggerType::UserPresent);
    EXPECT_EQ(fired.back(), LiveTileTasks::kUserPresent);

    LiveTileTasks::UnregisterAll(*registry);
    // Four more periods would fit into 60 minutes; the count stays at 3, from two timed firings
    // and one UserPresent.
    scheduler.AdvanceBy(std::chrono::minutes{60});
    triggers.FireSystemTrigger(platform::SystemTriggerType::UserPresent);
    EXPECT_EQ(fired.size(), 3u);
}

TEST(BackgroundTriggersTest, NetworkManagersStateChangeFiresTheConnectivityTask) {
    MockNetworkManager mock;
    // Stops here with the mock's own message if it could not be started.
    ASSERT_TRUE(mock.Error().isEmpty()) << mock.Error().toStdString();
    fakes::VirtualScheduler scheduler;
    auto registry = std::make_shared<fakes::FakeBackgroundTaskRegistry>();
    LiveTileTasks::RegisterAll(*registry);
    std::vector<QString> fired;
    platform::BackgroundTriggers triggers(registry, scheduler, RecordInto(fired), mock.Bus());
    // Asks the mock to emit the signal with interface, name, signature and arguments. The
    // signature "u" needs an unsigned value, hence 70u.
    mock.Mock(QStringLiteral("/org/freedesktop/NetworkManager"), QStringLiteral("EmitSignal"),
              {QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("StateChanged"),
               QStringLiteral("u"), QVariant::fromValue(QVariantList{QVariant::fromValue(70u)})});
    QElapsedTimer wait;
    wait.start();
    // The signal arrives through the event loop in real time, which the virtual clock cannot
    // hurry. The loop ends at the first firing or after 5 seconds, when the check below fails.
    while (fired.empty() && wait.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(fired, std::vector<QString>{LiveTileTasks::kConnectionStatusChanged});
}
