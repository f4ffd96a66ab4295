/*
 * Sets up a WiFiScan engine over a simulated radio world for tests. ScanRig reads a scenario text,
 * installs the resulting world into a fake platform and then creates the engine on it. Time moves
 * only through the rig's scheduler, and dialog texts appear as their resource keys in angle
 * brackets.
 */
#pragma once

#include "fakes/FakePlatform.h"
#include "fakes/RecordingLauncher.h"
#include "platform/Launcher.h"
#include "platform/Platform.h"
#include "platform/StringResources.h"
#include "platform/simulated/ScanScenario.h"
#include "platform/simulated/SimulatedWiFi.h"
#include "shell/AppData.h"
#include "wifi/WiFiScan.h"

#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

namespace scantest {

// Texts that show their key, so that a test reads which resource a dialog used.
class KeyEchoStrings final : public platform::StringResources {
public:
    QString GetString(const QString& key) const override {
        return QLatin1Char('<') + key + QLatin1Char('>');
    }
};

using fakes::RecordingLauncher;

// Gives the same form as KeyEchoStrings, so Key("Ok") equals the shown text <Ok>.
inline QString Key(const char* key) {
    return QLatin1Char('<') + QLatin1String(key) + QLatin1Char('>');
}

// A scan engine on virtual time over a simulated world made from a scenario text.
struct ScanRig : fakes::FakePlatform {
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<platform::simulated::SimulatedWorld> world;
    std::unique_ptr<Connectivity::WiFi::WiFiScan> scan;

    explicit ScanRig(
        const QByteArray& scenarioJson, const QString& storedAdapter = QString(),
        std::shared_ptr<platform::StringResources> strings = std::make_shared<KeyEchoStrings>()) {
        // These flags are static and outlive a rig, so they are set before the engine exists.
        Tolvane::AppData::messageBoxAlreadyOpen = false;
        Tolvane::AppData::isWindowsVersion10586107 = false;
        platform.strings = std::move(strings);
        platform.launcher = launcher;
        world = platform::simulated::SimulatedWorld::Create(
            scheduler,
            platform::simulated::ParseScanScenario(scenarioJson, QStringLiteral("test")));
        // Must come before the engine is created from this platform.
        world->InstallInto(platform);
        // Null means nothing is stored; an empty but non-null text is stored as a value.
        if (!storedAdapter.isNull()) {
            settings->values[QStringLiteral("useAdapterId")] = storedAdapter;
        }
        scan = std::make_unique<Connectivity::WiFi::WiFiScan>(platform);
    }

    ~ScanRig() {
        // Ends the engine while world and platform still exist, and before the shared flag is
        // cleared for the next test.
        scan.reset();
        Tolvane::AppData::messageBoxAlreadyOpen = false;
    }

    QString StoredAdapter() const { return scan->appSettings.UseAdapterId(); }
};

} // namespace scantest
