/*
 * Checks the choice of a Wi-Fi backend in three steps: the decision, the probe and the
 * installation. The decision is tested as a table of pure inputs and results, so no bus or adapter
 * is needed. The probe for a wireless interface reads a temporary directory tree that stands in
 * for the system's. The last test installs the simulation into a platform and checks what that
 * filled in.
 */
#include "platform/linux/LinuxWiFiBackend.h"
#include "fakes/VirtualScheduler.h"
#include "platform/Platform.h"
#include "platform/WiFiBackendStatus.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(LinuxWiFiBackendTest, ChoiceByWhatTheMachineOffers) {
    using K = WiFiBackendKind;
    const WiFiBackendChoice automatic{WiFiBackendChoice::Kind::Automatic, {}};
    struct Case {
        const char* name;
        WiFiBackendChoice choice;
        WiFiProbe probe;
        K kind;
        bool details;
        const char* description;
        // The width notice goes with the backends that cannot read widths.
        bool readsWidths = true;
    };
    // The probe flags stand for NetworkManager, nl80211 and a wireless interface, in that order. A
    // forced choice wins over them: forced NetworkManager with {false, true, false} still gives
    // NetworkManager, and the second flag still turns the nl80211 details on. Rows that leave out
    // the last member expect widths to be readable.
    const std::vector<Case> cases = {
        {"NetworkManager and the kernel",
         automatic,
         {true, true, true},
         K::NetworkManager,
         true,
         "NetworkManager with nl80211 details"},
        {"NetworkManager without nl80211",
         automatic,
         {true, false, true},
         K::NetworkManager,
         false,
         "NetworkManager",
         false},
        {"the kernel alone",
         automatic,
         {false, true, true},
         K::Nl80211,
         false,
         "the kernel's nl80211 (no NetworkManager)"},
        {"nl80211 but no wireless interface",
         automatic,
         {false, true, false},
         K::Simulated,
         false,
         "simulated building (no Wi-Fi adapter found)"},
        {"nothing",
         automatic,
         {},
         K::Simulated,
         false,
         "simulated building (no Wi-Fi adapter found)"},
        {"forced NetworkManager",
         {WiFiBackendChoice::Kind::NetworkManager, {}},
         {false, true, false},
         K::NetworkManager,
         true,
         "NetworkManager with nl80211 details (chosen by TOLVANE_WIFI)"},
        {"forced nl80211",
         {WiFiBackendChoice::Kind::Nl80211, {}},
         {true, true, true},
         K::Nl80211,
         false,
         "the kernel's nl80211 (chosen by TOLVANE_WIFI)"},
        {"forced simulation",
         {WiFiBackendChoice::Kind::Simulated, {}},
         {true, true, true},
         K::Simulated,
         false,
         "simulated building (chosen by TOLVANE_WIFI)"},
        {"a scenario file",
         {WiFiBackendChoice::Kind::Simulated, QStringLiteral("/tmp/x/office.json")},
         {true, true, true},
         K::Simulated,
         false,
         "simulated scenario office.json (chosen by TOLVANE_WIFI)"},
    };
    for (const Case& c : cases) {
        // Puts the row's name into each failure message, as a failed EXPECT does not stop the
        // loop.
        SCOPED_TRACE(c.name);
        const WiFiBackendDecision decision = DecideWiFiBackend(c.choice, c.probe);
        EXPECT_EQ(decision.kind, c.kind);
        EXPECT_EQ(decision.nl80211Details, c.details);
        EXPECT_EQ(decision.description, QString::fromUtf8(c.description));
        // The whole path is passed on, while the description shows just its last part:
        // /tmp/x/office.json reads as office.json.
        EXPECT_EQ(decision.scenarioPath, c.choice.scenarioPath);
        EXPECT_EQ(decision.ReadsChannelWidths(), c.readsWidths);
    }
}

TEST(LinuxWiFiBackendTest, WirelessInterfaceFromSysfs) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir().mkpath(root.filePath(QStringLiteral("eth0")));
    EXPECT_FALSE(HasWirelessInterface(root.path()));
    // The phy80211 entry is what counts: eth0 without one gave false above, and adding this
    // directory is the only change before the second call.
    QDir().mkpath(root.filePath(QStringLiteral("wlp2s0/phy80211")));
    EXPECT_TRUE(HasWirelessInterface(root.path()));
}

TEST(LinuxWiFiBackendTest, SimulationIsInstalledWithItsDescription) {
    Platform platform;
    platform.scheduler = std::make_shared<fakes::VirtualScheduler>();
    InstallWiFiBackend(platform, {WiFiBackendChoice::Kind::Simulated, {}});
    EXPECT_NE(platform.wifiAdapters, nullptr);
    EXPECT_NE(platform.radios, nullptr);
    EXPECT_NE(platform.networkInformation, nullptr);
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(platform.wifiBackend, nullptr);
    EXPECT_EQ(platform.wifiBackend->Text(),
              QStringLiteral("simulated building (chosen by TOLVANE_WIFI)"));
    EXPECT_TRUE(platform.wifiBackend->ReadsChannelWidths());
}
