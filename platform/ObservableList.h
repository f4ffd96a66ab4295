#pragma once

#include "platform/Subscribers.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <iterator>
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
// replacement and clearing. Out-of-range positions are refused (the call returns false and
// nothing is told) rather than undefined: callers work through these lists across pauses in
// which other code may have changed them.
//
// The items are kept in blocks of a few hundred, so that inserting or removing in the middle
// of a long list moves one block's items rather than every later one: building a list of N
// items in any order costs O(N) moves per block, not O(N^2). Indexing finds the block by a
// binary search over the blocks' starts. Items() and iteration read a contiguous copy that is
// made again after a change, when first asked for.
template <typename T> class ObservableList {
public:
    using Item = std::shared_ptr<T>;
    using Observers = Subscribers<const ListChange&, ListPhase>;

    qsizetype Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    // Precondition: 0 <= index < Count().
    const Item& operator[](qsizetype index) const {
        const std::size_t block = BlockOf(index);
        return blocks_[block][static_cast<std::size_t>(index - starts_[block])];
    }
    // A null item when the index is out of range.
    Item At(qsizetype index) const {
        return index >= 0 && index < count_ ? (*this)[index] : Item{};
    }

    auto begin() const { return Items().cbegin(); }
    auto end() const { return Items().cend(); }
    // The items in order. The reference stays valid, but it shows the list as it was when it
    // was asked for until it is asked for again after a change.
    const std::vector<Item>& Items() const {
        if (!flatValid_) {
            flat_.clear();
            flat_.reserve(static_cast<std::size_t>(count_));
            for (const auto& block : blocks_) {
                flat_.insert(flat_.end(), block.begin(), block.end());
            }
            flatValid_ = true;
        }
        return flat_;
    }

    // -1 when the item is not in the list (compared by identity).
    qsizetype IndexOf(const Item& item) const {
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const auto& block = blocks_[b];
            const auto it = std::find(block.begin(), block.end(), item);
            if (it != block.end()) {
                return starts_[b] + static_cast<qsizetype>(it - block.begin());
            }
        }
        return -1;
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
        Put(index, std::move(item));
        observers_.Raise(change, ListPhase::Changed);
        return true;
    }

    bool RemoveAt(qsizetype index) {
        if (index < 0 || index >= Count()) {
            return false;
        }
        const ListChange change{ListAction::Remove, index, -1};
        observers_.Raise(change, ListPhase::AboutToChange);
        Take(index);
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
        Put(to, Take(from));
        observers_.Raise(change, ListPhase::Changed);
        return true;
    }

    bool Replace(qsizetype index, Item item) {
        if (index < 0 || index >= Count()) {
            return false;
        }
        const ListChange change{ListAction::Replace, index, -1};
        observers_.Raise(change, ListPhase::AboutToChange);
        const std::size_t block = BlockOf(index);
        blocks_[block][static_cast<std::size_t>(index - starts_[block])] = std::move(item);
        flatValid_ = false;
        observers_.Raise(change, ListPhase::Changed);
        return true;
    }

    // Tells a Reset even when the list was empty already, as views expect of a clear.
    void Clear() {
        const ListChange change{ListAction::Reset, -1, -1};
        observers_.Raise(change, ListPhase::AboutToChange);
        blocks_.clear();
        starts_.clear();
        count_ = 0;
        flatValid_ = false;
        observers_.Raise(change, ListPhase::Changed);
    }

    // The handler is called for every change twice, with AboutToChange and then Changed.
    SubscriptionId Subscribe(Observers::Handler handler) {
        return observers_.Subscribe(std::move(handler));
    }
    bool Unsubscribe(SubscriptionId id) { return observers_.Unsubscribe(id); }

private:
    // A block splits in two when it grows beyond twice this.
    static constexpr std::size_t kBlockSize = 256;

    // The block that holds `index` (0 <= index < Count()), or for index == Count() the last.
    std::size_t BlockOf(qsizetype index) const {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
        return static_cast<std::size_t>(after - starts_.begin()) - 1;
    }

    void Put(qsizetype index, Item item) {
        if (blocks_.empty()) {
            blocks_.emplace_back();
            starts_.push_back(0);
        }
        const std::size_t block = BlockOf(index);
        auto& items = blocks_[block];
        items.insert(items.begin() + (index - starts_[block]), std::move(item));
        ++count_;
        if (items.size() > 2 * kBlockSize) {
            std::vector<Item> upper(std::make_move_iterator(items.begin() + kBlockSize),
                                    std::make_move_iterator(items.end()));
            items.resize(kBlockSize);
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1,
                           std::move(upper));
            starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(block) + 1, 0);
        }
        Restart(block);
    }

    Item Take(qsizetype index) {
        const std::size_t block = BlockOf(index);
        auto& items = blocks_[block];
        const auto at = items.begin() + (index - starts_[block]);
        Item item = std::move(*at);
        items.erase(at);
        --count_;
        if (items.empty()) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
            starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(block));
        }
        Restart(block);
        return item;
    }

    // The starts of the blocks from `block` on, after a change in the one before it or in it.
    void Restart(std::size_t block) {
        if (!starts_.empty()) {
            starts_.front() = 0;
        }
        for (std::size_t b = std::max<std::size_t>(block, 1); b < blocks_.size(); ++b) {
            starts_[b] = starts_[b - 1] + static_cast<qsizetype>(blocks_[b - 1].size());
        }
        flatValid_ = false;
    }

    std::vector<std::vector<Item>> blocks_;
    std::vector<qsizetype> starts_;
    qsizetype count_ = 0;
    mutable std::vector<Item> flat_;
    mutable bool flatValid_ = true;
    Observers observers_;
};

} // namespace platform
