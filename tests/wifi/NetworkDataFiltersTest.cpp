/*
 * Checks which networks the filters let through and how the lists are ordered by signal bars, down
 * to single moves and pauses. One table feeds a row and filter settings to IsFiltered. The tests
 * on the shared fixture fill the main list with rows named by letter, run the model's sort or its
 * rebuild of the filtered list, and read the order back as a string such as "DBAC". Both lists can
 * hold the same row objects, so a change made through one shows in the other. Delays run on a test
 * scheduler, which lets a test count pauses or step into a run.
 */
#include "MergeTestSupport.h"

#include <functional>

namespace merge_test {
namespace {

// ---- The filter test ----

TEST(NetworkDataFilters, IsFiltered) {
    // The row changes for hidden networks capture this pointer by reference and read hiddenLabel
    // when they run, so the model has to outlive the table of cases.
    const auto model = rows_test::MakeNetworkData();
    // Standard values: every row passes.
    NetworkData::FilterValues standard;
    // These six flags permit a kind of row: false hides that kind, true demands nothing. The bar
    // minimum, the search text and the three only-filters keep their FilterValues defaults, with
    // which the plain row passes, as the first case shows.
    standard.filterLowBand = true;
    standard.filterHighBand = true;
    standard.filterSecureNetworks = true;
    standard.filterOpenNetworks = true;
    standard.filterHiddenNetworks = true;
    standard.filterOutOfRangeNetworks = true;

    using RowChange = std::function<void(NetworkItem&)>;
    using FilterChange = std::function<void(NetworkData::FilterValues&)>;
    // Cases that change nothing get a lambda that does nothing rather than an empty std::function,
    // because calling an empty one throws std::bad_function_call.
    const RowChange asIs = [](NetworkItem&) {};
    const FilterChange standardFilters = [](NetworkData::FilterValues&) {};
    // The lambda keeps just the pointer and reads the text when the case runs, so the argument
    // must still exist then. The cases pass string literals, which last for the whole program.
    const auto text = [](const char* t) {
        return FilterChange([t](NetworkData::FilterValues& f) { f.filterSsid = t; });
    };
    struct Case {
        const char* name;
        RowChange row;
        FilterChange filters;
        // The expected return value of IsFiltered, where true means that the row stays in view,
        // not that it is filtered away.
        bool passes;
    };
    // Each case starts from a secured 2.4 GHz row named Home-Net with 3 bars. The text -"word"
    // hides rows whose name contains the word, +"word" asks for it. The empty word is contained in
    // every name, so -"" hides Home-Net while +"" lets it pass. A lone -" is no complete form and
    // is looked up literally, which is why it matches the name that contains those two characters.
    const Case cases[] = {
        {"standard values", asIs, standardFilters, true},
        {"word", asIs, text("home"), true},
        {"other word", asIs, text("office"), false},
        {"exclude form hides the word", asIs, text("-\"home\""), false},
        {"exclude form keeps the rest", asIs, text("-\"office\""), true},
        {"include form", asIs, text("+\"home\""), true},
        {"include form, other word", asIs, text("+\"office\""), false},
        {"minus and quote alone are plain text", asIs, text("-\""), false},
        {"minus and quote alone found as text",
         [](NetworkItem& r) { r.SetSsid(QStringLiteral("Say -\"hi\"")); }, text("-\""), true},
        {"exclude form of nothing hides every named row", asIs, text("-\"\""), false},
        {"include form of nothing lets every row pass", asIs, text("+\"\""), true},
        {"a row without a name passes the text filter",
         [](NetworkItem& r) { r.SetSsid(std::nullopt); }, text("office"), true},
        {"plain text keeps its leading space", asIs, text(" home"), false},
        {"quoted forms are trimmed", asIs, text("  +\"home\"  "), true},
        {"BSSID prefix in lower case", asIs, text("ac:22"), true},
        {"text beyond the first octets", asIs, text("4d:5b"), true},
        {"letters beyond ASCII", [](NetworkItem& r) { r.SetSsid(QStringLiteral("ÄPFEL")); },
         text("äpfel"), true},
        {"hidden network with hidden ones shown",
         [&](NetworkItem& r) { r.SetSsid(model->hiddenLabel); }, standardFilters, true},
        {"hidden network with hidden ones not shown",
         [&](NetworkItem& r) { r.SetSsid(model->hiddenLabel); },
         [](NetworkData::FilterValues& f) { f.filterHiddenNetworks = false; }, false},
        {"bars at the minimum", asIs, [](NetworkData::FilterValues& f) { f.filterBars = 3; }, true},
        {"bars below the minimum", asIs, [](NetworkData::FilterValues& f) { f.filterBars = 4; },
         false},
        {"2.4 GHz not shown", asIs, [](NetworkData::FilterValues& f) { f.filterLowBand = false; },
         false},
        {"5 GHz row with 2.4 GHz not shown", [](NetworkItem& r) { r.SetIsLowBand(false); },
         [](NetworkData::FilterValues& f) { f.filterLowBand = false; }, true},
        {"5 GHz not shown", [](NetworkItem& r) { r.SetIsLowBand(false); },
         [](NetworkData::FilterValues& f) { f.filterHighBand = false; }, false},
        {"no band shown", asIs,
         [](NetworkData::FilterValues& f) { f.filterLowBand = f.filterHighBand = false; }, false},
        {"secured not shown", asIs,
         [](NetworkData::FilterValues& f) { f.filterSecureNetworks = false; }, false},
        {"open not shown", [](NetworkItem& r) { r.SetIsNotSecure(Visibility::Visible); },
         [](NetworkData::FilterValues& f) { f.filterOpenNetworks = false; }, false},
        {"open row, secured not shown",
         [](NetworkItem& r) { r.SetIsNotSecure(Visibility::Visible); },
         [](NetworkData::FilterValues& f) { f.filterSecureNetworks = false; }, true},
        {"out of range not shown", [](NetworkItem& r) { r.SetIsOutOfRange(Visibility::Visible); },
         [](NetworkData::FilterValues& f) { f.filterOutOfRangeNetworks = false; }, false},
        {"overlapping only", asIs,
         [](NetworkData::FilterValues& f) { f.filterOverlappingOnly = true; }, false},
        {"all three only-filters, row is all three",
         [](NetworkItem& r) {
             // The three only-filters add up instead of offering alternatives: a row has to meet
             // each one that is switched on. This row meets all three and passes; the next case
             // leaves out ad hoc and fails.
             r.SetIsOverlapping(true);
             r.SetIsWiFiDirect(Visibility::Visible);
             r.SetIsAdHoc(Visibility::Visible);
         },
         [](NetworkData::FilterValues& f) {
             f.filterOverlappingOnly = f.filterWifiDirectOnly = f.filterAdHocOnly = true;
         },
         true},
        {"all three only-filters, row is not ad hoc",
         [](NetworkItem& r) {
             r.SetIsOverlapping(true);
             r.SetIsWiFiDirect(Visibility::Visible);
         },
         [](NetworkData::FilterValues& f) {
             f.filterOverlappingOnly = f.filterWifiDirectOnly = f.filterAdHocOnly = true;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row for each case, so that what one case sets cannot reach the next.
        NetworkItem row;
        row.SetSsid(QStringLiteral("Home-Net"));
        row.SetBssid(QStringLiteral("AC:22:05:DB:4D:5B"));
        // Three bars sit right at the limit: a minimum of 3 lets the row pass and a minimum of 4
        // does not, so the comparison includes the minimum itself.
        row.SetSignalBars(3);
        row.SetIsLowBand(true);
        // Collapsed makes this a secured row, since the property says that the network is not
        // secure. The open-network cases turn it to Visible.
        row.SetIsNotSecure(Visibility::Collapsed);
        row.SetIsOutOfRange(Visibility::Collapsed);
        row.SetIsWiFiDirect(Visibility::Collapsed);
        row.SetIsAdHoc(Visibility::Collapsed);
        // The case's change runs after the defaults above, otherwise they would overwrite it.
        c.row(row);
        // The filters are changed on a copy, which leaves the standard values intact for the
        // following cases.
        NetworkData::FilterValues filters = standard;
        c.filters(filters);
        EXPECT_EQ(model->IsFiltered(row, filters), c.passes);
    }
}

// ---- Bars order ----

// Rows in the main list (or the filtered list) with these bars; ids "A", "B", ... in BSSIDs
// 00:00:00:00:00:0A, 0B, ...
class BarsOrderTest : public MergeTest {
protected:
    // Id(0) ends in 0A and Id(1) in 0B. The last character is the row's letter, which Letters
    // reads back. Letters past F, such as X for Id(23), give no valid hex octet but still serve as
    // distinct keys.
    static QString Id(int i) { return QStringLiteral("00:00:00:00:00:0") + QChar(u'A' + i); }

    // Appends without clearing and starts again at A on each call, so a list that is filled a
    // second time has to be emptied first, or it would hold two rows with the same BSSID.
    void Fill(platform::ObservableList<NetworkItem>& list, const std::vector<int>& bars) {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            auto row = std::make_shared<NetworkItem>();
            row->SetBssid(Id(static_cast<int>(i)));
            row->SetSignalBars(static_cast<std::uint8_t>(bars[i]));
            // The filtered sort gives no turn to rows that are out of range, so the rows start out
            // in range.
            row->SetIsNotOutOfRange(Visibility::Visible);
            row->SetFilterApplied(true);
            list.Add(row);
        }
    }

    // Turns the list order into a string by taking the last character of each BSSID. The optional
    // is dereferenced directly, so each row in the list needs a non-empty BSSID.
    static std::string Letters(const platform::ObservableList<NetworkItem>& list) {
        std::string letters;
        for (const Row& row : list) {
            letters += static_cast<char>(row->Bssid()->back().toLatin1());
        }
        return letters;
    }
};

TEST_F(BarsOrderTest, AddPosition) {
    struct Case {
        std::vector<int> bars;
        std::uint8_t added;
        std::optional<qsizetype> position;
    };
    // The position is the index of the first row with fewer bars than the new one, so a new row
    // lands below its equals. With bars 4, 3, 3, 1 and 3 added, the first weaker row is the 1 at
    // index 3. Without a weaker row, as in an empty list, the result is nullopt and the row
    // belongs at the end.
    const Case cases[] = {
        {{}, 3, std::nullopt},
        {{4, 3, 3, 1}, 3, 3},
        {{4, 3, 3, 1}, 1, std::nullopt}, // no more bars than the last row: the end
        {{4, 3, 3, 1}, 4, 1},
        {{4, 4, 2}, 4, 2},
        {{2, 4, 1}, 3, 0}, // the first weaker row from the top, even out of order
    };
    for (const Case& c : cases) {
        model->networkItemsExcellent.Clear();
        Fill(model->networkItemsExcellent, c.bars);
        EXPECT_EQ(model->CollectionToBarsAddPosition(c.added), c.position)
            << testing::PrintToString(c.bars) << " + " << int(c.added);
    }
}

TEST_F(BarsOrderTest, SortRunsOrderByBars) {
    struct Case {
        std::vector<int> bars;
        std::string order;
    };
    // Each expected order has the bars descending, with equal rows in their old order. For 2, 3,
    // 3, 1, 4 row E comes first with 4, B and C keep their order at 3, then follow A with 2 and D
    // with 1.
    const Case cases[] = {
        {{1, 2, 1, 3}, "DBAC"}, // equal rows keep their order when others are lifted past
        {{4, 2, 1, 3}, "ADBC"}, // B sinks below D, C sinks twice
        {{4, 3, 2, 1}, "ABCD"},
        {{1, 4}, "BA"},         // the top row does not sink on its own turn; B is lifted
        {{3, 1, 1, 0}, "ABCD"}, // the bottom row never sinks
        {{2, 3, 3, 1, 4}, "EBCAD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bars));
        model->networkItemsExcellent.Clear();
        Fill(model->networkItemsExcellent, c.bars);
        auto run = model->CollectionToBarsSortElements();
        // The run pauses between its turns, so the order is final only once it is ready. Here the
        // pauses complete at once and the call returns finished.
        ASSERT_TRUE(run.isReady());
        EXPECT_EQ(Letters(model->networkItemsExcellent), c.order);
    }
}

TEST_F(BarsOrderTest, SortMovesARowAsARemovalAndAnInsertionWithAPausePerTurn) {
    Fill(model->networkItemsExcellent, {1, 4, 2});
    std::vector<platform::ListChange> changes;
    model->networkItemsExcellent.Subscribe(
        [&](const platform::ListChange& change, platform::ListPhase phase) {
            // Just the Changed phase is recorded, so that notifications of another phase do not
            // show up among the expected entries.
            if (phase == platform::ListPhase::Changed) {
                changes.push_back(change);
            }
        });
    // With pauses of 1 ms, the delayed time in milliseconds equals the number of pauses.
    model->delayInMs = 1;
    const auto before = scheduler->TotalDelayed();
    auto run = model->CollectionToBarsSortElements();
    ASSERT_TRUE(run.isReady());
    EXPECT_EQ(Letters(model->networkItemsExcellent), "BCA");
    using Action = decltype(platform::ListChange{}.Action);
    // From ABC, taking out index 1 and inserting at 0 gives BAC; taking out index 2 and inserting
    // at 1 gives BCA. An insertion index counts in the list without the moved row.
    const std::vector<platform::ListChange> expected = {
        {Action::Remove, 1, -1},
        {Action::Insert, 0, -1}, // B lifted to the top
        {Action::Remove, 2, -1},
        {Action::Insert, 1, -1}, // C lifted below B
    };
    EXPECT_EQ(changes, expected);
    // Three rows make 1 + 3 pauses: row A has its pause too, although no move is recorded for it.
    EXPECT_EQ(scheduler->TotalDelayed() - before, 4ms) << "one pause, then one per row";
}

TEST_F(BarsOrderTest, OrderFollowsBarsThatChangedSinceTheLastRun) {
    Fill(model->networkItemsExcellent, {4, 3, 2});
    auto first = model->CollectionToBarsSortElements();
    ASSERT_TRUE(first.isReady());
    ASSERT_EQ(Letters(model->networkItemsExcellent), "ABC");

    // A merge updates the rows in place: the strongest row fades.
    RowOf(Id(0))->SetSignalBars(1);
    EXPECT_EQ(model->CollectionToBarsAddPosition(3), 0) << "above A, which has fewer bars now";
    // The bars now read 1, 3, 2 in list order, so the second run must put B and C above A. Nothing
    // remembered from the first run may decide the order.
    auto second = model->CollectionToBarsSortElements();
    ASSERT_TRUE(second.isReady());
    EXPECT_EQ(Letters(model->networkItemsExcellent), "BCA");
}

TEST_F(BarsOrderTest, FilteredSortLeavesTheMainListAlone) {
    Fill(model->networkItemsExcellent, {1, 3, 2});
    // The filtered list receives the same row objects, so the sort must move entries only in the
    // list it was called for.
    for (const Row& row : model->networkItemsExcellent) {
        model->networkItemsExcellentFiltered.Add(row);
    }
    // A row that is out of range takes no turn of its own.
    model->networkItemsExcellentFiltered[0]->SetIsNotOutOfRange(Visibility::Collapsed);
    auto run = model->CollectionFilteredToBarsSortElements();
    ASSERT_TRUE(run.isReady());
    // A has no turn but still ends up last, because B and C are lifted past it.
    EXPECT_EQ(Letters(model->networkItemsExcellentFiltered), "BCA");
    EXPECT_EQ(Letters(model->networkItemsExcellent), "ABC");
    // The BSSID list leaves out A, the row out of range, although the filtered list still holds
    // it.
    EXPECT_EQ(model->NetworkItemsExcellentFilteredBssidList(),
              (std::vector<QString>{Id(1), Id(2)}));
}

// ---- The filtered list ----

TEST_F(BarsOrderTest, UpdateFilteredCollection) {
    struct Case {
        const char* name;
        std::string passing; // main list A, B, C, ...: which rows pass ('1') or not ('0')
        std::string before;  // filtered list at the start; letters beyond the main list are rows
                             // that left it
        std::string after;
    };
    // In the case 0111 with XACD, X has no main row and A does not pass, so both go, and B comes
    // in ahead of C as in the main list: BCD.
    const Case cases[] = {
        {"empty main list", "", "AB", ""},
        {"first fill in main-list order", "101", "", "AC"},
        {"a row leaves", "101", "ABC", "AC"},
        // A row that joins stands where the main list has it.
        {"a row joins in the middle", "111", "AC", "ABC"},
        {"a row joins at the top", "111", "BC", "ABC"},
        {"a row joins below a row that goes", "0111", "XACD", "BCD"},
        {"a row joins among rows that go", "111", "XAC", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->networkItemsExcellent.Clear();
        model->networkItemsExcellentFiltered.Clear();
        // All bars are equal, so the expected positions can come only from the order of the main
        // list.
        std::vector<int> bars(c.passing.size(), 2);
        Fill(model->networkItemsExcellent, bars);
        for (std::size_t i = 0; i < c.passing.size(); ++i) {
            model->networkItemsExcellent[static_cast<qsizetype>(i)]->SetFilterApplied(
                c.passing[i] == '1');
        }
        // A letter with a main row puts that very row in the filtered list. Another letter, such
        // as X, gets a row of its own, like a network that has already left the main list.
        for (const char id : c.before) {
            Row row = RowOf(Id(id - 'A'));
            if (!row) {
                row = std::make_shared<NetworkItem>();
                row->SetBssid(Id(id - 'A'));
            }
            model->networkItemsExcellentFiltered.Add(row);
        }
        model->delayInMs = 1;
        const auto delayedBefore = scheduler->TotalDelayed();
        auto run = model->UpdateFilteredCollection();
        ASSERT_TRUE(run.isReady());
        EXPECT_EQ(Letters(model->networkItemsExcellentFiltered), c.after);
        // Pointers are compared, so a different object with the same BSSID would fail.
        for (const Row& row : model->networkItemsExcellentFiltered) {
            EXPECT_EQ(row, RowOf(*row->Bssid())) << "the main list's own row";
        }
        // One pause to start, one per main row, one per removal.
        const long kept =
            static_cast<long>(std::count_if(c.before.begin(), c.before.end(), [&](char id) {
                return c.after.find(id) != std::string::npos;
            }));
        // Rows present at the start and missing at the end count as removed. For 0111 with XACD
        // two of four are kept, which makes 1 + 4 + 2 = 7 pauses of 1 ms.
        const long removals = static_cast<long>(c.before.size()) - kept;
        EXPECT_EQ((scheduler->TotalDelayed() - delayedBefore).count(),
                  1 + static_cast<long>(c.passing.size()) + removals);
    }
}

TEST_F(BarsOrderTest, UpdateKeepsRowsThatASortMovesDuringItsPauses) {
    Fill(model->networkItemsExcellent, {1, 2, 3, 4});
    for (const Row& row : model->networkItemsExcellent) {
        model->networkItemsExcellentFiltered.Add(row);
    }
    // Delays now wait for the test's clock, which holds the run at its pause so that the main list
    // can be changed under it.
    scheduler->SetInstantDelays(false);
    model->delayInMs = 10;
    auto run = model->UpdateFilteredCollection();
    scheduler->AdvanceBy(10ms); // marks set, row A confirmed, pausing

    // A sort of the main list lifts D to the top, above the walk.
    auto& main = model->networkItemsExcellent;
    // Taken before the removal, so that the same row object goes back in at the top.
    const Row d = main[3];
    main.RemoveAt(3);
    // D now stands at index 0 while the walk has already passed A. A walk that relied on positions
    // alone would not meet D again and would drop it from the filtered list.
    main.Insert(0, d);

    // The bound turns a run that does not finish into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 100 && !run.isReady(); ++i) {
        scheduler->AdvanceBy(10ms);
    }
    ASSERT_TRUE(run.isReady());
    // D also keeps its last place here: the update decides which rows belong and does not carry
    // the main list's new order over to rows already shown.
    EXPECT_EQ(Letters(model->networkItemsExcellentFiltered), "ABCD") << "D must not drop out";
}

} // namespace
} // namespace merge_test
