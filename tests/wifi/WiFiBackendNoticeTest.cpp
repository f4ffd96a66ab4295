/*
 * Checks the notice about the Wi-Fi backend against a fake platform, one table row at a time. A
 * row describes a backend by its simulated reason and its problem; the test puts such a status
 * into the platform, asks for the notice and compares the title, the detail and the simulated
 * flag. The status has to be in place before the notice is built, since the notice is made from
 * the platform handed to that call.
 */
#include "wifi/WiFiBackendNotice.h"
#include "fakes/FakePlatform.h"
#include "platform/WiFiBackendStatus.h"

#include <gtest/gtest.h>

namespace {

using Connectivity::WiFi::WiFiBackendNotice;
using platform::SimulatedReason;
using platform::WiFiBackendStatus;

struct NoticeCase {
    const char* name;
    SimulatedReason simulated;
    const char* problem;
    // The key under which the problem's text is looked up. A key without a text, such as
    // NoSuchKey, leaves the problem itself as the title, here Something odd.
    const char* problemKey;
    const char* title;     // "" for no notice
    const char* detailHas; // a part of the detail; "" for no detail
    bool withTexts = true;
};

class NoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeTest, SaysWhatKeepsTheNetworksFromBeingLive) {
    const NoticeCase& c = GetParam();
    fakes::FakePlatform rig; // the en-US texts
    if (!c.withTexts) {
        // Takes the string table away. The title then falls back to the name given to the status
        // below, and the detail stays empty.
        rig.platform.strings.reset();
    }
    auto status =
        std::make_shared<WiFiBackendStatus>(QStringLiteral("simulated building"), c.simulated);
    status->SetProblem(QString::fromUtf8(c.problem), QString::fromUtf8(c.problemKey));
    rig.platform.wifiBackend = status;
    const WiFiBackendNotice notice = WiFiBackendNotice::For(rig.platform);
    EXPECT_EQ(notice.title, QString::fromUtf8(c.title));
    // The flag follows the reason alone: a real backend with a problem still counts as not
    // simulated.
    EXPECT_EQ(notice.simulated, c.simulated != SimulatedReason::None);
    if (*c.detailHas == '\0') {
        EXPECT_TRUE(notice.detail.isEmpty()) << notice.detail.toStdString();
    } else {
        EXPECT_TRUE(notice.detail.contains(QString::fromUtf8(c.detailHas)))
            << notice.detail.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoticeTest,
    testing::Values(
        NoticeCase{"RealAndWorking", SimulatedReason::None, "", "", "", ""},
        NoticeCase{"NoAdapterFound", SimulatedReason::NoWiFiFound, "", "",
                   "Simulated networks — no Wi-Fi adapter found", "TOLVANE_WIFI=networkmanager"},
        NoticeCase{"ChosenByTheEnvironment", SimulatedReason::Chosen, "", "",
                   "Simulated networks — chosen by TOLVANE_WIFI", "Start Tolvane without"},
        // Made-up networks are said to be so even where no text could be loaded.
        NoticeCase{"SimulatedWithoutTexts", SimulatedReason::NoWiFiFound, "", "",
                   "simulated building", "", false},
        NoticeCase{"NetworkManagerAway", SimulatedReason::None, "NetworkManager is not running",
                   "WiFiBackendNetworkManagerNotRunning", "NetworkManager is not running",
                   "not refreshed"},
        NoticeCase{"AProblemWithoutItsOwnText", SimulatedReason::None, "Something odd", "NoSuchKey",
                   "Something odd", "not refreshed"}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

} // namespace
