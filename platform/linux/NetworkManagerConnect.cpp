#include "platform/Logging.h"
#include "platform/PlatformError.h"
#include "platform/linux/InformationElements.h"
#include "platform/linux/NetworkManagerDevice.h"
#include "platform/linux/NetworkManagerWiFi.h"

#include <QDBusObjectPath>
#include <algorithm>

// Joining a network: a saved connection of the same name is activated as it is; with a
// password, a saved connection of the same name and security is given the new key and
// activated, and otherwise a new connection is added and activated with the password. A failed
// attempt leaves NetworkManager's store as it found it: a connection the attempt added is
// removed, a saved one gets its earlier settings and key back. So retries with a mistyped
// password leave nothing behind, and a network never has a second saved connection whose old
// key NetworkManager would try later. NetworkManager keeps the key of a connection that worked
// (in its own store, readable by root only); the app itself keeps none.
namespace platform {

namespace {

using namespace std::chrono_literals;

// Longest wait between two reads of the connection's state, so that a signal that does not arrive
// delays the answer by about a second instead of up to the deadline.
constexpr std::chrono::milliseconds kPollSlice{1000};
// A limit of its own for calls made after a failure, when the attempt's deadline may already be
// used up.
constexpr std::chrono::milliseconds kCleanupTimeout{2000};
// Bounds the GetSettings calls that FindSavedConnection has under way at the same time.
constexpr int kMaxSavedConnections = 512;

// NMSettingsUpdate2Flags.
constexpr quint32 kUpdateToDisk = 0x1;
constexpr quint32 kUpdateInMemory = 0x2;

const QString kWirelessSecurity = QStringLiteral("802-11-wireless-security");

// The length is passed along, so the bytes need no terminating null.
QString PasswordText(const Secret& password) {
    const auto bytes = password.Utf8();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// True for an empty text as well; the callers test the length first.
bool IsHex(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

bool IsWep(NetworkEncryptionType type) {
    return type == NetworkEncryptionType::Wep || type == NetworkEncryptionType::Wep40 ||
           type == NetworkEncryptionType::Wep104;
}

enum class KeyManagement { Open, Wep, WpaPsk, Sae, Owe };

// Missing security settings count as Unknown, so the password decides: with one the network is
// joined as WpaPsk, without one as Open. The enterprise types also end in the default branch, but
// Connect has turned them away through CanJoin before it gets here.
KeyManagement KeyManagementFor(const std::optional<NetworkSecuritySettings>& security,
                               bool hasPassword) {
    using A = NetworkAuthenticationType;
    const A auth = security ? security->NetworkAuthenticationType : A::Unknown;
    switch (auth) {
    case A::WpaPsk:
    case A::RsnaPsk:
        return KeyManagement::WpaPsk;
    case A::Wpa3Sae:
        return KeyManagement::Sae;
    case A::Owe:
        return KeyManagement::Owe;
    case A::Open80211:
    case A::SharedKey80211:
    case A::None:
        // WEP shows in the encryption type, not in the authentication: a WEP network can report
        // open or shared-key authentication, and without this test it would be joined as an open
        // one.
        if (security && IsWep(security->NetworkEncryptionType)) {
            return KeyManagement::Wep;
        }
        return KeyManagement::Open;
    default:
        // Not known (a hidden network typed in): a password means the common personal mode.
        return hasPassword ? KeyManagement::WpaPsk : KeyManagement::Open;
    }
}

// What NetworkManager would refuse as a key of that kind; refused here with the proper status
// instead of a settings error.
bool PasswordFits(KeyManagement keyManagement, const QString& password) {
    switch (keyManagement) {
    case KeyManagement::WpaPsk: {
        // A passphrase is measured in UTF-8 bytes, not characters: "pässwor" has 7 characters but
        // 8 bytes, so it fits. Exactly 64 hex digits are the other accepted form, the 256-bit key
        // itself written out; 64 characters with a non-hex one among them fit neither form.
        const auto length = password.toUtf8().size();
        return (length >= 8 && length <= 63) || (password.size() == 64 && IsHex(password));
    }
    case KeyManagement::Sae:
    case KeyManagement::Wep:
        return !password.isEmpty();
    // A password given for a network without a key is no error; ConnectionSettingsFor leaves it
    // out of the settings.
    case KeyManagement::Open:
    case KeyManagement::Owe:
        return true;
    }
    return true;
}

// NetworkManager's name of the key management; "" for an open network.
QString KeyManagementName(KeyManagement keyManagement) {
    switch (keyManagement) {
    case KeyManagement::Open:
        return {};
    case KeyManagement::WpaPsk:
        return QStringLiteral("wpa-psk");
    case KeyManagement::Sae:
        return QStringLiteral("sae");
    case KeyManagement::Owe:
        return QStringLiteral("owe");
    case KeyManagement::Wep:
        return QStringLiteral("none");
    }
    return {};
}

// The keys of the wireless security settings that hold the password, as NetworkManager wants
// it for this key management; empty without a password.
QVariantMap SecretSettingsFor(KeyManagement keyManagement, const Secret* password) {
    QVariantMap secret;
    if (!password || password->IsEmpty()) {
        return secret;
    }
    if (keyManagement == KeyManagement::WpaPsk || keyManagement == KeyManagement::Sae) {
        secret[QStringLiteral("psk")] = PasswordText(*password);
    }
    if (keyManagement == KeyManagement::Wep) {
        const QString key = PasswordText(*password);
        // Keys of 5 or 13 characters, or their 10 or 26 hex digits, are keys; anything else
        // is a passphrase the key is made from.
        const bool isKey = key.size() == 5 || key.size() == 13 ||
                           ((key.size() == 10 || key.size() == 26) && IsHex(key));
        secret[QStringLiteral("wep-key0")] = key;
        secret[QStringLiteral("wep-key-type")] = QVariant::fromValue<quint32>(isKey ? 1 : 2);
    }
    return secret;
}

// A saved connection's settings with the new password and reconnection choice in place of the
// old ones; everything else the user set up stays as it was.
dbus::Settings WithNewSecret(dbus::Settings settings, KeyManagement keyManagement,
                             const Secret& password, WiFiReconnectionKind kind) {
    settings[QStringLiteral("connection")][QStringLiteral("autoconnect")] =
        kind == WiFiReconnectionKind::Automatic;
    const QVariantMap secret = SecretSettingsFor(keyManagement, &password);
    if (!settings.contains(kWirelessSecurity)) {
        return settings; // an open network: a password has no place in it
    }
    QVariantMap& security = settings[kWirelessSecurity];
    for (const char* key : {"psk", "wep-key0", "wep-key-type", "wep-tx-keyidx"}) {
        security.remove(QLatin1String(key));
    }
    for (auto it = secret.begin(); it != secret.end(); ++it) {
        security[it.key()] = it.value();
    }
    return settings;
}

// D-Bus does not allow an empty object path. NetworkManager reads "/" as "none given", so a
// missing access point leaves the choice of one to it.
QVariant ObjectPath(const QString& path) {
    return QVariant::fromValue(QDBusObjectPath(path.isEmpty() ? QStringLiteral("/") : path));
}

} // namespace

// A network without known security passes; KeyManagementFor then goes by whether there is a
// password.
bool CanJoin(const std::optional<NetworkSecuritySettings>& security) {
    if (!security) {
        return true;
    }
    using A = NetworkAuthenticationType;
    switch (security->NetworkAuthenticationType) {
    case A::Wpa:
    case A::Rsna:
    case A::Wpa3:
    case A::Wpa3Enterprise:
    case A::Ihv:
        return false; // 802.1X and vendor methods need credentials the app does not ask for
    default:
        return true;
    }
}

dbus::Settings ConnectionSettingsFor(const QByteArray& ssid,
                                     const std::optional<NetworkSecuritySettings>& security,
                                     const Secret* password, bool hidden,
                                     WiFiReconnectionKind kind) {
    const QString name = ie::DecodeSsid(ssid);
    dbus::Settings settings;
    settings[QStringLiteral("connection")] = QVariantMap{
        {QStringLiteral("id"), name.isEmpty() ? QStringLiteral("Wi-Fi") : name},
        {QStringLiteral("type"), QStringLiteral("802-11-wireless")},
        {QStringLiteral("autoconnect"), kind == WiFiReconnectionKind::Automatic},
    };
    QVariantMap wireless{
        {QStringLiteral("ssid"), ssid},
        {QStringLiteral("mode"), QStringLiteral("infrastructure")},
    };
    if (hidden) {
        wireless[QStringLiteral("hidden")] = true;
    }
    const bool hasPassword = password && !password->IsEmpty();
    const KeyManagement keyManagement = KeyManagementFor(security, hasPassword);
    QVariantMap secure = SecretSettingsFor(keyManagement, password);
    if (keyManagement != KeyManagement::Open) {
        secure[QStringLiteral("key-mgmt")] = KeyManagementName(keyManagement);
    }
    if (!secure.isEmpty()) {
        wireless[QStringLiteral("security")] = kWirelessSecurity;
        settings[kWirelessSecurity] = secure;
    }
    settings[QStringLiteral("802-11-wireless")] = wireless;
    return settings;
}

// The active connection's reason is looked at first. When it is missing or not one of the listed
// codes, the device's reason decides: an unlisted active reason with device reason 53 gives
// NetworkNotAvailable. The same number means different things in the two sets, 9 being NO_SECRETS
// in the first and SUPPLICANT_CONFIG_FAILED in the second, so the arguments must not be swapped.
WiFiConnectionStatus StatusFromNetworkManager(std::optional<quint32> activeReason,
                                              std::optional<quint32> deviceReason,
                                              bool withPassword) {
    using S = WiFiConnectionStatus;
    if (activeReason) {
        switch (*activeReason) {
        case 9:  // NO_SECRETS
        case 10: // LOGIN_FAILED
            return S::InvalidCredential;
        case 6: // CONNECT_TIMEOUT
        case 7: // SERVICE_START_TIMEOUT
            return S::Timeout;
        default:
            break;
        }
    }
    if (deviceReason) {
        switch (*deviceReason) {
        case 7: // NO_SECRETS
            return S::InvalidCredential;
        case 8:  // SUPPLICANT_DISCONNECT
        case 9:  // SUPPLICANT_CONFIG_FAILED
        case 10: // SUPPLICANT_FAILED
            // With a key, a four-way handshake that breaks off is the classic wrong key.
            return withPassword ? S::InvalidCredential : S::UnspecifiedFailure;
        // A supplicant timeout without a key says nothing about a password, so it stays a timeout.
        case 11: // SUPPLICANT_TIMEOUT
            return withPassword ? S::InvalidCredential : S::Timeout;
        case 53: // SSID_NOT_FOUND
            return S::NetworkNotAvailable;
        default:
            break;
        }
    }
    return S::UnspecifiedFailure;
}

// Matching the end of the name catches PermissionDenied from NetworkManager's several error
// prefixes; the other names are compared whole. A name not listed here reads as an unspecified
// failure.
WiFiConnectionStatus StatusFromDBusError(const QString& errorName) {
    using S = WiFiConnectionStatus;
    if (errorName.endsWith(QLatin1String(".PermissionDenied")) ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.AuthFailed") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")) {
        return S::AccessRevoked;
    }
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.TimedOut")) {
        return S::Timeout;
    }
    if (errorName == QLatin1String("org.freedesktop.NetworkManager.UnknownConnection") ||
        errorName == QLatin1String("org.freedesktop.NetworkManager.Device.NotFound")) {
        return S::NetworkNotAvailable;
    }
    return S::UnspecifiedFailure;
}

QCoro::Task<std::optional<QString>>
NetworkManagerWiFi::FindAccessPoint(QString devicePath, QString bssid, QByteArray* ssidBytes) {
    const auto wanted = ParseMac(bssid);
    if (!wanted) {
        co_return std::nullopt;
    }
    auto pendingReply =
        dbus::Call(service_, devicePath, nm::kWireless, QStringLiteral("GetAllAccessPoints"), {});
    const QDBusMessage reply = co_await std::move(pendingReply);
    if (dbus::IsError(reply) || reply.arguments().isEmpty()) {
        co_return std::nullopt;
    }
    const std::vector<QString> paths = dbus::AsObjectPaths(reply.arguments().constFirst());
    std::vector<QCoro::Task<std::optional<QVariant>>> pending;
    pending.reserve(paths.size());
    for (const QString& path : paths) {
        pending.push_back(dbus::Get(service_, path, nm::kAccessPoint, QStringLiteral("HwAddress")));
    }
    std::optional<QString> found;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const auto address = co_await pending[i];
        const auto mac =
            address ? ParseMac(dbus::AsString(*address).value_or(QString())) : std::nullopt;
        if (!found && mac == wanted) {
            found = paths[i];
        }
    }
    if (found && ssidBytes) {
        auto pendingSsid = dbus::Get(service_, *found, nm::kAccessPoint, QStringLiteral("Ssid"));
        if (const auto ssid = co_await std::move(pendingSsid)) {
            *ssidBytes = dbus::AsBytes(*ssid).value_or(QByteArray());
        }
    }
    co_return found;
}

QCoro::Task<std::optional<NetworkManagerWiFi::SavedConnection>>
NetworkManagerWiFi::FindSavedConnection(QByteArray ssid, std::optional<QString> keyManagement,
                                        dbus::Deadline deadline) {
    auto pendingReply = dbus::Call(service_, nm::kSettingsPath, nm::kSettings,
                                   QStringLiteral("ListConnections"), {}, deadline.Left());
    const QDBusMessage reply = co_await std::move(pendingReply);
    if (dbus::IsError(reply) || reply.arguments().isEmpty()) {
        co_return std::nullopt;
    }
    std::vector<QString> paths = dbus::AsObjectPaths(reply.arguments().constFirst());
    if (paths.size() > kMaxSavedConnections) {
        paths.resize(kMaxSavedConnections);
    }
    std::vector<QCoro::Task<QDBusMessage>> pending;
    pending.reserve(paths.size());
    for (const QString& path : paths) {
        pending.push_back(dbus::Call(service_, path, nm::kConnection, QStringLiteral("GetSettings"),
                                     {}, deadline.Left()));
    }
    std::optional<SavedConnection> found;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const QDBusMessage settingsReply = co_await pending[i];
        if (found || dbus::IsError(settingsReply) || settingsReply.arguments().isEmpty()) {
            continue;
        }
        auto settings = dbus::AsSettings(settingsReply.arguments().constFirst());
        if (!settings) {
            continue;
        }
        const QVariantMap connection = settings->value(QStringLiteral("connection"));
        const QVariantMap wireless = settings->value(QStringLiteral("802-11-wireless"));
        if (dbus::AsString(connection.value(QStringLiteral("type"))) !=
                QLatin1String("802-11-wireless") ||
            dbus::AsString(wireless.value(QStringLiteral("mode"))) == QLatin1String("ap") ||
            dbus::AsBytes(wireless.value(QStringLiteral("ssid"))) != ssid) {
            continue;
        }
        if (keyManagement &&
            dbus::AsString(settings->value(kWirelessSecurity).value(QStringLiteral("key-mgmt")))
                    .value_or(QString()) != *keyManagement) {
            continue;
        }
        found = SavedConnection{paths[i], std::move(*settings)};
    }
    co_return found;
}

QCoro::Task<std::optional<dbus::Settings>>
NetworkManagerWiFi::WithStoredSecrets(SavedConnection saved, dbus::Deadline deadline) {
    if (!saved.settings.contains(kWirelessSecurity)) {
        co_return saved.settings; // an open network has no secret
    }
    const QVariantList arguments{kWirelessSecurity};
    auto pendingReply = dbus::Call(service_, saved.path, nm::kConnection,
                                   QStringLiteral("GetSecrets"), arguments, deadline.Left());
    const QDBusMessage reply = co_await std::move(pendingReply);
    if (dbus::IsError(reply) || reply.arguments().isEmpty()) {
        co_return std::nullopt;
    }
    const auto secrets = dbus::AsSettings(reply.arguments().constFirst());
    if (!secrets) {
        co_return std::nullopt;
    }
    for (auto group = secrets->begin(); group != secrets->end(); ++group) {
        for (auto it = group.value().begin(); it != group.value().end(); ++it) {
            saved.settings[group.key()][it.key()] = it.value();
        }
    }
    co_return std::move(saved.settings);
}

QCoro::Task<QDBusMessage> NetworkManagerWiFi::UpdateSaved(QString path, dbus::Settings settings,
                                                          quint32 flags,
                                                          std::chrono::milliseconds timeout,
                                                          bool* usedUpdate2) {
    const QVariantList arguments{QVariant::fromValue(settings), QVariant::fromValue(flags),
                                 QVariantMap{}};
    auto pendingReply =
        dbus::Call(service_, path, nm::kConnection, QStringLiteral("Update2"), arguments, timeout);
    QDBusMessage reply = co_await std::move(pendingReply);
    if (usedUpdate2) {
        *usedUpdate2 = true;
    }
    // NetworkManager before 1.12 knows only the call that writes to disk.
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
        if (usedUpdate2) {
            *usedUpdate2 = false;
        }
        reply = QDBusMessage();
        if (!settings.isEmpty()) {
            const QVariantList replaced{QVariant::fromValue(settings)};
            auto pendingReply2 = dbus::Call(service_, path, nm::kConnection,
                                            QStringLiteral("Update"), replaced, timeout);
            reply = co_await std::move(pendingReply2);
        }
    }
    co_return reply;
}

QCoro::Task<WiFiConnectionResult> NetworkManagerWiFi::Connect(std::shared_ptr<DeviceState> state,
                                                              WiFiConnectionRequest request) {
    const auto self = shared_from_this();
    const dbus::Deadline deadline(options_.connectTimeout);
    const WiFiAvailableNetwork& network = request.Network;
    if (!CanJoin(network.SecuritySettings)) {
        co_return WiFiConnectionResult{WiFiConnectionStatus::UnsupportedAuthenticationProtocol};
    }
    const bool hidden = request.Ssid && !request.Ssid->isEmpty() && network.Ssid.isEmpty();

    // The name as the access point sends it: the entry's text may have lost bytes that are
    // not valid UTF-8.
    QByteArray ssid;
    std::optional<QString> accessPoint;
    if (network.Bssid) {
        auto pendingAccessPoint = FindAccessPoint(state->path, *network.Bssid, &ssid);
        accessPoint = co_await std::move(pendingAccessPoint);
    }
    if (hidden) {
        ssid = request.Ssid->toUtf8();
    } else if (ssid.isEmpty() || ie::DecodeSsid(ssid).isEmpty()) {
        ssid = network.Ssid.toUtf8();
    }
    if (ie::DecodeSsid(ssid).isEmpty() ||
        ssid.size() > static_cast<qsizetype>(ie::kMaxSsidLength)) {
        co_return WiFiConnectionResult{WiFiConnectionStatus::NetworkNotAvailable};
    }

    const Secret* password = request.Credential && !request.Credential->Password.IsEmpty()
                                 ? &request.Credential->Password
                                 : nullptr;
    const KeyManagement keyManagement = KeyManagementFor(network.SecuritySettings, true);
    if (password && !PasswordFits(keyManagement, PasswordText(*password))) {
        co_return WiFiConnectionResult{WiFiConnectionStatus::InvalidCredential};
    }

    // Without a password any saved connection of that name will do; a new password goes into
    // the saved connection of that security, whose settings (with its old key) are kept here
    // until the attempt ends, to put back if it fails.
    auto pendingSaved = FindSavedConnection(
        ssid, password ? std::optional<QString>(KeyManagementName(keyManagement)) : std::nullopt,
        deadline);
    std::optional<SavedConnection> saved = co_await std::move(pendingSaved);
    std::optional<dbus::Settings> before;
    quint32 keepFlag = kUpdateToDisk;
    bool updatedInMemory = false;
    if (saved && password) {
        auto pendingBefore = WithStoredSecrets(*saved, deadline);
        before = co_await std::move(pendingBefore);
        if (!before) {
            // Its key cannot be read, so it could not be put back after a failure: the
            // attempt gets a connection of its own, as for a network never joined.
            saved.reset();
        } else {
            // A connection that lives in memory only stays so.
            auto pendingUnsaved = dbus::Get(service_, saved->path, nm::kConnection,
                                            QStringLiteral("Unsaved"), deadline.Left());
            const auto unsaved = co_await std::move(pendingUnsaved);
            if (unsaved && dbus::AsBool(*unsaved).value_or(false)) {
                keepFlag = kUpdateInMemory;
            }
            QDBusMessage reply;
            {
                // The new key goes to NetworkManager's memory only; the copy on disk keeps
                // the old one until the key has worked.
                const dbus::Settings updated =
                    WithNewSecret(*before, keyManagement, *password, request.Kind);
                auto pendingReply = UpdateSaved(saved->path, updated, kUpdateInMemory,
                                                deadline.Left(), &updatedInMemory);
                reply = co_await std::move(pendingReply);
            }
            if (dbus::IsError(reply)) {
                co_return WiFiConnectionResult{StatusFromDBusError(reply.errorName())};
            }
        }
    }

    std::optional<QString> added;
    std::optional<QString> active;
    WiFiConnectionResult result{WiFiConnectionStatus::UnspecifiedFailure};
    if (saved) {
        const QVariantList arguments{ObjectPath(saved->path), ObjectPath(state->path),
                                     ObjectPath(accessPoint.value_or(QString()))};
        auto pendingReply2 =
            dbus::Call(service_, nm::kManagerPath, nm::kManager,
                       QStringLiteral("ActivateConnection"), arguments, deadline.Left());
        const QDBusMessage reply = co_await std::move(pendingReply2);
        if (dbus::IsError(reply)) {
            result = WiFiConnectionResult{StatusFromDBusError(reply.errorName())};
        } else if (!reply.arguments().isEmpty()) {
            active = dbus::AsObjectPath(reply.arguments().constFirst());
        }
    } else {
        QDBusMessage reply;
        {
            // The password is in these settings only as long as the call needs them.
            QVariantList arguments{
                QVariant::fromValue(ConnectionSettingsFor(ssid, network.SecuritySettings, password,
                                                          hidden, request.Kind)),
                ObjectPath(state->path), ObjectPath(accessPoint.value_or(QString()))};
            if (request.Kind == WiFiReconnectionKind::Manual) {
                // A network joined once is not kept with its secret: the profile lives in
                // NetworkManager's memory only, and goes when the connection ends.
                QVariantList once = arguments;
                once.append(QVariantMap{{QStringLiteral("persist"), QStringLiteral("volatile")}});
                auto pendingReply3 =
                    dbus::Call(service_, nm::kManagerPath, nm::kManager,
                               QStringLiteral("AddAndActivateConnection2"), once, deadline.Left());
                reply = co_await std::move(pendingReply3);
            }
            // NetworkManager before 1.16 knows only the call that keeps the profile.
            if (request.Kind != WiFiReconnectionKind::Manual ||
                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
                auto pendingReply4 = dbus::Call(service_, nm::kManagerPath, nm::kManager,
                                                QStringLiteral("AddAndActivateConnection"),
                                                arguments, deadline.Left());
                reply = co_await std::move(pendingReply4);
            }
        }
        if (dbus::IsError(reply)) {
            co_return WiFiConnectionResult{StatusFromDBusError(reply.errorName())};
        }
        if (reply.arguments().size() >= 2) {
            added = dbus::AsObjectPath(reply.arguments().at(0));
            active = dbus::AsObjectPath(reply.arguments().at(1));
        }
    }

    if (active) {
        auto pendingResult = AwaitActivation(*active, state->path, password != nullptr, deadline);
        result = co_await std::move(pendingResult);
    }
    const bool succeeded = result.ConnectionStatus == WiFiConnectionStatus::Success;
    if (!succeeded && added) {
        auto call2 = dbus::Call(service_, *added, nm::kConnection, QStringLiteral("Delete"), {},
                                kCleanupTimeout);
        co_await std::move(call2);
    }
    if (before) {
        if (!succeeded) {
            // Settings and key as they were; on disk they never changed where Update2 exists.
            auto pendingRestored =
                UpdateSaved(saved->path, std::move(*before), keepFlag, kCleanupTimeout);
            const QDBusMessage restored = co_await std::move(pendingRestored);
            if (dbus::IsError(restored)) {
                LogFailure(lcNetworkManager(), QtWarningMsg,
                           QStringLiteral("a saved connection could not be put back as it was "
                                          "after a failed attempt"),
                           restored.errorName());
            }
        } else if (updatedInMemory && keepFlag == kUpdateToDisk) {
            // The key worked: now the copy on disk gets it too.
            auto update = UpdateSaved(saved->path, {}, kUpdateToDisk, kCleanupTimeout);
            co_await std::move(update);
        }
    }
    co_return result;
}

QCoro::Task<WiFiConnectionResult> NetworkManagerWiFi::AwaitActivation(QString activePath,
                                                                      QString devicePath,
                                                                      bool withPassword,
                                                                      dbus::Deadline deadline) {
    dbus::SignalRelay activeChanges;
    activeChanges.Subscribe(service_, activePath, nm::kActive, QStringLiteral("StateChanged"));
    activeChanges.Subscribe(service_, activePath, nm::kProperties,
                            QStringLiteral("PropertiesChanged"));
    dbus::SignalRelay deviceChanges;
    deviceChanges.Subscribe(service_, devicePath, nm::kDevice, QStringLiteral("StateChanged"));

    std::optional<quint32> activeReason;
    std::optional<quint32> deviceReason;
    const auto noteReasons = [&]() {
        if (const auto last = activeChanges.Last();
            last && last->member() == QLatin1String("StateChanged") &&
            last->arguments().size() >= 2 &&
            dbus::AsUInt(last->arguments().at(0)) == nm::kActiveDeactivated) {
            activeReason = dbus::AsUInt(last->arguments().at(1));
        }
        if (const auto last = deviceChanges.Last(); last && last->arguments().size() >= 3) {
            const auto reason = dbus::AsUInt(last->arguments().at(2));
            if (reason && *reason != 0) {
                deviceReason = reason;
            }
        }
    };

    bool failed = false;
    while (!deadline.Expired()) {
        auto pendingValue = dbus::Get(service_, activePath, nm::kActive, QStringLiteral("State"),
                                      std::min(options_.callTimeout, deadline.Left()));
        const auto value = co_await std::move(pendingValue);
        noteReasons();
        if (!value) {
            failed = true; // the attempt is gone: NetworkManager gave up on it
            break;
        }
        const quint32 current = dbus::AsUInt(*value).value_or(0);
        if (current == nm::kActiveActivated) {
            co_return WiFiConnectionResult{WiFiConnectionStatus::Success};
        }
        if (current == nm::kActiveDeactivated) {
            failed = true;
            break;
        }
        co_await activeChanges.Next(std::min(kPollSlice, deadline.Left()));
    }
    if (!failed) {
        co_return WiFiConnectionResult{WiFiConnectionStatus::Timeout};
    }
    if (!deviceReason) {
        auto pendingReason = dbus::Get(service_, devicePath, nm::kDevice,
                                       QStringLiteral("StateReason"), kCleanupTimeout);
        if (const auto reason = co_await std::move(pendingReason)) {
            if (const auto pair = dbus::AsUIntPair(*reason); pair && pair->second != 0) {
                deviceReason = pair->second;
            }
        }
    }
    co_return WiFiConnectionResult{
        StatusFromNetworkManager(activeReason, deviceReason, withPassword)};
}

} // namespace platform
