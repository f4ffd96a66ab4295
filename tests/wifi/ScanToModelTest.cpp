// The built-in scenario played through the scan engine into the network model, as the page loop
// drives them, on virtual time.
#include "wifi/NetworkData.h"
#include "wifi/ScanTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace scantest;
using platform::Visibility;
using std::chrono::milliseconds;

namespace {

QByteArray DefaultScenario() {
    QFile file(platform::simulated::kDefaultScenarioPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Lets the work under way finish before virtual time moves on: the merge's address step runs on a
// worker thread, and on a busy machine its answer would otherwise arrive many virtual seconds
// late and the merges miss what the scenario does meanwhile.
void Settle(fakes::VirtualScheduler& scheduler) {
    for (int round = 0; round < 10000; ++round) {
        QThreadPool::globalInstance()->waitForDone(1000);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        scheduler.RunDue();
        if (QThreadPool::globalInstance()->activeThreadCount() == 0) {
            return;
        }
    }
}

TEST(ScanToModel, TheDefaultBuildingFillsTheListAndNetworksComeAndGo) {
    ScanRig rig(DefaultScenario());
    Connectivity::WiFi::NetworkData model(rig.platform, false, false, QStringLiteral("EU"), true, 0,
                                          QLocale(QLocale::English, QLocale::UnitedStates));
    model.filterLowBand = true;
    model.filterHighBand = true;
    model.filterSecureNetworks = true;
    model.filterOpenNetworks = true;
    model.filterHiddenNetworks = true;
    model.filterOutOfRangeNetworks = true;

    const QString printer = QStringLiteral("FA:DA:0C:3E:8F:71");
    const QString hotspot = QStringLiteral("16:7C:2A:91:E0:33");
    const QString connected = QStringLiteral("A4:2B:B0:11:52:7E");
    std::vector<bool> printerInRange; // one entry per change of its range state
    bool hotspotMissingAtFirst = false;
    bool hotspotSeen = false;
    qsizetype mostRows = 0;
    std::optional<QCoro::Task<>> refresh;

    rig.scan->Start(50);
    for (int step = 0; step < 7000; ++step) {
        rig.scheduler->AdvanceBy(milliseconds{10});
        Settle(*rig.scheduler);
        const bool requested = rig.scan->hasChanged || model.markForManualSort ||
                               model.markForFiltersUpdatedInCollection;
        if (requested && rig.scan->report && !model.IsRefreshRunning()) {
            rig.scan->hasChanged = false;
            refresh.emplace(model.RefreshData(
                rig.scan->connectionProfile, rig.scan->report, true, QStringLiteral("EU"), true,
                false, false, 0, rig.scan->connectedBssid, rig.scan->connectionErrorBssidCount));
        }
        mostRows = std::max(mostRows, model.networkItemsExcellent.Count());
        if (const auto row = model.FindRowByBssid(printer)) {
            const bool inRange = row->IsOutOfRange() == Visibility::Collapsed;
            if (printerInRange.empty() || printerInRange.back() != inRange) {
                printerInRange.push_back(inRange);
            }
        }
        const bool hasHotspot = model.FindRowByBssid(hotspot) != nullptr;
        if (mostRows > 0 && !hotspotSeen && !hasHotspot) {
            hotspotMissingAtFirst = true;
        }
        hotspotSeen = hotspotSeen || hasHotspot;
    }

    EXPECT_EQ(rig.StoredAdapter(), QStringLiteral("simulated:wlan0"));
    EXPECT_EQ(rig.scan->connectedBssid, connected);
    EXPECT_FALSE(rig.scan->connectionErrorBssidCount);
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u) << "a working adapter raises no dialog";

    EXPECT_GE(mostRows, 25);
    EXPECT_EQ(model.connectedItem->Bssid(), std::optional<QString>(connected));
    EXPECT_EQ(model.connectedItem->Ssid(),
              std::optional<QString>(QStringLiteral("Lindqvist-Home")));
    EXPECT_EQ(model.FindRowByBssid(connected), nullptr) << "the connected network has no list row";

    // the printer is switched off for a while and then on again
    EXPECT_EQ(printerInRange, (std::vector<bool>{true, false, true}));
    // the phone hotspot turns up later
    EXPECT_TRUE(hotspotMissingAtFirst);
    EXPECT_TRUE(hotspotSeen);
}

} // namespace
