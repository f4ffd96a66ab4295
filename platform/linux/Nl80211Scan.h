#pragma once

#include "platform/WiFiTypes.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

struct nl_msg;

// The kernel's Wi-Fi interface (nl80211, through libnl-genl): the interfaces, the scan cache
// with what NetworkManager does not tell (signal in dBm, TSF, beacon interval, the elements),
// station rates, and triggering a scan. The calls block for at most their timeout and are meant
// for a worker thread; each opens its own socket, so they may run concurrently.
namespace platform {

using MacAddress = std::array<std::uint8_t, 6>;

QString FormatMac(const MacAddress& mac);                // "aa:bb:cc:dd:ee:ff"
std::optional<MacAddress> ParseMac(const QString& text); // any case, ":" separated

struct Nl80211Interface {
    int ifindex = 0;
    QString name;
    std::uint32_t wiphy = 0;
    std::optional<MacAddress> mac;
    std::uint32_t type = 0; // nl80211_iftype; 2 is a station
};

struct Nl80211Bss {
    MacAddress bssid{};
    int frequencyMhz = 0;
    std::optional<double> signalDbm;     // from mBm
    std::optional<int> signalPercentage; // drivers that only give a 0-100 quality
    std::optional<std::uint64_t> tsfMicroseconds;
    std::optional<std::uint16_t> beaconIntervalTu;
    std::uint16_t capability = 0;
    std::optional<std::uint32_t> seenMsAgo;
    QByteArray informationElements;
    bool associated = false;
};

struct StationRates {
    std::uint64_t rxBitsPerSecond = 0;
    std::uint64_t txBitsPerSecond = 0;
};

// Decoding of single netlink replies, checked against a policy of the attributes read: a message
// without what identifies its object (a BSS without a six-byte BSSID, an interface without an
// index), or with an attribute too short for its type, gives none.
std::optional<Nl80211Bss> ParseScanMessage(nl_msg* message);
std::optional<Nl80211Interface> ParseInterfaceMessage(nl_msg* message);
std::optional<StationRates> ParseStationMessage(nl_msg* message);

// A scan entry made from the kernel's view of a BSS alone.
WiFiAvailableNetwork ToAvailableNetwork(const Nl80211Bss& bss);

// Entries the kernel last saw more than maxAge ago are no longer in range.
inline constexpr std::chrono::milliseconds kBssMaxAge{10000};
std::vector<Nl80211Bss> DropStale(std::vector<Nl80211Bss> list,
                                  std::chrono::milliseconds maxAge = kBssMaxAge);

enum class ScanTriggerResult {
    Completed,    // a scan ended and its results are in the cache
    NotPermitted, // this process may not trigger scans (no CAP_NET_ADMIN)
    Aborted,      // the kernel aborted the scan
    TimedOut,
};

// Failures throw PlatformError with a message for the user. Virtual so that tests can stand in
// for the kernel.
class Nl80211 {
public:
    explicit Nl80211(std::chrono::milliseconds timeout = std::chrono::milliseconds{5000});
    virtual ~Nl80211() = default;

    // Whether the kernel offers nl80211 at all (the family exists).
    virtual bool Available() const;

    virtual std::vector<Nl80211Interface> Interfaces() const;
    virtual std::vector<Nl80211Bss> ScanDump(int ifindex) const;
    virtual std::optional<StationRates> Station(int ifindex, const MacAddress& bssid) const;
    // Starts a scan and waits for it. A scan someone else already runs is waited for too.
    virtual ScanTriggerResult TriggerScan(int ifindex, std::chrono::milliseconds timeout) const;
    // Waits for the next scan of the interface that anyone else completes.
    virtual ScanTriggerResult WaitForScanResults(int ifindex,
                                                 std::chrono::milliseconds timeout) const;

private:
    std::chrono::milliseconds timeout_;
};

// The kinds of failure both Wi-Fi backends log when what only the kernel tells is not there.
inline constexpr const char* kKernelScanListUnreadable = "the kernel's scan list could not be read";
inline constexpr const char* kStationRatesUnreadable = "the station's bit rates could not be read";

// The text the user sees when scans cannot be started here.
QString Nl80211ScanPermissionProblem();
// Its string resource, for the user's language.
inline const QString kNl80211ScanPermissionProblemKey =
    QStringLiteral("WiFiBackendNl80211NeedsPermission");

} // namespace platform
