/*
 * Reads a scan scenario from JSON and checks it strictly: the first problem throws a ScenarioError
 * that names the source and the place in the document. LoadScanScenario reads the file under a
 * size limit and ParseScanScenario gives the bytes to a fresh Parser. The parser first fills a
 * catalogue of named networks, then reads the adapters with their radios, connections, connect
 * rules and scans, which look networks up in that catalogue, and last the extra radios. Ids of
 * adapters and radios are collected on the way, so that none is used twice.
 */
#include "platform/simulated/ScanScenario.h"

#include "platform/Logging.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <utility>

namespace platform::simulated {

namespace {

// One row of a table that ties a text of the scenario file to an enum value. ExpectEnum searches
// these tables from the top and also lists their names in its error messages, so a new row is at
// once accepted and announced.
template <typename E> struct EnumName {
    const char* name;
    E value;
};

// Where a 40 MHz network's secondary channel lies, as SecondaryChannelOffset counts it.
constexpr std::array kSecondarySides{
    EnumName<std::int32_t>{"above", 1},
    EnumName<std::int32_t>{"below", -1},
};

// The texts are compared exactly, upper and lower case included: "HT" and "Vht" are found, "VHT"
// is not. Changing a name here breaks the scenario files that use it.
constexpr std::array kPhyKinds{
    EnumName<WiFiPhyKind>{"Unknown", WiFiPhyKind::Unknown},
    EnumName<WiFiPhyKind>{"Fhss", WiFiPhyKind::Fhss},
    EnumName<WiFiPhyKind>{"Dsss", WiFiPhyKind::Dsss},
    EnumName<WiFiPhyKind>{"IRBaseband", WiFiPhyKind::IRBaseband},
    EnumName<WiFiPhyKind>{"Ofdm", WiFiPhyKind::Ofdm},
    EnumName<WiFiPhyKind>{"Hrdsss", WiFiPhyKind::Hrdsss},
    EnumName<WiFiPhyKind>{"Erp", WiFiPhyKind::Erp},
    EnumName<WiFiPhyKind>{"HT", WiFiPhyKind::HT},
    EnumName<WiFiPhyKind>{"Vht", WiFiPhyKind::Vht},
    EnumName<WiFiPhyKind>{"Dmg", WiFiPhyKind::Dmg},
    EnumName<WiFiPhyKind>{"HE", WiFiPhyKind::HE},
};

constexpr std::array kNetworkKinds{
    EnumName<WiFiNetworkKind>{"Any", WiFiNetworkKind::Any},
    EnumName<WiFiNetworkKind>{"Infrastructure", WiFiNetworkKind::Infrastructure},
    EnumName<WiFiNetworkKind>{"Adhoc", WiFiNetworkKind::Adhoc},
};

using Auth = NetworkAuthenticationType;
// "None" and "Open80211" are separate values here; a network that gives no security gets Open80211
// from ParseNetwork.
constexpr std::array kAuthTypes{
    EnumName<Auth>{"None", Auth::None},
    EnumName<Auth>{"Unknown", Auth::Unknown},
    EnumName<Auth>{"Open80211", Auth::Open80211},
    EnumName<Auth>{"SharedKey80211", Auth::SharedKey80211},
    EnumName<Auth>{"Wpa", Auth::Wpa},
    EnumName<Auth>{"WpaPsk", Auth::WpaPsk},
    EnumName<Auth>{"WpaNone", Auth::WpaNone},
    EnumName<Auth>{"Rsna", Auth::Rsna},
    EnumName<Auth>{"RsnaPsk", Auth::RsnaPsk},
    EnumName<Auth>{"Ihv", Auth::Ihv},
    EnumName<Auth>{"Wpa3", Auth::Wpa3},
    EnumName<Auth>{"Wpa3Sae", Auth::Wpa3Sae},
    EnumName<Auth>{"Owe", Auth::Owe},
    EnumName<Auth>{"Wpa3Enterprise", Auth::Wpa3Enterprise},
};

using Enc = NetworkEncryptionType;
constexpr std::array kEncTypes{
    EnumName<Enc>{"None", Enc::None},
    EnumName<Enc>{"Unknown", Enc::Unknown},
    EnumName<Enc>{"Wep", Enc::Wep},
    EnumName<Enc>{"Wep40", Enc::Wep40},
    EnumName<Enc>{"Wep104", Enc::Wep104},
    EnumName<Enc>{"Tkip", Enc::Tkip},
    EnumName<Enc>{"Ccmp", Enc::Ccmp},
    EnumName<Enc>{"WpaUseGroup", Enc::WpaUseGroup},
    EnumName<Enc>{"RsnUseGroup", Enc::RsnUseGroup},
    EnumName<Enc>{"Ihv", Enc::Ihv},
    EnumName<Enc>{"Gcmp", Enc::Gcmp},
    EnumName<Enc>{"Gcmp256", Enc::Gcmp256},
};

constexpr std::array kConnectivityLevels{
    EnumName<NetworkConnectivityLevel>{"None", NetworkConnectivityLevel::None},
    EnumName<NetworkConnectivityLevel>{"LocalAccess", NetworkConnectivityLevel::LocalAccess},
    EnumName<NetworkConnectivityLevel>{"ConstrainedInternetAccess",
                                       NetworkConnectivityLevel::ConstrainedInternetAccess},
    EnumName<NetworkConnectivityLevel>{"InternetAccess", NetworkConnectivityLevel::InternetAccess},
};

constexpr std::array kCostTypes{
    EnumName<NetworkCostType>{"Unknown", NetworkCostType::Unknown},
    EnumName<NetworkCostType>{"Unrestricted", NetworkCostType::Unrestricted},
    EnumName<NetworkCostType>{"Fixed", NetworkCostType::Fixed},
    EnumName<NetworkCostType>{"Variable", NetworkCostType::Variable},
};

constexpr std::array kRadioStates{
    EnumName<RadioState>{"Unknown", RadioState::Unknown},
    EnumName<RadioState>{"On", RadioState::On},
    EnumName<RadioState>{"Off", RadioState::Off},
    EnumName<RadioState>{"Disabled", RadioState::Disabled},
};

constexpr std::array kRadioKinds{
    EnumName<RadioKind>{"Other", RadioKind::Other},
    EnumName<RadioKind>{"WiFi", RadioKind::WiFi},
    EnumName<RadioKind>{"MobileBroadband", RadioKind::MobileBroadband},
    EnumName<RadioKind>{"Bluetooth", RadioKind::Bluetooth},
    EnumName<RadioKind>{"FM", RadioKind::FM},
};

constexpr std::array kWiFiAccess{
    EnumName<WiFiAccessStatus>{"Unspecified", WiFiAccessStatus::Unspecified},
    EnumName<WiFiAccessStatus>{"Allowed", WiFiAccessStatus::Allowed},
    EnumName<WiFiAccessStatus>{"DeniedByUser", WiFiAccessStatus::DeniedByUser},
    EnumName<WiFiAccessStatus>{"DeniedBySystem", WiFiAccessStatus::DeniedBySystem},
};

constexpr std::array kRadioAccess{
    EnumName<RadioAccessStatus>{"Unspecified", RadioAccessStatus::Unspecified},
    EnumName<RadioAccessStatus>{"Allowed", RadioAccessStatus::Allowed},
    EnumName<RadioAccessStatus>{"DeniedByUser", RadioAccessStatus::DeniedByUser},
    EnumName<RadioAccessStatus>{"DeniedBySystem", RadioAccessStatus::DeniedBySystem},
};

constexpr std::array kScanResults{
    EnumName<ScanResult>{"ok", ScanResult::Ok},
    EnumName<ScanResult>{"fail", ScanResult::Fail},
    EnumName<ScanResult>{"stale", ScanResult::Stale},
};

constexpr std::array kTimelineEnds{
    EnumName<TimelineEnd>{"loop", TimelineEnd::Loop},
    EnumName<TimelineEnd>{"hold", TimelineEnd::Hold},
    EnumName<TimelineEnd>{"stop", TimelineEnd::Stop},
};

constexpr std::array kConnectOutcomes{
    EnumName<ConnectOutcome>{"Success", ConnectOutcome::Success},
    EnumName<ConnectOutcome>{"AccessRevoked", ConnectOutcome::AccessRevoked},
    EnumName<ConnectOutcome>{"InvalidCredential", ConnectOutcome::InvalidCredential},
    EnumName<ConnectOutcome>{"NetworkNotAvailable", ConnectOutcome::NetworkNotAvailable},
    EnumName<ConnectOutcome>{"Timeout", ConnectOutcome::Timeout},
    EnumName<ConnectOutcome>{"UnsupportedAuthenticationProtocol",
                             ConnectOutcome::UnsupportedAuthenticationProtocol},
    EnumName<ConnectOutcome>{"UnspecifiedFailure", ConnectOutcome::UnspecifiedFailure},
    EnumName<ConnectOutcome>{"Throw", ConnectOutcome::Throw},
};

// Keys come from the file: a path quotes them bounded and escaped, so that an error message
// cannot grow without end or carry a line break or a control character to the terminal.
QString Join(const QString& path, const QString& key) {
    // An empty path stands for the top object, so its keys get no leading dot: "access" at the
    // top, "access.wifi" one level down.
    const QString quoted = OutsideText(key, kMaxNameLength);
    return path.isEmpty() ? quoted : path + QLatin1Char('.') + quoted;
}

// Counts from zero as the JSON list does, so the second adapter is "adapters[1]".
QString Index(const QString& path, qsizetype i) {
    return path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
}

// Built once, at the first use. The "$" would also match before a final line break, but
// ExpectBssid sends the text through ExpectString first, which refuses control characters.
const QRegularExpression& BssidPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    return pattern;
}

// Reads one document; catalogue_ and ids_ fill up while it runs, so a second document needs a new
// Parser. The helpers share a pattern: Expect checks a value that is there, Optional gives nullopt
// for a missing key, and Require fails for one. A JSON null is not a missing key: the Optional
// helpers pass it on to the type check, which refuses it. Where null has a meaning, the caller
// looks at the value itself.
class Parser {
public:
    explicit Parser(QString source) : source_(std::move(source)) {}

    // The order matters: the format is settled before anything else is interpreted, and the
    // catalogue is complete before the adapters, whose scans and connections look into it.
    ScanScenario Parse(const QByteArray& json) {
        // LoadScanScenario has its own check, but ParseScanScenario can be called with bytes from
        // elsewhere, and this limit is applied before the JSON parser does any work.
        if (json.size() > kMaxScenarioFileBytes) {
            Fail({}, QStringLiteral("the file is larger than %1 bytes").arg(kMaxScenarioFileBytes));
        }
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError) {
            Fail({}, QStringLiteral("not valid JSON at offset %1: %2")
                         .arg(error.offset)
                         .arg(error.errorString()));
        }
        if (!document.isObject()) {
            Fail({}, QStringLiteral("expected a JSON object at the top"));
        }
        const QJsonObject root = document.object();
        CheckKeys(root, {}, {"format", "name", "access", "networks", "adapters", "radios"});

        const QJsonValue format = root.value(QLatin1String("format"));
        if (format.isUndefined()) {
            Fail(QStringLiteral("format"), QStringLiteral("missing (expected 1)"));
        }
        // JSON has one number type, so the version is compared as a double. A 2 is reported as
        // "unsupported version 2", and the text "1" as a version of the wrong type.
        if (!format.isDouble() || format.toDouble() != 1.0) {
            Fail(QStringLiteral("format"),
                 QStringLiteral("unsupported version %1 (this app reads version 1)")
                     .arg(format.isDouble() ? QString::number(format.toDouble())
                                            : QStringLiteral("of the wrong type")));
        }

        ScanScenario scenario;
        scenario.name = OptionalString(root, {}, "name", kMaxNameLength).value_or(QString());
        if (const auto access = OptionalObject(root, {}, "access")) {
            const QString path = QStringLiteral("access");
            CheckKeys(*access, path, {"wifi", "radios"});
            // An access object may name just one of the two: with only "wifi" given as
            // "DeniedByUser", the radio access is Allowed.
            scenario.wifiAccess = OptionalEnum(*access, path, "wifi", kWiFiAccess)
                                      .value_or(WiFiAccessStatus::Allowed);
            scenario.radioAccess = OptionalEnum(*access, path, "radios", kRadioAccess)
                                       .value_or(RadioAccessStatus::Allowed);
        }

        if (const auto networks = OptionalObject(root, {}, "networks")) {
            // size() is signed and the limit is a std::size_t, hence the cast.
            if (static_cast<std::size_t>(networks->size()) > kMaxCatalogueNetworks) {
                Fail(QStringLiteral("networks"),
                     QStringLiteral("more than %1 networks").arg(kMaxCatalogueNetworks));
            }
            for (auto it = networks->begin(); it != networks->end(); ++it) {
                const QString path = Join(QStringLiteral("networks"), it.key());
                // The name is a key, not a value, so ExpectString never sees it and its length is
                // checked here. The path in the message is already shortened by Join.
                if (it.key().isEmpty() || it.key().size() > kMaxNameLength) {
                    Fail(path, QStringLiteral("a network name must have 1 to %1 characters")
                                   .arg(kMaxNameLength));
                }
                // The null base makes this a complete network, with its required fields checked,
                // even if no scan ever refers to it.
                catalogue_.emplace(it.key(),
                                   ParseNetwork(ExpectObject(it.value(), path), path, nullptr));
            }
        }

        // The list has to be there but may be empty: RequireArray checks presence, type and the
        // upper limit.
        const QJsonArray adapters = RequireArray(root, {}, "adapters", kMaxAdapters);
        for (qsizetype i = 0; i < adapters.size(); ++i) {
            const QString path = Index(QStringLiteral("adapters"), i);
            scenario.adapters.push_back(ParseAdapter(ExpectObject(adapters.at(i), path), path, i));
        }
        if (const auto radios = OptionalArray(root, {}, "radios", kMaxExtraRadios)) {
            for (qsizetype i = 0; i < radios->size(); ++i) {
                const QString path = Index(QStringLiteral("radios"), i);
                // Without an adapter id the radio has to give its own id and kind. These radios
                // come after the adapters, so when an id clashes with an adapter or its radio, the
                // message points at the entry here.
                scenario.radios.push_back(
                    ParseRadio(ExpectObject(radios->at(i), path), path, std::nullopt));
            }
        }
        return scenario;
    }

private:
    // Builds "source: path: problem", or "source: problem" when the path is empty. As it never
    // returns, callers can use a value right after their check, and ExpectEnum can end with a call
    // to it instead of a return.
    [[noreturn]] void Fail(const QString& path, const QString& problem) const {
        const QString where = path.isEmpty() ? QString() : path + QStringLiteral(": ");
        throw ScenarioError((source_ + QStringLiteral(": ") + where + problem).toStdString());
    }

    // Makes a misspelt field an error instead of a silently used default: "bsid" in a connection
    // is reported as unknown. A newly supported field therefore has to be added to the list of its
    // object as well as being read.
    void CheckKeys(const QJsonObject& object, const QString& path,
                   std::initializer_list<const char*> allowed) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char* name : allowed) {
                known = known || it.key() == QLatin1String(name);
            }
            if (!known) {
                Fail(Join(path, it.key()), QStringLiteral("unknown field"));
            }
        }
    }

    QJsonObject ExpectObject(const QJsonValue& value, const QString& path) const {
        if (!value.isObject()) {
            Fail(path, QStringLiteral("expected an object"));
        }
        return value.toObject();
    }

    std::optional<QJsonObject> OptionalObject(const QJsonObject& object, const QString& path,
                                              const char* key) const {
        const QJsonValue value = object.value(QLatin1String(key));
        // A missing key gives an undefined value, while null is a value of its own; null therefore
        // goes on to ExpectObject and fails there.
        if (value.isUndefined()) {
            return std::nullopt;
        }
        return ExpectObject(value, Join(path, QLatin1String(key)));
    }

    // A list of exactly max entries still passes. The limit is checked before the caller walks the
    // list, so it bounds the work that one list can cause.
    QJsonArray ExpectArray(const QJsonValue& value, const QString& path, std::size_t max) const {
        if (!value.isArray()) {
            Fail(path, QStringLiteral("expected a list"));
        }
        QJsonArray array = value.toArray();
        if (static_cast<std::size_t>(array.size()) > max) {
            Fail(path, QStringLiteral("more than %1 entries").arg(max));
        }
        return array;
    }

    std::optional<QJsonArray> OptionalArray(const QJsonObject& object, const QString& path,
                                            const char* key, std::size_t max) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        return ExpectArray(value, Join(path, QLatin1String(key)), max);
    }

    QJsonArray RequireArray(const QJsonObject& object, const QString& path, const char* key,
                            std::size_t max) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            Fail(Join(path, QLatin1String(key)), QStringLiteral("missing"));
        }
        return ExpectArray(value, Join(path, QLatin1String(key)), max);
    }

    // The length counts UTF-16 units, not bytes, which is why ExpectSsid measures again. It is
    // checked before the loop, so a very long text is not walked through.
    QString ExpectString(const QJsonValue& value, const QString& path, int maxLength) const {
        if (!value.isString()) {
            Fail(path, QStringLiteral("expected a text"));
        }
        QString text = value.toString();
        if (text.size() > maxLength) {
            Fail(path, QStringLiteral("longer than %1 characters").arg(maxLength));
        }
        for (const QChar c : text) {
            // Covers line breaks and tabs too, so texts that pass can be shown or logged on one
            // line.
            if (c.category() == QChar::Other_Control) {
                Fail(path, QStringLiteral("contains a control character"));
            }
        }
        return text;
    }

    std::optional<QString> OptionalString(const QJsonObject& object, const QString& path,
                                          const char* key, int maxLength) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        return ExpectString(value, Join(path, QLatin1String(key)), maxLength);
    }

    // Fails for a missing key only; an empty text passes. Where an empty one is not acceptable, as
    // for ids, the caller checks it, here through UniqueId.
    QString RequireString(const QJsonObject& object, const QString& path, const char* key,
                          int maxLength) const {
        const auto text = OptionalString(object, path, key, maxLength);
        if (!text) {
            Fail(Join(path, QLatin1String(key)), QStringLiteral("missing"));
        }
        return *text;
    }

    std::optional<bool> OptionalBool(const QJsonObject& object, const QString& path,
                                     const char* key) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        if (!value.isBool()) {
            Fail(Join(path, QLatin1String(key)), QStringLiteral("expected true or false"));
        }
        return value.toBool();
    }

    double Number(const QJsonValue& value, const QString& path, double min, double max) const {
        if (!value.isDouble() || !std::isfinite(value.toDouble())) {
            Fail(path, QStringLiteral("expected a number"));
        }
        const double number = value.toDouble();
        if (number < min || number > max) {
            Fail(path, QStringLiteral("expected a number from %1 to %2").arg(min).arg(max));
        }
        return number;
    }

    // Goes through Number, since JSON does not tell 5 from 5.0: both pass, and so does 1e3 as
    // 1000, while 5.5 fails. The range is checked before the cast, so the cast cannot overflow.
    // The limits used here are small enough for a double to hold them exactly.
    std::int64_t Integer(const QJsonValue& value, const QString& path, std::int64_t min,
                         std::int64_t max) const {
        const double number =
            Number(value, path, static_cast<double>(min), static_cast<double>(max));
        if (std::floor(number) != number) {
            Fail(path, QStringLiteral("expected a whole number"));
        }
        return static_cast<std::int64_t>(number);
    }

    std::optional<double> OptionalNumber(const QJsonObject& object, const QString& path,
                                         const char* key, double min, double max) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        return Number(value, Join(path, QLatin1String(key)), min, max);
    }

    std::optional<std::int64_t> OptionalInteger(const QJsonObject& object, const QString& path,
                                                const char* key, std::int64_t min,
                                                std::int64_t max) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        return Integer(value, Join(path, QLatin1String(key)), min, max);
    }

    template <typename E, std::size_t N>
    E ExpectEnum(const QJsonValue& value, const QString& path,
                 const std::array<EnumName<E>, N>& names) const {
        // Collected up front because both error messages below list the accepted names, in the
        // order of the table.
        QStringList known;
        for (const EnumName<E>& entry : names) {
            known << QString::fromLatin1(entry.name);
        }
        if (!value.isString()) {
            Fail(path, QStringLiteral("expected one of %1").arg(known.join(QStringLiteral(", "))));
        }
        const QString text = value.toString();
        for (const EnumName<E>& entry : names) {
            if (text == QLatin1String(entry.name)) {
                return entry.value;
            }
        }
        // The unknown text comes from the file and has not passed ExpectString, so it is shortened
        // and escaped before it goes into the message.
        Fail(path, QStringLiteral("unknown value \"%1\" (expected one of %2)")
                       .arg(OutsideText(text, kMaxNameLength), known.join(QStringLiteral(", "))));
    }

    template <typename E, std::size_t N>
    std::optional<E> OptionalEnum(const QJsonObject& object, const QString& path, const char* key,
                                  const std::array<EnumName<E>, N>& names) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        return ExpectEnum(value, Join(path, QLatin1String(key)), names);
    }

    // Six octets of two digits and five colons make the 17 characters. The case stays as written;
    // callers bring it to one form, lower case for networks and upper case for connections and
    // rules.
    QString ExpectBssid(const QJsonValue& value, const QString& path) const {
        QString text = ExpectString(value, path, 17);
        if (!BssidPattern().match(text).hasMatch()) {
            Fail(path, QStringLiteral("expected six hexadecimal octets joined by \":\""));
        }
        return text;
    }

    QString ExpectSsid(const QJsonValue& value, const QString& path) const {
        QString ssid = ExpectString(value, path, kMaxSsidBytes);
        // The limit of an SSID is in bytes of UTF-8, and the check above counted characters:
        // twenty "é" are 20 characters but 40 bytes. No character unit takes less than one byte,
        // so the first check refuses nothing that this one would accept.
        if (ssid.toUtf8().size() > kMaxSsidBytes) {
            Fail(path, QStringLiteral("longer than %1 bytes").arg(kMaxSsidBytes));
        }
        return ssid;
    }

    // Null means that the security is not known at all, which differs from an open network,
    // written as "Open80211" with "None". An object has to give both values, so neither is filled
    // in by a default.
    std::optional<NetworkSecuritySettings> ParseSecurity(const QJsonValue& value,
                                                         const QString& path) const {
        if (value.isNull()) {
            return std::nullopt;
        }
        const QJsonObject object = ExpectObject(value, path);
        CheckKeys(object, path, {"auth", "enc"});
        for (const char* key : {"auth", "enc"}) {
            if (!object.contains(QLatin1String(key))) {
                Fail(Join(path, QLatin1String(key)), QStringLiteral("missing"));
            }
        }
        NetworkSecuritySettings security;
        security.NetworkAuthenticationType = ExpectEnum(
            object.value(QLatin1String("auth")), Join(path, QStringLiteral("auth")), kAuthTypes);
        security.NetworkEncryptionType = ExpectEnum(object.value(QLatin1String("enc")),
                                                    Join(path, QStringLiteral("enc")), kEncTypes);
        return security;
    }

    // A network of the catalogue (base null: every required field must be there) or a scan's
    // entry that refers to one and changes some of its fields.
    WiFiAvailableNetwork ParseNetwork(const QJsonObject& object, const QString& path,
                                      const WiFiAvailableNetwork* base) const {
        CheckKeys(object, path,
                  {"ref", "ssid", "bssid", "dbm", "bars", "frequencyMhz", "widthMhz", "secondary",
                   "phy", "kind", "wifiDirect", "security", "uptimeS", "beaconTu"});
        // Works on a copy, and the fields below overwrite only what the object names. A scan entry
        // that refers to a network and gives just "dbm" keeps the name, address, frequency and the
        // rest of its base.
        WiFiAvailableNetwork network = base ? *base : WiFiAvailableNetwork{};
        // These defaults and the required fields apply to a new network only. With a base they
        // would replace values that the base has already set.
        if (!base) {
            network.SecuritySettings = NetworkSecuritySettings{NetworkAuthenticationType::Open80211,
                                                               NetworkEncryptionType::None};
            // 100 time units of 1024 microseconds each, which is 102400 microseconds, the same
            // value that "beaconTu": 100 gives below.
            network.BeaconInterval = std::chrono::microseconds(100 * 1024);
            for (const char* key : {"ssid", "bssid", "dbm", "frequencyMhz"}) {
                if (!object.contains(QLatin1String(key))) {
                    Fail(Join(path, QLatin1String(key)), QStringLiteral("missing"));
                }
            }
        }
        if (object.contains(QLatin1String("ssid"))) {
            network.Ssid =
                ExpectSsid(object.value(QLatin1String("ssid")), Join(path, QStringLiteral("ssid")));
        }
        if (object.contains(QLatin1String("bssid"))) {
            network.Bssid = ExpectBssid(object.value(QLatin1String("bssid")),
                                        Join(path, QStringLiteral("bssid")))
                                .toLower();
        }
        // The bars follow from the level, so this step has to come before "bars". A scan entry
        // that changes only "dbm" gets new bars even if its base had set them itself; one that
        // changes only "bars" keeps the level.
        if (const auto dbm = OptionalNumber(object, path, "dbm", -120.0, 0.0)) {
            network.NetworkRssiInDecibelMilliwatts = *dbm;
            network.SignalBars = SignalBarsFromDbm(*dbm);
        }
        if (const auto bars = OptionalInteger(object, path, "bars", 0, 5)) {
            network.SignalBars = static_cast<std::uint8_t>(*bars);
        }
        if (const auto mhz = OptionalInteger(object, path, "frequencyMhz", 2400, 7125)) {
            // Megahertz to kilohertz: 2412 becomes 2412000. The largest accepted value gives
            // 7125000, which fits the 32-bit field.
            network.ChannelCenterFrequencyInKilohertz = static_cast<std::int32_t>(*mhz * 1000);
        }
        if (const auto width = OptionalInteger(object, path, "widthMhz", 20, 320)) {
            // The range alone would let a width such as 60 through, so the five accepted widths
            // are compared one by one.
            if (*width != 20 && *width != 40 && *width != 80 && *width != 160 && *width != 320) {
                Fail(Join(path, QStringLiteral("widthMhz")),
                     QStringLiteral("expected 20, 40, 80, 160 or 320"));
            }
            network.ChannelWidthInMegahertz = static_cast<std::int32_t>(*width);
        }
        if (const auto secondary = OptionalEnum(object, path, "secondary", kSecondarySides)) {
            network.SecondaryChannelOffset = *secondary;
        }
        if (const auto phy = OptionalEnum(object, path, "phy", kPhyKinds)) {
            network.PhyKind = *phy;
        }
        if (const auto kind = OptionalEnum(object, path, "kind", kNetworkKinds)) {
            network.NetworkKind = *kind;
        }
        if (const auto direct = OptionalBool(object, path, "wifiDirect")) {
            network.IsWiFiDirect = *direct;
        }
        // Asks for the key instead of using an Optional helper, because null is a real value here:
        // it takes the security away from a network, also from one whose base has it. Leaving the
        // key out keeps what was set before.
        if (object.contains(QLatin1String("security"))) {
            network.SecuritySettings = ParseSecurity(object.value(QLatin1String("security")),
                                                     Join(path, QStringLiteral("security")));
        }
        // At most ten years of 365 days, 315360000 seconds.
        if (const auto uptime = OptionalInteger(object, path, "uptimeS", 0, 10LL * 365 * 86400)) {
            network.Uptime = std::chrono::seconds(*uptime);
        }
        if (const auto beacon = OptionalInteger(object, path, "beaconTu", 1, 65535)) {
            // Time units to microseconds, in 64-bit arithmetic: the largest interval, 65535 units,
            // is 67107840 microseconds.
            network.BeaconInterval = std::chrono::microseconds(*beacon * 1024);
        }
        return network;
    }

    // An entry has three forms: a text that names a catalogue network and takes it unchanged, an
    // object with "ref" that changes some of its fields, and an object without "ref" that is a
    // complete network of its own. The last kind does not enter the catalogue, so a connection
    // cannot take its name or security from it.
    WiFiAvailableNetwork ParseScanEntry(const QJsonValue& value, const QString& path) const {
        if (value.isString()) {
            return Lookup(value.toString(), path);
        }
        const QJsonObject object = ExpectObject(value, path);
        if (object.contains(QLatin1String("ref"))) {
            const QString ref = ExpectString(object.value(QLatin1String("ref")),
                                             Join(path, QStringLiteral("ref")), kMaxNameLength);
            // This copy lives until ParseNetwork returns, and ParseNetwork copies it in turn, so
            // the pointer passed on is never kept.
            const WiFiAvailableNetwork base = Lookup(ref, Join(path, QStringLiteral("ref")));
            return ParseNetwork(object, path, &base);
        }
        return ParseNetwork(object, path, nullptr);
    }

    // Returns a copy, so what one scan entry changes does not reach the catalogue or later scans.
    // The names are compared exactly. In the text form the reference has not been checked for
    // length, hence OutsideText in the message.
    WiFiAvailableNetwork Lookup(const QString& ref, const QString& path) const {
        const auto it = catalogue_.find(ref);
        if (it == catalogue_.end()) {
            Fail(path, QStringLiteral("no network \"%1\" in networks")
                           .arg(OutsideText(ref, kMaxNameLength)));
        }
        return it->second;
    }

    // Ignores case because the catalogue holds lower case and ParseConnection asks with upper
    // case. If several networks share an address, the first by name order wins, as the map is
    // sorted by name. The pointer leads into the catalogue and stays valid because nothing is
    // removed from it.
    const WiFiAvailableNetwork* FindByBssid(const QString& bssid) const {
        for (const auto& [name, network] : catalogue_) {
            if (network.Bssid && network.Bssid->compare(bssid, Qt::CaseInsensitive) == 0) {
                return &network;
            }
        }
        return nullptr;
    }

    // Needs the address of the access point; name and security can come from the catalogue network
    // with that address. The same reader serves an adapter's first connection, a scan's connection
    // and a connect rule's, so a change here affects all three.
    ScenarioConnection ParseConnection(const QJsonObject& object, const QString& path) const {
        CheckKeys(object, path,
                  {"bssid", "ssid", "profileName", "connectivity", "security", "lanIdentifier",
                   "addresses", "cost", "linkSpeedMbps"});
        ScenarioConnection connection;
        if (!object.contains(QLatin1String("bssid"))) {
            Fail(Join(path, QStringLiteral("bssid")), QStringLiteral("missing"));
        }
        connection.bssid =
            ExpectBssid(object.value(QLatin1String("bssid")), Join(path, QStringLiteral("bssid")))
                .toUpper();
        const WiFiAvailableNetwork* known = FindByBssid(connection.bssid);
        // The name in the object goes before that of the catalogue. With neither there is nothing
        // to show as the network's name, so the connection is refused.
        if (object.contains(QLatin1String("ssid"))) {
            connection.ssid =
                ExpectSsid(object.value(QLatin1String("ssid")), Join(path, QStringLiteral("ssid")));
        } else if (known) {
            connection.ssid = known->Ssid;
        } else {
            Fail(Join(path, QStringLiteral("ssid")),
                 QStringLiteral("missing, and no network in networks has this bssid"));
        }
        // Has to follow the name above, which it falls back to.
        connection.profileName =
            OptionalString(object, path, "profileName", kMaxNameLength).value_or(connection.ssid);
        connection.connectivity = OptionalEnum(object, path, "connectivity", kConnectivityLevels)
                                      .value_or(NetworkConnectivityLevel::InternetAccess);
        // A null here leaves the connection without security even when the catalogue network has
        // some; only a missing key takes the catalogue's value.
        if (object.contains(QLatin1String("security"))) {
            connection.security = ParseSecurity(object.value(QLatin1String("security")),
                                                Join(path, QStringLiteral("security")));
        } else if (known) {
            connection.security = known->SecuritySettings;
        }
        connection.lanIdentifier = OptionalBool(object, path, "lanIdentifier").value_or(true);
        if (const auto addresses = OptionalArray(object, path, "addresses", kMaxAddresses)) {
            for (qsizetype i = 0; i < addresses->size(); ++i) {
                // The index is part of the path, so a bad second address is reported under
                // "addresses[1]" of its connection.
                const QString at = Index(Join(path, QStringLiteral("addresses")), i);
                connection.addresses.push_back(
                    ParseAddress(ExpectObject(addresses->at(i), at), at));
            }
        }
        if (const auto cost = OptionalObject(object, path, "cost")) {
            const QString at = Join(path, QStringLiteral("cost"));
            CheckKeys(*cost, at,
                      {"type", "roaming", "overDataLimit", "approachingDataLimit",
                       "backgroundDataUsageRestricted"});
            ConnectionCost value;
            value.NetworkCostType =
                OptionalEnum(*cost, at, "type", kCostTypes).value_or(NetworkCostType::Unrestricted);
            value.Roaming = OptionalBool(*cost, at, "roaming").value_or(false);
            value.OverDataLimit = OptionalBool(*cost, at, "overDataLimit").value_or(false);
            value.ApproachingDataLimit =
                OptionalBool(*cost, at, "approachingDataLimit").value_or(false);
            value.BackgroundDataUsageRestricted =
                OptionalBool(*cost, at, "backgroundDataUsageRestricted").value_or(false);
            connection.cost = value;
        } else {
            // The same values that an empty cost object would give: unrestricted, with none of the
            // flags set.
            connection.cost =
                ConnectionCost{NetworkCostType::Unrestricted, false, false, false, false};
        }
        const double mbps =
            OptionalNumber(object, path, "linkSpeedMbps", 0.0, 100000.0).value_or(0);
        // Multiplied before the cast, so that fractions of a megabit survive: 866.5 becomes
        // 866500000. The upper limit gives 100000000000, which needs the 64-bit type.
        connection.linkSpeedBitsPerSecond = static_cast<std::uint64_t>(mbps * 1e6);
        return connection;
    }

    ScenarioAddress ParseAddress(const QJsonObject& object, const QString& path) const {
        CheckKeys(object, path, {"address", "prefix"});
        const QString text = RequireString(object, path, "address", 64);
        // QHostAddress does the parsing. A text it cannot read leaves it with neither of the two
        // protocols, which the check below turns into an error.
        const QHostAddress address(text);
        const bool ipv4 = address.protocol() == QAbstractSocket::IPv4Protocol;
        const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
        // An address such as "fe80::1%eth0" parses as IPv6 but names an interface of one machine,
        // so it is refused.
        if ((!ipv4 && !ipv6) || !address.scopeId().isEmpty()) {
            Fail(Join(path, QStringLiteral("address")),
                 QStringLiteral("expected an IPv4 or IPv6 address without a scope"));
        }
        if (!object.contains(QLatin1String("prefix"))) {
            Fail(Join(path, QStringLiteral("prefix")), QStringLiteral("missing"));
        }
        ScenarioAddress result;
        result.type = ipv4 ? HostNameType::Ipv4 : HostNameType::Ipv6;
        // Stores the form that Qt writes, not the text of the file, so different spellings of one
        // IPv6 address come out equal: "2001:DB8:0:0:0:0:0:1" becomes "2001:db8::1".
        result.address = address.toString();
        // The upper limit depends on the family found above: 64 is accepted for IPv6 and refused
        // for IPv4. Both limits fit the 8-bit field.
        result.prefixLength = static_cast<std::uint8_t>(
            Integer(object.value(QLatin1String("prefix")), Join(path, QStringLiteral("prefix")), 0,
                    ipv4 ? 32 : 128));
        return result;
    }

    // Serves two kinds of radio. One that belongs to an adapter is always Wi-Fi, may not name a
    // kind, and can go without an id: adapter "a" then gets the radio "a/radio". One from the
    // top-level list has to give both itself.
    ScenarioRadio ParseRadio(const QJsonObject& object, const QString& path,
                             const std::optional<QString>& adapterId) {
        ScenarioRadio radio;
        if (adapterId) {
            CheckKeys(object, path, {"id", "name", "state", "openFails"});
            radio.kind = RadioKind::WiFi;
            radio.id = OptionalString(object, path, "id", kMaxNameLength)
                           .value_or(*adapterId + QStringLiteral("/radio"));
        } else {
            CheckKeys(object, path, {"id", "name", "kind", "state", "openFails"});
            radio.id = RequireString(object, path, "id", kMaxNameLength);
            if (!object.contains(QLatin1String("kind"))) {
                Fail(Join(path, QStringLiteral("kind")), QStringLiteral("missing"));
            }
            radio.kind = ExpectEnum(object.value(QLatin1String("kind")),
                                    Join(path, QStringLiteral("kind")), kRadioKinds);
        }
        // Read after the id, which is its default.
        radio.name = OptionalString(object, path, "name", kMaxNameLength).value_or(radio.id);
        radio.state = OptionalEnum(object, path, "state", kRadioStates).value_or(RadioState::On);
        radio.openFails = OptionalBool(object, path, "openFails").value_or(false);
        // A derived id is registered too, so an extra radio called "a/radio" clashes with the one
        // that adapter "a" got by default.
        UniqueId(radio.id, Join(path, QStringLiteral("id")));
        return radio;
    }

    // Adapters and radios share one set of ids, so an adapter and a radio cannot have the same one
    // either. The comparison is exact, so "A" and "a" are two ids.
    void UniqueId(const QString& id, const QString& path) {
        if (id.isEmpty()) {
            Fail(path, QStringLiteral("must not be empty"));
        }
        if (ids_.contains(id)) {
            Fail(path, QStringLiteral("the id \"%1\" is used twice").arg(id));
        }
        ids_.insert(id);
    }

    // Network name, address and password are optional and stay unset when the file leaves them
    // out; the result is the one field a rule must have.
    ConnectRule ParseRule(const QJsonObject& object, const QString& path) const {
        CheckKeys(object, path, {"ssid", "bssid", "password", "result", "delayMs", "connection"});
        ConnectRule rule;
        if (object.contains(QLatin1String("ssid"))) {
            rule.ssid =
                ExpectSsid(object.value(QLatin1String("ssid")), Join(path, QStringLiteral("ssid")));
        }
        if (object.contains(QLatin1String("bssid"))) {
            rule.bssid = ExpectBssid(object.value(QLatin1String("bssid")),
                                     Join(path, QStringLiteral("bssid")))
                             .toUpper();
        }
        // An empty password in the file is stored as an empty text, which is not the same as no
        // password field at all.
        rule.password = OptionalString(object, path, "password", kMaxPasswordLength);
        if (!object.contains(QLatin1String("result"))) {
            Fail(Join(path, QStringLiteral("result")), QStringLiteral("missing"));
        }
        rule.outcome = ExpectEnum(object.value(QLatin1String("result")),
                                  Join(path, QStringLiteral("result")), kConnectOutcomes);
        // The delay falls back to 1500 ms. An explicit 0 is kept, since value_or looks at whether
        // a value is there and not at what it is.
        rule.delayMs = OptionalInteger(object, path, "delayMs", 0, kMaxDurationMs).value_or(1500);
        if (const auto connection = OptionalObject(object, path, "connection")) {
            rule.connection =
                ParseConnection(*connection, Join(path, QStringLiteral("connection")));
        }
        return rule;
    }

    ScenarioScan ParseScan(const QJsonObject& object, const QString& path) const {
        CheckKeys(object, path, {"result", "durationMs", "networks", "connected", "radio"});
        ScenarioScan scan;
        scan.result = OptionalEnum(object, path, "result", kScanResults).value_or(ScanResult::Ok);
        // Stays empty when the file gives no duration, so that a scan without one can be told from
        // a scan of 0 ms. The adapter has a duration of its own in scanDurationMs.
        scan.durationMs = OptionalInteger(object, path, "durationMs", 0, kMaxDurationMs);
        // A missing list leaves the scan without networks, the same as an empty one.
        if (const auto networks = OptionalArray(object, path, "networks", kMaxNetworksPerScan)) {
            for (qsizetype i = 0; i < networks->size(); ++i) {
                scan.networks.push_back(ParseScanEntry(
                    networks->at(i), Index(Join(path, QStringLiteral("networks")), i)));
            }
        }
        // Three cases are kept apart: a missing key leaves the outer optional empty, null sets it
        // with nothing inside, and an object sets it with a connection inside. Code that reads the
        // field has to look at both levels.
        const QJsonValue connected = object.value(QLatin1String("connected"));
        if (connected.isNull()) {
            // The typed empty value is what sets the outer optional; assigning std::nullopt would
            // clear it and make null look like a missing key.
            scan.connected = std::optional<ScenarioConnection>{};
        } else if (!connected.isUndefined()) {
            const QString at = Join(path, QStringLiteral("connected"));
            scan.connected =
                std::optional<ScenarioConnection>{ParseConnection(ExpectObject(connected, at), at)};
        }
        // Has no default here, unlike a radio's own state, so a scan that says nothing about the
        // radio can be recognised.
        scan.radio = OptionalEnum(object, path, "radio", kRadioStates);
        return scan;
    }

    // The order of the steps matters: the id comes first because the radio derives its own from
    // it, and the interface name comes before the display name, which falls back to it.
    ScenarioAdapter ParseAdapter(const QJsonObject& object, const QString& path, qsizetype index) {
        CheckKeys(object, path,
                  {"id", "name", "interface", "enabled", "present", "openFails", "radio",
                   "scanDurationMs", "connected", "connect", "timeline"});
        ScenarioAdapter adapter;
        adapter.id = RequireString(object, path, "id", kMaxNameLength);
        UniqueId(adapter.id, Join(path, QStringLiteral("id")));
        // The default counts with the position in the list, so the third adapter becomes "wlan2"
        // whatever the first two are called.
        adapter.interfaceName = OptionalString(object, path, "interface", 15)
                                    .value_or(QStringLiteral("wlan%1").arg(index));
        adapter.name =
            OptionalString(object, path, "name", kMaxNameLength).value_or(adapter.interfaceName);
        adapter.enabled = OptionalBool(object, path, "enabled").value_or(true);
        adapter.present = OptionalBool(object, path, "present").value_or(true);
        adapter.openFails = OptionalBool(object, path, "openFails").value_or(false);
        const QString radioPath = Join(path, QStringLiteral("radio"));
        // A missing radio is read as an empty object, so it takes the same path as a written one:
        // it gets its defaults, is switched on and has its id registered. An adapter therefore
        // always has a radio.
        adapter.radio = ParseRadio(OptionalObject(object, path, "radio").value_or(QJsonObject()),
                                   radioPath, adapter.id);
        adapter.scanDurationMs =
            OptionalInteger(object, path, "scanDurationMs", 0, kMaxDurationMs).value_or(400);
        const QJsonValue connected = object.value(QLatin1String("connected"));
        // Null and a missing key mean the same here, no connection at the start. In a scan the two
        // differ, so this test should not be copied there.
        if (!connected.isUndefined() && !connected.isNull()) {
            const QString at = Join(path, QStringLiteral("connected"));
            adapter.connected = ParseConnection(ExpectObject(connected, at), at);
        }
        // The rules keep the order of the file.
        if (const auto rules = OptionalArray(object, path, "connect", kMaxConnectRules)) {
            for (qsizetype i = 0; i < rules->size(); ++i) {
                const QString at = Index(Join(path, QStringLiteral("connect")), i);
                adapter.connect.push_back(ParseRule(ExpectObject(rules->at(i), at), at));
            }
        }
        // An adapter can do without a timeline and then has no scans. Once the object is there,
        // "scans" is required, while "end" falls back to Loop.
        if (const auto timeline = OptionalObject(object, path, "timeline")) {
            const QString at = Join(path, QStringLiteral("timeline"));
            CheckKeys(*timeline, at, {"end", "scans"});
            adapter.end =
                OptionalEnum(*timeline, at, "end", kTimelineEnds).value_or(TimelineEnd::Loop);
            const QJsonArray scans = RequireArray(*timeline, at, "scans", kMaxScansPerAdapter);
            for (qsizetype i = 0; i < scans.size(); ++i) {
                const QString scanPath = Index(Join(at, QStringLiteral("scans")), i);
                adapter.scans.push_back(ParseScan(ExpectObject(scans.at(i), scanPath), scanPath));
            }
        }
        return adapter;
    }

    // Begins each error message, so the reader knows which file is meant.
    QString source_;
    // Filled by Parse before the adapters are read and not changed afterwards; Lookup and
    // FindByBssid rely on that.
    std::map<QString, WiFiAvailableNetwork> catalogue_;
    // The ids taken so far by adapters and radios together; UniqueId is the one place that checks
    // and adds.
    QSet<QString> ids_;
};

} // namespace

// A new Parser for each call keeps the networks and ids of one scenario out of the next.
ScanScenario ParseScanScenario(const QByteArray& json, const QString& sourceName) {
    return Parser(sourceName).Parse(json);
}

// A file that cannot be opened, one that is too large and one with wrong content all end in a
// ScenarioError that starts with the path, so callers have one type to catch.
ScanScenario LoadScanScenario(const QString& path) {
    const QString& name = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ScenarioError(
            (path + QStringLiteral(": cannot be read: ") + file.errorString()).toStdString());
    }
    // Refuses a large file before any of it is read into memory. This is the size at this moment;
    // the limited read below covers what it cannot tell.
    if (file.size() > kMaxScenarioFileBytes) {
        throw ScenarioError(
            (name + QStringLiteral(": the file is larger than %1 bytes").arg(kMaxScenarioFileBytes))
                .toStdString());
    }
    // read one byte past the limit, so that a file that grows meanwhile is still caught
    const QByteArray json = file.read(kMaxScenarioFileBytes + 1);
    // If the extra byte was read, the text is over the limit and the size check at the start of
    // Parse refuses it.
    return ParseScanScenario(json, name);
}

} // namespace platform::simulated
