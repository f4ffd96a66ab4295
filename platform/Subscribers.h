#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Identifies one subscription so that it can be cancelled; 0 is never handed out.
using SubscriptionId = std::uint64_t;

// A small list of callbacks, raised synchronously on the calling thread. It is cheap enough to
// sit in every one of thousands of rows (an empty list is two empty vectors). Handlers may
// subscribe or unsubscribe, themselves included, while a notification runs: a cancelled handler
// is not called again, a new one is called from the next notification on.
//
// Copying an object that owns a Subscribers does not copy the subscriptions: observers subscribe
// to one object, not to its copies.
template <typename... Args> class Subscribers {
public:
    using Handler = std::function<void(Args...)>;

    Subscribers() = default;
    Subscribers(const Subscribers&) {}
    Subscribers& operator=(const Subscribers&) { return *this; }
    Subscribers(Subscribers&&) noexcept {}
    Subscribers& operator=(Subscribers&&) noexcept { return *this; }
    ~Subscribers() = default;

    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = ++lastId_;
        // While handlers run, the list they live in must not move.
        (raising_ > 0 ? pending_ : entries_).push_back(Entry{id, std::move(handler), true});
        return id;
    }

    // Returns false when the id is not (or no longer) subscribed.
    bool Unsubscribe(SubscriptionId id) {
        for (auto* list : {&entries_, &pending_}) {
            for (auto& entry : *list) {
                if (entry.id == id && entry.active) {
                    // The handler object stays alive until no notification runs: it may be
                    // the one cancelling itself.
                    entry.active = false;
                    Compact();
                    return true;
                }
            }
        }
        return false;
    }

    bool Empty() const {
        for (const auto* list : {&entries_, &pending_}) {
            for (const auto& entry : *list) {
                if (entry.active) {
                    return false;
                }
            }
        }
        return true;
    }

    void Raise(Args... args) {
        if (entries_.empty()) {
            return;
        }
        ++raising_;
        for (auto& entry : entries_) {
            if (entry.active && entry.handler) {
                entry.handler(args...);
            }
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
        bool active;
    };

    void Compact() {
        if (raising_ > 0) {
            return;
        }
        std::erase_if(entries_, [](const Entry& entry) { return !entry.active; });
        for (auto& entry : pending_) {
            if (entry.active) {
                entries_.push_back(std::move(entry));
            }
        }
        pending_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    SubscriptionId lastId_ = 0;
    int raising_ = 0;
};

// The property-changed notification of a row, as its views bind to it. A row class derives from
// NotifyPropertyChanged<Row>; its notifying setters call Assign, which stores the value and
// raises PropertyChanged with the property's name (a static string, valid for the program's
// lifetime) only when the value differs from the stored one (compared with ==). Handlers are
// called synchronously on the assigning thread. Copying a row copies its values, not its
// subscribers.
template <typename Row> class NotifyPropertyChanged {
public:
    using PropertyChangedHandler =
        std::function<void(const Row& sender, std::string_view propertyName)>;

    // One property of the row, for tables of its properties.
    struct PropertyInfo {
        std::string_view name;
        bool notifies = false;
    };

    SubscriptionId SubscribePropertyChanged(PropertyChangedHandler handler) {
        return propertyChanged_.Subscribe(std::move(handler));
    }
    bool UnsubscribePropertyChanged(SubscriptionId id) { return propertyChanged_.Unsubscribe(id); }

protected:
    NotifyPropertyChanged() = default;

    template <typename V> void Assign(V& field, V value, std::string_view name) {
        if (field == value) {
            return;
        }
        field = std::move(value);
        propertyChanged_.Raise(static_cast<const Row&>(*this), name);
    }

private:
    Subscribers<const Row&, std::string_view> propertyChanged_;
};

} // namespace platform
