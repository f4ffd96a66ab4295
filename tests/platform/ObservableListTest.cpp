/*
 * Tests ObservableList, a list of shared pointers that tells its subscribers of a change twice,
 * once before it is made and once after. The fixture subscribes at construction and records the
 * change, the phase and the count at that moment, so a test can compare the order of notifications
 * as well as the final content. Short tests settle positions, refusals and identity. A long random
 * run then repeats each step on a plain vector and compares the two.
 */
#include "platform/ObservableList.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using platform::ListAction;
using platform::ListChange;
using platform::ListPhase;
using platform::ObservableList;

// Has no comparison of its own. The lists compare pointers, so two rows with the same id are
// different items.
struct Row {
    int id;
};

class ObservableListTest : public testing::Test {
protected:
    ObservableListTest() {
        list.Subscribe([this](const ListChange& change, ListPhase phase) {
            // What an adapter sees before and after: the count must match the phase.
            events.push_back({change, phase, list.Count()});
        });
    }

    // Adds the starting items and then drops the events they caused, so that a test finds only
    // those of its own changes.
    void Fill(std::initializer_list<int> ids) {
        for (int id : ids) {
            list.Add(std::make_shared<Row>(Row{id}));
        }
        events.clear();
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& row : list) {
            ids.push_back(row->id);
        }
        return ids;
    }

    struct Event {
        ListChange change;
        ListPhase phase;
        qsizetype count;
        // Lets a whole history be compared with a single EXPECT_EQ.
        bool operator==(const Event&) const = default;
    };

    ObservableList<Row> list;
    std::vector<Event> events;
};

TEST_F(ObservableListTest, TellsEachChangeBeforeAndAfterItIsMade) {
    Fill({1, 2, 3});
    list.Insert(1, std::make_shared<Row>(Row{9}));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 9, 2, 3}));
    list.RemoveAt(0);
    list.Replace(0, std::make_shared<Row>(Row{8}));
    list.Clear();
    // Each call gives two events, and the count shows the phase: Insert goes from 3 to 4, Remove
    // from 4 to 3, Replace stays at 3 and Clear goes from 3 to 0. Clear is told as one Reset
    // without a position, hence -1. The second position serves moves only and is -1 here.
    const std::vector<Event> expected = {
        {{ListAction::Insert, 1, -1}, ListPhase::AboutToChange, 3},
        {{ListAction::Insert, 1, -1}, ListPhase::Changed, 4},
        {{ListAction::Remove, 0, -1}, ListPhase::AboutToChange, 4},
        {{ListAction::Remove, 0, -1}, ListPhase::Changed, 3},
        {{ListAction::Replace, 0, -1}, ListPhase::AboutToChange, 3},
        {{ListAction::Replace, 0, -1}, ListPhase::Changed, 3},
        {{ListAction::Reset, -1, -1}, ListPhase::AboutToChange, 3},
        {{ListAction::Reset, -1, -1}, ListPhase::Changed, 0},
    };
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(ObservableListTest, MoveEndsAtTheTargetPosition) {
    Fill({0, 1, 2, 3, 4});
    // The target counts in the finished list, after the item was taken out: 1 moves behind 3 and
    // stands at index 3.
    ASSERT_TRUE(list.Move(1, 3));
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 3, 1, 4}));
    ASSERT_TRUE(list.Move(4, 0));
    EXPECT_EQ(Ids(), (std::vector<int>{4, 0, 2, 3, 1}));
    ASSERT_TRUE(list.Move(2, 2)); // nothing moves, nothing is told
    // Two real moves with two phases each make four events, so 0 and 2 are the announcements of
    // the first and second move.
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0].change, (ListChange{ListAction::Move, 1, 3}));
    EXPECT_EQ(events[2].change, (ListChange{ListAction::Move, 4, 0}));
}

TEST_F(ObservableListTest, RefusesPositionsOutsideTheList) {
    Fill({1, 2});
    // With two items, position 2 would still append, so 3 is the first one refused. RemoveAt
    // already refuses 2, where there is no item.
    EXPECT_FALSE(list.Insert(3, std::make_shared<Row>(Row{9})));
    EXPECT_FALSE(list.Insert(-1, std::make_shared<Row>(Row{9})));
    EXPECT_FALSE(list.RemoveAt(2));
    EXPECT_FALSE(list.Replace(-1, nullptr));
    EXPECT_FALSE(list.Move(0, 2));
    EXPECT_FALSE(list.Remove(std::make_shared<Row>(Row{1}))); // equal, but not the same row
    EXPECT_EQ(list.At(5), nullptr);
    // A refused call must not even announce itself, or an observer would wait for a change that
    // never follows.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
}

TEST_F(ObservableListTest, RemovesByIdentityAndStopsTellingAfterUnsubscribe) {
    Fill({1, 2, 3});
    // This copy of the pointer keeps the row alive after its removal, so that it can still be
    // looked up and added to another list.
    const auto second = list[1];
    EXPECT_EQ(list.IndexOf(second), 1);
    EXPECT_TRUE(list.Remove(second));
    EXPECT_FALSE(list.Contains(second));
    EXPECT_EQ(events.size(), 2U);

    ObservableList<Row> other;
    int told = 0;
    const auto id = other.Subscribe([&](const ListChange&, ListPhase) { ++told; });
    other.Add(second);
    EXPECT_TRUE(other.Unsubscribe(id));
    other.Clear();
    // Add was told in two phases. Clear came after Unsubscribe and adds nothing.
    EXPECT_EQ(told, 2);
}

TEST_F(ObservableListTest, LongListKeepsOrderAndPositionsThroughEveryKindOfChange) {
    // Enough items for the storage to split and drop blocks; each step is checked against a
    // plain vector doing the same, and an observer sees the list in its new state at once.
    std::vector<std::shared_ptr<Row>> expected;
    // The fixed seed gives the same sequence on each run, so a failing step can be reproduced.
    std::mt19937 random(29);
    int next = 0;
    // Runs inside each change. The loop below alters the vector before the list, so at the Changed
    // phase both must agree. Resets have no position and a removed item is no longer there, so
    // both are left out.
    list.Subscribe([&](const ListChange& change, ListPhase phase) {
        if (phase == ListPhase::Changed && change.Index >= 0 &&
            change.Action != ListAction::Remove) {
            const qsizetype at = change.Action == ListAction::Move ? change.ToIndex : change.Index;
            ASSERT_EQ(list[at], expected[static_cast<std::size_t>(at)]);
        }
    });
    for (int step = 0; step < 6000; ++step) {
        const auto count = static_cast<int>(expected.size());
        // The first 2500 steps only insert, which makes the list long. After that, inserting,
        // removing, moving and replacing are drawn with equal chance.
        const int kind = step < 2500 ? 0 : static_cast<int>(random() % 4);
        const int i = count > 0 ? static_cast<int>(random() % static_cast<unsigned>(count)) : 0;
        const int j = count > 0 ? static_cast<int>(random() % static_cast<unsigned>(count)) : 0;
        if (kind == 0 || count == 0) {
            const int at = static_cast<int>(random() % static_cast<unsigned>(count + 1));
            auto item = std::make_shared<Row>(Row{next++});
            expected.insert(expected.begin() + at, item);
            ASSERT_TRUE(list.Insert(at, item));
        } else if (kind == 1) {
            expected.erase(expected.begin() + i);
            ASSERT_TRUE(list.RemoveAt(i));
        } else if (kind == 2) {
            auto item = expected[static_cast<std::size_t>(i)];
            expected.erase(expected.begin() + i);
            // After the erase, j counts in the shortened vector, which is the same rule Move
            // follows for its target.
            expected.insert(expected.begin() + j, item);
            ASSERT_TRUE(list.Move(i, j));
        } else {
            auto item = std::make_shared<Row>(Row{next++});
            expected[static_cast<std::size_t>(i)] = item;
            ASSERT_TRUE(list.Replace(i, item));
        }
        ASSERT_EQ(list.Count(), static_cast<qsizetype>(expected.size()));
        // Comparing everything costs time in proportion to the length, so it is done every 250
        // steps, with lookups sampled at every 97th item.
        if (step % 250 == 0) {
            ASSERT_EQ(list.Items(), expected) << "step " << step;
            for (std::size_t k = 0; k < expected.size(); k += 97) {
                ASSERT_EQ(list.IndexOf(expected[k]), static_cast<qsizetype>(k));
                ASSERT_EQ(list.At(static_cast<qsizetype>(k)), expected[k]);
            }
        }
    }
    // Emptied from the front, the list is still right at every count down to none.
    while (!expected.empty()) {
        expected.erase(expected.begin());
        ASSERT_TRUE(list.RemoveAt(0));
        if (!expected.empty()) {
            ASSERT_EQ(list[0], expected.front());
            ASSERT_EQ(list[list.Count() - 1], expected.back());
        }
    }
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.Items().empty());
    // An emptied list must still accept items. The vector gets the row first, because the observer
    // compares against it during Add.
    expected.push_back(std::make_shared<Row>(Row{-1}));
    list.Add(expected.back());
    EXPECT_EQ(Ids(), std::vector<int>{-1});
}

} // namespace
