#pragma once

#include "platform/Connectivity.h"
#include "platform/WiFi.h"
#include "platform/WiFiBackendStatus.h"
#include "platform/linux/Nl80211Scan.h"

#include <QDateTime>
#include <functional>
#include <map>
#include <memory>

// Wi-Fi straight from the kernel, for machines without NetworkManager: the station interfaces
// are the adapters and the kernel's scan cache is the report. Reading needs no privileges;
// starting a scan needs CAP_NET_ADMIN, and without it the backend waits for scans that others
// (wpa_supplicant, iwd) make, and says so in its status when none come.
namespace platform {

struct Nl80211WiFiOptions {
    std::shared_ptr<const Nl80211> nl80211;
    std::chrono::milliseconds scanTimeout = kScanTimeout;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Where a problem (no permission to scan) is told to the user; may be null.
    std::shared_ptr<WiFiBackendStatus> status;
    QString sysfsNetRoot = QStringLiteral("/sys/class/net");
};

// The stable id of a Wi-Fi interface: its permanent address where the driver tells it, else
// its name. NetworkManager's backend makes the same ids, so a stored adapter stays valid.
QString AdapterIdFor(const QString& interfaceName, const std::optional<MacAddress>& permanent);
std::optional<MacAddress> PermanentAddressOf(const QString& interfaceName);

class Nl80211WiFi final : public WiFiAdapters, public std::enable_shared_from_this<Nl80211WiFi> {
public:
    static std::shared_ptr<Nl80211WiFi> Create(Nl80211WiFiOptions options);

    QCoro::Task<WiFiAccessStatus> RequestAccessAsync() override;
    QCoro::Task<std::vector<DeviceInformation>> FindAllAsync() override;
    QCoro::Task<std::shared_ptr<WiFiAdapter>> FromIdAsync(QString deviceId) override;

    std::shared_ptr<NetworkInformation> Information();

    struct Interface {
        QString id;
        QString name;
        QString driver;
        int ifindex = 0;
    };
    struct State;

    // Internal, for the adapter objects.
    QCoro::Task<> Scan(std::shared_ptr<State> state);
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> ProfileOf(std::shared_ptr<State> state);
    QCoro::Task<std::vector<LanIdentifier>> LanIdentifiers();
    QCoro::Task<std::vector<HostName>> HostNames();
    QCoro::Task<std::shared_ptr<const ConnectionProfile>> InternetProfile();

private:
    explicit Nl80211WiFi(Nl80211WiFiOptions options);
    QCoro::Task<std::vector<Interface>> StationInterfaces();
    std::shared_ptr<State> StateFor(const Interface& interface);
    QCoro::Task<std::vector<Nl80211Bss>> Dump(int ifindex);
    void PublishReport(State& state, const std::vector<Nl80211Bss>& list);

    Nl80211WiFiOptions options_;
    std::map<QString, std::shared_ptr<State>> states_;
};

} // namespace platform
