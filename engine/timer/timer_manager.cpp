#include "engine/timer/timer_manager.h"

#include <algorithm>

namespace engine {

namespace {
// The clock moves in steps of 1000 / fps ms, which floating point adds up to a hair below
// a whole figure (150 steps of 16.67 come to 2499.99...): a timer due at that figure fires
// in that frame, not the next.
constexpr double kClockSlackMs = 1e-6;
}  // namespace

TimerId TimerManager::after(double delayMs, std::function<void()> fn, int iterations, Scope* scope) {
    const double period = std::max(0.0, delayMs);
    timers_.push_back({nextId_++, period, now_ + period, iterations, std::move(fn)});
    const TimerId id = timers_.back().id;
    if (scope) timers_.back().ticket = scope->link([this, id] { cancel(id); });
    return id;
}

TimerManager::Timer* TimerManager::find(TimerId id) {
    for (auto& t : timers_)
        if (t.id == id && !t.dead) return &t;
    return nullptr;
}

void TimerManager::cancel(TimerId id) {
    if (auto* t = find(id)) t->dead = true;
}

void TimerManager::pause(TimerId id) {
    if (auto* t = find(id); t && !t->paused) {
        t->paused = true;
        t->leftWhenPaused = std::max(0.0, t->due - now_);
    }
}

void TimerManager::resume(TimerId id) {
    if (auto* t = find(id); t && t->paused) {
        t->paused = false;
        t->due = now_ + t->leftWhenPaused;
    }
}

size_t TimerManager::pending() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(),
                                             [](const Timer& t) { return !t.dead; }));
}

void TimerManager::step(double nowMs) {
    now_ = nowMs;
    // Index loop: a callback may add timers (they wait for a later frame) or cancel any.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (timers_[i].dead || timers_[i].paused || timers_[i].due > now_ + kClockSlackMs) continue;
        auto fn = timers_[i].fn;
        if (timers_[i].remaining == 1) {
            timers_[i].dead = true;
        } else {
            if (timers_[i].remaining > 1) --timers_[i].remaining;
            timers_[i].due += std::max(timers_[i].period, 1e-6);
        }
        if (fn) fn();
    }
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

}  // namespace engine
