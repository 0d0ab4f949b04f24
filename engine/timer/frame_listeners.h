#pragma once
// Listeners called once every frame with the engine time, after timers and tweens.
#include <functional>

#include "engine/base/listener_list.h"

namespace engine {

struct FrameEvent {
    double nowMs;
};

class FrameListeners {
public:
    ListenerId add(std::function<void(double nowMs)> fn, Scope* scope = nullptr) {
        return list_.add([fn = std::move(fn)](const FrameEvent& e) { fn(e.nowMs); return false; }, scope);
    }
    void remove(ListenerId id) { list_.remove(id); }
    void run(double nowMs) { list_.dispatch(FrameEvent{nowMs}); }
    size_t count() const { return list_.count(); }

private:
    ListenerList<FrameEvent> list_;
};

}  // namespace engine
