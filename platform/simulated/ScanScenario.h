#pragma once

#include "platform/Connectivity.h"
#include "platform/Radio.h"
#include "platform/WiFi.h"
#include "platform/WiFiTypes.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

// A scripted Wi-Fi world for the simulated backend: adapters with their radios, a timeline of
// scans per adapter, the connected network and how connect attempts end. Read from a JSON file
// (the format is described in docs/scenario-format.md). Files are outside input: every field is
// checked and every list and string is bounded.
namespace platform::simulated {

// Limits of a scenario file.
inline constexpr qint64 kMaxScenarioFileBytes = qint64{16} * 1024 * 1024;
inline constexpr std::size_t kMaxCatalogueNetworks = 5000;
inline constexpr std::size_t kMaxNetworksPerScan = 5000;
inline constexpr std::size_t kMaxScansPerAdapter = 10000;
inline constexpr std::size_t kMaxAdapters = 8;
inline constexpr std::size_t kMaxExtraRadios = 16;
inline constexpr std::size_t kMaxConnectRules = 64;
inline constexpr std::size_t kMaxAddresses = 16;
inline constexpr int kMaxSsidBytes = 32;
inline constexpr int kMaxNameLength = 128;
inline constexpr int kMaxPasswordLength = 64;
inline constexpr std::int64_t kMaxDurationMs = 120000;

// A scenario that cannot be used; the message names the file, the field and the problem.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScenarioAddress {
    HostNameType type = HostNameType::Ipv4;
    QString address; // canonical text form
    std::uint8_t prefixLength = 0;
};

// The network an adapter is connected to.
struct ScenarioConnection {
    QString bssid; // upper-case colon form
    QString ssid;
    QString profileName;
    NetworkConnectivityLevel connectivity = NetworkConnectivityLevel::InternetAccess;
    std::optional<NetworkSecuritySettings> security;
    // Whether the platform tells which access point the adapter is associated with. Without it
    // the app knows the SSID but not the BSSID.
    bool lanIdentifier = true;
    std::vector<ScenarioAddress> addresses;
    std::optional<ConnectionCost> cost;
    std::uint64_t linkSpeedBitsPerSecond = 0;
};

enum class ScanResult {
    Ok,    // a new report
    Fail,  // the scan request fails; the report stays as it was
    Stale, // the request completes but the adapter delivers no new report
};

struct ScenarioScan {
    ScanResult result = ScanResult::Ok;
    std::optional<std::int64_t> durationMs; // the adapter's default when absent
    std::vector<WiFiAvailableNetwork> networks;
    // Absent: the connection stays as it was. Present and empty: disconnected.
    std::optional<std::optional<ScenarioConnection>> connected;
    std::optional<RadioState> radio; // the radio switches to this state before the scan
};

enum class TimelineEnd {
    Loop, // start again at the first scan
    Hold, // repeat the last scan
    Stop, // no further scans complete: every later request fails
};

// How a connect attempt that matches ends.
enum class ConnectOutcome {
    Success,
    AccessRevoked,
    InvalidCredential,
    NetworkNotAvailable,
    Timeout,
    UnsupportedAuthenticationProtocol,
    UnspecifiedFailure,
    Throw, // the platform call itself fails
};

struct ConnectRule {
    std::optional<QString> ssid;  // matches the entry's SSID, or the typed SSID of a hidden one
    std::optional<QString> bssid; // upper-case colon form
    // When set, a different password ends in InvalidCredential and this one in the outcome.
    std::optional<QString> password;
    ConnectOutcome outcome = ConnectOutcome::Success;
    std::int64_t delayMs = 1500;
    std::optional<ScenarioConnection> connection; // what a success connects to; derived if absent
};

struct ScenarioRadio {
    QString id;
    QString name;
    RadioKind kind = RadioKind::WiFi;
    RadioState state = RadioState::On;
    bool openFails = false;
};

struct ScenarioAdapter {
    QString id;
    QString name;
    QString interfaceName;
    bool enabled = true;
    bool present = true;
    bool openFails = false;
    ScenarioRadio radio;
    std::int64_t scanDurationMs = 400;
    std::optional<ScenarioConnection> connected; // at the start
    std::vector<ConnectRule> connect;
    TimelineEnd end = TimelineEnd::Loop;
    std::vector<ScenarioScan> scans;
};

struct ScanScenario {
    QString name;
    WiFiAccessStatus wifiAccess = WiFiAccessStatus::Allowed;
    RadioAccessStatus radioAccess = RadioAccessStatus::Allowed;
    std::vector<ScenarioAdapter> adapters;
    std::vector<ScenarioRadio> radios; // besides the adapters' own
};

// Parses a scenario; sourceName names it in error messages. Throws ScenarioError.
ScanScenario ParseScanScenario(const QByteArray& json, const QString& sourceName);
// Reads and parses a file (a path or a ":/" resource). Throws ScenarioError.
ScanScenario LoadScanScenario(const QString& path);

inline const QString kDefaultScenarioPath = QStringLiteral(":/assets/scenarios/default.json");

} // namespace platform::simulated
