/*
 * Makes repeatable input for timing NetworkData's merge. Site builds a list of access points from
 * a fixed seed, Scan turns a copy of that list into a report with shifted signals, and Model
 * creates the NetworkData that receives the reports. The BSSIDs stay the same from scan to scan,
 * so a model meets known access points again after its first report. InstantScheduler takes
 * waiting and real time out of a run when it is the scheduler given to Model.
 */
#pragma once

// A crowded site for the merge benchmarks, and a model set up as the page sets it up.

#include "platform/Scheduler.h"
#include "platform/WiFiTypes.h"
#include "wifi/NetworkData.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace merge_bench {

using Connectivity::WiFi::NetworkData;
using platform::WiFiAvailableNetwork;
using platform::WiFiNetworkReport;
using namespace std::chrono_literals;

// Pauses that end at once, so that a run measures the model's own work. The clock moves only
// when the benchmark moves it.
class InstantScheduler final : public platform::Scheduler {
public:
    QDateTime Now() const override { return now; }
    // The task is already finished when it is returned. RunCycle in the merge benchmark does not
    // wait for its tasks, so a real pause here would let it return before the work was done.
    QCoro::Task<> Delay(platform::milliseconds) override { co_return; }
    std::unique_ptr<platform::Timer> CreateTimer() override { return nullptr; }

    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(10, 0), Qt::OffsetFromUTC, 3600);
};

// A crowded site: vendor prefixes seen in real scans, two thirds of the access points on
// 2.4 GHz, the rest spread over the 5 GHz channels, signals from -92 to -30 dBm.
inline std::vector<WiFiAvailableNetwork> Site(int count) {
    static constexpr std::array<const char*, 9> kPrefixes = {"ac:22:05", "1c:b0:44", "34:2c:c4",
                                                             "90:5c:44", "a8:d3:f7", "54:fa:3e",
                                                             "38:43:7d", "9c:80:df", "34:31:c4"};
    // Centres in MHz. They are listed because the spacing is uneven: there is a gap after 5320,
    // and 5745 breaks the 20 MHz step.
    static constexpr std::array<int, 25> kHighBand = {
        5180, 5200, 5220, 5240, 5260, 5280, 5300, 5320, 5500, 5520, 5540, 5560, 5580,
        5600, 5620, 5640, 5660, 5680, 5700, 5720, 5745, 5765, 5785, 5805, 5825};
    // Seeded on each call and drawn entry by entry, so Site(100) equals the first 100 entries of
    // Site(1000).
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<double> dbm(-92.0, -30.0);
    std::vector<WiFiAvailableNetwork> site;
    site.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        WiFiAvailableNetwork entry;
        // Prefix and last byte both repeat only after 2304 entries (the least common multiple of 9
        // and 256); beyond that the two random bytes keep addresses apart.
        entry.Bssid = QString::asprintf("%s:%02x:%02x:%02x",
                                        kPrefixes[static_cast<std::size_t>(i) % kPrefixes.size()],
                                        byte(random), byte(random), i % 256);
        // Every 17th entry has no name. Otherwise three neighbours share one, as 3, 4 and 5 are
        // all Net-1.
        entry.Ssid = i % 17 == 0 ? QString() : QStringLiteral("Net-%1").arg(i / 3);
        entry.NetworkRssiInDecibelMilliwatts = std::round(dbm(random));
        entry.SignalBars = platform::SignalBarsFromDbm(entry.NetworkRssiInDecibelMilliwatts);
        entry.ChannelCenterFrequencyInKilohertz =
            1000 * (i % 3 != 2
                        ? 2412 + 5 * (byte(random) % 13)
                        : kHighBand[static_cast<std::size_t>(byte(random)) % kHighBand.size()]);
        entry.BeaconInterval = 102400us;
        entry.Uptime = std::chrono::seconds(3600 + i * 37);
        // Uses the same i % 3 test as the frequency, so Vht falls exactly on the 5 GHz entries.
        entry.PhyKind = i % 3 == 2 ? platform::WiFiPhyKind::Vht : platform::WiFiPhyKind::HT;
        if (i % 11 == 0) {
            entry.SecuritySettings =
                platform::NetworkSecuritySettings{platform::NetworkAuthenticationType::Open80211,
                                                  platform::NetworkEncryptionType::None};
        } else {
            entry.SecuritySettings =
                platform::NetworkSecuritySettings{platform::NetworkAuthenticationType::RsnaPsk,
                                                  platform::NetworkEncryptionType::Ccmp};
        }
        site.push_back(std::move(entry));
    }
    return site;
}

// The same site a few seconds later: every signal moved a little, some across a bar boundary.
inline std::shared_ptr<const WiFiNetworkReport> Scan(std::vector<WiFiAvailableNetwork> site,
                                                     std::mt19937& random, const QDateTime& time) {
    // The list arrives by value, so the drift starts from the caller's base signals each time and
    // does not add up over many scans.
    std::uniform_int_distribution<int> drift(-3, 3);
    for (auto& entry : site) {
        entry.NetworkRssiInDecibelMilliwatts =
            std::clamp(entry.NetworkRssiInDecibelMilliwatts + drift(random), -95.0, -25.0);
        // Derived again from the moved signal, as the copied bars could contradict it.
        entry.SignalBars = platform::SignalBarsFromDbm(entry.NetworkRssiInDecibelMilliwatts);
    }
    auto report = std::make_shared<WiFiNetworkReport>();
    report->Timestamp = time;
    report->AvailableNetworks = std::move(site);
    return report;
}

inline std::unique_ptr<NetworkData> Model(std::shared_ptr<platform::Scheduler> scheduler,
                                          std::int32_t delayInMs = 0) {
    // Only the scheduler is filled in; the platform's other services keep their defaults.
    platform::Platform platform;
    platform.scheduler = std::move(scheduler);
    auto model = std::make_unique<NetworkData>(platform, false, false, QStringLiteral("EU"), true,
                                               delayInMs, QLocale(QLocale::English));
    model->SetActualProgressBarWidth(220.0);
    model->SetRightSpaceOfWidth(40.0);
    model->filterLowBand = model->filterHighBand = true;
    model->filterSecureNetworks = model->filterOpenNetworks = true;
    model->filterHiddenNetworks = model->filterOutOfRangeNetworks = true;
    return model;
}

} // namespace merge_bench
