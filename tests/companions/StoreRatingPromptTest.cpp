/*
 * Checks when an app start counts towards the rating reminder, when that reminder is used up, and
 * what the rating and feedback prompts do when opened. The reminder tests write their starting
 * state through AppSettings, run the calculation on the same fake platform, then read the settings
 * back, so the settings are the channel between test and code. Time is virtual and stands still
 * during a calculation, which lets stamps be compared exactly. Each case builds its own rig, so no
 * counter, stamp or launched address carries over to the next.
 */
#include "companions/StoreRatingPrompt.h"
#include "companions/StoreFeedbackPrompt.h"
#include "fakes/FakeConnectivity.h"
#include "fakes/FakePlatform.h"
#include "shell/AppData.h"
#include "shell/AppSettings.h"
#include "wifi/ScanTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

using Tolvane::AppSettings;
using Tolvane::StoreRatingPrompt;

namespace {

// FakePlatform supplies neither a network nor a launcher, so the rig adds both and keeps typed
// pointers to them for setting up and inspecting.
struct ReminderRig : fakes::FakePlatform {
    std::shared_ptr<fakes::FakeNetworkInformation> network =
        std::make_shared<fakes::FakeNetworkInformation>();
    std::shared_ptr<scantest::RecordingLauncher> launcher =
        std::make_shared<scantest::RecordingLauncher>();
    ReminderRig() {
        platform.networkInformation = network;
        platform.launcher = launcher;
    }
    // Offline here still means a connected profile, only with local access. A missing profile is a
    // different state, which a rig has until this is called.
    void SetInternet(bool on) {
        network->internetProfile =
            fakes::MakeProfile(QStringLiteral("home"),
                               std::make_shared<fakes::FakeNetworkAdapter>(QStringLiteral("wlan0")),
                               on ? platform::NetworkConnectivityLevel::InternetAccess
                                  : platform::NetworkConnectivityLevel::LocalAccess);
    }
    // Runs one calculation to its end. RunDue advances the clock by zero, so Now() is the same
    // before and after. A failed ASSERT leaves only this helper, and the calling test carries on.
    void Calculate() {
        QCoro::Task<> task = StoreRatingPrompt::CalculateReminder(platform);
        scheduler->RunDue();
        ASSERT_TRUE(task.isReady());
    }
};

} // namespace

TEST(RatingReminder, CountsStartsTwelveHoursApartAndRemindsOnce) {
    struct Case {
        const char* what;
        bool store;
        int counter;
        bool shown;
        // Age of the last counted start; a negative value puts the stamp in the future.
        double hoursAgo;
        bool internet;
        int counterAfter;
        bool shownAfter;
        bool stampedNow;
    };
    const Case cases[] = {
        // Without a store the reminder has nothing to show: it is not spent on nothing.
        {"due, online, no store: kept for later", false, 14, false, 1, true, 14, false, false},
        {"due, online, store: reminded, counter reset", true, 14, false, 1, true, 0, true, false},
        {"due, offline: nothing, next start tries again", true, 14, false, 1, false, 14, false,
         false},
        {"11 hours: not counted", false, 3, false, 11, true, 3, false, false},
        {"exactly 12 hours: not counted", false, 3, false, 12, true, 3, false, false},
        {"13 hours: counted", false, 3, false, 13, true, 4, false, true},
        // A clock set back, or a hand edit: a stamp in the future counts as long ago.
        {"a day in the future: counted", false, 3, false, -24, true, 4, false, true},
        {"shown already: nothing more", true, 14, true, 13, true, 14, true, false},
        {"after the reminder the counter stops at 14", true, 13, true, 13, true, 14, true, true},
        // A hand-edited count at the largest int: one more would wrap to below zero.
        {"the largest count stays, shown", false, std::numeric_limits<std::int32_t>::max(), true,
         13, true, std::numeric_limits<std::int32_t>::max(), true, false},
    };
    for (const Case& c : cases) {
        ReminderRig rig;
        rig.device->storePresent = c.store;
        rig.SetInternet(c.internet);
        AppSettings settings(rig.platform);
        // Read before any stamp is written, because a spent reminder is expected to put the stamp
        // back to this default.
        const QDateTime defaultStamp = settings.LastRateAppCounterIncrement();
        settings.SetAppStartsCounter(c.counter);
        settings.SetFirstRateAppReminderShown(c.shown);
        // 13 hours ago gives -46,800,000 ms, so with the clock at 10:00 the stamp is 21:00 the day
        // before; -24 gives +86,400,000 ms, the same time tomorrow.
        const QDateTime last =
            rig.scheduler->Now().addMSecs(static_cast<qint64>(-c.hoursAgo * 3600 * 1000));
        settings.SetLastRateAppCounterIncrement(last);
        rig.Calculate();
        EXPECT_EQ(settings.AppStartsCounter(), c.counterAfter) << c.what;
        EXPECT_EQ(settings.FirstRateAppReminderShown(), c.shownAfter) << c.what;
        // A stamp has three possible ends: now if the start was counted, the default if the
        // counter was reset, otherwise untouched. An expected counter of 0 stands for the reset,
        // so a new row that ends at 0 for another reason would be checked against the wrong stamp.
        if (c.stampedNow) {
            EXPECT_EQ(settings.LastRateAppCounterIncrement(), rig.scheduler->Now()) << c.what;
        } else if (c.counterAfter == 0) {
            EXPECT_EQ(settings.LastRateAppCounterIncrement(), defaultStamp) << c.what;
        } else {
            EXPECT_EQ(settings.LastRateAppCounterIncrement(), last) << c.what;
        }
        // The reminder itself opens no page, with a store or without.
        EXPECT_TRUE(rig.launcher->launched.empty()) << c.what;
    }
}

// A due reminder where a store could show it: neither no profile nor a failed read counts as
// internet access.
TEST(RatingReminder, NoInternetProfileAtAllChangesNothing) {
    // With false the profile is null, as SetInternet is not called; with true the read throws a
    // PlatformError.
    for (const bool readFails : {false, true}) {
        ReminderRig rig;
        rig.device->storePresent = true;
        rig.network->fail = readFails;
        AppSettings settings(rig.platform);
        settings.SetAppStartsCounter(14);
        rig.Calculate();
        EXPECT_EQ(settings.AppStartsCounter(), 14) << readFails;
        EXPECT_FALSE(settings.FirstRateAppReminderShown()) << readFails;
    }
}

TEST(RatingReminder, WithoutAStoreOnlyTheRateButtonOpensTheAppsPage) {
    ReminderRig rig;
    // Nothing runs the scheduler here, so the launch has to happen within the call to Show itself.
    QCoro::Task<> reminder = StoreRatingPrompt::Show(rig.platform, false);
    EXPECT_TRUE(rig.launcher->launched.empty());
    QCoro::Task<> button = StoreRatingPrompt::Show(rig.platform, true);
    // Stops the test on a wrong size, since the next line indexes the first entry.
    ASSERT_EQ(rig.launcher->launched.size(), 1u);
    EXPECT_EQ(rig.launcher->launched[0], Tolvane::AppData::WebsiteApp);
}

TEST(FeedbackPrompt, FactsAndTheMailInPlaceOfTheTool) {
    ReminderRig rig;
    rig.device->manufacturer = QStringLiteral("Maker");
    rig.device->productName = QStringLiteral("Model-1");
    rig.device->architecture = QStringLiteral("x86_64");
    auto facts = Tolvane::StoreFeedbackPrompt::GatherFacts(*rig.device);
    QStringList keys;
    for (const auto& [key, value] : facts) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (QStringList{"System", "Version", "Architecture", "Manufacturer", "Model"}));
    // Index 2 is the architecture, expected in upper case although the device reports x86_64.
    EXPECT_EQ(facts[2].second, QStringLiteral("X86_64"));

    // Empty device facts are left out rather than listed blank: five entries less two leaves
    // three.
    rig.device->manufacturer.clear();
    rig.device->productName.clear();
    EXPECT_EQ(Tolvane::StoreFeedbackPrompt::GatherFacts(*rig.device).size(), 3u);

    int mails = 0;
    Tolvane::StoreFeedbackPrompt::Show([&mails] { ++mails; });
    EXPECT_EQ(mails, 1);
    // Needs no assertion: an exception escaping Show would fail the test.
    Tolvane::StoreFeedbackPrompt::Show([] { throw std::runtime_error("no mail client"); });
}
