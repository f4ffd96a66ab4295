#pragma once

#include "platform/Connectivity.h"
#include "platform/DeviceInformation.h"
#include "platform/Secret.h"
#include "platform/WiFiTypes.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// Wi-Fi adapters: access, enumeration, scanning, the latest report and connecting.
namespace platform {

enum class WiFiAccessStatus : std::int32_t {
    Unspecified = 0,
    Allowed = 1,
    DeniedByUser = 2,
    DeniedBySystem = 3,
};

enum class WiFiConnectionStatus : std::int32_t {
    UnspecifiedFailure = 0,
    Success = 1,
    AccessRevoked = 2,
    InvalidCredential = 3,
    NetworkNotAvailable = 4,
    Timeout = 5,
    UnsupportedAuthenticationProtocol = 6,
};

enum class WiFiReconnectionKind : std::int32_t {
    Automatic = 0, // join again by itself later (the saved connection connects automatically)
    Manual = 1,
};

struct WiFiConnectionResult {
    WiFiConnectionStatus ConnectionStatus = WiFiConnectionStatus::UnspecifiedFailure;
};

// Time bounds kept by every implementation. Scans and enumerations that run out throw
// PlatformTimeout; a connect attempt that runs out completes with the status Timeout.
inline constexpr std::chrono::milliseconds kAccessRequestTimeout{5000};
inline constexpr std::chrono::milliseconds kEnumerationTimeout{5000};
inline constexpr std::chrono::milliseconds kScanTimeout{15000};
inline constexpr std::chrono::milliseconds kConnectTimeout{60000};

// The form of ConnectAsync a caller chose, as an implementation receives it.
struct WiFiConnectionRequest {
    WiFiAvailableNetwork Network;
    WiFiReconnectionKind Kind = WiFiReconnectionKind::Automatic;
    std::shared_ptr<const PasswordCredential> Credential; // null: the form without credential
    std::optional<QString> Ssid; // the form with an SSID: the name of a hidden network
};

// One Wi-Fi adapter, opened by its device id. Opening the same id again gives an object that
// sees the same device state: in particular the same latest report.
class WiFiAdapter {
public:
    virtual ~WiFiAdapter() = default;

    virtual QString DeviceId() const = 0;

    // Completes once the adapter has finished a scan started or observed after the call (a
    // scan already under way or a request the service coalesces counts: the call waits for
    // the next completed scan). Throws PlatformError when the scan cannot be made (radio off,
    // device gone) and PlatformTimeout after kScanTimeout.
    virtual QCoro::Task<> ScanAsync() = 0;

    // The latest completed scan of the device, or null when it never scanned. Its Timestamp is
    // fixed per scan: two reads without a scan in between give equal timestamps.
    virtual std::shared_ptr<const WiFiNetworkReport> NetworkReport() const = 0;

    // The network interface of the adapter; null when the platform does not know it.
    virtual std::shared_ptr<platform::NetworkAdapter> NetworkAdapter() const = 0;

    // Joins the network. Completes with the outcome, Timeout after kConnectTimeout; may throw
    // PlatformError. The credential is only read, never kept beyond the attempt, never logged.
    QCoro::Task<WiFiConnectionResult> ConnectAsync(WiFiAvailableNetwork network,
                                                   WiFiReconnectionKind kind) {
        return Connect(WiFiConnectionRequest{std::move(network), kind, nullptr, std::nullopt});
    }
    QCoro::Task<WiFiConnectionResult>
    ConnectAsync(WiFiAvailableNetwork network, WiFiReconnectionKind kind,
                 std::shared_ptr<const PasswordCredential> credential) {
        return Connect(
            WiFiConnectionRequest{std::move(network), kind, std::move(credential), std::nullopt});
    }
    // For a network that hides its name: the typed SSID is the name to join. An empty password
    // in the credential joins an open hidden network.
    QCoro::Task<WiFiConnectionResult>
    ConnectAsync(WiFiAvailableNetwork network, WiFiReconnectionKind kind,
                 std::shared_ptr<const PasswordCredential> credential, QString ssid) {
        return Connect(WiFiConnectionRequest{std::move(network), kind, std::move(credential),
                                             std::move(ssid)});
    }

protected:
    virtual QCoro::Task<WiFiConnectionResult> Connect(WiFiConnectionRequest request) = 0;
};

// The machine's Wi-Fi adapters.
class WiFiAdapters {
public:
    virtual ~WiFiAdapters() = default;

    // Whether the app may use the adapters. Bounded by kAccessRequestTimeout; a failure or
    // timeout answers Unspecified.
    virtual QCoro::Task<WiFiAccessStatus> RequestAccessAsync() = 0;

    // The Wi-Fi adapters present, in a stable order (the same order at every call while the
    // set does not change). Bounded by kEnumerationTimeout; throws PlatformError on failure.
    virtual QCoro::Task<std::vector<DeviceInformation>> FindAllAsync() = 0;

    // Opens an adapter by its device id: null when no such adapter exists (any more).
    // Bounded by kEnumerationTimeout; throws PlatformError on failure.
    virtual QCoro::Task<std::shared_ptr<WiFiAdapter>> FromIdAsync(QString deviceId) = 0;
};

} // namespace platform
