#pragma once
// Class-level events: subscribe, unsubscribe, raise synchronously in subscription order. A
// subscriber may unsubscribe itself or another while the event is being raised; callbacks owned
// by a component are dropped once that component is destroyed.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event final {
public:
    using Callback = std::function<void(Args...)>;

    SubscriptionId Subscribe(Callback cb) { return Add(nullptr, std::move(cb)); }
    // The subscription ends by itself when owner is destroyed.
    SubscriptionId Subscribe(Component* owner, Callback cb) { return Add(owner, std::move(cb)); }

    void Unsubscribe(SubscriptionId id) {
        for (auto& e : entries_) {
            if (e.id == id) e.removed = true;
        }
        Compact();
    }
    void UnsubscribeAll(const Component* owner) {
        for (auto& e : entries_) {
            if (e.hasOwner && e.owner.Get() == owner) e.removed = true;
        }
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        // Entries added during the raise wait for the next one; removed ones are skipped.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].hasOwner && entries_[i].owner.IsEmpty()) {
                entries_[i].removed = true;
                continue;
            }
            Callback cb = entries_[i].callback;  // a copy survives the entry being dropped mid-call
            cb(args...);
        }
        --raising_;
        Compact();
    }

    [[nodiscard]] std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) {
            if (!e.removed && (!e.hasOwner || !e.owner.IsEmpty())) ++n;
        }
        return n;
    }

private:
    struct Entry {
        SubscriptionId id;
        Handle<Component> owner;
        bool hasOwner;
        Callback callback;
        bool removed = false;
    };

    SubscriptionId Add(Component* owner, Callback cb) {
        SubscriptionId id = ++nextId_;
        entries_.push_back(Entry{id, Handle<Component>(owner), owner != nullptr, std::move(cb)});
        return id;
    }
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    SubscriptionId nextId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
