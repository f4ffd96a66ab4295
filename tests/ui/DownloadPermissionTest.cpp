/*
 * Checks when the page may download data, judged by the internet profile and its connection cost.
 * Each row builds a profile, or stands for having none, and compares the answer with the expected
 * one.
 */
#include "platform/Connectivity.h"
#include "ui/MainPage.h"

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

} // namespace
