#pragma once
// The frame-counted timer helper (`game`): timers in seconds that count frames, so a slow
// device runs them slower but keeps them in step with each other. A timer of s seconds
// fires after ceil(s x fps) frames, and again after each further such span for the given
// number of times. Pause-all holds the timers that exist at that moment, each keeping its
// count; resume-all lets exactly those go on; cancel-all ends every one.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/scope.h"
#include "engine/display/display_object.h"

namespace engine {

using FrameTimerId = std::uint64_t;

class FrameTimers {
public:
    explicit FrameTimers(int fps) : fps_(fps > 0 ? fps : 60) {}

    /// The active flag: true while a question is being played with no panel up.
    bool isActive = true;

    int fps() const { return fps_; }
    /// Frames in a span of seconds: s x fps rounded up (0.1 s at 60 fps is 6, not 7).
    int framesFor(double seconds) const;

    /// `times` 0 or less repeats for ever.
    FrameTimerId performAfterDelay(double seconds, std::function<void()> fn, int times = 1,
                                   Scope* scope = nullptr);
    void cancel(FrameTimerId id);
    void pauseAll();
    void resumeAll();
    void cancelAll();

    /// A frame-counted straight move of an object to (x, y) over some seconds; it stands
    /// still while `isActive` is false.
    FrameTimerId moveTo(const std::shared_ptr<DisplayObject>& object, float x, float y,
                        double seconds, std::function<void()> onDone = nullptr,
                        Scope* scope = nullptr);

    /// The frame's clock has moved on: what is made from now until this frame's tick (by an
    /// ms timer or a tween's end) starts counting next frame, so that a wait of n frames
    /// ends n frames of clock after it was made, as one made between frames does.
    void clockAdvanced() { firstOfFrame_ = nextId_; }
    /// One frame: every running timer counts down once; due ones fire in creation order.
    void tick();
    size_t pending() const;
    bool isPaused(FrameTimerId id) const;

private:
    struct Timer {
        FrameTimerId id;
        int span, left, remaining;
        std::function<void()> fn;
        bool paused = false, dead = false;
        ScopeTicket ticket;
    };
    struct Move {
        FrameTimerId id;
        std::weak_ptr<DisplayObject> object;
        float fromX, fromY, toX, toY;
        int frames, done = 0;
        std::function<void()> onDone;
        bool dead = false;
        ScopeTicket ticket;
    };
    int fps_;
    FrameTimerId nextId_ = 1;
    FrameTimerId firstOfFrame_ = ~FrameTimerId{0};
    std::vector<Timer> timers_;
    std::vector<Move> moves_;
};

}  // namespace engine
