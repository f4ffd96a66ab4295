#pragma once

#include "fakes/FakeInputDevices.h"
#include "fakes/FakePlatform.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/DialogTracker.h"
#include "platform/Platform.h"
#include "platform/StringResources.h"
#include "shell/AppData.h"
#include "ui/MainPage.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pagetest {

// A page on fakes and virtual time, with the app's real texts. The scan engine is not started
// unless a test navigates: tests set its fields (report, adapter found, new scan) themselves.
struct PageFixture : testing::Test, fakes::FakePlatform {
    std::shared_ptr<fakes::FakeGamepads> gamepads = std::make_shared<fakes::FakeGamepads>();
    std::shared_ptr<fakes::FakeKeyboardCapabilities> keyboard =
        std::make_shared<fakes::FakeKeyboardCapabilities>();
    std::unique_ptr<Tolvane::MainPage> page;

    PageFixture() {
        const auto tracker = std::make_shared<platform::DialogTracker>(dialogs);
        platform.dialogs = tracker;
        platform.dialogTracker = tracker;
        platform.gamepads = gamepads;
        platform.keyboard = keyboard;
        platform.suspension = std::make_shared<platform::AppSuspension>(*scheduler);
        platform.theme = std::make_shared<platform::AppTheme>();
        Tolvane::AppData::messageBoxAlreadyOpen = false;
        QLocale::setDefault(QLocale(QStringLiteral("en-US")));
    }
    ~PageFixture() override {
        page.reset();
        Tolvane::AppData::messageBoxAlreadyOpen = false;
        QLocale::setDefault(QLocale::c());
    }

    void Store(const QString& key, platform::SettingValue value) {
        settings->values[key] = std::move(value);
    }

    Tolvane::MainPage& MakePage(const QString& lastLocation = QStringLiteral("EU"),
                                double width = 800, double height = 700) {
        Store(QStringLiteral("lastLocation"), lastLocation);
        page = std::make_unique<Tolvane::MainPage>(platform);
        page->Window().ReportSize(width, height);
        page->windowSizeHasChanged = false;
        return *page;
    }

    // A report taken now with these many networks of made-up access points.
    std::shared_ptr<const platform::WiFiNetworkReport> Report(int networks) const {
        auto report = std::make_shared<platform::WiFiNetworkReport>();
        report->Timestamp = scheduler->Now();
        std::vector<platform::WiFiAvailableNetwork> entries;
        for (int i = 0; i < networks; ++i) {
            platform::WiFiAvailableNetwork entry;
            entry.Ssid = QStringLiteral("Net %1").arg(i);
            entry.Bssid = QStringLiteral("02:00:00:00:00:%1").arg(i, 2, 16, QLatin1Char('0'));
            entry.NetworkRssiInDecibelMilliwatts = -50.0 - i;
            entry.SignalBars = 3;
            entry.ChannelCenterFrequencyInKilohertz = 2412000;
            entry.PhyKind = platform::WiFiPhyKind::HT;
            entries.push_back(entry);
        }
        report->AvailableNetworks = std::move(entries);
        return report;
    }

    // The scan engine has found its adapter and just finished a scan with this report.
    void ScanFinished(std::shared_ptr<const platform::WiFiNetworkReport> report) {
        page->wiFiScan->hasFoundAdapter = true;
        page->wiFiScan->report = std::move(report);
        page->wiFiScan->hasChanged = true;
    }

    // Runs the model's pauses and the page's pending work at once.
    void Settle() {
        scheduler->SetInstantDelays(true);
        scheduler->RunDue();
    }
};

} // namespace pagetest
