#pragma once
// Listeners of one kind of event. Every listener hears every event, in the order they were
// added; the result says whether any of them handled it. Listeners added or removed while
// an event is being dispatched take effect after it (removed ones are not called again).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/scope.h"

namespace engine {

using ListenerId = std::uint64_t;

template <typename Event>
class ListenerList {
public:
    using Listener = std::function<bool(const Event&)>;

    ListenerId add(Listener fn, Scope* scope = nullptr) {
        const ListenerId id = nextId_++;
        entries_.push_back({id, std::move(fn)});
        if (scope) entries_.back().ticket = scope->link([this, id] { remove(id); });
        return id;
    }
    void remove(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id) e.dead = true;
    }
    size_t count() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const Entry& e) { return !e.dead; }));
    }
    bool dispatch(const Event& event) {
        bool handled = false;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].dead) continue;
            auto fn = entries_[i].fn;  // the listener may remove itself
            if (fn(event)) handled = true;
        }
        std::erase_if(entries_, [](const Entry& e) { return e.dead; });
        return handled;
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool dead = false;
        ScopeTicket ticket;
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
