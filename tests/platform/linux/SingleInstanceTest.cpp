/*
 * Claims the single running instance over both of its channels: a D-Bus connection, and a local
 * socket in a runtime directory. Both tests claim first, let an outside client drive the holder
 * while this thread's event loop is pumped, then claim again while the first is still alive.
 * Claimer and holder share one thread, so the holder cannot reply during that second claim, which
 * must end in NoAnswer.
 */
#include "platform/linux/SingleInstance.h"
#include "MockNetworkManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using platform::SingleInstance;
using namespace std::chrono_literals;

namespace {

const QString kAppId = QStringLiteral("io.github.tolvane.Test");

// Pumps this thread's event loop until done() holds or timeoutMs have passed, because the instance
// under test answers from that same loop. The condition is evaluated once more at the end, so one
// that comes true in the last round still counts.
bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

SingleInstance::Options On(QDBusConnection bus) {
    SingleInstance::Options options;
    options.appId = kAppId;
    options.bus = std::move(bus);
    // A later start in this same thread cannot be answered: it stands for a first start that
    // hangs.
    options.timeout = 300ms;
    return options;
}

} // namespace

TEST(SingleInstanceTest, OnTheBusTheFirstAnswersActivateAndAHangingOneIsSaid) {
    MockNetworkManager bus(false);
    ASSERT_TRUE(bus.Error().isEmpty()) << bus.Error().toStdString();
    auto first = SingleInstance::Claim(On(bus.Bus()));
    ASSERT_EQ(first.start, SingleInstance::Start::First) << first.problem.toStdString();
    int activations = 0;
    first.instance->ActivateRequested.Subscribe([&activations] { ++activations; });

    // As a launcher calls it.
    QProcess launcher;
    // Waiting for gdbus with a blocking call would stall, as the reply comes from this thread. The
    // object path is the app id with a leading slash and slashes for dots.
    launcher.start(QStringLiteral("gdbus"),
                   {QStringLiteral("call"), QStringLiteral("--address"), bus.Address(),
                    QStringLiteral("--dest"), kAppId, QStringLiteral("--object-path"),
                    QStringLiteral("/io/github/tolvane/Test"), QStringLiteral("--method"),
                    QStringLiteral("org.freedesktop.Application.Activate"), QStringLiteral("{}")});
    ASSERT_TRUE(SpinUntil([&] { return launcher.state() == QProcess::NotRunning; }));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    // The count proves that the call arrived; a launcher that could not start would be NotRunning
    // as well.
    EXPECT_EQ(activations, 1);

    // Names on D-Bus are owned per connection, so the later start needs one of its own to be a
    // different client.
    QDBusConnection other = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("later"));
    const auto later = SingleInstance::Claim(On(other));
    EXPECT_EQ(later.start, SingleInstance::Start::NoAnswer);
    EXPECT_EQ(later.instance, nullptr);
    QDBusConnection::disconnectFromBus(QStringLiteral("later"));
}

TEST(SingleInstanceTest, WithoutABusTheSocketAnswersOnlyItsOwnLine) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    SingleInstance::Options options = On(QDBusConnection(QString()));
    options.runtimeDirectory = runtime.path();
    {
        auto first = SingleInstance::Claim(options);
        ASSERT_EQ(first.start, SingleInstance::Start::First) << first.problem.toStdString();
        int activations = 0;
        first.instance->ActivateRequested.Subscribe([&activations] { ++activations; });

        struct Case {
            const char* name;
            QByteArray sent;
            QByteArray answer;
            int activations;
        };
        // The activations are running totals, since all four clients meet the same holder: 1, 1,
        // 1, then 2. The last row shows that refused input does not stop it from serving.
        const std::vector<Case> cases = {
            {"its line", SingleInstance::kActivateLine, SingleInstance::kAnswerLine, 1},
            {"another line", "open /etc/passwd\n", "", 1},
            {"a line without end", QByteArray(200, 'a'), "", 1},
            {"its line again", SingleInstance::kActivateLine, SingleInstance::kAnswerLine, 2},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QLocalSocket client;
            client.connectToServer(runtime.filePath(kAppId + QStringLiteral(".socket")));
            ASSERT_TRUE(SpinUntil([&] { return client.state() == QLocalSocket::ConnectedState; }));
            client.write(c.sent);
            QByteArray answer;
            // Collects until the holder closes the connection, so an empty answer means closed
            // without a reply, not merely late.
            EXPECT_TRUE(SpinUntil([&] {
                answer += client.readAll();
                return client.state() == QLocalSocket::UnconnectedState;
            }));
            EXPECT_EQ(answer, c.answer);
            EXPECT_EQ(activations, c.activations);
        }

        const auto later = SingleInstance::Claim(options);
        EXPECT_EQ(later.start, SingleInstance::Start::NoAnswer);
    }
    // Once the first has ended, the next start is the first again.
    const auto next = SingleInstance::Claim(options);
    EXPECT_EQ(next.start, SingleInstance::Start::First) << next.problem.toStdString();
}
