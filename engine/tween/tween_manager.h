#pragma once
// Tweens of x, y, xScale, yScale, rotation and alpha. A tween takes its start values when
// its delay has run out, so tweens chained by delays follow on from each other. A tween
// whose object is gone does nothing and never completes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/scope.h"
#include "engine/display/display_object.h"
#include "engine/tween/easing.h"

namespace engine {

struct TweenSpec {
    double time = 500;  ///< ms
    double delay = 0;   ///< ms
    Easing easing = Easing::Default;
    std::optional<float> x, y, xScale, yScale, rotation, alpha;
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

class TweenManager {
public:
    /// Starts a tween at the current engine time. With a scope, the scope's end cancels it.
    TweenId to(const std::shared_ptr<DisplayObject>& object, TweenSpec spec, Scope* scope = nullptr);
    TweenId to(DisplayObject& object, TweenSpec spec, Scope* scope = nullptr) {
        return to(object.shared_from_this(), std::move(spec), scope);
    }
    /// Stops a tween where it stands; no completion. Unknown or finished ids are ignored.
    void cancel(TweenId id);
    /// Stops every tween of an object.
    void cancelAll(const DisplayObject* object);

    /// The frame's clock has moved on: a tween started from now on (by an ms timer that
    /// fires before the step) starts at this frame's time, not the last one's.
    void clockAdvanced(double nowMs) { now_ = nowMs; }
    /// Advances every tween to the engine time `nowMs`; completions run after the step.
    void step(double nowMs);
    double now() const { return now_; }
    size_t running() const;

private:
    struct Channel {
        float* (*field)(DisplayObject&);
        float target;
        float from = 0;
    };
    struct Tween {
        TweenId id;
        std::weak_ptr<DisplayObject> object;
        double startAt, time;
        Easing easing;
        std::vector<Channel> channels;
        std::function<void()> onComplete;
        bool started = false, dead = false;
        ScopeTicket ticket;
    };
    std::vector<Tween> tweens_;
    std::vector<Tween> added_;
    // Completions of the current step, run after it; a cancel during the run drops them.
    std::vector<std::pair<TweenId, std::function<void()>>> completing_;
    TweenId nextId_ = 1;
    double now_ = 0;
};

}  // namespace engine
