#pragma once

#include "fakes/FakeHttp.h"
#include "fakes/FakeLiveTile.h"
#include "fakes/FakePlatform.h"
#include "platform/simulated/ScanScenario.h"
#include "platform/simulated/SimulatedWiFi.h"
#include "shell/AppSettings.h"
#include "wifi/ScanTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QThread>
#include <memory>

namespace tiletest {

// One adapter connected to "home" (A4:2B:B0:11:52:7E, WPA2) with a local address; the
// connection's fields can be replaced by a test.
inline QByteArray Scenario(const QString& connection = QStringLiteral(
                               R"({"bssid": "A4:2B:B0:11:52:7E",
                                   "addresses": [{"address": "192.168.1.57", "prefix": 24}]})")) {
    return QStringLiteral(R"({
      "format": 1,
      "networks": {
        "home": {"ssid": "home", "bssid": "a4:2b:b0:11:52:7e", "dbm": -48, "frequencyMhz": 5180,
                 "security": {"auth": "RsnaPsk", "enc": "Ccmp"}}
      },
      "adapters": [{"id": "sim:wlan0", "interface": "wlan0", "connected": %1,
                    "timeline": {"scans": [{"networks": ["home"]}]}}]
    })")
        .arg(connection)
        .toUtf8();
}

// A tile refresh on virtual time over a simulated world, with canned web replies and a tile a
// test reads back. Texts echo their keys.
struct TileRefreshRig : fakes::FakePlatform {
    std::shared_ptr<fakes::FakeTileUpdater> tile = std::make_shared<fakes::FakeTileUpdater>();
    std::shared_ptr<fakes::FakeHttp> http = std::make_shared<fakes::FakeHttp>();
    std::shared_ptr<platform::simulated::SimulatedWorld> world;

    explicit TileRefreshRig(const QByteArray& scenario = Scenario(),
                            const QString& adapter = QStringLiteral("sim:wlan0")) {
        platform.strings = std::make_shared<scantest::KeyEchoStrings>();
        platform.tileUpdater = tile;
        platform.http = http;
        world = platform::simulated::SimulatedWorld::Create(
            scheduler, platform::simulated::ParseScanScenario(scenario, QStringLiteral("test")));
        world->InstallInto(platform);
        Settings().SetUseAdapterId(adapter);
        http->Reply(QStringLiteral("/api/A4:2B:B0:11:52:7E"),
                    QStringLiteral(R"({"result":{"company":"Maker","country":"DE"}})"));
        http->Reply(QStringLiteral("/"), QStringLiteral("2001:db8:85a3:0:0:8a2e:370:7334"));
    }

    Tolvane::AppSettings Settings() const { return Tolvane::AppSettings(platform); }

    // Runs a task on virtual time (and the event loop, for the worker step that reads the
    // addresses) to its end; a busy machine gets up to 20 s of real time.
    bool Drive(QCoro::Task<>& task) {
        QDeadlineTimer deadline(20000);
        while (!task.isReady() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            scheduler->AdvanceBy(std::chrono::milliseconds{10});
            if (!task.isReady()) {
                QThread::usleep(200);
            }
        }
        return task.isReady();
    }

    QString LastDocument() const {
        return tile->sent.empty() ? QString() : tile->sent.back().Content;
    }
};

} // namespace tiletest
