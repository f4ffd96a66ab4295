/*
 * Exercises NetworkManagerWiFi over a private message bus on which a mock plays NetworkManager,
 * from listing adapters through scanning to connecting. A test builds its devices, access points
 * and scripted replies in the mock first, then creates a backend on the mock's bus, opens an
 * adapter by ID and awaits the calls; results are judged both by what the adapter returns and by
 * what the mock recorded. The main fixture owns the mock, and later fixtures derive from it to
 * stop and restart the service, to make it answer badly, or to run with and without Update2. Two
 * tests of the scan engine and the main page sit on the same backend. The last tests need no bus
 * and call the translation functions directly.
 */
#include "AwaitTask.h"
#include "MockNetworkManager.h"
#include "fakes/FakeInputDevices.h"
#include "fakes/FakePlatform.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/PlatformError.h"
#include "platform/linux/DBusCalls.h"
#include "platform/linux/NetworkManagerWiFi.h"
#include "platform/linux/SignalQuality.h"
#include "shell/AppData.h"
#include "ui/MainPage.h"
#include "wifi/WiFiScan.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

using namespace platform;
using linuxtest::Await;
using namespace std::chrono_literals;

namespace {

const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kWireless = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString kAccessPoint = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
// The object on which the mock's template methods are called, such as AddWiFiConnection and
// SetConnectivity. It is not NetworkManager's own object, which is kManagerPath.
const QString kTemplate = QStringLiteral("/org/freedesktop");
// The test's own window into the mock's store of saved connections.
const QString kStoreTest = QStringLiteral("io.github.tolvane.Test.ConnectionStore");

// A device state on NetworkManager's scale. The tests use two more values of it: 20 for a device
// whose radio is off, and 70 for one that is still getting its address.
constexpr unsigned kDisconnected = 30;
constexpr unsigned kPrivacy = 0x1;
// The two masks share the bit 0x100 and differ in the rest: 0x40 and 0x4 here, 0x80 and 0x8 in the
// one below. This one is passed as an access point's WPA flags and the other as its RSN flags, so
// one access point can carry both.
constexpr unsigned kWpaPskTkip = 0x144;
constexpr unsigned kRsnPskCcmp = 0x188;

// Wraps the text so that it travels as a D-Bus object path. A bare QString would be sent as a
// string, which is another type on the bus and does not match a property or argument declared as a
// path.
QVariant Path(const QString& path) {
    return QVariant::fromValue(QDBusObjectPath(path));
}

// The text is read as UTF-8. An empty text still gives a credential, one with an empty password,
// which is not the same as passing no credential to ConnectAsync; the tests use both.
std::shared_ptr<const PasswordCredential> Password(const char* text) {
    auto credential = std::make_shared<PasswordCredential>();
    credential->Password = Secret(QString::fromUtf8(text));
    return credential;
}

// Declared ahead of the fixture because HomeEntry inside it calls this; the definition follows the
// class.
WiFiAvailableNetwork Entry(const QString& ssid, const QString& bssid,
                           NetworkAuthenticationType auth, NetworkEncryptionType enc);

// GoogleTest builds a new fixture object for each test, so each one gets its own bus and mock and
// nothing set up in one test reaches the next. The usual order in a test is devices and access
// points, then scripted behaviour, then Backend() and Open().
class NetworkManagerTest : public ::testing::Test {
protected:
    // The mock starts while the fixture is being constructed, where a fatal assertion cannot be
    // used, so its error is looked at here. A fatal failure in SetUp keeps the test body from
    // running against a bus that is not there.
    void SetUp() override {
        // Fails rather than skips: CI installs dbus and python3-dbusmock for these tests.
        ASSERT_TRUE(mock_.Error().isEmpty()) << mock_.Error().toStdString();
    }

    // Makes a new backend on the same mock bus at each call. The defaults are far above the mock's
    // delays of 50 to 300 ms, so a normal test does not run into them; the tests of bounded
    // waiting pass shorter ones and measure the time.
    std::shared_ptr<NetworkManagerWiFi> Backend(std::chrono::milliseconds scanTimeout = 5s,
                                                std::chrono::milliseconds connectTimeout = 5s) {
        NetworkManagerOptions options;
        options.bus = mock_.Bus();
        options.scanTimeout = scanTimeout;
        options.connectTimeout = connectTimeout;
        return NetworkManagerWiFi::Create(options);
    }

    // The object name and the interface name are kept apart: "wlan0" gives an object named
    // "wlan0dev". Two devices in one test therefore need different interface names. The state is
    // the one the device starts in.
    QString AddDevice(const QString& interfaceName, const QString& mac,
                      unsigned state = kDisconnected, bool older = false) {
        return mock_.AddWiFiDevice(interfaceName + QStringLiteral("dev"), interfaceName, state, mac,
                                   older);
    }

    // The names of the networks in the adapter's report, in its order; empty without a report.
    static std::vector<QString> Ssids(const WiFiAdapter& adapter) {
        std::vector<QString> ssids;
        const auto report = adapter.NetworkReport();
        // A report can exist without a list of networks, so both are checked; either one missing
        // gives the same empty result.
        if (report && report->AvailableNetworks) {
            for (const WiFiAvailableNetwork& entry : *report->AvailableNetworks) {
                ssids.push_back(entry.Ssid);
            }
        }
        return ssids;
    }

    // A saved connection for the network "Home", under the object name given; its path.
    QString SaveHome(const QString& device, const QString& objectName) {
        // The template answers with the new path as a plain string, so toString() is enough. The
        // store's AddUserConnection answers with an object path instead and has to be unpacked
        // differently.
        return mock_
            .Mock(kTemplate, QStringLiteral("AddWiFiConnection"),
                  {device, objectName, QStringLiteral("Home"), QString()})
            .arguments()
            .value(0)
            .toString();
    }

    // Makes the device connected to the access point through a saved connection for "Home",
    // as NetworkManager shows it once the connection is up; returns the active connection.
    QString ConnectToHome(const QString& device, const QString& ap) {
        // Three objects have to agree for the device to count as connected: the saved connection,
        // an active connection that refers to it, and the device's own ActiveAccessPoint. They are
        // made in that order because each step needs a path from the one before or from the
        // caller.
        const QString connection = SaveHome(device, QStringLiteral("homeconn"));
        // The last argument is the state of the active connection; 2 is "activated", the same
        // value the scripted activations use for success. It must be sent as an unsigned number,
        // hence the explicit uint.
        QString active = mock_
                             .Mock(kTemplate, QStringLiteral("AddActiveConnection"),
                                   {QStringList{device}, connection, ap, QStringLiteral("home"),
                                    QVariant::fromValue<uint>(2)})
                             .arguments()
                             .value(0)
                             .toString();
        // The device's wireless interface has its own property for the access point in use, and it
        // is set here by hand. The returned path is for tests that go on to make this the primary
        // connection.
        mock_.Update(device, kWireless, {{QStringLiteral("ActiveAccessPoint"), Path(ap)}});
        return active;
    }

    // A function that returns a value cannot use a fatal assertion, so a missing adapter is
    // recorded as a failure and null is returned. Callers must check for null before using the
    // result.
    std::shared_ptr<WiFiAdapter> Open(NetworkManagerWiFi& backend, const QString& id) {
        auto adapter = Await(backend.FromIdAsync(id));
        EXPECT_NE(adapter, nullptr) << id.toStdString();
        return adapter;
    }

    // Makes AddAndActivateConnection answer with a new connection and attempt of its own. The
    // attempt starts in initialState; with failAfterMs it then fails with the given reasons.
    void ScriptActivation(unsigned initialState, int failAfterMs = -1, unsigned activeReason = 0,
                          unsigned deviceReason = 0, bool withOptions = false) {
        // QString::arg fills the lowest numbered marker first, so the order of the calls is the
        // order of %1 to %6: the device's reason comes before the active connection's, the reverse
        // of the parameters. %1 is replaced by "%d", which Python then formats with the attempt
        // number. That number is kept on the mock's manager object and goes on counting when the
        // method is scripted again, so five attempts in one test get the paths attempt1 to
        // attempt5.
        const QString code =
            QStringLiteral(
                "n = getattr(self, 'attempts', 0) + 1\n"
                "self.attempts = n\n"
                "conn = '/org/freedesktop/NetworkManager/Settings/attempt%1' % n\n"
                "active = '/org/freedesktop/NetworkManager/ActiveConnection/attempt%1' % n\n"
                "self.AddObject(conn, 'org.freedesktop.NetworkManager.Settings.Connection', "
                "{'Unsaved': False}, [('Delete', '', '', '')])\n"
                "self.AddObject(active, 'org.freedesktop.NetworkManager.Connection.Active', "
                "{'State': dbus.UInt32(%2), 'Id': 'attempt', 'Connection': dbus.ObjectPath(conn), "
                "'Default': True, 'Default6': False}, [])\n"
                "from gi.repository import GLib\n"
                "def finish(path=active, dev=args[1]):\n"
                "    objects[dev].props['org.freedesktop.NetworkManager.Device']['StateReason'] = "
                "dbus.Struct((dbus.UInt32(120), dbus.UInt32(%3)), signature='uu')\n"
                "    objects[path].UpdateProperties("
                "'org.freedesktop.NetworkManager.Connection.Active', {'State': dbus.UInt32(4)})\n"
                "    objects[path].EmitSignal('org.freedesktop.NetworkManager.Connection.Active', "
                "'StateChanged', 'uu', [dbus.UInt32(4), dbus.UInt32(%4)])\n"
                "    return False\n"
                "if %5 >= 0:\n"
                "    GLib.timeout_add(%5, finish)\n"
                "ret = (dbus.ObjectPath(conn), dbus.ObjectPath(active)%6)\n")
                .arg(QStringLiteral("%d"))
                .arg(initialState)
                .arg(deviceReason)
                .arg(activeReason)
                .arg(failAfterMs)
                .arg(withOptions ? QStringLiteral(", dbus.Dictionary({}, signature='sv')")
                                 : QString());
        // The script serves both methods, which differ in their signatures: the newer one takes a
        // fourth argument with options and returns an extra dictionary, added through %6. In
        // either form failAfterMs of -1 makes the script's test "-1 >= 0" false, so no timer is
        // set and the attempt stays in its initial state.
        if (withOptions) {
            // When the timer does run, the script stores the device's StateReason before it
            // announces the new state, so a client that reads the reason on the StateChanged
            // signal finds the one that belongs to it. The path and the device are bound as
            // default arguments when finish() is defined, and returning False makes the timer fire
            // once.
            mock_.AddMethod(kManagerPath, kManager, QStringLiteral("AddAndActivateConnection2"),
                            QStringLiteral("a{sa{sv}}ooa{sv}"), QStringLiteral("ooa{sv}"), code);
        } else {
            mock_.AddMethod(kManagerPath, kManager, QStringLiteral("AddAndActivateConnection"),
                            QStringLiteral("a{sa{sv}}oo"), QStringLiteral("oo"), code);
        }
    }

    // NetworkManager's store of saved connections as the real one keeps it: GetSettings without
    // the keys and GetSecrets with them, Update and Update2 replacing all settings (keeping the
    // stored keys when the new ones carry none, as NetworkManager does), one copy in memory and
    // one on disk. Activating a connection works when its key in memory is `key` and fails
    // with NO_SECRETS otherwise, as an access point with that key would. Without update2 the
    // connections offer only Update, as before NetworkManager 1.12.
    void InstallConnectionStore(const QString& key, bool update2 = true) {
        // Memory and disk are two dictionaries by object path; a connection added as unsaved gets
        // no disk entry. An update with empty settings keeps the ones in memory, and its flag 1
        // decides whether the result is copied to disk; plain Update passes 1, so it writes both.
        // If the new settings hold no key at all, the old keys are carried over. Adding and
        // deleting rebuild the manager's Connections list, where paths that do not begin with the
        // store's prefix are left as they are.
        const QString code = QStringLiteral(R"PY(
class ConnectionStore:
    CONN = 'org.freedesktop.NetworkManager.Settings.Connection'
    ACTIVE = 'org.freedesktop.NetworkManager.Connection.Active'
    SETTINGS = '/org/freedesktop/NetworkManager/Settings'
    SECRETS = ('psk', 'wep-key0')

    def __init__(self, root, key, update2):
        self.root, self.key, self.update2 = root, key, update2
        self.memory, self.disk, self.original_ipv4 = {}, {}, {}
        self.count, self.activations = 0, []

    @staticmethod
    def copy(settings):
        return {str(g): dict(v) for g, v in settings.items()}

    @staticmethod
    def wire(settings):
        return dbus.Dictionary({g: dbus.Dictionary(v, signature='sv') for g, v in
                                settings.items()}, signature='sa{sv}')

    def publish(self):
        settings = objects[self.SETTINGS]
        iface = 'org.freedesktop.NetworkManager.Settings'
        others = [p for p in settings.Get(iface, 'Connections')
                  if not str(p).startswith(self.SETTINGS + '/store')]
        settings.Set(iface, 'Connections', dbus.Array(
            others + [dbus.ObjectPath(p) for p in sorted(self.memory)], signature='o'))

    def add(self, settings, unsaved=False):
        self.count += 1
        path = self.SETTINGS + '/store%d' % self.count
        methods = [
            ('GetSettings', '', 'a{sa{sv}}', 'ret = connection_store.public(self.path)'),
            ('GetSecrets', 's', 'a{sa{sv}}', 'ret = connection_store.secrets(self.path, args[0])'),
            ('Update', 'a{sa{sv}}', '', 'connection_store.update(self.path, args[0], 1)'),
            ('Delete', '', '', 'connection_store.delete(self.path)'),
        ]
        if self.update2:
            methods.append(('Update2', 'a{sa{sv}}ua{sv}', 'a{sv}',
                            'connection_store.update(self.path, args[0], args[1])\n'
                            'ret = dbus.Dictionary({}, signature="sv")'))
        self.root.AddObject(path, self.CONN, {'Unsaved': unsaved}, methods)
        self.memory[path] = self.copy(settings)
        if not unsaved:
            self.disk[path] = self.copy(settings)
        self.original_ipv4[path] = dict(settings.get('ipv4', {}))
        self.publish()
        return dbus.ObjectPath(path)

    def public(self, path):
        return self.wire({g: {k: v for k, v in vals.items() if k not in self.SECRETS}
                          for g, vals in self.memory[path].items()})

    def secrets(self, path, setting):
        vals = self.memory[path].get(setting, {})
        return self.wire({setting: {k: v for k, v in vals.items() if k in self.SECRETS}})

    def update(self, path, settings, flags):
        new = self.copy(self.memory[path] if len(settings) == 0 else settings)
        if not any(k in self.SECRETS for vals in new.values() for k in vals):
            for g, vals in self.memory[path].items():
                for k, v in vals.items():
                    if k in self.SECRETS:
                        new.setdefault(g, {})[k] = v
        self.memory[path] = new
        if flags & 1:
            self.disk[path] = self.copy(new)

    def delete(self, path):
        del self.memory[path]
        self.disk.pop(path, None)
        self.publish()
        self.root.RemoveObject(path)

    @staticmethod
    def psk(settings):
        return str(settings.get('802-11-wireless-security', {}).get('psk', ''))

    def activate(self, conn):
        from gi.repository import GLib
        conn = str(conn)
        self.count += 1
        active = '/org/freedesktop/NetworkManager/ActiveConnection/store%d' % self.count
        self.root.AddObject(active, self.ACTIVE,
                            {'State': dbus.UInt32(1), 'Id': 'store',
                             'Connection': dbus.ObjectPath(conn), 'Default': True,
                             'Default6': False}, [])
        key = self.psk(self.memory[conn])
        self.activations.append((key, self.psk(self.disk.get(conn, {}))))
        ok = key == self.key
        def finish():
            state = 2 if ok else 4
            objects[active].UpdateProperties(self.ACTIVE, {'State': dbus.UInt32(state)})
            objects[active].EmitSignal(self.ACTIVE, 'StateChanged', 'uu',
                                       [dbus.UInt32(state), dbus.UInt32(0 if ok else 9)])
            return False
        GLib.timeout_add(100, finish)
        return dbus.ObjectPath(active)

    def add_user_connection(self, ssid, key, unsaved):
        # As a user set it up in the desktop's settings, with addresses of their own (or, when
        # unsaved, as a tool made it for this boot only).
        return self.add({
            'connection': {'id': ssid, 'uuid': 'c0ffee00-0000-4000-8000-%012d' % self.count,
                           'type': '802-11-wireless', 'autoconnect': True},
            '802-11-wireless': {'ssid': dbus.ByteArray(ssid.encode()), 'mode': 'infrastructure',
                                'security': '802-11-wireless-security'},
            '802-11-wireless-security': {'key-mgmt': 'wpa-psk', 'psk': key},
            'ipv4': {'method': 'manual',
                     'address-data': dbus.Array([dbus.Dictionary(
                         {'address': '192.168.1.50', 'prefix': dbus.UInt32(24)},
                         signature='sv')], signature='a{sv}'),
                     'dns': dbus.Array([dbus.UInt32(0x0101a8c0)], signature='u')},
        }, unsaved)

    def state(self, path):
        path = str(path)
        if path not in self.memory:
            return dbus.Dictionary({'exists': False}, signature='sv')
        memory = self.memory[path]
        return dbus.Dictionary({
            'exists': True, 'memory-psk': self.psk(memory),
            'disk-psk': self.psk(self.disk.get(path, {})),
            'autoconnect': bool(memory['connection'].get('autoconnect', True)),
            'ipv4-intact': dict(memory.get('ipv4', {})) == self.original_ipv4[path],
        }, signature='sv')

    def paths_for(self, ssid):
        return dbus.Array([dbus.ObjectPath(p) for p, s in sorted(self.memory.items())
                           if bytes(s['802-11-wireless']['ssid']) == ssid.encode()],
                          signature='o')

globals()['connection_store'] = ConnectionStore(self, args[0], args[1])
)PY");
        // AddMethod hands over code that runs when the method is called, so the class above does
        // not exist in the mock until Install is called below. Its last line puts the store into
        // the mock's global names, where the snippets of the other methods find it as
        // connection_store.
        mock_.AddMethod(kManagerPath, kStoreTest, QStringLiteral("Install"), QStringLiteral("sb"),
                        QString(), code);
        // The call goes to the test's own interface, so it uses CallService rather than Mock,
        // which speaks to the mock's control interface. Calling Install again would replace the
        // store with an empty one.
        const auto reply =
            mock_.CallService(kManagerPath, kStoreTest, QStringLiteral("Install"), {key, update2});
        // The methods added below all refer to connection_store and would fail by name without it.
        // The assertion leaves this helper, not the test that called it.
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // Activation looks at the connection alone; the device and access point arguments are
        // ignored. The new active connection starts in state 1 and moves after 100 ms to 2 if the
        // key in memory equals the store's key, or to 4 with reason 9 if not. The key is compared
        // when activation starts, so changing it during those 100 ms has no effect on the outcome.
        mock_.AddMethod(kManagerPath, kManager, QStringLiteral("ActivateConnection"),
                        QStringLiteral("ooo"), QStringLiteral("o"),
                        QStringLiteral("ret = connection_store.activate(args[0])"));
        // The connection is added as a saved one, in memory and on disk, before its key is tried.
        // It stays in the store after a failed attempt unless the backend deletes it.
        mock_.AddMethod(kManagerPath, kManager, QStringLiteral("AddAndActivateConnection"),
                        QStringLiteral("a{sa{sv}}oo"), QStringLiteral("oo"),
                        QStringLiteral("path = connection_store.add(args[0])\n"
                                       "ret = (path, connection_store.activate(path))"));
        // Each entry is a method name, its input and output signatures and its Python body.
        // KeysAtLastActivation returns the pair recorded when the last activation began, the key
        // in memory and the key on disk, so a test can see the state during an attempt that has
        // since been undone. It fails if nothing was activated yet.
        const std::vector<std::tuple<QString, QString, QString, QString>> helpers = {
            {QStringLiteral("SetKey"), QStringLiteral("s"), QString(),
             QStringLiteral("connection_store.key = str(args[0])")},
            {QStringLiteral("AddUserConnection"), QStringLiteral("ssb"), QStringLiteral("o"),
             QStringLiteral(
                 "ret = connection_store.add_user_connection(args[0], args[1], args[2])")},
            {QStringLiteral("State"), QStringLiteral("o"), QStringLiteral("a{sv}"),
             QStringLiteral("ret = connection_store.state(args[0])")},
            {QStringLiteral("PathsFor"), QStringLiteral("s"), QStringLiteral("ao"),
             QStringLiteral("ret = connection_store.paths_for(args[0])")},
            {QStringLiteral("KeysAtLastActivation"), QString(), QStringLiteral("ss"),
             QStringLiteral("ret = connection_store.activations[-1]")},
        };
        for (const auto& [name, in, out, body] : helpers) {
            mock_.AddMethod(kManagerPath, kStoreTest, name, in, out, body);
        }
    }

    // A device that sees "Home" (WPA2 personal) beside the store, and its adapter.
    std::shared_ptr<WiFiAdapter> OpenAdapterSeeingHome(const QString& key, bool update2 = true) {
        // The key is the one the pretended access point accepts, not one that is saved: the store
        // starts empty, and tests add connections with AddUserConnection.
        const QString device =
            AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
        mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                             QStringLiteral("D0:37:42:C0:78:67"), 2437, 76, kPrivacy, 0,
                             kRsnPskCcmp);
        InstallConnectionStore(key, update2);
        // Kept in the fixture so that the backend goes on living after this helper returns, for as
        // long as the test uses the adapter.
        backend_ = Backend();
        return Open(*backend_, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    }
    // Describes the access point made in OpenAdapterSeeingHome, with the same BSSID in lower case,
    // which is how scan reports write it. The security pair is what the backend derives from
    // kRsnPskCcmp.
    static WiFiAvailableNetwork HomeEntry() {
        return Entry(QStringLiteral("Home"), QStringLiteral("d0:37:42:c0:78:67"),
                     NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp);
    }
    // A connection the user saved with the desktop's settings; its path.
    QString AddUserConnection(const QString& ssid, const char* key, bool unsaved = false) {
        // The reply holds an object path, which has to be taken out as QDBusObjectPath before its
        // text can be read. When unsaved is set the store keeps the connection in memory alone.
        return Store(QStringLiteral("AddUserConnection"), {ssid, QString::fromUtf8(key), unsaved})
            .arguments()
            .value(0)
            .value<QDBusObjectPath>()
            .path();
    }

    // An error reply is recorded as a failure under the method's name but is still returned, so
    // the callers below unpack it in ways that give an empty result instead of stopping.
    QDBusMessage Store(const QString& method, const QVariantList& args = {}) {
        const QDBusMessage reply = mock_.CallService(kManagerPath, kStoreTest, method, args);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
        return reply;
    }
    // The store sorts the paths as text and compares the SSID as bytes. A saved connection that
    // was duplicated shows up here as a second path, which is why the tests compare the whole
    // list.
    QStringList StoredPathsFor(const QString& ssid) {
        QStringList paths;
        for (const QString& path :
             dbus::AsObjectPaths(Store(QStringLiteral("PathsFor"), {ssid}).arguments().value(0))) {
            paths << path;
        }
        return paths;
    }
    // For a path that is no longer in the store the map holds just "exists" with false. Looking up
    // "memory-psk" or another key then gives an invalid value, so a comparison with an expected
    // key fails as it should.
    QVariantMap StoredState(const QString& path) {
        return dbus::AsPropertyMap(
                   Store(QStringLiteral("State"), {Path(path)}).arguments().value(0))
            .value_or(QVariantMap{});
    }

    // Reads the last call of AddAndActivateConnection, whose three arguments are the settings, the
    // device and the access point. Calls of AddAndActivateConnection2 are recorded under their own
    // name and are not seen here.
    dbus::Settings LastAddedSettings() {
        const QVariantList args =
            mock_.LastCallArguments(kManagerPath, QStringLiteral("AddAndActivateConnection"));
        EXPECT_EQ(args.size(), 3);
        const auto settings = dbus::AsSettings(args.value(0));
        EXPECT_TRUE(settings.has_value());
        return settings.value_or(dbus::Settings{});
    }

    // The mock is declared before the backend and is therefore destroyed after it, so the bus
    // still exists while the backend is taken down.
    MockNetworkManager mock_;
    std::shared_ptr<NetworkManagerWiFi> backend_;
};

// Fills just the fields that name a network and its security. Signal, frequency and the rest keep
// their defaults, as these entries are passed to ConnectAsync and are not compared with a report.
WiFiAvailableNetwork Entry(const QString& ssid, const QString& bssid,
                           NetworkAuthenticationType auth, NetworkEncryptionType enc) {
    WiFiAvailableNetwork network;
    network.Ssid = ssid;
    network.Bssid = bssid;
    network.SecuritySettings = NetworkSecuritySettings{auth, enc};
    return network;
}

// One row of a real `nmcli dev wifi` table.
struct NmcliRow {
    QString ssid; // "" for "--"
    QString bssid;
    // In MHz, while a report counts in kHz: 2437 here is expected as 2437000 there.
    unsigned frequency = 0;
    // A percentage, the same scale as an access point's Strength. It is compared in dBm after
    // DbmFromPercentage.
    unsigned signal = 0;
    QString security;
    bool active = false;
};

// Lines that do not fit the pattern, such as the heading, are passed over. If the file cannot be
// opened the failure is recorded and the result is empty, so the caller's check of the row count
// stops the test.
std::vector<NmcliRow> ReadNmcliTable() {
    QFile file(QStringLiteral(TOLVANE_REALDATA_DIR "/scans/nmcli-01-ubuntuforums-us-24ap-2g.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "missing fixture";
    // The columns are told apart by spaces. The SSID runs up to the first gap of two or more, so a
    // name with single spaces in it stays whole, and the security column may hold several words,
    // such as "WPA1 WPA2", because it runs up to the final yes or no. The channel, rate and bars
    // are matched but not kept. The object is static so that the pattern is built once.
    static const QRegularExpression kRow(QStringLiteral(
        R"(^(.+?)\s{2,}([0-9A-F:]{17})\s+Infra\s+\d+\s+(\d+) MHz\s+\S+ Mbit/s\s+(\d+)\s+\S+\s+(.+?)\s+(yes|no)\b)"));
    std::vector<NmcliRow> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const auto match = kRow.match(QString::fromUtf8(line));
        if (!match.hasMatch()) {
            continue;
        }
        NmcliRow row;
        // nmcli prints "--" for a network without a name. It becomes an empty name here, which is
        // also what the report is expected to hold for it.
        row.ssid = match.captured(1).trimmed() == QLatin1String("--") ? QString()
                                                                      : match.captured(1).trimmed();
        row.bssid = match.captured(2);
        row.frequency = match.captured(3).toUInt();
        row.signal = match.captured(4).toUInt();
        row.security = match.captured(5).trimmed();
        row.active = match.captured(6) == QLatin1String("yes");
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// ---- adapters and access ----------------------------------------------------------------------

TEST_F(NetworkManagerTest, WiFiDevicesAreTheAdaptersWithStableIds) {
    // wlan1 is added first and wlan0 second, while the checks below expect wlan0 in front, so the
    // list must not simply follow the order in which devices appeared. The address is given in
    // upper case and is expected in lower case in the ID.
    const QString second = AddDevice(QStringLiteral("wlan1"), QStringLiteral("AA:BB:CC:00:00:01"));
    const QString first = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    // A device that is not Wi-Fi must not be listed; the expected size of 2 counts the wireless
    // ones alone.
    mock_.Mock(kTemplate, QStringLiteral("AddEthernetDevice"),
               {QStringLiteral("ethdev"), QStringLiteral("eth0"), 100});
    // Not managed is "not enabled"; a device whose radio is off is still enabled.
    mock_.Update(second, kDevice, {{QStringLiteral("Managed"), false}});
    // State 20 is the device with its radio off. It must come out as enabled, unlike wlan1, which
    // is made unmanaged above.
    mock_.Update(first, kDevice, {{QStringLiteral("State"), QVariant::fromValue<uint>(20)}});

    const auto backend = Backend();
    EXPECT_TRUE(Await(backend->HasWiFiDevice()));
    auto list = Await(backend->FindAllAsync());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Id, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    EXPECT_EQ(list[0].Name, QStringLiteral("wlan0 (dbusmock)"));
    EXPECT_TRUE(list[0].IsEnabled);
    EXPECT_EQ(list[1].Id, QStringLiteral("wifi:aa:bb:cc:00:00:01"));
    EXPECT_FALSE(list[1].IsEnabled);

    // Two devices claiming one permanent address, or none usable: the interface name.
    mock_.Update(first, kWireless,
                 {{QStringLiteral("PermHwAddress"), QStringLiteral("AA:BB:CC:00:00:01")}});
    // With the same address on both devices neither may keep it: an ID like wifi:aa:bb:cc:00:00:01
    // would no longer tell them apart. So both change to interface names, not just the one that
    // was altered.
    list = Await(backend->FindAllAsync());
    EXPECT_EQ(list[0].Id, QStringLiteral("wifi:wlan0"));
    EXPECT_EQ(list[1].Id, QStringLiteral("wifi:wlan1"));
    // The two addresses are now unusable for different reasons: a number where text belongs, and
    // below it an address of zeros. Neither may end up in an ID, and the wrong type must not make
    // the listing fail.
    mock_.Update(first, kWireless,
                 {{QStringLiteral("PermHwAddress"), QVariant::fromValue<uint>(7)}});
    mock_.Update(second, kWireless,
                 {{QStringLiteral("PermHwAddress"), QStringLiteral("00:00:00:00:00:00")}});
    list = Await(backend->FindAllAsync());
    EXPECT_EQ(list[0].Id, QStringLiteral("wifi:wlan0"));
    EXPECT_EQ(list[1].Id, QStringLiteral("wifi:wlan1"));

    // An unknown ID is answered with null, not with an exception, so a stored adapter that has
    // gone can be told from a failure.
    EXPECT_EQ(Await(backend->FromIdAsync(QStringLiteral("wifi:gone"))), nullptr);
}

// The answer is read anew at each request: the same backend gives three results in a row as the
// mock's GetPermissions is replaced under it.
TEST_F(NetworkManagerTest, AccessFollowsNetworkManagersPermissions) {
    AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    const auto backend = Backend();
    EXPECT_EQ(Await(backend->RequestAccessAsync()), WiFiAccessStatus::Allowed);
    mock_.AddMethod(kManagerPath, kManager, QStringLiteral("GetPermissions"), QString(),
                    QStringLiteral("a{ss}"),
                    QStringLiteral("ret = {'org.freedesktop.NetworkManager.network-control': "
                                   "'no'}"));
    // "no" for network-control means that NetworkManager will refuse this user outright, so access
    // is denied by the system and not by a choice of the user.
    EXPECT_EQ(Await(backend->RequestAccessAsync()), WiFiAccessStatus::DeniedBySystem);
    // "auth" means the user can still get the right by authenticating when the action is made, so
    // it counts as allowed.
    mock_.AddMethod(kManagerPath, kManager, QStringLiteral("GetPermissions"), QString(),
                    QStringLiteral("a{ss}"),
                    QStringLiteral("ret = {'org.freedesktop.NetworkManager.network-control': "
                                   "'auth'}"));
    EXPECT_EQ(Await(backend->RequestAccessAsync()), WiFiAccessStatus::Allowed);
}

// Uses no fixture, because the fixture puts a NetworkManager on its bus. Here the bus itself works
// and just the service name has no owner.
TEST(NetworkManagerAbsentTest, NoServiceOnTheBus) {
    MockNetworkManager bus(false);
    ASSERT_TRUE(bus.Error().isEmpty()) << bus.Error().toStdString();
    NetworkManagerOptions options;
    options.bus = bus.Bus();
    const auto backend = NetworkManagerWiFi::Create(options);
    // With nobody to ask, access is neither allowed nor denied, and the question about a device is
    // answered with false instead of an exception.
    EXPECT_EQ(Await(backend->RequestAccessAsync()), WiFiAccessStatus::Unspecified);
    EXPECT_FALSE(Await(backend->HasWiFiDevice()));
    // This backend has not seen an adapter yet, so it has none to keep in the list and the call
    // fails. Once it has seen one, the list survives a stop of the service, as the tests of
    // NetworkManager going away show.
    EXPECT_THROW(Await(backend->FindAllAsync()), PlatformError);
}

// ---- scanning and the report ------------------------------------------------------------------

TEST_F(NetworkManagerTest, ReportOfARealScanWithATimestampFixedPerScan) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    const std::vector<NmcliRow> rows = ReadNmcliTable();
    // Guards the test's own input: if the pattern stopped matching some lines, the comparisons
    // below would still pass on the rows that were left.
    ASSERT_EQ(rows.size(), 23u);
    int index = 0;
    for (const NmcliRow& row : rows) {
        unsigned wpa = 0;
        unsigned rsn = 0;
        // A row marked "WPA1 WPA2" passes both conditions and gets both masks, like a network in
        // mixed mode. A WEP row passes neither and is told from an open one by the privacy flag
        // alone.
        if (row.security.contains(QLatin1String("WPA1"))) {
            wpa = kWpaPskTkip;
        }
        if (row.security.contains(QLatin1String("WPA2"))) {
            rsn = kRsnPskCcmp;
        }
        const unsigned flags = row.security == QLatin1String("--") ? 0 : kPrivacy;
        mock_.AddAccessPoint(device, QStringLiteral("ap%1").arg(index++), row.ssid.toUtf8(),
                             row.bssid, row.frequency, row.signal, flags, wpa, rsn);
    }
    // A scan ends 100 ms after the request, when the mock moves LastScan on. Without this nothing
    // would tell the backend that its scan is over.
    mock_.MakeScansWork(device, 100);

    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->NetworkReport(), nullptr); // never scanned

    Await(adapter->ScanAsync());
    const auto report = adapter->NetworkReport();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->AvailableNetworks.has_value());
    ASSERT_EQ(report->AvailableNetworks->size(), rows.size());
    for (const NmcliRow& row : rows) {
        SCOPED_TRACE(row.bssid.toStdString());
        // Rows are found by BSSID, since the order of the report need not be that of the table and
        // several access points can share a name. The table writes the address in upper case and
        // the report in lower case.
        const auto found = std::find_if(
            report->AvailableNetworks->begin(), report->AvailableNetworks->end(),
            [&row](const WiFiAvailableNetwork& n) { return n.Bssid == row.bssid.toLower(); });
        ASSERT_NE(found, report->AvailableNetworks->end());
        EXPECT_EQ(found->Ssid, row.ssid);
        EXPECT_EQ(found->ChannelCenterFrequencyInKilohertz, static_cast<int>(row.frequency) * 1000);
        // The expected value comes from the backend's own conversion, so this checks that the
        // right percentage reaches it, not the formula itself. The bars below are likewise derived
        // from the dBm value of the same entry.
        EXPECT_DOUBLE_EQ(found->NetworkRssiInDecibelMilliwatts,
                         DbmFromPercentage(static_cast<int>(row.signal)));
        EXPECT_EQ(found->SignalBars, SignalBarsFromDbm(found->NetworkRssiInDecibelMilliwatts));
        EXPECT_EQ(found->NetworkKind, WiFiNetworkKind::Infrastructure);
        ASSERT_TRUE(found->SecuritySettings.has_value());
        using A = NetworkAuthenticationType;
        using E = NetworkEncryptionType;
        // The comparisons are with the whole text, so a row with both WPA1 and WPA2 falls through
        // to the last branch: a mixed network is reported by its stronger side, RSNA with CCMP.
        const auto expected =
            row.security == QLatin1String("--")     ? std::pair{A::Open80211, E::None}
            : row.security == QLatin1String("WEP")  ? std::pair{A::Open80211, E::Wep}
            : row.security == QLatin1String("WPA1") ? std::pair{A::WpaPsk, E::Tkip}
                                                    : std::pair{A::RsnaPsk, E::Ccmp};
        EXPECT_EQ(found->SecuritySettings->NetworkAuthenticationType, expected.first);
        EXPECT_EQ(found->SecuritySettings->NetworkEncryptionType, expected.second);
    }

    // Read again, or through a freshly opened adapter: the same scan, the same timestamp.
    EXPECT_EQ(adapter->NetworkReport()->Timestamp, report->Timestamp);
    // The timestamp belongs to the scan, not to the moment of reading or to the adapter object. A
    // new adapter therefore has a report at once, without a scan of its own.
    const auto reopened = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->NetworkReport()->Timestamp, report->Timestamp);

    Await(adapter->ScanAsync());
    EXPECT_GT(adapter->NetworkReport()->Timestamp, report->Timestamp);
    // One request for each of the two ScanAsync calls: reading reports and opening a second
    // adapter caused none.
    EXPECT_EQ(mock_.CallCount(device, QStringLiteral("RequestScan")), 2);
}

TEST_F(NetworkManagerTest, RefusedScanRequestWaitsForTheNextScan) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    mock_.AddAccessPoint(device, QStringLiteral("a"), "Cafe", QStringLiteral("02:00:00:00:00:01"),
                         2412, 70, 0, 0, 0);
    // The request itself gets an error reply, but a scan still ends 300 ms later. ScanAsync has to
    // take that scan as its result; if it passed on the refusal, the await below would throw and
    // end the test.
    mock_.MakeScansWork(device, 300, /*refuse=*/true, /*endAnyway=*/true);
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    Await(adapter->ScanAsync());
    ASSERT_NE(adapter->NetworkReport(), nullptr);
    EXPECT_EQ(adapter->NetworkReport()->AvailableNetworks->size(), 1u);
}

TEST_F(NetworkManagerTest, ScanWaitIsBounded) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    // The request is refused and no scan follows, so the delay of 0 plays no part. The one thing
    // that can end the wait is the backend's timeout.
    mock_.MakeScansWork(device, 0, /*refuse=*/true, /*endAnyway=*/false);
    const auto backend = Backend(700ms);
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(Await(adapter->ScanAsync()), PlatformTimeout);
    // The two limits show that the 700 ms given to the backend are what ended the wait. Below 600
    // ms it would have given up without waiting, with 100 ms left as slack for the timers; the
    // upper limit stays under the 5 s that Backend() uses by default.
    EXPECT_GE(timer.elapsed(), 600);
    EXPECT_LT(timer.elapsed(), 4000);
    EXPECT_EQ(adapter->NetworkReport(), nullptr);
}

TEST_F(NetworkManagerTest, DeviceWithItsRadioOffFailsAtOnce) {
    const QString device =
        AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"), 20);
    mock_.MakeScansWork(device, 100);
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    EXPECT_THROW(Await(adapter->ScanAsync()), PlatformError);
    // State 20 was set when the device was made, and scanning works in the mock, so a request
    // would have succeeded. The count of 0 shows that the state is looked at before anything is
    // requested.
    EXPECT_EQ(mock_.CallCount(device, QStringLiteral("RequestScan")), 0);
}

TEST_F(NetworkManagerTest, DeviceWithoutLastScanReportsItsAccessPointsAfterTheRequest) {
    // Nothing tells when its scan ends: the request is taken as done after a pause.
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"),
                                     kDisconnected, /*older=*/true);
    mock_.AddAccessPoint(device, QStringLiteral("a"), "Cafe", QStringLiteral("02:00:00:00:00:01"),
                         2412, 70, 0, 0, 0);
    mock_.AddAccessPoint(device, QStringLiteral("b"), "Library",
                         QStringLiteral("02:00:00:00:00:02"), 5180, 40, kPrivacy, 0, kRsnPskCcmp);
    // MakeScansWork is not called in this test: its scans end by moving LastScan on, and this
    // device does not have that property.
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->NetworkReport(), nullptr); // no scan is known to have ended yet

    Await(adapter->ScanAsync());
    EXPECT_EQ(mock_.CallCount(device, QStringLiteral("RequestScan")), 1);
    ASSERT_NE(adapter->NetworkReport(), nullptr);
    // Without LastScan there is no time to take from the device, yet the report must still carry a
    // usable one.
    EXPECT_TRUE(adapter->NetworkReport()->Timestamp.isValid());
    EXPECT_EQ(Ssids(*adapter),
              (std::vector<QString>{QStringLiteral("Cafe"), QStringLiteral("Library")}));
}

TEST_F(NetworkManagerTest, WithoutGetAllAccessPointsTheListComesFromTheProperty) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    mock_.AddAccessPoint(device, QStringLiteral("a"), "Cafe", QStringLiteral("02:00:00:00:00:01"),
                         2412, 70, 0, 0, 0);
    mock_.AddAccessPoint(device, QStringLiteral("b"), "Library",
                         QStringLiteral("02:00:00:00:00:02"), 5180, 40, kPrivacy, 0, kRsnPskCcmp);
    // As a NetworkManager that does not know the method answers.
    mock_.AddMethod(device, kWireless, QStringLiteral("GetAllAccessPoints"), QString(),
                    QStringLiteral("ao"),
                    QStringLiteral("raise dbus.exceptions.DBusException('no such method', "
                                   "name='org.freedesktop.DBus.Error.UnknownMethod')"));
    mock_.MakeScansWork(device, 50);
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);

    Await(adapter->ScanAsync());
    // The method was tried once and its UnknownMethod error led to the AccessPoints property, in
    // the same scan. The list below has the same content that the method would have given.
    EXPECT_EQ(mock_.CallCount(device, QStringLiteral("GetAllAccessPoints")), 1);
    EXPECT_EQ(Ssids(*adapter),
              (std::vector<QString>{QStringLiteral("Cafe"), QStringLiteral("Library")}));

    // Neither way lists them: the scan fails rather than report an empty building, and the
    // last report stays.
    const auto before = adapter->NetworkReport();
    const QString testInterface = QStringLiteral("io.github.tolvane.Test.Device");
    // The property is deleted by code that runs inside the mock object, since Update can change a
    // value but cannot take a property away. With GetAllAccessPoints already failing, both sources
    // are now closed.
    mock_.AddMethod(device, testInterface, QStringLiteral("ForgetAccessPoints"), QString(),
                    QString(),
                    QStringLiteral("del self.props['org.freedesktop.NetworkManager.Device."
                                   "Wireless']['AccessPoints']"));
    ASSERT_EQ(
        mock_.CallService(device, testInterface, QStringLiteral("ForgetAccessPoints"), {}).type(),
        QDBusMessage::ReplyMessage);
    // The request and the end of the scan still work here, so the failure comes from reading the
    // list. An empty report would look the same as a place without networks.
    EXPECT_THROW(Await(adapter->ScanAsync()), PlatformError);
    EXPECT_EQ(adapter->NetworkReport(), before);
}

// ---- NetworkManager going away and coming back -------------------------------------------------

class NetworkManagerAwayTest : public NetworkManagerTest {
protected:
    static constexpr const char* kMac = "aa:bb:cc:00:00:02";
    // The prefix "wifi:" and the address in kMac; the two must be changed together. DeviceWith
    // gives this address to each device it makes, so a device that returns under another object
    // path is the same adapter to the backend.
    const QString id = QStringLiteral("wifi:aa:bb:cc:00:00:02");

    // The timeouts run in real time, while the time the backend reads through options.now is the
    // test's own clock. The status object is shared: the backend writes the current problem into
    // it and the test reads it there.
    std::shared_ptr<NetworkManagerWiFi> BackendWithStatus(std::chrono::milliseconds callTimeout) {
        NetworkManagerOptions options;
        options.bus = mock_.Bus();
        options.callTimeout = callTimeout;
        options.scanTimeout = 3s;
        options.status = status;
        // The function reads the member at each call, so moving the clock in a test takes effect
        // on a backend that already exists. It holds a pointer to the fixture, so the backend must
        // not be used after the fixture is gone.
        options.now = [this] { return clock; };
        return NetworkManagerWiFi::Create(options);
    }
    // A device with one access point whose scans work, under a device object name of its own.
    QString DeviceWith(const QString& objectName, const QByteArray& ssid, const QString& bssid) {
        // Calls the mock directly because AddDevice would derive the object name from the
        // interface name. Here the object name has to change while interface and address stay the
        // same, as after a restart of NetworkManager.
        QString device = mock_.AddWiFiDevice(objectName, QStringLiteral("wlan0"), kDisconnected,
                                             QLatin1String(kMac));
        mock_.AddAccessPoint(device, objectName + QStringLiteral("ap"), ssid, bssid, 2412, 70, 0, 0,
                             0);
        mock_.MakeScansWork(device, 50);
        return device;
    }
    // The adapter, opened and scanned once while NetworkManager works.
    std::shared_ptr<WiFiAdapter> OpenAndScan(NetworkManagerWiFi& backend) {
        // Gives the backend something to remember, a known adapter and a report, before a test
        // takes the service away. Null is passed on to the caller when the adapter could not be
        // opened.
        auto adapter = Open(backend, id);
        if (adapter) {
            Await(adapter->ScanAsync());
        }
        return adapter;
    }
    // A platform on this backend (its status included) with one device that scans, stored as
    // the adapter in use.
    void PlatformWithDevice(fakes::FakePlatform& rig) {
        DeviceWith(QStringLiteral("first"), "Cafe", QStringLiteral("02:00:00:00:00:01"));
        // A static flag, so it would carry its value over from an earlier test in the same
        // process. It is reset because these tests count dialogs or run the page.
        Tolvane::AppData::messageBoxAlreadyOpen = false;
        const auto backend = BackendWithStatus(2s);
        // The adapters, the network information and the status all come from one backend, so they
        // agree on whether NetworkManager is there. If they came from separate ones, the page
        // could show a problem that its scans do not have.
        rig.platform.wifiAdapters = backend;
        rig.platform.networkInformation = backend->Information();
        rig.platform.wifiBackend = status;
        rig.settings->values[QStringLiteral("useAdapterId")] = id;
    }

    std::shared_ptr<WiFiBackendStatus> status =
        std::make_shared<WiFiBackendStatus>(QStringLiteral("NetworkManager"));
    // Starts at a fixed moment with an offset of 3600 s from UTC and moves just when a test moves
    // it. How long devices stay listed can thus be tested without waiting.
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1798000000, Qt::OffsetFromUTC, 3600);
};

TEST_F(NetworkManagerAwayTest, StopsAndComesBackWithOtherObjectPaths) {
    const QString before =
        DeviceWith(QStringLiteral("first"), "Cafe", QStringLiteral("02:00:00:00:00:01"));
    const auto backend = BackendWithStatus(2s);
    const auto adapter = OpenAndScan(*backend);
    ASSERT_NE(adapter, nullptr);
    const auto shown = adapter->NetworkReport();
    ASSERT_EQ(Ssids(*adapter), std::vector<QString>{QStringLiteral("Cafe")});
    EXPECT_EQ(status->Problem(), QString());

    // The mock's name leaves the bus while the bus connection stays open, so the backend sees an
    // absent service and not a broken connection.
    mock_.StopService();
    // The adapter stays listed (no "no adapter" on a restart), cannot be opened, and its scans
    // fail while the last report stays as it was.
    const auto listed = Await(backend->FindAllAsync());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Id, id);
    EXPECT_EQ(status->Problem(), kNetworkManagerNotRunning);
    // Listed and openable are two things: the ID is still in the list above, but there is no
    // device behind it to open.
    EXPECT_EQ(Await(backend->FromIdAsync(id)), nullptr);
    EXPECT_THROW(Await(adapter->ScanAsync()), PlatformError);
    // The failed scan must not replace or clear the report. The adapter goes on handing out the
    // one from before the stop.
    EXPECT_EQ(adapter->NetworkReport(), shown);
    EXPECT_THROW(Await(adapter->NetworkAdapter()->GetConnectedProfileAsync()), std::exception);
    EXPECT_EQ(status->Problem(), kNetworkManagerNotRunning);

    // Back, but without its devices for a moment: they stay listed a while.
    ASSERT_TRUE(mock_.StartService()) << mock_.Error().toStdString();
    EXPECT_EQ(Await(backend->FindAllAsync()).size(), 1u);
    // The problem changes from "not running" to "starting" as soon as the service answers without
    // the known device, so the user is not told that it is still stopped.
    EXPECT_EQ(status->Problem(), kNetworkManagerStarting);
    EXPECT_EQ(Await(backend->FromIdAsync(id)), nullptr);
    // Five seconds are within the time for which a missing device stays listed; the next test
    // moves the clock by 11 s and finds the list empty. The limit lies between the two.
    clock = clock.addSecs(5);
    EXPECT_EQ(Await(backend->FindAllAsync()).size(), 1u);

    const QString after =
        DeviceWith(QStringLiteral("second"), "Bakery", QStringLiteral("02:00:00:00:00:02"));
    // Guards the test itself: with the same object path as before, a backend that kept the old
    // path would pass the checks below by accident.
    ASSERT_NE(after, before);
    const auto reopened = Open(*backend, id);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(status->Problem(), QString());
    Await(reopened->ScanAsync());
    // The new device sees another network on purpose. "Bakery" without "Cafe" shows that the
    // report was read from the new object and does not mix in what the old one knew.
    EXPECT_EQ(Ssids(*reopened), std::vector<QString>{QStringLiteral("Bakery")});
    EXPECT_GT(reopened->NetworkReport()->Timestamp, shown->Timestamp);
    // The request reached the new object path, which a path remembered from before the restart
    // would not have done.
    EXPECT_EQ(mock_.CallCount(after, QStringLiteral("RequestScan")), 1);
}

TEST_F(NetworkManagerAwayTest, ComingBackWithoutWiFiDevicesEmptiesTheListAfterAWhile) {
    DeviceWith(QStringLiteral("first"), "Cafe", QStringLiteral("02:00:00:00:00:01"));
    const auto backend = BackendWithStatus(2s);
    // This first listing is needed: it is how the backend learns of the adapter that it later
    // keeps in the list.
    ASSERT_EQ(Await(backend->FindAllAsync()).size(), 1u);
    mock_.StopService();
    EXPECT_EQ(Await(backend->FindAllAsync()).size(), 1u);
    ASSERT_TRUE(mock_.StartService()) << mock_.Error().toStdString();
    EXPECT_EQ(Await(backend->FindAllAsync()).size(), 1u);
    // The list was read just before with the clock unmoved and still held the adapter, so it is
    // the passing of 11 s alone that removes it.
    clock = clock.addSecs(11);
    EXPECT_TRUE(Await(backend->FindAllAsync()).empty());
    // No devices is a valid answer from a working NetworkManager, so once the wait is over there
    // is no problem to show.
    EXPECT_EQ(status->Problem(), QString());
}

TEST_F(NetworkManagerAwayTest, StoppingDuringAScanEndsTheScan) {
    const QString device =
        DeviceWith(QStringLiteral("first"), "Cafe", QStringLiteral("02:00:00:00:00:01"));
    // The request is taken, but the scan never ends: NetworkManager stops instead.
    mock_.MakeScansWork(device, 0, /*refuse=*/false, /*endAnyway=*/false);
    const auto backend = BackendWithStatus(2s);
    const auto adapter = Open(*backend, id);
    ASSERT_NE(adapter, nullptr);
    // The scan is started here and awaited further down, so that the stop can be scheduled in
    // between. The timer fires from the event loop, while the scan is waiting for its end.
    auto scan = adapter->ScanAsync();
    QTimer::singleShot(300, [this] { mock_.StopService(); });
    // The service goes after 300 ms, well within the scan timeout of 3 s. The loss of the service
    // has to end the wait by itself and be recorded as the reason.
    EXPECT_THROW(Await(std::move(scan)), PlatformError);
    EXPECT_EQ(status->Problem(), kNetworkManagerNotRunning);
}

// The scan engine on this backend while NetworkManager stops and comes back: no dialog, the
// status says why, the last report stays, and scanning goes on when it is back.
TEST_F(NetworkManagerAwayTest, TheScanEngineRidesOutARestart) {
    fakes::FakePlatform rig;
    PlatformWithDevice(rig);
    Connectivity::WiFi::WiFiScan scan(rig.platform);
    // Start also sets the engine's timer going, and the next line stops it. Otherwise a cycle of
    // its own could fall between the steps of the test and change the counts.
    Await(scan.Start(50));
    scan.timer->Stop(); // the test runs the cycles itself

    Await(scan.Scan());
    ASSERT_NE(scan.report, nullptr);
    const auto shown = scan.report;
    ASSERT_EQ(shown->AvailableNetworks->size(), 1u);

    mock_.StopService();
    // More than one cycle, because a failure that is met once may be treated differently when it
    // repeats: neither the report, the adapter count nor the number of dialogs may change over the
    // three.
    for (int cycle = 0; cycle < 3; ++cycle) {
        Await(scan.Scan());
    }
    // Compares just the beginning, as the status line may carry more text after the reason.
    EXPECT_TRUE(scan.progressStatus.startsWith(kNetworkManagerNotRunning))
        << scan.progressStatus.toStdString();
    EXPECT_EQ(scan.report, shown);
    EXPECT_EQ(scan.adapterCount, 1);
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);

    ASSERT_TRUE(mock_.StartService()) << mock_.Error().toStdString();
    // The device returns before the next cycle, so one Scan() call has to reopen the adapter and
    // deliver the new network, with no action by the user.
    DeviceWith(QStringLiteral("second"), "Bakery", QStringLiteral("02:00:00:00:00:02"));
    Await(scan.Scan());
    ASSERT_NE(scan.report, nullptr);
    ASSERT_EQ(scan.report->AvailableNetworks->size(), 1u);
    EXPECT_EQ(scan.report->AvailableNetworks->front().Ssid, QStringLiteral("Bakery"));
    EXPECT_FALSE(scan.progressStatus.contains(kNetworkManagerNotRunning));
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);
}

// While NetworkManager is away the page says so over the tabs, on whichever tab the user is,
// and the bar goes once NetworkManager is back.
TEST_F(NetworkManagerAwayTest, ThePageSaysItIsAwayOnEveryTabUntilItIsBack) {
    fakes::FakePlatform rig;
    PlatformWithDevice(rig);
    // The page needs more of the platform than the scan engine does, so these parts are added to
    // what PlatformWithDevice has set up. They must be in place before the page is constructed.
    rig.platform.suspension = std::make_shared<AppSuspension>(*rig.scheduler);
    rig.platform.theme = std::make_shared<AppTheme>();
    rig.platform.gamepads = std::make_shared<fakes::FakeGamepads>();
    rig.platform.keyboard = std::make_shared<fakes::FakeKeyboardCapabilities>();
    rig.settings->values[QStringLiteral("lastLocation")] = QStringLiteral("EU");
    Tolvane::MainPage page(rig.platform);
    page.Window().ReportSize(800, 700);
    Connectivity::WiFi::WiFiScan& scan = *page.wiFiScan;
    Await(scan.Start(50));
    scan.timer->Stop(); // the test runs the cycles and the ticks itself
    // A tick may wait for the connection cost over the bus, on the page's virtual clock.
    const auto tick = [&] {
        // A tick stops the page's timer while it works and starts it again when done, so an
        // enabled timer marks the end. Each round lets real bus replies in for up to 5 ms and
        // moves the virtual clock by 10 ms; 500 rounds make 5 s of page time, after which the
        // assertion fails instead of waiting for ever. That assertion leaves the lambda, not the
        // test.
        page.dispatcherTimer_Tick();
        for (int i = 0; i < 500 && !page.timer->IsEnabled(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            rig.scheduler->AdvanceBy(10ms);
        }
        ASSERT_TRUE(page.timer->IsEnabled());
    };

    Await(scan.Scan());
    tick();
    EXPECT_EQ(page.GridBackendNotice->Visibility(), Visibility::Collapsed);

    mock_.StopService();
    Await(scan.Scan());
    // One scan with the service gone is enough for the tabs that follow: the notice comes from the
    // shared status, and each tab needs just a tick to show it.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) {
        ASSERT_TRUE(page.Window().ReportKeyDown(key, Qt::NoModifier));
        tick();
        SCOPED_TRACE(page.tabKind.toStdString());
        EXPECT_EQ(page.GridBackendNotice->Visibility(), Visibility::Visible);
        EXPECT_EQ(page.TextBlockBackendNotice->Text(),
                  QStringLiteral("NetworkManager is not running"));
        EXPECT_TRUE(
            page.TextBlockBackendNoticeDetail->Text().contains(QLatin1String("found last")));
    }
    // Shows that the keys really changed the tab. Without it the loop could pass by looking at one
    // and the same tab three times.
    EXPECT_EQ(page.tabKind, QStringLiteral("network"));

    ASSERT_TRUE(mock_.StartService()) << mock_.Error().toStdString();
    DeviceWith(QStringLiteral("second"), "Bakery", QStringLiteral("02:00:00:00:00:02"));
    Await(scan.Scan());
    tick();
    EXPECT_EQ(page.GridBackendNotice->Visibility(), Visibility::Collapsed);
    // Stops the ticking before the page and then the fake platform go out of scope.
    page.timer->Stop();
}

// One way in which a running NetworkManager can fail to be useful. The Python text becomes the
// body of its GetDevices method.
struct UnhelpfulManagerCase {
    const char* name;
    const char* getDevices; // the mock's GetDevices
};

// Takes the adapter ID, the clock and the status from the away tests and adds the parameter. The
// service keeps its name on the bus here, so the expected problem is "not answering" and not "not
// running".
class NetworkManagerUnhelpfulTest : public NetworkManagerAwayTest,
                                    public ::testing::WithParamInterface<UnhelpfulManagerCase> {};

TEST_P(NetworkManagerUnhelpfulTest, KeepsTheAdapterListedAndSaysNetworkManagerIsNotAnswering) {
    DeviceWith(QStringLiteral("first"), "Cafe", QStringLiteral("02:00:00:00:00:01"));
    // The call timeout of 300 ms is what turns the slow case into a failure: its GetDevices takes
    // a full second.
    const auto backend = BackendWithStatus(300ms);
    const auto adapter = OpenAndScan(*backend);
    ASSERT_NE(adapter, nullptr);
    const auto shown = adapter->NetworkReport();

    // Replaced after the adapter was opened and scanned, so the backend already knows an adapter
    // to keep. Everything else in the mock goes on working.
    mock_.AddMethod(kManagerPath, kManager, QStringLiteral("GetDevices"), QString(),
                    QStringLiteral("ao"), QString::fromLatin1(GetParam().getDevices));
    const auto listed = Await(backend->FindAllAsync());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Id, id);
    EXPECT_EQ(status->Problem(), kNetworkManagerNotAnswering);
    EXPECT_EQ(Await(backend->FromIdAsync(id)), nullptr);
    // A failed listing and a failed opening must not disturb an adapter that is already in use;
    // its report is the one from before.
    EXPECT_EQ(adapter->NetworkReport(), shown);

    // Answering again: the adapter opens and the problem is gone.
    mock_.AddMethod(kManagerPath, kManager, QStringLiteral("GetDevices"), QString(),
                    QStringLiteral("ao"),
                    QStringLiteral("ret = self.Get('org.freedesktop.NetworkManager', "
                                   "'Devices')"));
    // Opening goes through GetDevices again, which now returns the manager's real device list. The
    // success both yields the adapter and clears the problem, without a new backend.
    EXPECT_NE(Open(*backend, id), nullptr);
    EXPECT_EQ(status->Problem(), QString());
}

// The case names become part of the test names, so they may hold letters, digits and underscores
// alone. The sleep in the slow case blocks the mock's main loop, so calls sent meanwhile are
// answered after it.
INSTANTIATE_TEST_SUITE_P(, NetworkManagerUnhelpfulTest,
                         ::testing::Values(
                             // past the call timeout
                             UnhelpfulManagerCase{"Slow", "import time\ntime.sleep(1.0)\nret = []"},
                             UnhelpfulManagerCase{"Failing",
                                                  "raise dbus.exceptions.DBusException('busy', "
                                                  "name='org.freedesktop.NetworkManager.Failed')"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkManagerTest, OddAccessPointPropertiesGetFallbacks) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    // LastScan counts milliseconds and LastSeen whole seconds, both on the boot clock: 100000 here
    // is the same moment as a LastSeen of 100. Mixing up the units would make each access point
    // look either fresh or long gone.
    mock_.Update(device, kWireless,
                 {{QStringLiteral("LastScan"), QVariant::fromValue<qint64>(100000)}});
    // The literal is in two pieces because a hexadecimal escape takes as many hex digits as
    // follow: "\xfeAB" would be read as one escape. The bytes 0xFF and 0xFE cannot occur in UTF-8,
    // so each is expected as one replacement character, followed by "AB".
    const QString odd =
        mock_.AddAccessPoint(device, QStringLiteral("odd"),
                             QByteArray("\xff\xfe"
                                        "AB"),
                             QStringLiteral("02:00:00:00:00:01"), 2437, 50, 0, 0, 0);
    // Some hidden networks send a name of the right length filled with zero bytes instead of an
    // empty one. Six zeros must come out as an empty name, not as six invisible characters.
    const QString hidden = mock_.AddAccessPoint(
        device, QStringLiteral("hidden"), QByteArray(6, '\0'), QStringLiteral("02:00:00:00:00:02"),
        5180, 50, kPrivacy, 0, kRsnPskCcmp);
    // Made with proper values first, since the helper takes typed arguments; the update below then
    // swaps them for wrong types.
    const QString wrongTypes =
        mock_.AddAccessPoint(device, QStringLiteral("types"), "T",
                             QStringLiteral("02:00:00:00:00:03"), 2412, 50, 0, 0, 0);
    const QString stale =
        mock_.AddAccessPoint(device, QStringLiteral("stale"), "Old",
                             QStringLiteral("02:00:00:00:00:04"), 2412, 50, 0, 0, 0);
    // Each of the four properties gets a type the interface does not use for it. The text "2412"
    // is not to be parsed as a number either: the expected frequency is 0.
    mock_.Update(wrongTypes, kAccessPoint,
                 {{QStringLiteral("HwAddress"), QVariant::fromValue<uint>(12)},
                  {QStringLiteral("Strength"), QStringLiteral("strong")},
                  {QStringLiteral("Frequency"), QStringLiteral("2412")},
                  {QStringLiteral("Ssid"), QStringLiteral("not bytes")}});
    // Seen by the boot clock at 90 s, 10 s and more before the scan at 101 s: gone.
    for (const QString& ap : {odd, hidden, wrongTypes}) {
        mock_.Update(ap, kAccessPoint, {{QStringLiteral("LastSeen"), 100}});
    }
    // The fourth access point stays in the mock's list but was last seen long before the scan. It
    // must be missing from the report, which leaves the 3 entries expected below.
    mock_.Update(stale, kAccessPoint, {{QStringLiteral("LastSeen"), 80}});
    mock_.MakeScansWork(device, 50);

    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    Await(adapter->ScanAsync());
    const auto& entries = *adapter->NetworkReport()->AvailableNetworks;
    ASSERT_EQ(entries.size(), 3u);
    // Takes an optional so that the entry with an unusable address can be found too: its Bssid is
    // empty, and nullopt matches just that.
    const auto byBssid = [&entries](const std::optional<QString>& bssid) {
        return std::find_if(entries.begin(), entries.end(),
                            [&bssid](const WiFiAvailableNetwork& n) { return n.Bssid == bssid; });
    };
    const auto oddEntry = byBssid(QStringLiteral("02:00:00:00:00:01"));
    ASSERT_NE(oddEntry, entries.end());
    EXPECT_EQ(oddEntry->Ssid, QStringLiteral("\uFFFD\uFFFDAB"));
    const auto hiddenEntry = byBssid(QStringLiteral("02:00:00:00:00:02"));
    ASSERT_NE(hiddenEntry, entries.end());
    EXPECT_EQ(hiddenEntry->Ssid, QString());
    EXPECT_EQ(hiddenEntry->ChannelCenterFrequencyInKilohertz, 5180000);
    const auto typed = byBssid(std::nullopt);
    ASSERT_NE(typed, entries.end());
    EXPECT_EQ(typed->Ssid, QString());
    EXPECT_EQ(typed->ChannelCenterFrequencyInKilohertz, 0);
    // A strength of the wrong type counts as 0 percent, the weakest signal, so the entry stays in
    // the report without looking attractive.
    EXPECT_DOUBLE_EQ(typed->NetworkRssiInDecibelMilliwatts, DbmFromPercentage(0));
}

// ---- the connected network ----------------------------------------------------------------------

TEST_F(NetworkManagerTest, ConnectedProfileLanIdentifierAndInternetProfileShareOneAdapterId) {
    const QString device =
        AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"), kDisconnected);
    const QString ap = mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                                            QStringLiteral("D0:37:42:C0:78:67"), 2437, 76, kPrivacy,
                                            0, kRsnPskCcmp);
    // A second access point that the device is not connected to, so that taking the first or any
    // access point instead of the active one could give the wrong network.
    mock_.AddAccessPoint(device, QStringLiteral("other"), "Other",
                         QStringLiteral("02:00:00:00:00:09"), 2412, 40, 0, 0, 0);
    const QString active = ConnectToHome(device, ap);
    // The value 4 is full connectivity and is expected as InternetAccess. Metered 1 is "yes",
    // which is expected as a variable cost.
    mock_.Update(device, kDevice,
                 {{QStringLiteral("Ip4Connectivity"), QVariant::fromValue<uint>(4)},
                  {QStringLiteral("Metered"), QVariant::fromValue<uint>(1)}});
    mock_.MakeScansWork(device, 50);

    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    Await(adapter->ScanAsync());
    const auto networkAdapter = adapter->NetworkAdapter();
    ASSERT_NE(networkAdapter, nullptr);
    // Derived from the interface name. The adapter, the connected profile, the LAN identifier and
    // the internet profile are obtained in different ways and must all carry this value, since the
    // app matches them by it.
    const QUuid id = NetworkAdapterIdFor(QStringLiteral("wlan0"));
    EXPECT_EQ(networkAdapter->NetworkAdapterId(), id);
    EXPECT_EQ(networkAdapter->IanaInterfaceType(), kIanaInterfaceTypeIeee80211);

    const auto profile = Await(networkAdapter->GetConnectedProfileAsync());
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->IsWlanConnectionProfile());
    EXPECT_EQ(profile->WlanConnectionProfileDetails->GetConnectedSsid(), QStringLiteral("Home"));
    EXPECT_EQ(profile->GetNetworkConnectivityLevel(), NetworkConnectivityLevel::InternetAccess);
    ASSERT_TRUE(profile->GetConnectionCost().has_value());
    EXPECT_EQ(profile->GetConnectionCost()->NetworkCostType, NetworkCostType::Variable);
    // The same texts as the scan entry of that access point.
    const auto& entries = *adapter->NetworkReport()->AvailableNetworks;
    const auto entry = std::find_if(entries.begin(), entries.end(), [](const auto& n) {
        return n.Bssid == QStringLiteral("d0:37:42:c0:78:67");
    });
    ASSERT_NE(entry, entries.end());
    ASSERT_TRUE(profile->NetworkSecuritySettings.has_value());
    // Security is compared with the scan entry and not with fixed values, because a connected
    // network shown with other security than its own scan entry would look like two networks.
    EXPECT_EQ(profile->NetworkSecuritySettings->NetworkAuthenticationType,
              entry->SecuritySettings->NetworkAuthenticationType);
    EXPECT_EQ(profile->NetworkSecuritySettings->NetworkEncryptionType,
              entry->SecuritySettings->NetworkEncryptionType);
    ASSERT_NE(profile->NetworkAdapter, nullptr);
    EXPECT_EQ(profile->NetworkAdapter->NetworkAdapterId(), id);
    EXPECT_EQ(profile->NetworkAdapter->InboundMaxBitsPerSecond(), 5400000u); // Bitrate 5400 kb/s

    const auto information = backend->Information();
    const auto identifiers = Await(information->GetLanIdentifiers());
    ASSERT_EQ(identifiers.size(), 1u);
    EXPECT_EQ(identifiers[0].NetworkAdapterId, id);
    ASSERT_TRUE(identifiers[0].InfrastructureId.has_value());
    // The infrastructure ID is the BSSID of the access point as six raw bytes, D0:37:42:C0:78:67
    // in the order written, not its text.
    EXPECT_EQ(identifiers[0].InfrastructureId->Value,
              (std::vector<std::uint8_t>{0xD0, 0x37, 0x42, 0xC0, 0x78, 0x67}));

    // The internet profile is found through the manager's primary connection, so the active
    // connection made by ConnectToHome is named there. The profile and LAN identifier checks above
    // do not need it.
    mock_.AddProperty(kManagerPath, kManager, QStringLiteral("PrimaryConnection"), Path(active));
    const auto internet = Await(information->GetInternetConnectionProfile());
    ASSERT_NE(internet, nullptr);
    EXPECT_EQ(internet->WlanConnectionProfileDetails->GetConnectedSsid(), QStringLiteral("Home"));
    EXPECT_EQ(internet->NetworkAdapter->NetworkAdapterId(), id);

    // Still getting its address: not yet a connection.
    mock_.Update(device, kDevice, {{QStringLiteral("State"), QVariant::fromValue<uint>(70)}});
    // State 70 comes while the active connection and the access point are still set, so those two
    // alone must not be taken as being connected.
    EXPECT_EQ(Await(networkAdapter->GetConnectedProfileAsync()), nullptr);
}

TEST_F(NetworkManagerTest, DeviceWithoutItsOwnConnectivityTakesTheOverallState) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"),
                                     kDisconnected, /*older=*/true);
    const QString ap = mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                                            QStringLiteral("02:00:00:00:00:01"), 2437, 76, 0, 0, 0);
    ConnectToHome(device, ap);
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    ASSERT_NE(adapter->NetworkAdapter(), nullptr);
    // Changes the overall state and asks again through the same adapter, so a level that was
    // remembered from an earlier call would fail the next case. None is returned when there is no
    // profile, after that has been recorded as a failure.
    const auto levelWith = [&](unsigned overall) {
        mock_.Mock(kTemplate, QStringLiteral("SetConnectivity"),
                   {QVariant::fromValue<uint>(overall)});
        const auto profile = Await(adapter->NetworkAdapter()->GetConnectedProfileAsync());
        EXPECT_NE(profile, nullptr);
        return profile ? profile->GetNetworkConnectivityLevel() : NetworkConnectivityLevel::None;
    };

    // The connection carries the default route: only the overall state tells a portal or a
    // network without internet from one with it.
    using L = NetworkConnectivityLevel;
    // A portal (2) becomes constrained access, limited (3) and none (1) become local access. 0
    // says that nothing was checked, and then the default route that the mock's connection carries
    // is taken as internet.
    const std::vector<std::pair<unsigned, L>> cases = {
        {4, L::InternetAccess}, {2, L::ConstrainedInternetAccess},
        {3, L::LocalAccess},    {1, L::LocalAccess},
        {0, L::InternetAccess}, // not checked: the route decides
    };
    for (const auto& [overall, expected] : cases) {
        EXPECT_EQ(levelWith(overall), expected) << "overall state " << overall;
    }

    // Once the device has a value of its own, that one counts.
    mock_.AddProperty(device, kDevice, QStringLiteral("Ip4Connectivity"),
                      QVariant::fromValue<uint>(4));
    // The overall state says portal (2) while the device says full (4). The device's own value
    // wins, as the overall one may describe another connection.
    EXPECT_EQ(levelWith(2), L::InternetAccess);
}

// ---- connecting -------------------------------------------------------------------------------

TEST_F(NetworkManagerTest, ConnectWithPasswordAddsAndActivatesAConnection) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    const QString ap = mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                                            QStringLiteral("D0:37:42:C0:78:67"), 2437, 76, kPrivacy,
                                            0, kRsnPskCcmp);
    // The new connection is already activated when the method returns, so no state change follows.
    // The backend must read the state itself; waiting for a signal would end in a timeout.
    ScriptActivation(2);
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);

    const auto result = Await(adapter->ConnectAsync(
        Entry(QStringLiteral("Home"), QStringLiteral("d0:37:42:c0:78:67"),
              NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp),
        WiFiReconnectionKind::Automatic, Password("correct horse")));
    EXPECT_EQ(result.ConnectionStatus, WiFiConnectionStatus::Success);

    const QVariantList args =
        mock_.LastCallArguments(kManagerPath, QStringLiteral("AddAndActivateConnection"));
    ASSERT_EQ(args.size(), 3);
    // The device and the access point travel as object paths, so the attempt is tied to the access
    // point the user picked and not just to a name that several may share.
    EXPECT_EQ(args[1].value<QDBusObjectPath>().path(), device);
    EXPECT_EQ(args[2].value<QDBusObjectPath>().path(), ap);
    const dbus::Settings settings = LastAddedSettings();
    EXPECT_EQ(settings[QStringLiteral("connection")][QStringLiteral("autoconnect")], true);
    EXPECT_EQ(settings[QStringLiteral("802-11-wireless")][QStringLiteral("ssid")].toByteArray(),
              QByteArray("Home"));
    // The entry has a name that the scan saw, so nothing marks the network as hidden. The next
    // test shows the opposite case.
    EXPECT_FALSE(settings[QStringLiteral("802-11-wireless")].contains(QStringLiteral("hidden")));
    const QVariantMap security = settings[QStringLiteral("802-11-wireless-security")];
    EXPECT_EQ(security[QStringLiteral("key-mgmt")], QStringLiteral("wpa-psk"));
    EXPECT_EQ(security[QStringLiteral("psk")], QStringLiteral("correct horse"));
    // A connection that worked stays.
    EXPECT_EQ(mock_.CallCount(QStringLiteral("/org/freedesktop/NetworkManager/Settings/attempt1"),
                              QStringLiteral("Delete")),
              0);
}

TEST_F(NetworkManagerTest, ConnectToAHiddenOpenNetworkByItsTypedName) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    // An empty SSID in the air. The entry passed below carries no name either, and the name the
    // user typed is a separate argument of ConnectAsync.
    mock_.AddAccessPoint(device, QStringLiteral("hidden"), QByteArray(),
                         QStringLiteral("02:00:00:00:00:07"), 5180, 60, 0, 0, 0);
    ScriptActivation(2);
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);

    const auto result = Await(adapter->ConnectAsync(
        Entry(QString(), QStringLiteral("02:00:00:00:00:07"), NetworkAuthenticationType::Open80211,
              NetworkEncryptionType::None),
        WiFiReconnectionKind::Manual, Password(""), QStringLiteral("Lab \u00e9")));
    EXPECT_EQ(result.ConnectionStatus, WiFiConnectionStatus::Success);
    const dbus::Settings settings = LastAddedSettings();
    EXPECT_EQ(settings[QStringLiteral("connection")][QStringLiteral("autoconnect")], false);
    // The name is sent as its UTF-8 bytes, so the accented letter takes two of them, 0xC3 and
    // 0xA9.
    EXPECT_EQ(settings[QStringLiteral("802-11-wireless")][QStringLiteral("ssid")].toByteArray(),
              QStringLiteral("Lab \u00e9").toUtf8());
    // The hidden mark makes NetworkManager ask for the network by name, as it cannot be recognised
    // from its beacons.
    EXPECT_EQ(settings[QStringLiteral("802-11-wireless")][QStringLiteral("hidden")], true);
    // A credential with an empty password was given, but for an open network no security section
    // may be made from it; NetworkManager would then expect a secured one.
    EXPECT_FALSE(settings.contains(QStringLiteral("802-11-wireless-security")));
}

TEST_F(NetworkManagerTest, AManualConnectionIsNotKeptWithItsSecret) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                         QStringLiteral("D0:37:42:C0:78:67"), 2437, 76, kPrivacy, 0, kRsnPskCcmp);
    // Offers AddAndActivateConnection2, the form that takes options. State 2 makes the attempt
    // succeed at once, -1 means it does not fail later, and the two reasons are unused then.
    ScriptActivation(2, -1, 0, 0, true);
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);

    const auto result = Await(adapter->ConnectAsync(
        Entry(QStringLiteral("Home"), QStringLiteral("d0:37:42:c0:78:67"),
              NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp),
        WiFiReconnectionKind::Manual, Password("correct horse")));
    EXPECT_EQ(result.ConnectionStatus, WiFiConnectionStatus::Success);
    // The older method has no place for the persist option, so a call of it would have saved the
    // connection.
    EXPECT_EQ(mock_.CallCount(kManagerPath, QStringLiteral("AddAndActivateConnection")), 0);
    const QVariantList args =
        mock_.LastCallArguments(kManagerPath, QStringLiteral("AddAndActivateConnection2"));
    ASSERT_EQ(args.size(), 4);
    const QVariantMap options = qdbus_cast<QVariantMap>(args[3]);
    // A volatile connection is kept out of the saved ones and goes away when it is no longer in
    // use, and the typed key goes with it.
    EXPECT_EQ(options.value(QStringLiteral("persist")).toString(), QStringLiteral("volatile"));
}

TEST_F(NetworkManagerTest, SavedConnectionIsActivatedWhenNoPasswordIsGiven) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                         QStringLiteral("D0:37:42:C0:78:67"), 2437, 76, kPrivacy, 0, kRsnPskCcmp);
    const QString saved = SaveHome(device, QStringLiteral("saved"));
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    // No credential is passed at all. That is what makes the backend look for a saved connection
    // with this name, whose key NetworkManager already has.
    const auto result = Await(adapter->ConnectAsync(
        Entry(QStringLiteral("Home"), QStringLiteral("d0:37:42:c0:78:67"),
              NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp),
        WiFiReconnectionKind::Automatic));
    EXPECT_EQ(result.ConnectionStatus, WiFiConnectionStatus::Success);
    EXPECT_EQ(mock_.CallCount(kManagerPath, QStringLiteral("AddAndActivateConnection")), 0);
    const QVariantList args =
        mock_.LastCallArguments(kManagerPath, QStringLiteral("ActivateConnection"));
    ASSERT_EQ(args.size(), 3);
    // The first argument of ActivateConnection is the connection. It must be the saved one, and
    // the count of 0 above shows that no second one was made beside it.
    EXPECT_EQ(args[0].value<QDBusObjectPath>().path(), saved);
}

TEST_F(NetworkManagerTest, ANewKeyGoesIntoTheOneSavedConnectionOfTheNetwork) {
    const auto adapter = OpenAdapterSeeingHome(QStringLiteral("first key 1"));
    ASSERT_NE(adapter, nullptr);
    // Saved under another name in the same store, so that an update meant for "Home" but applied
    // to a wrong connection would be noticed at the end.
    const QString neighbour = AddUserConnection(QStringLiteral("Neighbour"), "neighbour key");
    const WiFiAvailableNetwork home = HomeEntry();

    EXPECT_EQ(
        Await(adapter->ConnectAsync(home, WiFiReconnectionKind::Automatic, Password("first key 1")))
            .ConnectionStatus,
        WiFiConnectionStatus::Success);
    // Nothing was saved for "Home" before, so this first connect created the connection. Its path
    // is kept to see whether the second connect uses the same one.
    const QStringList first = StoredPathsFor(QStringLiteral("Home"));
    ASSERT_EQ(first.size(), 1);

    // The router got a new key; the user types it.
    Store(QStringLiteral("SetKey"), {QStringLiteral("second key 2")});
    EXPECT_EQ(Await(adapter->ConnectAsync(home, WiFiReconnectionKind::Automatic,
                                          Password("second key 2")))
                  .ConnectionStatus,
              WiFiConnectionStatus::Success);
    // The same single path as before: the new key replaced the old one in place. Had a second
    // connection been added, the one with the old key could be picked for a later automatic
    // connect and fail.
    EXPECT_EQ(StoredPathsFor(QStringLiteral("Home")), first);
    const QVariantMap state = StoredState(first.front());
    // The attempt works with the key in memory, but after a restart the one on disk counts, so
    // both must hold the new key. The texts are turned into std::string so that a failure prints
    // them readably.
    EXPECT_EQ(state.value(QStringLiteral("memory-psk")).toString().toStdString(), "second key 2");
    EXPECT_EQ(state.value(QStringLiteral("disk-psk")).toString().toStdString(), "second key 2");
    EXPECT_EQ(state.value(QStringLiteral("autoconnect")), true);
    // Another network's connection is not touched.
    EXPECT_EQ(StoredState(neighbour).value(QStringLiteral("memory-psk")).toString().toStdString(),
              "neighbour key");
}

// With and without NetworkManager's Update2.
class NetworkManagerSavedConnectionTest : public NetworkManagerTest,
                                          public ::testing::WithParamInterface<bool> {};

TEST_P(NetworkManagerSavedConnectionTest, AFailedAttemptLeavesTheSavedConnectionAsItWas) {
    const bool update2 = GetParam();
    // The access point accepts "new key 2", so neither the saved "old key 1" nor the mistyped one
    // works. The saved settings have to survive although they are themselves out of date.
    const auto adapter = OpenAdapterSeeingHome(QStringLiteral("new key 2"), update2);
    ASSERT_NE(adapter, nullptr);
    const QString saved = AddUserConnection(QStringLiteral("Home"), "old key 1");
    const WiFiAvailableNetwork home = HomeEntry();

    // Both kinds are tried because they would store different autoconnect values; after a failure
    // the saved true must still be there in either case. The second round also shows that the
    // first one left nothing behind.
    for (const WiFiReconnectionKind kind :
         {WiFiReconnectionKind::Automatic, WiFiReconnectionKind::Manual}) {
        SCOPED_TRACE(kind == WiFiReconnectionKind::Automatic ? "automatic" : "manual");
        EXPECT_EQ(
            Await(adapter->ConnectAsync(home, kind, Password("mistyped key"))).ConnectionStatus,
            WiFiConnectionStatus::InvalidCredential);
        // The attempt did try the typed key, on the saved connection...
        const QVariantList keys = Store(QStringLiteral("KeysAtLastActivation")).arguments();
        EXPECT_EQ(keys.value(0).toString().toStdString(), "mistyped key");
        // Plain Update writes memory and disk together, so without Update2 the typed key does
        // reach the disk for the time of the attempt. What is checked in both variants is that it
        // has been put back afterwards.
        if (update2) {
            // ...whose copy on disk never held it.
            EXPECT_EQ(keys.value(1).toString().toStdString(), "old key 1");
        }
        EXPECT_EQ(StoredPathsFor(QStringLiteral("Home")), QStringList{saved});
        const QVariantMap state = StoredState(saved);
        EXPECT_EQ(state.value(QStringLiteral("memory-psk")).toString().toStdString(), "old key 1");
        EXPECT_EQ(state.value(QStringLiteral("disk-psk")).toString().toStdString(), "old key 1");
        EXPECT_EQ(state.value(QStringLiteral("autoconnect")), true);
        // An update replaces all settings of a connection, so the backend has to send the complete
        // ones back. If it sent just the Wi-Fi and key sections, the fixed address set by the user
        // would be lost and this would turn false.
        EXPECT_EQ(state.value(QStringLiteral("ipv4-intact")), true);
    }

    // The right key, joined without reconnecting later: the user's own settings stay.
    EXPECT_EQ(
        Await(adapter->ConnectAsync(home, WiFiReconnectionKind::Manual, Password("new key 2")))
            .ConnectionStatus,
        WiFiConnectionStatus::Success);
    EXPECT_EQ(StoredPathsFor(QStringLiteral("Home")), QStringList{saved});
    const QVariantMap state = StoredState(saved);
    // After a success the new key is in both places, so the trial value has been made permanent.
    EXPECT_EQ(state.value(QStringLiteral("memory-psk")).toString().toStdString(), "new key 2");
    EXPECT_EQ(state.value(QStringLiteral("disk-psk")).toString().toStdString(), "new key 2");
    // Manual means not joining again by itself, so of the user's own settings this one changes
    // along with the key. The addresses checked next stay.
    EXPECT_EQ(state.value(QStringLiteral("autoconnect")), false);
    EXPECT_EQ(state.value(QStringLiteral("ipv4-intact")), true);
}

TEST_F(NetworkManagerTest, AConnectionThatLivesInMemoryOnlyIsNotWrittenToDisk) {
    const auto adapter = OpenAdapterSeeingHome(QStringLiteral("new key 2"));
    ASSERT_NE(adapter, nullptr);
    // The last argument makes the connection unsaved: the store holds it in memory and has no disk
    // entry for it.
    const QString saved = AddUserConnection(QStringLiteral("Home"), "old key 1", true);
    for (const char* key : {"mistyped key", "new key 2"}) {
        SCOPED_TRACE(key);
        // The status is not looked at. The first key fails and the second works, so the loop
        // covers both undoing a change and keeping it, and neither may create a copy on disk.
        Await(adapter->ConnectAsync(HomeEntry(), WiFiReconnectionKind::Automatic, Password(key)));
        EXPECT_EQ(StoredPathsFor(QStringLiteral("Home")), QStringList{saved});
        // The store reports an empty key when it has no disk copy of a connection.
        EXPECT_EQ(StoredState(saved).value(QStringLiteral("disk-psk")).toString().toStdString(),
                  "");
    }
    EXPECT_EQ(StoredState(saved).value(QStringLiteral("memory-psk")).toString().toStdString(),
              "new key 2");
}

INSTANTIATE_TEST_SUITE_P(, NetworkManagerSavedConnectionTest, ::testing::Bool(),
                         [](const auto& info) {
                             // Bool() gives false and true. The names tell in the test output
                             // which method the mock's connections offered.
                             return info.param ? std::string("Update2") : std::string("Update");
                         });

TEST_F(NetworkManagerTest, FailedAttemptsMapToTheirStatusAndLeaveNoConnectionBehind) {
    // The first reason is the one the active connection announces with its failure, the second is
    // what the device holds in StateReason at that time. Whether a key was given matters too, as
    // it can turn a broken handshake into a wrong key.
    struct Case {
        const char* name;
        unsigned activeReason;
        unsigned deviceReason;
        bool withPassword;
        WiFiConnectionStatus expected;
    };
    // The second and third rows have the same active reason 3 and differ in the device's: 8 with a
    // key counts as a wrong key, 53 as a network that is no longer there. So reason 3 alone does
    // not settle the status, and the device has to be asked. The rows with reasons 9, 6 and 1
    // leave the device's reason at 0.
    const std::vector<Case> cases = {
        {"no secrets", 9, 0, true, WiFiConnectionStatus::InvalidCredential},
        {"handshake broken off with a key", 3, 8, true, WiFiConnectionStatus::InvalidCredential},
        {"network gone", 3, 53, true, WiFiConnectionStatus::NetworkNotAvailable},
        {"connect timeout", 6, 0, true, WiFiConnectionStatus::Timeout},
        {"something else", 1, 0, false, WiFiConnectionStatus::UnspecifiedFailure},
    };
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                         QStringLiteral("D0:37:42:C0:78:67"), 2437, 76, kPrivacy, 0, kRsnPskCcmp);
    // One backend and one adapter serve all the cases, so something left over from a failed
    // attempt would show in the next.
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    int attempt = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts in state 1, activating, and fails after 150 ms, so the result has to come from
        // the state change. Scripting again changes the reasons, while the count of attempts in
        // the mock goes on.
        ScriptActivation(1, 150, c.activeReason, c.deviceReason);
        const WiFiAvailableNetwork entry =
            Entry(QStringLiteral("Home"), QStringLiteral("d0:37:42:c0:78:67"),
                  NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp);
        // Without a password and without a saved connection, a new one is added as well.
        const auto result =
            Await(c.withPassword ? adapter->ConnectAsync(entry, WiFiReconnectionKind::Automatic,
                                                         Password("wrong password"))
                                 : adapter->ConnectAsync(entry, WiFiReconnectionKind::Automatic));
        EXPECT_EQ(result.ConnectionStatus, c.expected);
        ++attempt;
        // The path follows that count, attempt1 for the first case up to attempt5. One deletion
        // each: a connection that did not work must not stay among the saved ones, nor be deleted
        // twice.
        EXPECT_EQ(
            mock_.CallCount(
                QStringLiteral("/org/freedesktop/NetworkManager/Settings/attempt%1").arg(attempt),
                QStringLiteral("Delete")),
            1);
    }
}

TEST_F(NetworkManagerTest, ConnectWaitIsBounded) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                         QStringLiteral("D0:37:42:C0:78:67"), 2437, 76, kPrivacy, 0, kRsnPskCcmp);
    ScriptActivation(1); // activating for ever
    // The first value is the scan timeout, which plays no part here; 800 ms is the limit for
    // connecting.
    const auto backend = Backend(5s, 800ms);
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);
    QElapsedTimer timer;
    timer.start();
    const auto result = Await(adapter->ConnectAsync(
        Entry(QStringLiteral("Home"), QStringLiteral("d0:37:42:c0:78:67"),
              NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp),
        WiFiReconnectionKind::Automatic, Password("correct horse")));
    EXPECT_EQ(result.ConnectionStatus, WiFiConnectionStatus::Timeout);
    // A backend that ignored the given limit and used the 5 s default would not get below this.
    EXPECT_LT(timer.elapsed(), 5000);
    // Giving up on the wait has to clean up as well. The connection would otherwise stay saved,
    // and NetworkManager could go on trying it after the app has reported a timeout.
    EXPECT_EQ(mock_.CallCount(QStringLiteral("/org/freedesktop/NetworkManager/Settings/attempt1"),
                              QStringLiteral("Delete")),
              1);
}

TEST_F(NetworkManagerTest, RefusalsWithoutAnAttempt) {
    const QString device = AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    mock_.AddAccessPoint(device, QStringLiteral("home"), "Home",
                         QStringLiteral("D0:37:42:C0:78:67"), 2437, 76, kPrivacy, 0, kRsnPskCcmp);
    const auto backend = Backend();
    const auto adapter = Open(*backend, QStringLiteral("wifi:aa:bb:cc:00:00:02"));
    ASSERT_NE(adapter, nullptr);

    // 802.1X needs credentials the app has no form for.
    auto result = Await(
        adapter->ConnectAsync(Entry(QStringLiteral("Corp"), QStringLiteral("02:00:00:00:00:0a"),
                                    NetworkAuthenticationType::Rsna, NetworkEncryptionType::Ccmp),
                              WiFiReconnectionKind::Automatic, Password("secret99")));
    EXPECT_EQ(result.ConnectionStatus, WiFiConnectionStatus::UnsupportedAuthenticationProtocol);
    // A WPA key must have 8 to 63 characters.
    result = Await(adapter->ConnectAsync(
        Entry(QStringLiteral("Home"), QStringLiteral("d0:37:42:c0:78:67"),
              NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp),
        WiFiReconnectionKind::Automatic, Password("short")));
    EXPECT_EQ(result.ConnectionStatus, WiFiConnectionStatus::InvalidCredential);
    // Both refusals were decided by the backend itself. The count is read here, before the method
    // is replaced and called below.
    EXPECT_EQ(mock_.CallCount(kManagerPath, QStringLiteral("AddAndActivateConnection")), 0);

    // NetworkManager refuses the caller.
    mock_.AddMethod(kManagerPath, kManager, QStringLiteral("AddAndActivateConnection"),
                    QStringLiteral("a{sa{sv}}oo"), QStringLiteral("oo"),
                    QStringLiteral("raise dbus.exceptions.DBusException('not authorized', "
                                   "name='org.freedesktop.NetworkManager.PermissionDenied')"));
    // The same request as above but with a key of valid length, so it does reach NetworkManager.
    // The status comes from the name of the error, PermissionDenied, and not from its text.
    result = Await(adapter->ConnectAsync(
        Entry(QStringLiteral("Home"), QStringLiteral("d0:37:42:c0:78:67"),
              NetworkAuthenticationType::RsnaPsk, NetworkEncryptionType::Ccmp),
        WiFiReconnectionKind::Automatic, Password("correct horse")));
    EXPECT_EQ(result.ConnectionStatus, WiFiConnectionStatus::AccessRevoked);
}

TEST_F(NetworkManagerTest, SwitchingWiFiOn) {
    AddDevice(QStringLiteral("wlan0"), QStringLiteral("aa:bb:cc:00:00:02"));
    // Switched off first, so that the value read back at the end cannot be the one the mock
    // started with.
    mock_.Update(kManagerPath, kManager, {{QStringLiteral("WirelessEnabled"), false}});
    const auto backend = Backend();
    EXPECT_TRUE(Await(backend->SetWirelessEnabled(true)));
    // Read over the bus from the mock and not from the backend, so a backend that just remembers
    // its own request would not pass.
    EXPECT_EQ(mock_.Property(kManagerPath, kManager, QStringLiteral("WirelessEnabled")), true);
}

// ---- translations -----------------------------------------------------------------------------

TEST(NetworkManagerTranslationTest, ConnectivityLevels) {
    using L = NetworkConnectivityLevel;
    // The two sides are optional because an older NetworkManager has no such property on a device.
    // A missing value and the value 0 are different inputs, though both leave the decision to the
    // route.
    struct Case {
        std::optional<quint32> ip4, ip6;
        bool defaultRoute;
        L expected;
    };
    // In the second row a portal (2) on one side counts for more than nothing (1) on the other. In
    // the fourth a default route does not improve a side that was checked and found limited (3).
    // An unknown number such as 99 without a route falls back to local access, the cautious
    // answer.
    const std::vector<Case> cases = {
        {4, std::nullopt, false, L::InternetAccess},
        {2, 1, false, L::ConstrainedInternetAccess},
        {3, 4, false, L::InternetAccess}, // the better side counts
        {3, std::nullopt, true, L::LocalAccess},
        {1, 1, false, L::LocalAccess},
        // Checks switched off: the default route decides.
        {0, 0, true, L::InternetAccess},
        {0, 0, false, L::LocalAccess},
        {std::nullopt, std::nullopt, true, L::InternetAccess},
        {99, std::nullopt, false, L::LocalAccess},
    };
    for (const Case& c : cases) {
        // The failure text shows a missing side as 4294967295, because -1 is converted to the
        // unsigned type of the value.
        EXPECT_EQ(ConnectivityFromNetworkManager(c.ip4, c.ip6, c.defaultRoute), c.expected)
            << c.ip4.value_or(-1) << "/" << c.ip6.value_or(-1) << "/" << c.defaultRoute;
    }
    // NetworkManager's 1 is yes and 3 a guess at yes; 2 and 4 are no and a guess at no. A guess
    // counts like a certain answer, and 0 or a number that is not known gives an unknown cost
    // instead of an unrestricted one.
    EXPECT_EQ(CostFromMetered(1).NetworkCostType, NetworkCostType::Variable);
    EXPECT_EQ(CostFromMetered(3).NetworkCostType, NetworkCostType::Variable);
    EXPECT_EQ(CostFromMetered(2).NetworkCostType, NetworkCostType::Unrestricted);
    EXPECT_EQ(CostFromMetered(4).NetworkCostType, NetworkCostType::Unrestricted);
    EXPECT_EQ(CostFromMetered(0).NetworkCostType, NetworkCostType::Unknown);
    EXPECT_EQ(CostFromMetered(77).NetworkCostType, NetworkCostType::Unknown);
}

TEST(NetworkManagerTranslationTest, SettingsByKeyKind) {
    // Five characters are one of the lengths of a plain WEP key, so the type is 1, a key used as
    // it stands. The secret is passed by pointer and has to live until the call returns.
    const Secret wep(QStringLiteral("abcde"));
    auto settings = ConnectionSettingsFor(
        "Old",
        NetworkSecuritySettings{NetworkAuthenticationType::Open80211, NetworkEncryptionType::Wep},
        &wep, false, WiFiReconnectionKind::Automatic);
    auto security = settings[QStringLiteral("802-11-wireless-security")];
    EXPECT_EQ(security[QStringLiteral("key-mgmt")], QStringLiteral("none"));
    EXPECT_EQ(security[QStringLiteral("wep-key-type")].toUInt(), 1u);
    EXPECT_FALSE(security.contains(QStringLiteral("psk")));

    // 21 characters fit no WEP key length, so the text has to be marked as a passphrase (type 2),
    // from which NetworkManager derives the key. Marked as type 1 it would be refused or used
    // wrongly.
    const Secret passphrase(QStringLiteral("a long wep passphrase"));
    settings = ConnectionSettingsFor(
        "Old",
        NetworkSecuritySettings{NetworkAuthenticationType::Open80211, NetworkEncryptionType::Wep},
        &passphrase, false, WiFiReconnectionKind::Automatic);
    EXPECT_EQ(settings[QStringLiteral("802-11-wireless-security")][QStringLiteral("wep-key-type")]
                  .toUInt(),
              2u);

    // Two characters would be too short for a WPA2 key, but SAE sets no such minimum, so the
    // settings are made and differ in the key management.
    const Secret sae(QStringLiteral("pw"));
    settings = ConnectionSettingsFor(
        "New",
        NetworkSecuritySettings{NetworkAuthenticationType::Wpa3Sae, NetworkEncryptionType::Ccmp},
        &sae, false, WiFiReconnectionKind::Automatic);
    EXPECT_EQ(settings[QStringLiteral("802-11-wireless-security")][QStringLiteral("key-mgmt")],
              QStringLiteral("sae"));

    // OWE encrypts without a password, so the secret is a null pointer. Unlike an open network it
    // still needs the security section, with "owe" as its key management.
    settings = ConnectionSettingsFor(
        "Enhanced",
        NetworkSecuritySettings{NetworkAuthenticationType::Owe, NetworkEncryptionType::Ccmp},
        nullptr, false, WiFiReconnectionKind::Automatic);
    EXPECT_EQ(settings[QStringLiteral("802-11-wireless-security")][QStringLiteral("key-mgmt")],
              QStringLiteral("owe"));
}
