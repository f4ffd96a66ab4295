#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

// A private message bus with python-dbusmock's NetworkManager on it, started for one test and
// stopped after it. Nothing here touches the machine's own buses.
class MockNetworkManager {
public:
    // withService false: the bus alone, as on a machine without NetworkManager.
    explicit MockNetworkManager(bool withService = true);
    // A plain mock of one object of another session service instead of NetworkManager.
    struct PlainService {
        QString name;
        QString path;
        QString interface;
    };
    explicit MockNetworkManager(const PlainService& service);
    ~MockNetworkManager();
    MockNetworkManager(const MockNetworkManager&) = delete;
    MockNetworkManager& operator=(const MockNetworkManager&) = delete;

    // Empty when everything started; otherwise what is missing, for the test's failure text.
    QString Error() const { return error_; }
    QDBusConnection Bus() const { return bus_; }
    QString Address() const { return address_; }

    // Calls a method of the mock control interface (org.freedesktop.DBus.Mock) on an object;
    // fails the test on an error reply.
    QDBusMessage Mock(const QString& path, const QString& method, const QVariantList& args);
    // Any call on the bus, for reading state back.
    QDBusMessage CallService(const QString& path, const QString& interface, const QString& method,
                             const QVariantList& args);

    // Takes the mock off the bus (its name leaves, as when NetworkManager stops) and puts a
    // fresh one, with no devices, back on it.
    void StopService();
    bool StartService();

    // Template helpers. An older device is one as NetworkManager before 1.16 describes it:
    // without LastScan and without per-device connectivity.
    QString AddWiFiDevice(const QString& name, const QString& interfaceName, unsigned state,
                          const QString& permanentAddress, bool older = false);
    QString AddAccessPoint(const QString& device, const QString& name, const QByteArray& ssid,
                           const QString& bssid, unsigned frequency, unsigned strength,
                           unsigned flags, unsigned wpaFlags, unsigned rsnFlags);
    void Update(const QString& path, const QString& interface, const QVariantMap& properties);
    void AddProperty(const QString& path, const QString& interface, const QString& name,
                     const QVariant& value);
    void AddMethod(const QString& path, const QString& interface, const QString& name,
                   const QString& in, const QString& out, const QString& code);
    // How often a method of an object was called, and the arguments of its last call.
    int CallCount(const QString& path, const QString& method);
    QVariantList LastCallArguments(const QString& path, const QString& method);
    QVariant Property(const QString& path, const QString& interface, const QString& name);

    // The fake scan: each RequestScan ends a scan after delayMs by moving LastScan on. With
    // refuse, the request is answered with NetworkManager's "not allowed" error, and the scan
    // still ends when endAnyway is set (a scan NetworkManager made on its own).
    void MakeScansWork(const QString& device, int delayMs, bool refuse = false,
                       bool endAnyway = true);

private:
    void StartBus();
    bool StartDaemon();
    bool StartMock(const QStringList& mockArguments);
    bool WaitForName(const QString& name, int timeoutMs);

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> daemon_;
    std::unique_ptr<QProcess> mock_;
    QString address_;
    QString connectionName_;
    QDBusConnection bus_{QString()};
    QString error_;
    QString service_ = QStringLiteral("org.freedesktop.NetworkManager");
};
