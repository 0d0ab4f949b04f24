#include "engine/timer/frame_timers.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FrameTimers::framesFor(double seconds) const {
    // s x fps is often a whole number that floating point lands just above (0.1 x 60).
    const double frames = seconds * fps_;
    const double nearest = std::round(frames);
    const int n = std::fabs(frames - nearest) < 1e-6 ? static_cast<int>(nearest)
                                                     : static_cast<int>(std::ceil(frames));
    return std::max(n, 1);
}

FrameTimerId FrameTimers::performAfterDelay(double seconds, std::function<void()> fn, int times,
                                            Scope* scope) {
    const int span = framesFor(seconds);
    timers_.push_back({nextId_++, span, span, times, std::move(fn)});
    const FrameTimerId id = timers_.back().id;
    if (scope) timers_.back().ticket = scope->link([this, id] { cancel(id); });
    return id;
}

void FrameTimers::cancel(FrameTimerId id) {
    for (auto& t : timers_)
        if (t.id == id) t.dead = true;
    for (auto& m : moves_)
        if (m.id == id) m.dead = true;
}

void FrameTimers::pauseAll() {
    for (auto& t : timers_)
        if (!t.dead) t.paused = true;
}

void FrameTimers::resumeAll() {
    for (auto& t : timers_) t.paused = false;
}

void FrameTimers::cancelAll() {
    for (auto& t : timers_) t.dead = true;
}

bool FrameTimers::isPaused(FrameTimerId id) const {
    for (auto& t : timers_)
        if (t.id == id && !t.dead) return t.paused;
    return false;
}

size_t FrameTimers::pending() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(),
                                             [](const Timer& t) { return !t.dead; }));
}

FrameTimerId FrameTimers::moveTo(const std::shared_ptr<DisplayObject>& object, float x, float y,
                                 double seconds, std::function<void()> onDone, Scope* scope) {
    if (!object) return 0;
    moves_.push_back({nextId_++, object, object->x, object->y, x, y, framesFor(seconds), 0,
                      std::move(onDone)});
    const FrameTimerId id = moves_.back().id;
    if (scope) moves_.back().ticket = scope->link([this, id] { cancel(id); });
    return id;
}

void FrameTimers::tick() {
    // Timers made during this tick (by a firing callback) start counting next frame.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (timers_[i].dead || timers_[i].paused || timers_[i].id >= firstOfFrame_) continue;
        if (--timers_[i].left > 0) continue;
        auto fn = timers_[i].fn;
        if (timers_[i].remaining == 1) {
            timers_[i].dead = true;
        } else {
            if (timers_[i].remaining > 1) --timers_[i].remaining;
            timers_[i].left = timers_[i].span;
        }
        if (fn) fn();
    }
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });

    if (!isActive) return;
    std::vector<std::function<void()>> finished;
    for (auto& m : moves_) {
        auto obj = m.object.lock();
        if (m.dead || !obj) {
            m.dead = true;
            continue;
        }
        if (m.id >= firstOfFrame_) continue;
        ++m.done;
        const float k = std::min(1.0f, static_cast<float>(m.done) / static_cast<float>(m.frames));
        obj->x = m.fromX + (m.toX - m.fromX) * k;
        obj->y = m.fromY + (m.toY - m.fromY) * k;
        if (m.done >= m.frames) {
            m.dead = true;
            if (m.onDone) finished.push_back(std::move(m.onDone));
        }
    }
    std::erase_if(moves_, [](const Move& m) { return m.dead; });
    for (auto& f : finished) f();
}

}  // namespace engine
