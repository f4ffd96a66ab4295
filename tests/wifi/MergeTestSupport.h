#pragma once

#include "RowsTestSupport.h"
#include "fakes/VirtualScheduler.h"
#include "wifi/NetworkData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace merge_test {

using Connectivity::WiFi::NetworkData;
using Connectivity::WiFi::NetworkItem;
using platform::NetworkAuthenticationType;
using platform::NetworkEncryptionType;
using platform::Visibility;
using platform::WiFiAvailableNetwork;
using platform::WiFiNetworkReport;
using Row = NetworkData::Row;
using namespace std::chrono_literals;

inline const platform::NetworkSecuritySettings kWpa2{NetworkAuthenticationType::RsnaPsk,
                                                     NetworkEncryptionType::Ccmp};
inline const platform::NetworkSecuritySettings kOpen{NetworkAuthenticationType::Open80211,
                                                     NetworkEncryptionType::None};

// Bars as a Linux backend derives them from dBm.
inline std::uint8_t BarsFor(double dbm) {
    return dbm >= -55 ? 4 : dbm >= -67 ? 3 : dbm >= -78 ? 2 : 1;
}

// One access point of a scan, the way the platform reports it (lower-case BSSID).
inline WiFiAvailableNetwork Ap(const char* bssid, const char* ssid, double dbm, int mhz,
                               std::optional<platform::NetworkSecuritySettings> security = kWpa2) {
    WiFiAvailableNetwork entry;
    entry.Ssid = QString::fromUtf8(ssid);
    entry.Bssid = QString::fromLatin1(bssid);
    entry.NetworkRssiInDecibelMilliwatts = dbm;
    entry.SignalBars = BarsFor(dbm);
    entry.ChannelCenterFrequencyInKilohertz = mhz * 1000;
    entry.BeaconInterval = 102400us;
    entry.Uptime = 3h;
    entry.PhyKind = platform::WiFiPhyKind::HT;
    entry.SecuritySettings = security;
    return entry;
}

// A few neighbours from a real dual-band scan in a block of flats.
inline std::vector<WiFiAvailableNetwork> Neighbourhood() {
    return {
        Ap("ac:22:05:db:4d:5b", "Hoeheitsgebiet", -57, 2412),
        Ap("1c:b0:44:75:42:a5", "o2-WLAN38", -70, 2457),
        Ap("ac:22:05:e6:ff:41", "UPCCDB29F5", -41, 2462),
        Ap("34:2c:c4:34:3b:95", "Medusa_13", -77, 2412),
        Ap("ac:22:05:e6:ff:24", "UPCCDB29F5", -30, 5180),
    };
}

// What the page hands RefreshData besides the report.
struct PageState {
    bool isLowBand = true;
    QString location = QStringLiteral("EU");
    bool useAutomaticSorting = false;
    bool loadManufacturerAutomatically = false;
    bool dashboardVisible = false;
    std::int32_t processNetworksCount = 0;
    QString connectedBssid;
    bool noBssidAvailable = false;
    NetworkData::ProfilePtr profile;
};

// A model on virtual time. Pauses are instant unless a test turns that off, so a call runs to
// its end before RefreshData returns.
class MergeTest : public ::testing::Test {
protected:
    MergeTest() {
        scheduler->SetInstantDelays(true);
        platform::Platform platform = rows_test::PlatformWithTexts();
        platform.scheduler = scheduler;
        model = std::make_unique<NetworkData>(platform, false, false, QStringLiteral("EU"), true, 0,
                                              QLocale(QLocale::English, QLocale::UnitedStates));
        // Every filter at its standard value: every row passes.
        model->filterLowBand = true;
        model->filterHighBand = true;
        model->filterSecureNetworks = true;
        model->filterOpenNetworks = true;
        model->filterHiddenNetworks = true;
        model->filterOutOfRangeNetworks = true;
    }

    NetworkData::ReportPtr Report(std::vector<WiFiAvailableNetwork> entries) const {
        auto report = std::make_shared<WiFiNetworkReport>();
        report->Timestamp = scheduler->Now();
        report->AvailableNetworks = std::move(entries);
        return report;
    }

    QCoro::Task<> Start(NetworkData::ReportPtr report) {
        return model->RefreshData(page.profile, std::move(report), page.isLowBand, page.location,
                                  page.useAutomaticSorting, page.loadManufacturerAutomatically,
                                  page.dashboardVisible, page.processNetworksCount,
                                  page.connectedBssid, page.noBssidAvailable);
    }

    // One RefreshData call, run to its end. Pauses are instant; only the address step, which
    // runs on a worker thread, needs the event loop.
    void Call(NetworkData::ReportPtr report) {
        auto task = Start(std::move(report));
        QElapsedTimer waited;
        waited.start();
        while (!task.isReady() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_TRUE(task.isReady()) << "the call should have run to its end";
    }

    // What the page loop does with new scan data: a merge, then the calls it asks for (the
    // filtered-list rebuild, then the sort) until no request is left.
    void Cycle(const NetworkData::ReportPtr& report) {
        Call(report);
        for (int guard = 0;
             guard < 4 && (model->markForFiltersUpdatedInCollection || model->markForManualSort);
             ++guard) {
            Call(report);
        }
    }

    // A scan seen `seconds` after the previous one.
    void CycleAfter(int seconds, std::vector<WiFiAvailableNetwork> entries) {
        scheduler->SetNow(scheduler->Now().addSecs(seconds));
        Cycle(Report(std::move(entries)));
    }

    std::vector<QString> MainBssids() const { return Bssids(model->networkItemsExcellent); }
    std::vector<QString> FilteredBssids() const {
        return Bssids(model->networkItemsExcellentFiltered);
    }
    static std::vector<QString> Bssids(const platform::ObservableList<NetworkItem>& list) {
        std::vector<QString> bssids;
        for (const Row& row : list) {
            bssids.push_back(row->Bssid().value_or(QStringLiteral("(none)")));
        }
        return bssids;
    }
    Row RowOf(const QString& bssid) const { return model->FindRowByBssid(bssid.toUpper()); }

    // Makes the model believe it is connected to this access point: the record the detection
    // would have filled. Tests that need a connected network set it before each merge.
    void ConnectTo(const WiFiAvailableNetwork& entry) {
        auto connected = std::make_shared<NetworkItem>();
        model->ApplyIdentity(*connected, entry);
        model->ApplyChannel(*connected, entry, page.location);
        model->ApplySecurity(*connected, entry);
        model->ApplySignal(*connected, entry);
        connected->SetLastUpdate(scheduler->Now());
        connected->SetDbm({entry.NetworkRssiInDecibelMilliwatts});
        connected->SetTimeOffset({scheduler->Now()});
        model->connectedItem = connected;
    }

    std::shared_ptr<fakes::VirtualScheduler> scheduler =
        std::make_shared<fakes::VirtualScheduler>();
    std::unique_ptr<NetworkData> model;
    PageState page;
};

} // namespace merge_test
