#pragma once
// Engine timers in milliseconds on the engine clock. A timer fires at most once per frame;
// a repeating one is due again one period after its last due time.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/scope.h"

namespace engine {

using TimerId = std::uint64_t;

class TimerManager {
public:
    /// Fires `fn` after `delayMs`, `iterations` times in all (0 or less: for ever).
    TimerId after(double delayMs, std::function<void()> fn, int iterations = 1, Scope* scope = nullptr);
    /// Unknown or finished ids are ignored; a timer cancelled in the frame it is due
    /// does not fire.
    void cancel(TimerId id);
    void pause(TimerId id);
    void resume(TimerId id);

    void step(double nowMs);
    double now() const { return now_; }
    size_t pending() const;

private:
    struct Timer {
        TimerId id;
        double period, due;
        int remaining;  // <= 0: for ever
        std::function<void()> fn;
        bool dead = false;
        bool paused = false;
        double leftWhenPaused = 0;
        ScopeTicket ticket;
    };
    Timer* find(TimerId id);
    std::vector<Timer> timers_;
    TimerId nextId_ = 1;
    double now_ = 0;
};

}  // namespace engine
