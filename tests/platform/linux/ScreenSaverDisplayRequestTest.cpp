/*
 * Checks that a display request holds a screen saver inhibit for as long as it is active and gives
 * it back afterwards. Each test talks over D-Bus to a mock service whose Inhibit method returns a
 * fixed cookie, then looks at the calls the mock recorded. The fixture must install both methods
 * before a request is made. Refusal by the service and absence of the service are covered too, as
 * is release through destruction.
 */
#include "AwaitTask.h"
#include "MockNetworkManager.h"

#include "platform/PlatformError.h"
#include "platform/linux/ScreenSaverDisplayRequest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace {

using linuxtest::Await;

// The bus name and the interface share the same text but are separate arguments, so they are kept
// as separate constants.
const QString kName = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

// The session's screen saver, as python-dbusmock plays it on a bus of the test's own.
class ScreenSaverDisplayRequestTest : public testing::Test {
protected:
    void SetUp() override {
        // Fails rather than skips: CI installs dbus and python3-dbusmock for these tests.
        ASSERT_TRUE(mock_.Error().isEmpty()) << mock_.Error().toStdString();
        // Inhibit takes two strings and returns an unsigned integer. The last argument is Python
        // code that the mock runs for each call; 4711 is the cookie that UnInhibit must later
        // receive.
        mock_.AddMethod(kPath, kInterface, QStringLiteral("Inhibit"), QStringLiteral("ss"),
                        QStringLiteral("u"), QStringLiteral("ret = dbus.UInt32(4711)"));
        mock_.AddMethod(kPath, kInterface, QStringLiteral("UnInhibit"), QStringLiteral("u"),
                        QString(), QString());
    }
    int Calls(const char* method) { return mock_.CallCount(kPath, QString::fromLatin1(method)); }
    // A message sent without waiting for its answer arrives a moment later.
    void WaitForCalls(const char* method, int count) {
        // Gives up after five seconds without reporting it, so callers check the count again.
        // Events are processed while waiting, in slices of up to 50 ms.
        QDeadlineTimer deadline(5000);
        while (Calls(method) < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }

    MockNetworkManager mock_{MockNetworkManager::PlainService{kName, kPath, kInterface}};
};

TEST_F(ScreenSaverDisplayRequestTest, HoldsTheInhibitByItsCookieUntilReleased) {
    platform::ScreenSaverDisplayRequest request(mock_.Bus());
    Await(request.RequestActive());
    EXPECT_TRUE(request.IsActive());
    EXPECT_EQ(Calls("Inhibit"), 1);
    // A second activation asks nothing more.
    Await(request.RequestActive());
    EXPECT_EQ(Calls("Inhibit"), 1);
    Await(request.RequestRelease());
    EXPECT_FALSE(request.IsActive());
    const QVariantList released = mock_.LastCallArguments(kPath, QStringLiteral("UnInhibit"));
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(released.at(0).toUInt(), 4711U);
}

TEST_F(ScreenSaverDisplayRequestTest, ARefusedRequestThrowsAndHoldsNothing) {
    // Replaces the Inhibit installed by SetUp with one that answers with a D-Bus error.
    mock_.AddMethod(kPath, kInterface, QStringLiteral("Inhibit"), QStringLiteral("ss"),
                    QStringLiteral("u"),
                    QStringLiteral("raise dbus.exceptions.DBusException('no', name="
                                   "'org.freedesktop.DBus.Error.AccessDenied')"));
    platform::ScreenSaverDisplayRequest request(mock_.Bus());
    EXPECT_THROW(Await(request.RequestActive()), platform::PlatformError);
    EXPECT_FALSE(request.IsActive());
}

TEST_F(ScreenSaverDisplayRequestTest, AMissingScreenSaverRefusesToo) {
    // Nobody owns this name on the test's bus, so the call fails without reaching the mock.
    platform::ScreenSaverDisplayRequest request(mock_.Bus(), QStringLiteral("org.example.None"));
    EXPECT_THROW(Await(request.RequestActive()), platform::PlatformError);
}

TEST_F(ScreenSaverDisplayRequestTest, TheInhibitEndsWithTheRequestObject) {
    {
        // The inner scope destroys the request while it is still active. A destructor cannot await
        // an answer, hence the wait for UnInhibit below.
        platform::ScreenSaverDisplayRequest request(mock_.Bus());
        Await(request.RequestActive());
    }
    WaitForCalls("UnInhibit", 1);
    EXPECT_EQ(Calls("UnInhibit"), 1);
}

} // namespace
