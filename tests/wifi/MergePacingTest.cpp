#include "MergeTestSupport.h"

#include <string>

namespace merge_test {
namespace {

// The merge on the event loop's pacing: its pause points only pause once a slice of the
// thread's time is used up. What it does, and in which order, must not change with that.
class MergePacingTest : public MergeTest {
protected:
    // One trace line per step the views see: a list change or a row value changing.
    void Watch() {
        model->networkItemsExcellent.Subscribe([this](const platform::ListChange& change,
                                                      platform::ListPhase phase) {
            if (phase != platform::ListPhase::Changed) {
                return;
            }
            const Row row = model->networkItemsExcellent.At(change.Index);
            Note(std::to_string(static_cast<int>(change.Action)) + " @" +
                 std::to_string(change.Index));
            if (row && change.Action == platform::ListAction::Insert && !watched_.contains(row)) {
                watched_.insert(row);
                row->SubscribePropertyChanged(
                    [this](const NetworkItem& item, std::string_view property) {
                        if (property == "SignalBars" || property == "IsOutOfRange" ||
                            property == "NetworkRssiInDecibelMilliwatts") {
                            Note(item.Bssid().value_or(QString()).toStdString() + " " +
                                 std::string(property));
                        }
                    });
            }
        });
    }

    void Note(std::string line) {
        trace.push_back(std::move(line));
        delayedAtStep.push_back(scheduler->TotalDelayed());
        if (stepCost.count() > 0) {
            scheduler->Spend(stepCost);
        }
    }

    // A page cycle (the merge, then the calls it asks for) with every pause and every piece of
    // work started along the way run to its end.
    void PacedCycle(const NetworkData::ReportPtr& report) {
        for (int call = 0; call < 5; ++call) {
            auto task = Start(report);
            for (int i = 0; i < 100000 && (!task.isReady() || scheduler->PendingCount() > 0); ++i) {
                scheduler->AdvanceBy(1ms);
            }
            ASSERT_TRUE(task.isReady());
            if (!model->markForFiltersUpdatedInCollection && !model->markForManualSort) {
                return;
            }
        }
    }

    // Three scans: a new site, the same site with other signals, then one access point gone
    // for longer than the absence limit.
    void Scans(bool paced) {
        std::vector<WiFiAvailableNetwork> site = Neighbourhood();
        for (int i = 0; i < 15; ++i) {
            const std::string bssid = "ac:22:05:10:00:" + std::to_string(10 + i);
            site.push_back(Ap(bssid.c_str(), "Block", -40.0 - 3 * i, i % 2 ? 2437 : 5200));
        }
        const auto cycle = [&](int seconds) {
            scheduler->SetNow(scheduler->Now().addSecs(seconds));
            if (paced) {
                PacedCycle(Report(site));
            } else {
                Cycle(Report(site));
            }
        };
        cycle(0);
        site[0] = Ap("ac:22:05:db:4d:5b", "Hoeheitsgebiet", -81, 2412);
        site[3] = Ap("34:2c:c4:34:3b:95", "Medusa_13", -45, 2412);
        cycle(5);
        site.erase(site.begin() + 1);
        cycle(15);
    }

    std::vector<std::string> trace;
    std::vector<platform::milliseconds> delayedAtStep;
    platform::milliseconds stepCost{0};
    QSet<Row> watched_;
};

TEST_F(MergePacingTest, StepsKeepTheirOrderAndASliceYieldsAfterItsBudget) {
    page.useAutomaticSorting = true;
    model->delayInMs = 50;
    Watch();
    Scans(false);
    const std::vector<std::string> everyPointPauses = trace;
    const platform::milliseconds pausedInFull = scheduler->TotalDelayed();
    ASSERT_GT(everyPointPauses.size(), 40u);

    // The same scans on a fresh model, with slices of 4 ms and every step taking 1 ms.
    model.reset();
    scheduler = std::make_shared<fakes::VirtualScheduler>();
    scheduler->SetPacing({4ms, 16ms});
    platform::Platform platform = rows_test::PlatformWithTexts();
    platform.scheduler = scheduler;
    model = std::make_unique<NetworkData>(platform, false, false, QStringLiteral("EU"), true, 50,
                                          QLocale(QLocale::English, QLocale::UnitedStates));
    model->filterLowBand = model->filterHighBand = true;
    model->filterSecureNetworks = model->filterOpenNetworks = true;
    model->filterHiddenNetworks = model->filterOutOfRangeNetworks = true;
    trace.clear();
    delayedAtStep.clear();
    watched_.clear();
    stepCost = 1ms;
    Watch();
    Scans(true);

    EXPECT_EQ(trace, everyPointPauses);
    // Yields of 16 ms, far fewer than the pause points of 50 ms each.
    const platform::milliseconds paced = scheduler->TotalDelayed();
    EXPECT_GT(paced.count(), 0);
    EXPECT_EQ(paced.count() % 16, 0);
    EXPECT_LT(paced * 10, pausedInFull);
    // Between two yields at most the budget's 4 ms of lines, the step that crosses it (an update
    // writes up to three of the watched values) and one line made before the first pause point
    // of a turn opened the slice.
    std::size_t run = 0;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < delayedAtStep.size(); ++i) {
        run = i > 0 && delayedAtStep[i] == delayedAtStep[i - 1] ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 8u);
    EXPECT_GE(longest, 4u) << "the budget is used before a yield";
    model.reset();
}

} // namespace
} // namespace merge_test
