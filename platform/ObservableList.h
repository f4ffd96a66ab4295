#pragma once

#include "platform/Subscribers.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

enum class ListAction : std::uint8_t { Insert, Remove, Move, Replace, Reset };

// One change of an ObservableList, told to its observers twice: before it is made (so that a
// list-model adapter can call beginInsertRows and the like) and after it is made (endInsertRows).
//   Insert  : Index is the position of the new item.
//   Remove  : Index is the position of the item that goes.
//   Move    : the item at Index ends up at ToIndex (remove-then-insert positions; for a Qt
//             model that is beginMoveRows(Index, Index, ToIndex > Index ? ToIndex + 1 : ToIndex)).
//   Replace : the item at Index is exchanged for another.
//   Reset   : everything changed (the list was cleared); Index is -1.
struct ListChange {
    ListAction Action = ListAction::Reset;
    qsizetype Index = -1;
    qsizetype ToIndex = -1;

    friend bool operator==(const ListChange&, const ListChange&) = default;
};

enum class ListPhase : std::uint8_t { AboutToChange, Changed };

// A list of shared items that tells its observers of every insertion, removal, move,
// replacement and clearing. Indexing is constant-time. Out-of-range positions are refused
// (the call returns false and nothing is told) rather than undefined: callers work through
// these lists across pauses in which other code may have changed them.
template <typename T> class ObservableList {
public:
    using Item = std::shared_ptr<T>;
    using Observers = Subscribers<const ListChange&, ListPhase>;

    qsizetype Count() const { return static_cast<qsizetype>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    // Precondition: 0 <= index < Count().
    const Item& operator[](qsizetype index) const {
        return items_[static_cast<std::size_t>(index)];
    }
    // A null item when the index is out of range.
    Item At(qsizetype index) const {
        return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : Item{};
    }

    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }
    const std::vector<Item>& Items() const { return items_; }

    // -1 when the item is not in the list (compared by identity).
    qsizetype IndexOf(const Item& item) const {
        const auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<qsizetype>(it - items_.begin());
    }
    bool Contains(const Item& item) const { return IndexOf(item) >= 0; }

    void Add(Item item) { Insert(Count(), std::move(item)); }

    // 0 <= index <= Count().
    bool Insert(qsizetype index, Item item) {
        if (index < 0 || index > Count()) {
            return false;
        }
        const ListChange change{ListAction::Insert, index, -1};
        observers_.Raise(change, ListPhase::AboutToChange);
        items_.insert(items_.begin() + index, std::move(item));
        observers_.Raise(change, ListPhase::Changed);
        return true;
    }

    bool RemoveAt(qsizetype index) {
        if (index < 0 || index >= Count()) {
            return false;
        }
        const ListChange change{ListAction::Remove, index, -1};
        observers_.Raise(change, ListPhase::AboutToChange);
        items_.erase(items_.begin() + index);
        observers_.Raise(change, ListPhase::Changed);
        return true;
    }

    // Removes the first occurrence; false when the item is not in the list.
    bool Remove(const Item& item) { return RemoveAt(IndexOf(item)); }

    // Moves the item at `from` so that it ends up at `to`; both must be valid positions.
    bool Move(qsizetype from, qsizetype to) {
        if (from < 0 || from >= Count() || to < 0 || to >= Count()) {
            return false;
        }
        if (from == to) {
            return true;
        }
        const ListChange change{ListAction::Move, from, to};
        observers_.Raise(change, ListPhase::AboutToChange);
        const auto first = items_.begin();
        if (from < to) {
            std::rotate(first + from, first + from + 1, first + to + 1);
        } else {
            std::rotate(first + to, first + from, first + from + 1);
        }
        observers_.Raise(change, ListPhase::Changed);
        return true;
    }

    bool Replace(qsizetype index, Item item) {
        if (index < 0 || index >= Count()) {
            return false;
        }
        const ListChange change{ListAction::Replace, index, -1};
        observers_.Raise(change, ListPhase::AboutToChange);
        items_[static_cast<std::size_t>(index)] = std::move(item);
        observers_.Raise(change, ListPhase::Changed);
        return true;
    }

    // Tells a Reset even when the list was empty already, as views expect of a clear.
    void Clear() {
        const ListChange change{ListAction::Reset, -1, -1};
        observers_.Raise(change, ListPhase::AboutToChange);
        items_.clear();
        observers_.Raise(change, ListPhase::Changed);
    }

    // The handler is called for every change twice, with AboutToChange and then Changed.
    SubscriptionId Subscribe(Observers::Handler handler) {
        return observers_.Subscribe(std::move(handler));
    }
    bool Unsubscribe(SubscriptionId id) { return observers_.Unsubscribe(id); }

private:
    std::vector<Item> items_;
    Observers observers_;
};

} // namespace platform
