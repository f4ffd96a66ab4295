#include "PageTestPlatform.h"
#include "platform/Connectivity.h"
#include "platform/WiFiBackendStatus.h"
#include "ui/MainPage.h"

#include <coroutine>
#include <gtest/gtest.h>

namespace {

using platform::ConnectionCost;
using platform::NetworkCostType;

// A missing profile and a profile without a cost are separate cases, hence both a flag and an
// optional.
struct PermissionCase {
    const char* name;
    bool hasProfile;
    std::optional<ConnectionCost> cost;
    bool allowed;
};

ConnectionCost Cost(NetworkCostType type, bool roaming = false, bool overLimit = false) {
    ConnectionCost cost;
    cost.NetworkCostType = type;
    cost.Roaming = roaming;
    cost.OverDataLimit = overLimit;
    return cost;
}

class DownloadPermission : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(DownloadPermission, FollowsTheInternetProfilesCost) {
    const PermissionCase& c = GetParam();
    platform::ConnectionProfile profile;
    profile.connectionCost = c.cost;
    // Without a profile the function gets a null pointer, and the row's cost is never looked at.
    EXPECT_EQ(Tolvane::MainPage::DownloadDataAllowedOn(c.hasProfile ? &profile : nullptr),
              c.allowed);
}

// Roaming or an exceeded limit refuses a connection whose type alone would be allowed:
// Unrestricted and Fixed both turn to false. An unknown type is allowed, an unknown cost is not.
INSTANTIATE_TEST_SUITE_P(
    Costs, DownloadPermission,
    ::testing::Values(
        PermissionCase{"NoProfile", false, Cost(NetworkCostType::Unrestricted), false},
        PermissionCase{"NoCost", true, std::nullopt, false},
        PermissionCase{"Unrestricted", true, Cost(NetworkCostType::Unrestricted), true},
        PermissionCase{"Fixed", true, Cost(NetworkCostType::Fixed), true},
        PermissionCase{"Unknown", true, Cost(NetworkCostType::Unknown), true},
        PermissionCase{"MeteredByVolume", true, Cost(NetworkCostType::Variable), false},
        PermissionCase{"Roaming", true, Cost(NetworkCostType::Unrestricted, true), false},
        PermissionCase{"OverDataLimit", true, Cost(NetworkCostType::Fixed, false, true), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The internet profile as a test sets it; a read may be held until the test lets it answer.
class CostSource final : public platform::NetworkInformation {
public:
    ~CostSource() override { Release(); } // nothing stays suspended past the test

    QCoro::Task<std::vector<platform::LanIdentifier>> GetLanIdentifiers() override { co_return {}; }
    QCoro::Task<std::vector<platform::HostName>> GetHostNames() override { co_return {}; }
    QCoro::Task<std::shared_ptr<const platform::ConnectionProfile>>
    GetInternetConnectionProfile() override {
        ++reads;
        if (hold) {
            co_await Held{this};
        }
        // A copy: the task would move a member it is handed out of this source.
        std::shared_ptr<const platform::ConnectionProfile> current = profile;
        co_return current;
    }

    void SetCost(NetworkCostType type) {
        auto next = std::make_shared<platform::ConnectionProfile>();
        next->connectionCost = Cost(type);
        profile = next;
    }
    void Release() {
        hold = false;
        while (!held.empty()) {
            const auto next = held.back();
            held.pop_back();
            next.resume();
        }
    }

    std::shared_ptr<const platform::ConnectionProfile> profile;
    bool hold = false;
    int reads = 0;
    std::vector<std::coroutine_handle<>> held;

private:
    struct Held {
        CostSource* source;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { source->held.push_back(handle); }
        void await_resume() const noexcept {}
    };
};

// The page reads the cost before the refresh that hands the permission to the model.
struct PermissionFixture : pagetest::PageFixture {
    std::shared_ptr<CostSource> cost = std::make_shared<CostSource>();

    PermissionFixture() {
        cost->SetCost(NetworkCostType::Unrestricted);
        platform.networkInformation = cost;
    }

    // One tick that has a new scan to hand on to the model.
    void TickWithNewScan() {
        ScanFinished(Report(2));
        page->task.reset();
        page->dispatcherTimer_Tick();
    }
    // The tick has ended (it starts the loop's timer again). The test runs the ticks itself, so
    // the timer is stopped again before the clock moves on.
    bool TickEnded() {
        const bool ended = page->timer->IsEnabled();
        page->timer->Stop();
        return ended;
    }
};

TEST_F(PermissionFixture, TheFirstRefreshAnswersFromTheCostAsItIsNow) {
    auto& p = MakePage();
    TickWithNewScan();
    EXPECT_TRUE(p.downloadAllowed_) << "the first refresh of an unmetered link may look up";
    EXPECT_EQ(cost->reads, 1);

    cost->SetCost(NetworkCostType::Variable);
    TickWithNewScan();
    EXPECT_FALSE(p.downloadAllowed_) << "a link that turned metered is looked up once more";

    cost->SetCost(NetworkCostType::Fixed);
    TickWithNewScan();
    EXPECT_TRUE(p.downloadAllowed_);
    EXPECT_EQ(cost->reads, 3);
}

TEST_F(PermissionFixture, AReadIsWaitedForWithinItsBoundAndOneThatNeverAnswersAllowsNothing) {
    auto& p = MakePage();
    // An answer inside the bound is waited for.
    cost->hold = true;
    TickWithNewScan();
    EXPECT_FALSE(TickEnded()) << "the tick waits for the cost";
    scheduler->AdvanceBy(platform::milliseconds{300});
    cost->Release();
    scheduler->AdvanceBy(Tolvane::MainPage::kDownloadPermissionPoll);
    ASSERT_TRUE(TickEnded());
    EXPECT_TRUE(p.downloadAllowed_);

    // No answer: the bound ends the wait, nothing is allowed, and the loop goes on.
    cost->hold = true;
    TickWithNewScan();
    scheduler->AdvanceBy(Tolvane::MainPage::kDownloadPermissionWait);
    ASSERT_TRUE(TickEnded());
    EXPECT_FALSE(p.downloadAllowed_);
    EXPECT_TRUE(p.task) << "the refresh ran";
    // The read still under way is waited for again rather than stacked with another one.
    TickWithNewScan();
    scheduler->AdvanceBy(Tolvane::MainPage::kDownloadPermissionWait);
    ASSERT_TRUE(TickEnded());
    EXPECT_EQ(cost->reads, 2);
    EXPECT_FALSE(p.downloadAllowed_);
    // Once it answers, the next refresh reads the cost afresh.
    cost->Release();
    TickWithNewScan();
    ASSERT_TRUE(TickEnded());
    EXPECT_TRUE(p.downloadAllowed_);
    EXPECT_EQ(cost->reads, 3);
}

TEST_F(PermissionFixture, MadeUpNetworksAreNeverLookedUpAndTheirCostIsNotRead) {
    platform.wifiBackend = std::make_shared<platform::WiFiBackendStatus>(
        QStringLiteral("simulated building"), platform::SimulatedReason::NoWiFiFound);
    auto& p = MakePage();
    TickWithNewScan();
    EXPECT_FALSE(p.downloadAllowed_);
    EXPECT_EQ(cost->reads, 0);
}

} // namespace
