/*
 * Checks how scan reports become the model's rows: creating, limiting, updating and ageing them,
 * testing them against the connected network, and serving pending requests such as a reset or a
 * sort. The tests prepare model and page state, run merges on a fake clock and compare row
 * pointers where it matters that a row is the same object. For the pauses inside a merge they
 * switch instant delays off and step the scheduler by hand, so that they can move rows, change the
 * region or destroy the model halfway through. The closing tests cover the comparisons by which
 * two networks count as related.
 */
#include "MergeTestSupport.h"

#include <algorithm>
#include <limits>

namespace merge_test {
namespace {

// Marks a stretch without samples in a row's history and is also the answer when the connected
// network's signal is unknown. No real dBm value comes near it.
constexpr double kGap = std::numeric_limits<double>::max();

// ---- First report and per-channel limit ----

TEST_F(MergeTest, FirstReportGivesOneRowPerNetworkWithOneSample) {
    // Both cases merge the same five networks, so only the sorting setting can change the order.
    struct Case {
        bool autoSort;
        std::vector<QString> order;
    };
    const Case cases[] = {
        // Report order.
        {false,
         {"AC:22:05:DB:4D:5B", "1C:B0:44:75:42:A5", "AC:22:05:E6:FF:41", "34:2C:C4:34:3B:95",
          "AC:22:05:E6:FF:24"}},
        // Bar order, the newer of equal rows below: 4, 4, 3, 2, 2.
        {true,
         {"AC:22:05:E6:FF:41", "AC:22:05:E6:FF:24", "AC:22:05:DB:4D:5B", "1C:B0:44:75:42:A5",
          "34:2C:C4:34:3B:95"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoSort);
        // Without the reset the second case would update the rows of the first instead of creating
        // them, and each row would carry its old history.
        model->ResetCollections();
        page.useAutomaticSorting = c.autoSort;
        const auto report = Report(Neighbourhood());
        Call(report);
        EXPECT_EQ(MainBssids(), c.order);
        EXPECT_EQ(model->countOfNetworkExcellentList, 5);
        for (const Row& row : model->networkItemsExcellent) {
            EXPECT_EQ(row->Dbm().size(), 1u);
            // The sample is dated with the report's own timestamp, not with the moment of the
            // merge.
            EXPECT_EQ(row->TimeOffset(), std::vector<QDateTime>{report->Timestamp});
            EXPECT_EQ(row->LastUpdate(), report->Timestamp);
            EXPECT_EQ(row->IsNotOutOfRange(), Visibility::Visible);
        }
        EXPECT_EQ(RowOf("ac:22:05:db:4d:5b")->Ssid(), QStringLiteral("Hoeheitsgebiet"));
    }
}

// Entries are taken in report order, not by signal, and each frequency has its own counter. With a
// limit of 2 the entries one and two fill 2412 MHz, three to five are dropped, and six is alone on
// 2437 MHz.
TEST_F(MergeTest, PerChannelLimitTakesTheFirstEntriesOfEachFrequency) {
    const std::vector<WiFiAvailableNetwork> crowded = {
        Ap("00:00:00:00:00:01", "one", -50, 2412),   Ap("00:00:00:00:00:02", "two", -50, 2412),
        Ap("00:00:00:00:00:03", "three", -50, 2412), Ap("00:00:00:00:00:04", "four", -50, 2412),
        Ap("00:00:00:00:00:05", "five", -50, 2412),  Ap("00:00:00:00:00:06", "six", -50, 2437),
    };
    struct Case {
        const char* name;
        // Zero switches the limit off.
        std::int32_t limit;
        // With index 1 connected, entries one and three fill the limit. With index 0 the connected
        // entry has already opened the counter at 1, entry two brings it to 2, and three is
        // dropped.
        int connected; // index of the connected entry, -1 for none
        std::vector<QString> rows;
    };
    const Case cases[] = {
        {"limit 2", 2, -1, {"00:00:00:00:00:01", "00:00:00:00:00:02", "00:00:00:00:00:06"}},
        {"no limit",
         0,
         -1,
         {"00:00:00:00:00:01", "00:00:00:00:00:02", "00:00:00:00:00:03", "00:00:00:00:00:04",
          "00:00:00:00:00:05", "00:00:00:00:00:06"}},
        // The connected network is not counted (and gets no row).
        {"connected not counted",
         2,
         1,
         {"00:00:00:00:00:01", "00:00:00:00:00:03", "00:00:00:00:00:06"}},
        // ... but the report's first entry opens its channel's counter even when connected.
        {"connected first", 2, 0, {"00:00:00:00:00:02", "00:00:00:00:00:06"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reset also drops the connected record, so it has to come before ConnectTo.
        model->ResetCollections();
        page.processNetworksCount = c.limit;
        if (c.connected >= 0) {
            ConnectTo(crowded[static_cast<std::size_t>(c.connected)]);
        }
        Call(Report(crowded));
        EXPECT_EQ(MainBssids(), c.rows);
    }
}

// ---- Aging ----

TEST_F(MergeTest, VanishedNetworkIsOutOfRangeAfterTenSecondsAndComesBack) {
    // Without channel lists nothing is rated, but the rows must still age.
    model->channelItemsPresetLowBand.clear();
    model->channelItemsPresetHighBand.clear();
    const auto all = Neighbourhood();
    auto without = all;
    // The index relies on the report order of Neighbourhood, where this network is the fourth
    // entry.
    without.erase(without.begin() + 3); // Medusa_13 at -77 dBm, 2 bars
    Cycle(Report(all));
    const Row medusa = RowOf("34:2c:c4:34:3b:95");

    // The sighting at 0 s is exactly 10 s old here. The limit is strict, so the row counts as out
    // of range only from the next step, at 11 s.
    CycleAfter(10, without);
    EXPECT_EQ(medusa->IsNotOutOfRange(), Visibility::Visible) << "10 s is not yet absence";
    EXPECT_EQ(medusa->SignalBars(), 2);

    CycleAfter(1, without);
    EXPECT_EQ(medusa->IsOutOfRange(), Visibility::Visible);
    EXPECT_EQ(medusa->IsNotOutOfRange(), Visibility::Collapsed);
    EXPECT_EQ(medusa->SignalBars(), 0);
    EXPECT_EQ(medusa->NetworkRssiInPercentage(), 0.0);
    // The lowest double, not the gap marker, stands for the current signal of a row that is out of
    // range, so it compares below any real reading.
    EXPECT_EQ(medusa->NetworkRssiInDecibelMilliwatts(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(medusa->SignalBarsString(), model->SignalBarsToString(0));
    // The count leaves the row out although it stays in the list, which is what allows the same
    // object to come back.
    EXPECT_EQ(model->countOfNetworkExcellentList, 4);

    // At 20 s the network is in the report again, so the row gets back its bars, its signal and
    // its place in the count.
    CycleAfter(9, all);
    EXPECT_EQ(RowOf("34:2c:c4:34:3b:95"), medusa) << "the same row comes back";
    EXPECT_EQ(medusa->IsNotOutOfRange(), Visibility::Visible);
    EXPECT_EQ(medusa->IsOutOfRange(), Visibility::Collapsed);
    EXPECT_EQ(medusa->SignalBars(), 2);
    EXPECT_EQ(medusa->NetworkRssiInDecibelMilliwatts(), -77);
    EXPECT_EQ(model->countOfNetworkExcellentList, 5);
}

TEST_F(MergeTest, VanishedNetworkLeavesTheListOnceItsHistoryAgedOut) {
    const auto gone = Ap("34:2c:c4:34:3b:95", "Medusa_13", -77, 2412);
    const auto stays = Ap("ac:22:05:db:4d:5b", "Hoeheitsgebiet", -57, 2412);
    Cycle(Report({gone, stays}));
    const Row row = RowOf("34:2c:c4:34:3b:95");

    // Its last real sample moves to the first report without it (t = 10 s); a minute later it
    // ages out together with the gap marker behind it, and the next merge removes the row.
    for (int t = 10; t <= 60; t += 10) {
        CycleAfter(10, {stays});
    }
    // At 60 s the sample, which now bears the time 10 s, is 50 s old and still within the history.
    // The marker behind it has moved along with each report.
    EXPECT_EQ(row->Dbm(), (std::vector<double>{-77, kGap}));
    EXPECT_TRUE(model->networkItemsExcellent.Contains(row));

    CycleAfter(10, {stays}); // t = 70 s
    EXPECT_TRUE(row->Dbm().empty());
    EXPECT_TRUE(row->TimeOffset().empty());
    // Emptying the history and removing the row take two merges: at 70 s the row is still listed
    // without samples, at 80 s it is gone.
    EXPECT_TRUE(model->networkItemsExcellent.Contains(row));

    CycleAfter(10, {stays});
    EXPECT_EQ(MainBssids(), std::vector<QString>{"AC:22:05:DB:4D:5B"});
    EXPECT_EQ(RowOf("34:2c:c4:34:3b:95"), nullptr);
}

// Dbm and TimeOffset are parallel lists and must keep the same length, entry for entry. A longer
// absence does not add markers: the one marker moves from 10 s to 15 s, while the last real sample
// stays where the first miss put it.
TEST_F(MergeTest, HistoryMarksTheGapAndFollowsTheNewestReport) {
    const QDateTime start = scheduler->Now();
    struct Step {
        int at;                      // seconds after the start
        std::optional<double> dbm;   // the network's signal, or absent from the scan
        std::vector<double> history; // Dbm after the merge
        std::vector<int> times;      // TimeOffset after the merge, in seconds after the start
    };
    const Step steps[] = {
        {0, -50, {-50}, {0}},
        {5, -52, {-50, -52}, {0, 5}},
        // Not seen: the last real sample moves to this report, a gap marker follows it.
        {10, std::nullopt, {-50, -52, kGap}, {0, 10, 10}},
        // Still not seen: only the gap marker moves along.
        {15, std::nullopt, {-50, -52, kGap}, {0, 10, 15}},
        {20, -55, {-50, -52, kGap, -55}, {0, 10, 15, 20}},
    };
    const auto other = Ap("ac:22:05:db:4d:5b", "Hoeheitsgebiet", -57, 2412);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        // The time is set from the start and not added up, so a step can be read on its own.
        scheduler->SetNow(start.addSecs(step.at));
        std::vector<WiFiAvailableNetwork> entries{other};
        // In the steps without a signal the report still holds the other network, so this one is
        // absent from a scan that did take place.
        if (step.dbm) {
            entries.push_back(Ap("1c:b0:44:75:42:a5", "o2-WLAN38", *step.dbm, 2457));
        }
        Cycle(Report(entries));
        const Row row = RowOf("1c:b0:44:75:42:a5");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Dbm(), step.history);
        std::vector<int> times;
        for (const QDateTime& time : row->TimeOffset()) {
            times.push_back(static_cast<int>(start.secsTo(time)));
        }
        EXPECT_EQ(times, step.times);
    }
}

// A merge can run more often than new scans arrive. The clock is 3 s further on in the second
// merge, but the timestamp of the report decides, so neither the history nor LastUpdate changes.
TEST_F(MergeTest, SameReportMergedAgainAddsNoSample) {
    const auto report = Report(Neighbourhood());
    Cycle(report);
    scheduler->SetNow(scheduler->Now().addSecs(3));
    Cycle(report);
    for (const Row& row : model->networkItemsExcellent) {
        EXPECT_EQ(row->Dbm().size(), 1u);
        EXPECT_EQ(row->TimeOffset(), std::vector<QDateTime>{report->Timestamp});
        EXPECT_EQ(row->LastUpdate(), report->Timestamp);
    }
}

// ---- Updates of existing rows ----

TEST_F(MergeTest, UpdateRefreshesTheBandWithTheOtherChannelValues) {
    Cycle(Report({Ap("ac:22:05:e6:ff:24", "UPCCDB29F5", -45, 2437)}));
    const Row row = RowOf("ac:22:05:e6:ff:24");
    ASSERT_TRUE(row->IsLowBand());

    // The same BSSID now reported on 5 GHz (a band-steering access point).
    auto moved = Ap("ac:22:05:e6:ff:24", "", -38, 5180, std::nullopt);
    // Band, channel and frequency have to change together: 5180 MHz gives 5.18 GHz and channel 36.
    // A row that kept its old band flag would be judged by the wrong band filter.
    CycleAfter(5, {moved});
    EXPECT_FALSE(row->IsLowBand());
    EXPECT_EQ(row->ChannelNumber(), 36);
    EXPECT_DOUBLE_EQ(row->ChannelCenterFrequencyInGigahertz(), 5.18);
    EXPECT_EQ(row->NetworkRssiInDecibelMilliwatts(), -38);
    EXPECT_EQ(row->SignalBars(), 4);
    // An empty SSID and missing security data keep what the row knew.
    EXPECT_EQ(row->Ssid(), QStringLiteral("UPCCDB29F5"));
    EXPECT_EQ(row->AuthenticationType(), QStringLiteral("RSNA-PSK"));

    // The band filter sees the new band at once.
    model->filterHighBand = false;
    CycleAfter(5, {moved});
    // False means that the row does not pass the filters: it is on 5 GHz now, and that band has
    // just been switched off.
    EXPECT_FALSE(row->FilterApplied());

    // Channel 149 is not in use in Japan: a region change renumbers the row at its next update.
    auto upper = Ap("ac:22:05:e6:ff:24", "UPCCDB29F5", -38, 5745);
    CycleAfter(5, {upper});
    ASSERT_EQ(row->ChannelNumber(), 149);
    page.location = QStringLiteral("JP");
    CycleAfter(5, {upper});
    // The frequency is the same as before; only the region's channels differ. A frequency that has
    // no channel there gives 0.
    EXPECT_EQ(row->ChannelNumber(), 0);
}

// ---- The connected network ----

TEST_F(MergeTest, ConnectedNetworkNeverHasARow) {
    // The network gets an ordinary row first, so the test covers the removal of an existing row
    // and not just the refusal to add one.
    const auto entries = Neighbourhood();
    Cycle(Report(entries));
    ASSERT_NE(RowOf("ac:22:05:e6:ff:24"), nullptr);

    // Connecting to it: its old row goes, and no new one comes.
    for (int i = 0; i < 2; ++i) {
        ConnectTo(entries[4]);
        CycleAfter(5, entries);
        EXPECT_EQ(RowOf("ac:22:05:e6:ff:24"), nullptr);
        // The first pass shows that the old row is removed, the second that the next merge does
        // not bring it back.
        EXPECT_EQ(model->networkItemsExcellent.Count(), 4);
    }
}

// A neighbour overlaps when its channel range meets the connected one, it is less than 50 dB
// weaker, and it does not belong to the connected network on the same channel. With the connected
// signal at -40 dBm the limit is -90: a neighbour at exactly -90 is ignored, one at -89.9 counts.
TEST_F(MergeTest, NeighboursOverlapTheConnectedChannel) {
    // Two distinct brushes, so that the colour of the row shows the outcome as well as its flag.
    model->primaryColor = platform::MakeBrush({255, 0, 120, 215});
    model->overlappingColor = platform::MakeBrush({255, 200, 0, 0});
    // The connected access point: "Home" on channel 6 at -40 dBm, up for 3 hours.
    const auto home = Ap("00:11:22:33:44:55", "Home", -40, 2437);

    struct Case {
        const char* name = "";
        WiFiAvailableNetwork entry;
        bool overlapping = false;
        // Written to the record after ConnectTo; zero leaves the width as it is.
        int connectedBandwidth = 0; // drawn width of the connected channel when set
    };
    // Its BSSID differs from the connected one in the last octet only and its uptime by 10 s,
    // which together mark it as a second network of the same access point. The different SSID does
    // not matter then.
    auto sibling = Ap("00:11:22:33:44:56", "Guest", -45, 2437);
    sibling.Uptime = 3h + 10s;
    auto notSibling = sibling;
    notSibling.Uptime = 3h + 15s; // exactly 15 s apart is not the same moment
    const Case cases[] = {
        {"other radio of the same network", Ap("66:77:88:99:aa:bb", "Home", -45, 2437), false},
        {"virtual network of the same access point", sibling, false},
        {"same network on the next channel", Ap("66:77:88:99:aa:bb", "Home", -45, 2442), true},
        {"uptimes 15 s apart", notSibling, true},
        {"another network on the same channel", Ap("66:77:88:99:aa:bb", "Cafe", -60, 2437), true},
        {"exactly 50 dB below", Ap("66:77:88:99:aa:bb", "Cafe", -90, 2437), false},
        {"just above 50 dB below", Ap("66:77:88:99:aa:bb", "Cafe", -89.9, 2437), true},
        {"far channel", Ap("66:77:88:99:aa:bb", "Cafe", -60, 2472), false},
        {"5 GHz", Ap("66:77:88:99:aa:bb", "Cafe", -60, 5180), false},
        // Connected channel drawn 28 MHz wide (2423 to 2451): ranges that only touch overlap.
        {"touching ranges", Ap("66:77:88:99:aa:bb", "Cafe", -60, 2462), true, 28},
        {"ranges one apart", Ap("66:77:88:99:aa:bb", "Cafe", -60, 2467), false, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ResetCollections();
        // Has to be repeated for each case, as the reset before it drops the connected record.
        ConnectTo(home);
        if (c.connectedBandwidth > 0) {
            model->connectedItem->SetChannelBandwidth(c.connectedBandwidth);
        }
        Call(Report({c.entry}));
        const Row row = RowOf(*c.entry.Bssid);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->IsOverlapping(), c.overlapping);
        EXPECT_EQ(row->ProgressbarColor(),
                  c.overlapping ? model->overlappingColor : model->primaryColor);
    }
}

// With the widths the platform reports, overlapping is tested over the blocks the networks
// occupy: a bonded channel's block around its centre, on 2.4 GHz on the side of its secondary
// channel.
TEST_F(MergeTest, ReportedWidthsOverlapOverTheBlocksTheyOccupy) {
    // Takes the entry by value, so the caller's entry keeps its fields. A secondary of -1 puts the
    // second 20 MHz of a 40 MHz channel below the primary, 1 puts it above, and 0 means none is
    // given.
    const auto wide = [](WiFiAvailableNetwork entry, int width, int secondary = 0) {
        entry.ChannelWidthInMegahertz = width;
        entry.SecondaryChannelOffset = secondary;
        return entry;
    };
    struct Case {
        const char* name = nullptr;
        WiFiAvailableNetwork connected;
        WiFiAvailableNetwork entry;
        bool overlapping = false;
    };
    // An 80 MHz block is not centred on its primary channel: channels 36 to 48 share the one from
    // 5170 to 5250. Channel 48 at 20 MHz covers 5230 to 5250 and lies inside it, channel 64 covers
    // 5310 to 5330 and does not.
    const auto home80 = wide(Ap("00:11:22:33:44:55", "Home", -40, 5180), 80); // 5170 to 5250
    // Channel 9 is at 2452 MHz. With its secondary channel below, 40 MHz reach from 2422 to 2462
    // and touch the connected range at 2422, which counts as overlapping. With the secondary above
    // they reach from 2442 to 2482 and stay clear.
    const auto home1 = wide(Ap("00:11:22:33:44:55", "Home", -40, 2412), 20);  // 2402 to 2422
    const Case cases[] = {
        {"20 MHz on 48, inside the 80 MHz block of 36", home80,
         wide(Ap("66:77:88:99:aa:bb", "Cafe", -60, 5240), 20), true},
        {"a width not read on 48", home80, Ap("66:77:88:99:aa:bb", "Cafe", -60, 5240), true},
        {"20 MHz on 64, beyond the block", home80,
         wide(Ap("66:77:88:99:aa:bb", "Cafe", -60, 5320), 20), false},
        {"80 MHz on 100", home80, wide(Ap("66:77:88:99:aa:bb", "Cafe", -60, 5500), 80), false},
        {"40 MHz on 9 reaching down to channel 5", home1,
         wide(Ap("66:77:88:99:aa:bb", "Cafe", -60, 2452), 40, -1), true},
        {"40 MHz on 9 reaching up to channel 13", home1,
         wide(Ap("66:77:88:99:aa:bb", "Cafe", -60, 2452), 40, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ResetCollections();
        ConnectTo(c.connected);
        Call(Report({c.entry}));
        const Row row = RowOf(*c.entry.Bssid);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->IsOverlapping(), c.overlapping);
    }
}

// The signal is looked up in the report by the connected BSSID, here the third entry at -41 dBm.
// Without a connection, without a report, or when the entry has no BSSID, the answer is the gap
// marker instead of an error.
TEST_F(MergeTest, SignalOfTheConnectedNetwork) {
    const auto entries = Neighbourhood();
    const auto report = Report(entries);
    EXPECT_EQ(model->GetSignalStrengthFromConnectedNetwork(report), kGap) << "not connected";
    ConnectTo(entries[2]);
    EXPECT_EQ(model->GetSignalStrengthFromConnectedNetwork(report), -41);
    EXPECT_EQ(model->GetSignalStrengthFromConnectedNetwork(nullptr), kGap);
    auto noBssid = entries[2];
    noBssid.Bssid.reset();
    EXPECT_EQ(model->GetSignalStrengthFromConnectedNetwork(Report({noBssid})), kGap);
}

// ---- Phases and request flags ----

TEST_F(MergeTest, EachCallServesTheFirstPendingRequest) {
    enum class Phase { Reset, Rebuild, SortMain, SortFiltered, Merge };
    struct Case {
        const char* name = "";
        bool noReport = false;
        bool reset = false;
        bool rebuild = false;
        bool sort = false;
        bool filtersEnabled = false;
        bool autoSort = false;
        Phase phase = Phase::Merge;
        // Expected state of the rebuild and sort requests after the call, be they left over or
        // newly made.
        bool rebuildAfter = false;
        bool sortAfter = false;
    };
    const Case cases[] = {
        {"no report", true, false, false, false, false, false, Phase::Reset},
        {"reset asked", false, true, true, true, false, false, Phase::Reset, true, false},
        {"rebuild before sort", false, false, true, true, false, false, Phase::Rebuild, false,
         true},
        {"sort", false, false, false, true, false, false, Phase::SortMain},
        {"sort with filters", false, false, false, true, true, false, Phase::SortFiltered},
        {"merge, sorting on", false, false, false, false, false, true, Phase::Merge, false, true},
        {"merge, filters on", false, false, false, false, true, false, Phase::Merge, true, false},
    };
    const auto weak = Ap("00:00:00:00:00:0a", "weak", -80, 2412);
    const auto strong = Ap("00:00:00:00:00:0b", "strong", -40, 2412);
    // Appears only in the report of the tested call, so a third row in the main list proves that a
    // merge took place.
    const auto added = Ap("00:00:00:00:00:0c", "added", -60, 2437);
    const std::vector<QString> unsorted{"00:00:00:00:00:0A", "00:00:00:00:00:0B"};
    const std::vector<QString> sorted{"00:00:00:00:00:0B", "00:00:00:00:00:0A"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists hold the two rows, out of bar order; the weak row no longer passes.
        model->ResetCollections();
        // A reset does not empty the filtered list, so this has to be done by hand.
        model->networkItemsExcellentFiltered.Clear();
        // The requests left by the previous case have to go before the preparing merge, which
        // would otherwise serve them instead of adding the two rows.
        model->markForFiltersUpdatedInCollection = false;
        model->filtersEnabled = false;
        page.useAutomaticSorting = false;
        Cycle(Report({weak, strong}));
        for (const Row& row : model->networkItemsExcellent) {
            // Filters are off during the preparation, so the filtered list is filled here, with
            // the same row objects in the same order.
            model->networkItemsExcellentFiltered.Add(row);
        }
        // Makes a rebuild recognisable: it drops the weak row, whereas a sort keeps both.
        RowOf("00:00:00:00:00:0a")->SetFilterApplied(false);

        model->markForReset = c.reset;
        model->markForFiltersUpdatedInCollection = c.rebuild;
        model->markForManualSort = c.sort;
        model->markForFilterHasChanged = true;
        model->filtersEnabled = c.filtersEnabled;
        page.useAutomaticSorting = c.autoSort;
        Call(c.noReport ? nullptr : Report({weak, strong, added}));

        Phase phase = Phase::Merge;
        // The phase is read from its traces in the two lists: an empty main list, a filtered list
        // without the weak row, or one list in bar order. If there is none of these, it must have
        // been a merge, and then there are three rows.
        if (model->networkItemsExcellent.IsEmpty()) {
            phase = Phase::Reset;
        } else if (FilteredBssids() == std::vector<QString>{"00:00:00:00:00:0B"}) {
            phase = Phase::Rebuild;
        } else if (MainBssids() == sorted) {
            phase = Phase::SortMain;
        } else if (FilteredBssids() == sorted) {
            phase = Phase::SortFiltered;
        } else {
            EXPECT_EQ(model->networkItemsExcellent.Count(), 3);
        }
        EXPECT_EQ(phase, c.phase);
        EXPECT_FALSE(model->markForReset);
        EXPECT_EQ(model->markForFiltersUpdatedInCollection, c.rebuildAfter);
        EXPECT_EQ(model->markForManualSort, c.sortAfter);
        // Only a merge uses up this request; the other phases leave it for the merge that follows.
        EXPECT_EQ(model->markForFilterHasChanged, c.phase != Phase::Merge);
        if (c.phase == Phase::Reset) {
            EXPECT_FALSE(model->connectedItem->Bssid().has_value());
        }
    }
}

// The request to drop vendor data counts only if lookups are still off when the merge runs. If
// they have been switched on again, the fields are wanted and stay. The request itself is used up
// in both cases.
TEST_F(MergeTest, VendorFieldsAreClearedOnlyWithoutLookups) {
    for (const bool lookups : {false, true}) {
        SCOPED_TRACE(lookups);
        model->ResetCollections();
        // With lookups off during the preparation, the vendor fields hold just what the test
        // writes into them below.
        page.loadManufacturerAutomatically = false;
        Cycle(Report(Neighbourhood()));
        const Row row = RowOf("ac:22:05:db:4d:5b");
        row->SetManufacturer(" (Vendor, DE)");
        row->SetCompany("Vendor");
        row->SetManufacturerLoaded(true);

        model->markForDisableManufacturer = true;
        page.loadManufacturerAutomatically = lookups;
        CycleAfter(5, Neighbourhood());
        EXPECT_FALSE(model->markForDisableManufacturer);
        EXPECT_EQ(row->Manufacturer(), lookups ? " (Vendor, DE)" : "");
        EXPECT_EQ(row->Company(), lookups ? "Vendor" : "");
        EXPECT_EQ(row->ManufacturerLoaded(), lookups);
    }
}

// The two settings say what rows should look like, and the two marks ask the next merge to apply
// that to rows which already exist. The merge clears the marks.
TEST_F(MergeTest, ColourAndLabelRequestsReachEveryRow) {
    Cycle(Report(Neighbourhood()));
    model->useMoreGraphColors = true;
    model->showSimpleEncryption = true;
    model->markForColorChange = true;
    model->markForSimpleEncryptionChange = true;
    CycleAfter(5, Neighbourhood());
    EXPECT_FALSE(model->markForColorChange);
    EXPECT_FALSE(model->markForSimpleEncryptionChange);
    for (const Row& row : model->networkItemsExcellent) {
        ASSERT_NE(row->ProgressbarColor(), nullptr);
        // Compares the colour values and not the brush pointers, since the expected brush is
        // produced by a separate call.
        EXPECT_EQ(row->ProgressbarColor()->Color,
                  model->MakeHashedColors(*row->Bssid(), *row->Ssid())->Color);
        EXPECT_EQ(row->OutOfRangeColor(), row->ProgressbarColor());
        EXPECT_EQ(row->SimpleNetworkEncryptionVisible(), Visibility::Visible);
    }
}

// ---- Faults that the merge must not have ----

TEST_F(MergeTest, FilteredListShowsTheLiveRowsAfterAReset) {
    model->filtersEnabled = true;
    Cycle(Report(Neighbourhood()));
    ASSERT_EQ(model->networkItemsExcellentFiltered.Count(), 5);

    // No report (a restarted scan): the list is reset, the filtered list keeps its rows...
    Call(nullptr);
    // Main and filtered list share their row objects. After the reset the filtered list is the one
    // still holding the old rows, which no merge updates any more.
    ASSERT_TRUE(model->networkItemsExcellent.IsEmpty());

    // ... until the next rebuild, which must show the new rows, not the frozen old ones.
    auto louder = Neighbourhood();
    // Raising each signal by 5 dB makes an old row recognisable by its value, too.
    for (auto& entry : louder) {
        entry.NetworkRssiInDecibelMilliwatts += 5;
    }
    CycleAfter(5, louder);
    ASSERT_EQ(model->networkItemsExcellentFiltered.Count(), 5);
    for (const Row& shown : model->networkItemsExcellentFiltered) {
        // An equal address is not enough: the shown object must be the very one that later merges
        // update.
        EXPECT_EQ(shown, model->FindRowByBssid(*shown->Bssid()));
        const auto entry = std::find_if(louder.begin(), louder.end(), [&](const auto& e) {
            return e.Bssid->toUpper() == *shown->Bssid();
        });
        ASSERT_NE(entry, louder.end());
        EXPECT_EQ(shown->NetworkRssiInDecibelMilliwatts(), entry->NetworkRssiInDecibelMilliwatts);
    }
}

TEST_F(MergeTest, RowPassIsNeitherSkippedNorRepeatedWhenRowsMoveDuringAPause) {
    // A sort run takes its turn while the merge pauses after its first row: it moves a row by
    // removing and inserting it. Every row must still be counted exactly once.
    struct Case {
        const char* name;
        qsizetype from;
        qsizetype to; // -1 for the end
    };
    const Case cases[] = {
        {"the row just visited sinks to the bottom", 0, -1},
        {"the last row is lifted to the top", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case starts with the settings that the first one changed, so instant delays
        // are restored for the preparation.
        scheduler->SetInstantDelays(true);
        model->delayInMs = 0;
        model->ResetCollections();
        Cycle(Report(Neighbourhood()));
        scheduler->SetInstantDelays(false);
        model->delayInMs = 10;
        scheduler->SetNow(scheduler->Now().addSecs(5));

        const Row first = model->networkItemsExcellent[0];
        // Start runs the merge only up to its first pause. The brush exchanged below is therefore
        // already in place when the pass over the rows begins.
        auto task = Start(Report(Neighbourhood()));
        // The pass over the rows recolours each row it visits.
        first->SetProgressbarColor(nullptr);
        model->primaryColor = platform::MakeBrush({255, 1, 2, 3});
        // The bound, 1000 steps of 10 ms, ends the loop even if the merge does not reach the row,
        // so that the assertion below can report it.
        for (int i = 0; i < 1000 && first->ProgressbarColor() == nullptr; ++i) {
            scheduler->AdvanceBy(10ms);
        }
        ASSERT_NE(first->ProgressbarColor(), nullptr) << "paused after the first row";

        auto& list = model->networkItemsExcellent;
        // A copy of the shared pointer, which keeps the row alive between removal and insertion.
        const Row moved = list[c.from];
        list.RemoveAt(c.from);
        // Count is read after the removal, when four rows are left, so inserting there appends the
        // row.
        list.Insert(c.to < 0 ? list.Count() : c.to, moved);

        for (int i = 0; i < 1000 && !task.isReady(); ++i) {
            scheduler->AdvanceBy(10ms);
        }
        ASSERT_TRUE(task.isReady());
        EXPECT_EQ(model->countOfNetworkExcellentList, 5);
        // The count alone would not reveal a skipped row. After row 0 sank to the bottom, a walk
        // by index would visit rows 0, 2, 3, 4 and 0 again: five visits, with row 1 left out. Its
        // old colour gives it away.
        for (const Row& row : list) {
            EXPECT_EQ(row->ProgressbarColor(), model->primaryColor) << row->Bssid()->toStdString();
        }
    }
}

// The region pane changes the region while a merge waits in a pause between its rows, with
// the rating of the old region's channels half done: that rating fits the new lists no more and
// is not written into them; the next merge rates the new region's channels.
TEST_F(MergeTest, ARatingUnderWaySurvivesARegionChange) {
    const WiFiAvailableNetwork home = Ap("ac:22:05:e6:ff:40", "Home", -45, 2437);
    std::vector<WiFiAvailableNetwork> scan = Neighbourhood();
    scan.push_back(home);
    ConnectTo(home);
    Cycle(Report(scan));
    // The first region has 13 channels on 2.4 GHz, the second one 11, so a rating made for the
    // first does not even fit the new list in length.
    ASSERT_EQ(model->channelItemsAllLow.Count(), 13);
    scheduler->SetInstantDelays(false);
    model->delayInMs = 10;
    scheduler->SetNow(scheduler->Now().addSecs(5));
    ConnectTo(home);

    // The pass over the rows colours each row it visits.
    const Row first = model->networkItemsExcellent[0];
    first->SetProgressbarColor(nullptr);
    model->primaryColor = platform::MakeBrush({255, 1, 2, 3});
    auto merge = Start(Report(scan));
    for (int i = 0; i < 1000 && first->ProgressbarColor() == nullptr; ++i) {
        scheduler->AdvanceBy(10ms);
    }
    ASSERT_NE(first->ProgressbarColor(), nullptr) << "paused among the rows";
    // The region has to change while the merge is suspended; if it had already finished, the test
    // would prove nothing.
    ASSERT_FALSE(merge.isReady());

    page.location = QStringLiteral("US");
    model->ChangeRegion(page.location);
    ASSERT_EQ(model->channelItemsAllLow.Count(), 11);
    // The values directly after the change serve as the reference. The rest of the old merge has
    // to leave them exactly as they are.
    std::vector<double> fresh;
    for (const auto& item : model->channelItemsAllLow) {
        fresh.push_back(item->RatingValue());
    }
    for (int i = 0; i < 1000 && !merge.isReady(); ++i) {
        scheduler->AdvanceBy(10ms);
    }
    ASSERT_TRUE(merge.isReady());
    std::vector<double> after;
    for (const auto& item : model->channelItemsAllLow) {
        after.push_back(item->RatingValue());
    }
    EXPECT_EQ(after, fresh) << "the old region's rating was written into the new lists";

    // The next merge may run through without pauses, as it only has to show that rating works
    // again with the new channels.
    scheduler->SetInstantDelays(true);
    scheduler->SetNow(scheduler->Now().addSecs(5));
    ConnectTo(home);
    Cycle(Report(scan));
    const auto& rated = model->channelItemsAllLow;
    ASSERT_EQ(rated.Count(), 11);
    // The strong neighbour on 2462 MHz (channel 11) costs that channel its stars.
    EXPECT_LT(rated[10]->RatingValue(), rated[0]->RatingValue() + 1e-9);
    EXPECT_LT(rated[10]->RatingValue(), 100.0);
    const std::int32_t recommended = model->channelItemsRecommendedLow[0]->ChannelNumber();
    // The recommendation has to come from the new region as well; channels 12 and 13 existed only
    // in the old one.
    EXPECT_GE(recommended, 1);
    EXPECT_LE(recommended, 11);
}

// Merges must not overlap, so a call made while one is suspended returns without doing anything.
// It must leave the requests alone, too: if it cleared the reset mark without acting on it, the
// reset would be lost.
TEST_F(MergeTest, SecondCallWhileOneRunsReturnsAtOnceAndKeepsTheRequests) {
    Cycle(Report(Neighbourhood()));
    scheduler->SetInstantDelays(false);
    model->delayInMs = 10;

    auto first = Start(Report(Neighbourhood()));
    ASSERT_FALSE(first.isReady());
    EXPECT_TRUE(model->IsRefreshRunning());

    model->markForReset = true;
    // A call without a report would normally reset the list, so this one has two reasons to do so
    // and still has to hold back.
    auto second = Start(nullptr);
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(model->networkItemsExcellent.Count(), 5) << "no reset while the merge runs";
    EXPECT_TRUE(model->markForReset);

    for (int i = 0; i < 1000 && !first.isReady(); ++i) {
        scheduler->AdvanceBy(10ms);
    }
    ASSERT_TRUE(first.isReady());
    EXPECT_FALSE(model->IsRefreshRunning());
    auto third = Start(Report(Neighbourhood()));
    // Ready at once although delays are no longer instant: serving the reset involves no pause.
    EXPECT_TRUE(third.isReady());
    EXPECT_TRUE(model->networkItemsExcellent.IsEmpty()) << "the next call serves the reset";
    EXPECT_FALSE(model->markForReset);
}

TEST_F(MergeTest, WorkStillPausingWhenTheModelGoesStopsThere) {
    // In report order the bars are 3, 2, 4, 2, 4, so the sort has rows to move and comes to a
    // pause.
    page.useAutomaticSorting = false;
    Cycle(Report(Neighbourhood()));
    scheduler->SetInstantDelays(false);
    model->delayInMs = 10;
    auto sort = model->CollectionToBarsSortElements();
    auto update = model->UpdateFilteredCollection();
    // Both tasks are suspended at this point. When the scheduler resumes them, they have to notice
    // that the model is gone before they touch any of its members.
    model.reset();

    // Taken before the clock moves: a step that ran after the model went would ask for another
    // delay and raise this total.
    const auto delayed = scheduler->TotalDelayed();
    scheduler->AdvanceBy(1s);
    // The tasks have to finish rather than stay suspended, or whoever awaits them would wait
    // forever.
    EXPECT_TRUE(sort.isReady());
    EXPECT_TRUE(update.isReady());
    EXPECT_EQ(scheduler->TotalDelayed(), delayed) << "no step ran after the model went";
    EXPECT_EQ(scheduler->PendingCount(), 0u);
}

TEST_F(MergeTest, AMergeStillPausingWhenTheModelGoesStopsThere) {
    Cycle(Report(Neighbourhood()));
    scheduler->SetInstantDelays(false);
    model->delayInMs = 10;
    // The later time gives the second report a timestamp of its own, so the merge has new samples
    // to add.
    scheduler->SetNow(scheduler->Now().addSecs(2));
    auto merge = Start(Report(Neighbourhood()));
    ASSERT_FALSE(merge.isReady()) << "the merge should be waiting in a pause";
    // As in the test before, but with a full merge suspended. It has to end at its next resumption
    // without asking for another delay.
    model.reset();

    const auto delayed = scheduler->TotalDelayed();
    scheduler->AdvanceBy(1s);
    EXPECT_TRUE(merge.isReady());
    EXPECT_EQ(scheduler->TotalDelayed(), delayed) << "no step ran after the model went";
}

// ---- Sameness tests ----

TEST(NetworkDataSameness, SimilarBssid) {
    struct Case {
        std::optional<QString> a;
        std::optional<QString> b;
        bool similar = false;
    };
    const Case cases[] = {
        {"00:11:22:33:44:55", "00:11:22:33:44:56", true},  // one octet differs
        {"00:11:22:33:44:55", "01:11:22:33:44:56", true},  // two second digits differ
        {"00:11:22:33:44:FF", "00:11:22:33:45:0A", true},  // 44FF and 450A are 11 apart
        {"00:11:22:33:44:F0", "00:11:22:33:45:00", true},  // 16 apart
        {"00:11:22:33:45:00", "00:11:22:33:44:F0", true},  // in either direction
        {"00:11:22:33:44:EF", "00:11:22:33:45:00", false}, // 17 apart
        {"00:11:22:33:44:55", "00:11:22:33:45:60", false},
        {"00:11:22:33:44:55", "01:12:23:33:44:55", false}, // three digits, three octets
        {"AA:BB:CC:DD:EE:FF", "aa:bb:cc:dd:ee:ff", false}, // compared as written
        {"00:11:22:33:44:aa", "00:11:22:33:44:AA", true},  // ... though one octet may differ
        {"00:11:22:33:44:5", "00:11:22:33:44:55", false},  // too short
        {std::nullopt, "00:11:22:33:44:55", false},
        {"00:11:22:33:44:55", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.a.value_or("null") + " / " + c.b.value_or("null")).toStdString());
        EXPECT_EQ(NetworkData::SimilarBssid(c.a, c.b), c.similar);
    }
}

// The tolerance is 15 s in either direction, with the limit itself excluded: 114 and 86 are 14 s
// away from 100 and match, 115 and 85 do not.
TEST(NetworkDataSameness, SameTimeIsStrictlyWithinTheTolerance) {
    const auto model = rows_test::MakeNetworkData();
    struct Case {
        platform::TimeSpan t2;
        bool same;
    };
    const Case cases[] = {
        {100s, true}, {114s, true}, {86s, true}, {115s, false}, {85s, false}, {0s, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model->SameTime(100s, c.t2), c.same) << c.t2.count();
    }
}

TEST(NetworkDataSameness, TextsAndHexDigits) {
    const std::optional<QString> none;
    EXPECT_TRUE(NetworkData::SimilarSsid(QString("Home"), QString("Home")));
    EXPECT_FALSE(NetworkData::SimilarSsid(QString("Home"), QString("home")));
    // Two absent names are not similar, so networks that hide their name are not taken for one
    // another.
    EXPECT_FALSE(NetworkData::SimilarSsid(none, none));
    EXPECT_TRUE(NetworkData::NotSimilarSsid(QString("Home"), QString("home")));
    // NotSimilarSsid is not the negation of SimilarSsid: with an absent name both return false. A
    // caller that swapped one for the negated other would treat unknown names differently.
    EXPECT_FALSE(NetworkData::NotSimilarSsid(QString("Home"), none));
    EXPECT_FALSE(NetworkData::NotSimilarSsid(QString(""), QString("")));

    // A character that is not a hex digit gives 0, just like '0', so the result cannot be used to
    // check the input.
    const std::pair<QChar, std::uint32_t> digits[] = {
        {u'0', 0}, {u'9', 9}, {u'A', 10}, {u'f', 15}, {u'F', 15}, {u'g', 0}, {u':', 0},
    };
    for (const auto& [c, value] : digits) {
        EXPECT_EQ(NetworkData::CharToIntFromHex(c), value) << QString(c).toStdString();
    }
}

} // namespace
} // namespace merge_test
