/*
 * Runs a private D-Bus daemon and, as a second process on that bus, a python-dbusmock service that
 * plays NetworkManager or some other named service. Start-up goes in order: daemon, own
 * connection, mock; a step that fails leaves its reason in error_ and the constructors go no
 * further. After that, the test shapes the service through blocking calls on the same connection.
 * Adding a device or an access point returns its object path, which the later calls take to name
 * their target. All mocked state lives in the mock process and goes with it.
 */
#include "MockNetworkManager.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/prctl.h>

namespace {

const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kWireless = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kAccessPoint = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");

// The helpers end with the test process even when it is killed, so that no bus or mock
// outlives the test that started it.
std::unique_ptr<QProcess> NewHelperProcess() {
    auto process = std::make_unique<QProcess>();
    // The modifier runs in the child between fork and exec, and the setting survives the exec. The
    // kernel ties it to the thread that started the child, so a helper started from a short-lived
    // thread would end with that thread.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return process;
}

// Asks with SIGTERM, then forces with SIGKILL, waiting up to 3 s after each. A null or already
// ended process is left alone, so a second call does no harm.
void Stop(std::unique_ptr<QProcess>& process) {
    if (!process || process->state() == QProcess::NotRunning) {
        return;
    }
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

// Returns the first interpreter that can import all three modules, or an empty string. The python3
// on PATH may be a virtual environment without the system's packages, so finding it is not enough
// and the system's own is tried too.
QString FindPythonWithDbusmock() {
    QStringList candidates;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty()) {
        candidates << onPath;
    }
    candidates << QStringLiteral("/usr/bin/python3");
    for (const QString& python : candidates) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import dbusmock, dbus, gi")});
        // False both on a timeout and when the program could not be started, so the exit status
        // and code are read only from a finished probe.
        if (probe.waitForFinished(15000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0) {
            return python;
        }
    }
    return {};
}

} // namespace

MockNetworkManager::MockNetworkManager(bool withService) {
    StartBus();
    if (withService && error_.isEmpty()) {
        StartMock({QStringLiteral("--template"), QStringLiteral("networkmanager")});
    }
}

// The name also goes into service_, which StartMock waits for on the bus and CallService sends to.
MockNetworkManager::MockNetworkManager(const PlainService& service) : service_(service.name) {
    StartBus();
    if (error_.isEmpty()) {
        StartMock({service.name, service.path, service.interface});
    }
}

void MockNetworkManager::StartBus() {
    // Qt keeps connections by name for the whole process, and a name in use would give back the
    // old connection. The first instance gets tolvane-mock-1, the next tolvane-mock-2.
    static int counter = 0;
    connectionName_ = QStringLiteral("tolvane-mock-%1").arg(++counter);
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary directory");
        return;
    }
    if (!StartDaemon()) {
        return;
    }
    bus_ = QDBusConnection::connectToBus(address_, connectionName_);
    if (!bus_.isConnected()) {
        error_ = QStringLiteral("cannot connect to the private bus at ") + address_;
    }
}

MockNetworkManager::~MockNetworkManager() {
    // Takes the name out of Qt's list; the connection itself lasts as long as a copy such as bus_
    // does. The mock is stopped before the daemon because it is a client of that bus.
    QDBusConnection::disconnectFromBus(connectionName_);
    Stop(mock_);
    Stop(daemon_);
}

bool MockNetworkManager::StartDaemon() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon is not installed (Debian package dbus); the "
                                "NetworkManager tests need it");
        return false;
    }
    // A bus of our own: no service files, so nothing on it starts unless the test starts it.
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        error_ = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    // The socket lies in the temporary directory. The policy lets any client own any name, which
    // the mock needs to claim that of a system service.
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                              "Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type>"
                              "<listen>unix:path=%1</listen><auth>EXTERNAL</auth>"
                              "<policy context=\"default\"><allow send_destination=\"*\" "
                              "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                              "<allow own=\"*\"/></policy></busconfig>\n")
                   .arg(dir_.filePath(QStringLiteral("bus")))
                   .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    file.close();
    daemon_ = NewHelperProcess();
    daemon_->setStandardErrorFile(QProcess::nullDevice());
    // Without forking, the daemon stays our direct child, so Stop and the death signal reach it.
    // It prints its address on descriptor 1, the output read below.
    daemon_->start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
    if (!daemon_->waitForStarted(5000)) {
        error_ = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // A started process has not yet printed its address, so this waits for a whole line, up to 5
    // s. If nothing came, readLine gives an empty address and the start fails.
    while (!daemon_->canReadLine() && timer.elapsed() < 5000) {
        daemon_->waitForReadyRead(100);
    }
    address_ = QString::fromUtf8(daemon_->readLine()).trimmed();
    if (address_.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon printed no address");
        return false;
    }
    return true;
}

bool MockNetworkManager::StartMock(const QStringList& mockArguments) {
    const QString python = FindPythonWithDbusmock();
    if (python.isEmpty()) {
        error_ = QStringLiteral("python3-dbusmock is not installed (Debian package "
                                "python3-dbusmock); the NetworkManager tests need it");
        return false;
    }
    mock_ = NewHelperProcess();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The --session argument below sends the mock to the session bus, and this variable makes that
    // the private one instead of the desktop's.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    environment.remove(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"));
    mock_->setProcessEnvironment(environment);
    // The mock logs every call on its output: unread, a full pipe would stall it.
    mock_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Errors are forwarded instead, so a Python traceback still shows in the test's output.
    mock_->setStandardOutputFile(QProcess::nullDevice());
    mock_->start(python, QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock")} +
                             mockArguments + QStringList{QStringLiteral("--session")});
    if (!mock_->waitForStarted(5000)) {
        error_ = QStringLiteral("the mock of %1 did not start").arg(service_);
        return false;
    }
    // The process runs well before Python has loaded the mock and claimed its name; calls sent
    // earlier would find no such service.
    if (!WaitForName(service_, 15000)) {
        error_ = QStringLiteral("the mock of %1 did not appear on the bus").arg(service_);
        return false;
    }
    return true;
}

// Returns once the bus has dropped the name, or after 5 s without a report. Events are processed
// meanwhile, so code under test that watches the service can notice the loss.
void MockNetworkManager::StopService() {
    Stop(mock_);
    QElapsedTimer timer;
    timer.start();
    while (bus_.interface()->isServiceRegistered(service_) && timer.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// Starts the NetworkManager template with none of the devices added before a stop; they must be
// added again. It also serves an instance that was built with the bus alone.
bool MockNetworkManager::StartService() {
    return StartMock({QStringLiteral("--template"), QStringLiteral("networkmanager")});
}

bool MockNetworkManager::WaitForName(const QString& name, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (bus_.interface()->isServiceRegistered(name)) {
            return true;
        }
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return false;
}

// Blocks for up to 10 s without running the event loop, so signals caused by the call are handled
// only when events are next processed. An error comes back as the reply, for the caller to judge.
QDBusMessage MockNetworkManager::CallService(const QString& path, const QString& interface,
                                             const QString& method, const QVariantList& args) {
    QDBusMessage message = QDBusMessage::createMethodCall(service_, path, interface, method);
    message.setArguments(args);
    return bus_.call(message, QDBus::Block, 10000);
}

QDBusMessage MockNetworkManager::Mock(const QString& path, const QString& method,
                                      const QVariantList& args) {
    const QDBusMessage reply = CallService(path, kMockInterface, method, args);
    // Records a failure but lets the test go on; an ASSERT would not compile here, as it needs a
    // function returning void.
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
        << method.toStdString() << " on " << path.toStdString() << ": "
        << reply.errorMessage().toStdString();
    return reply;
}

QString MockNetworkManager::AddWiFiDevice(const QString& name, const QString& interfaceName,
                                          unsigned state, const QString& permanentAddress,
                                          bool older) {
    const QDBusMessage reply =
        Mock(QStringLiteral("/org/freedesktop"), QStringLiteral("AddWiFiDevice"),
             {name, interfaceName, static_cast<int>(state)});
    QString path = reply.arguments().value(0).toString();
    // What the template leaves out and a current NetworkManager has.
    Update(path, kWireless,
           {{QStringLiteral("PermHwAddress"), permanentAddress},
            {QStringLiteral("HwAddress"), permanentAddress}});
    // The path "/" is D-Bus's way of saying no object: the device starts without a connection.
    AddProperty(path, kWireless, QStringLiteral("ActiveAccessPoint"),
                QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))));
    if (!older) {
        AddProperty(path, kWireless, QStringLiteral("LastScan"), QVariant::fromValue<qint64>(-1));
        AddProperty(path, kDevice, QStringLiteral("Ip4Connectivity"), QVariant::fromValue<uint>(0));
        AddProperty(path, kDevice, QStringLiteral("Ip6Connectivity"), QVariant::fromValue<uint>(0));
    }
    AddProperty(path, kDevice, QStringLiteral("Metered"), QVariant::fromValue<uint>(0));
    return path;
}

QString MockNetworkManager::AddAccessPoint(const QString& device, const QString& name,
                                           const QByteArray& ssid, const QString& bssid,
                                           unsigned frequency, unsigned strength, unsigned flags,
                                           unsigned wpaFlags, unsigned rsnFlags) {
    // The template keeps a name it is given as text in the form its own lookups compare with;
    // other bytes are put in afterwards.
    const QString text = QString::fromUtf8(ssid);
    // Plain names survive the trip through QString unchanged. The bytes "caf\xC3\x28\xFF" do not,
    // since the invalid ones turn into replacement characters; "ab\0cd" does, but a D-Bus string
    // cannot hold a NUL.
    const bool plain = !ssid.isEmpty() && text.toUtf8() == ssid && !ssid.contains('\0');
    // The C++ type in each QVariant decides the D-Bus type sent, hence the explicit uint and
    // uchar. Strength must fit one byte: 300 would arrive as 44.
    const QDBusMessage reply = Mock(
        QStringLiteral("/org/freedesktop"), QStringLiteral("AddAccessPoint"),
        {device, name, plain ? text : QStringLiteral("placeholder"), bssid,
         QVariant::fromValue<uint>(2), QVariant::fromValue<uint>(frequency),
         QVariant::fromValue<uint>(54000), QVariant::fromValue<uchar>(static_cast<uchar>(strength)),
         QVariant::fromValue<uint>(0)});
    QString path = reply.arguments().value(0).toString();
    if (!plain) {
        Update(path, kAccessPoint, {{QStringLiteral("Ssid"), ssid}});
    }
    // The access point is already on the bus when its flags are set, one call each, so another
    // client can read it in between.
    Update(path, kAccessPoint,
           {{QStringLiteral("Flags"), QVariant::fromValue<uint>(flags)},
            {QStringLiteral("WpaFlags"), QVariant::fromValue<uint>(wpaFlags)},
            {QStringLiteral("RsnFlags"), QVariant::fromValue<uint>(rsnFlags)}});
    return path;
}

void MockNetworkManager::Update(const QString& path, const QString& interface,
                                const QVariantMap& properties) {
    // Through the template's SetProperty: the mock's own UpdateProperties cannot send object
    // paths or structures.
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        // One call for each property, in the map's key order and not as written by the caller:
        // HwAddress is set before PermHwAddress. The QDBusVariant wrapper keeps the value's own
        // type.
        Mock(QStringLiteral("/org/freedesktop"), QStringLiteral("SetProperty"),
             {path, interface, it.key(), QVariant::fromValue(QDBusVariant(it.value()))});
    }
}

// Creates a property on the object itself, whereas Update changes one that is already there.
void MockNetworkManager::AddProperty(const QString& path, const QString& interface,
                                     const QString& name, const QVariant& value) {
    Mock(path, QStringLiteral("AddProperty"),
         {interface, name, QVariant::fromValue(QDBusVariant(value))});
}

// The in and out strings are D-Bus signatures; code is Python that the mock runs at each call of
// the method.
void MockNetworkManager::AddMethod(const QString& path, const QString& interface,
                                   const QString& name, const QString& in, const QString& out,
                                   const QString& code) {
    Mock(path, QStringLiteral("AddMethod"), {interface, name, in, out, code});
}

namespace {

std::vector<QVariantList> Calls(const QDBusMessage& reply) {
    std::vector<QVariantList> calls;
    if (reply.arguments().isEmpty()) {
        return calls;
    }
    // The const matters: on a non-const argument beginStructure would pick the overload that
    // writes.
    const QDBusArgument argument = reply.arguments().constFirst().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        qulonglong time = 0;
        QList<QDBusVariant> parameters;
        argument.beginStructure();
        // Values come strictly in sequence, so the time has to be read to get at the parameters,
        // though it is then dropped.
        argument >> time >> parameters;
        argument.endStructure();
        QVariantList values;
        for (const QDBusVariant& parameter : parameters) {
            values << parameter.variant();
        }
        calls.push_back(values);
    }
    argument.endArray();
    return calls;
}

} // namespace

// The log is kept by the mock process, so the count starts from zero again after StopService and
// StartService.
int MockNetworkManager::CallCount(const QString& path, const QString& method) {
    return static_cast<int>(Calls(Mock(path, QStringLiteral("GetMethodCalls"), {method})).size());
}

// An empty list means either no call or a last call without arguments; CallCount tells the two
// apart.
QVariantList MockNetworkManager::LastCallArguments(const QString& path, const QString& method) {
    const auto calls = Calls(Mock(path, QStringLiteral("GetMethodCalls"), {method}));
    return calls.empty() ? QVariantList{} : calls.back();
}

// Goes past Mock, so a property that cannot be read gives an invalid QVariant and no test failure.
QVariant MockNetworkManager::Property(const QString& path, const QString& interface,
                                      const QString& name) {
    const QDBusMessage reply = CallService(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                           QStringLiteral("Get"), {interface, name});
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

// Replaces the device's scan with a script. With endAnyway, LastScan moves delayMs later, from -1
// to 1000, then to 2000; without it, the scan never ends. The timer is set before the refusal is
// raised, so a refused request can still be followed by a finished scan. The script reads
// LastScan, which AddWiFiDevice adds only when older is false.
void MockNetworkManager::MakeScansWork(const QString& device, int delayMs, bool refuse,
                                       bool endAnyway) {
    // Runs inside the mock. A nested function takes self as a default: code run by exec does
    // not see the method's locals from a nested scope.
    const QString code =
        QStringLiteral("from gi.repository import GLib\n"
                       "def done(obj=self):\n"
                       "    iface = 'org.freedesktop.NetworkManager.Device.Wireless'\n"
                       "    last = obj.Get(iface, 'LastScan')\n"
                       "    obj.UpdateProperties(iface, {'LastScan': dbus.Int64(max(last, "
                       "0) + 1000)})\n"
                       "    return False\n"
                       "if %1:\n"
                       "    GLib.timeout_add(%2, done)\n"
                       "if %3:\n"
                       "    raise dbus.exceptions.DBusException('Scanning not allowed "
                       "immediately following previous scan', "
                       "name='org.freedesktop.NetworkManager.Device.NotAllowed')\n")
            .arg(endAnyway ? QStringLiteral("True") : QStringLiteral("False"))
            .arg(delayMs)
            .arg(refuse ? QStringLiteral("True") : QStringLiteral("False"));
    AddMethod(device, kWireless, QStringLiteral("RequestScan"), QStringLiteral("a{sv}"), QString(),
              code);
}
