#pragma once
// What a scene (and every piece it builds) may touch: its timers, tweens, frame-counted
// timers, key, system-event, frame, text-input, touch and tap handlers, the scene change
// and a few facts of the platform. Every registration belongs to the kit's scope and
// every handler is guarded by it, so once the scope has ended nothing given to the kit
// runs again, whatever order things are torn down in.
//
// The scene manager makes one kit per scene entry. What must outlive a scene (overlays,
// the round's system listener, the banner) owns a kit of its own; a child kit is a scope
// inside another one: it ends with its parent or on its own, whichever comes first.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/scope.h"
#include "engine/kit/facilities.h"

namespace engine {

class SceneKit {
public:
    explicit SceneKit(Facilities facilities);
    ~SceneKit();
    SceneKit(const SceneKit&) = delete;
    SceneKit& operator=(const SceneKit&) = delete;

    Scope& scope() { return scope_; }
    bool alive() const { return scope_.alive(); }
    /// Ends the kit: nothing registered through it runs again (children end too).
    void end() { scope_.end(); }
    /// A kit whose scope lies inside this one.
    std::unique_ptr<SceneKit> child();

    // Facts and drawing.
    Stage& stage() { return f_.stage; }
    Console& console() { return f_.console; }
    const PlatformInfo& platform() const { return f_.platform; }
    int fps() const { return f_.fps; }
    double frameMs() const { return 1000.0 / f_.fps; }
    /// The engine clock in ms; game code reads time only from here.
    double now() const { return f_.now(); }

    // Engine timers in ms.
    TimerId after(double ms, std::function<void()> fn, int iterations = 1);
    void cancelTimer(TimerId id) { f_.timers.cancel(id); }
    void pauseTimer(TimerId id) { f_.timers.pause(id); }
    void resumeTimer(TimerId id) { f_.timers.resume(id); }

    // Tweens.
    TweenId tween(const std::shared_ptr<DisplayObject>& object, TweenSpec spec);
    TweenId tween(DisplayObject& object, TweenSpec spec) { return tween(object.shared_from_this(), std::move(spec)); }
    void cancelTween(TweenId id) { f_.tweens.cancel(id); }
    void cancelTweens(const DisplayObject* object) { f_.tweens.cancelAll(object); }

    // The frame-counted timer helper (`game`): the set that pause-all, resume-all and
    // cancel-all act on, and the active flag.
    FrameTimers& game() { return f_.game; }
    FrameTimerId performAfterDelay(double seconds, std::function<void()> fn, int times = 1);
    FrameTimerId moveTo(const std::shared_ptr<DisplayObject>& object, float x, float y, double seconds,
                        std::function<void()> onDone = nullptr);
    void cancelFrameTimer(FrameTimerId id) { f_.game.cancel(id); }

    // Listeners; each returns an id for an early removal.
    ListenerId onKey(KeyListener fn);
    void removeKeyListener(ListenerId id) { f_.keys.removeListener(id); }
    /// A listener that takes the keys from everything under it while it is registered.
    ListenerId onModalKey(KeyListener fn);
    void removeModalKeyListener(ListenerId id) { f_.keys.removeModalListener(id); }
    ListenerId onSystemEvent(std::function<void(const SystemEvent&)> fn);
    void removeSystemListener(ListenerId id) { f_.systemEvents.remove(id); }
    ListenerId onFrame(std::function<void(double nowMs)> fn);
    void removeFrameListener(ListenerId id) { f_.frameListeners.remove(id); }
    ListenerId onTextInput(std::function<bool(const TextInputEvent&)> fn);
    void removeTextInputListener(ListenerId id) { f_.textInput.remove(id); }

    // Touches and taps on an object; the handler lives on the object and is guarded.
    void onTouch(DisplayObject& object, TouchHandler fn);
    void onTap(DisplayObject& object, TapHandler fn);
    /// Sends every later event of the current touch to this object (nullptr ends it).
    void setFocus(DisplayObject* object) { f_.touches.setFocus(object); }
    DisplayObject* focus() const { return f_.touches.focus(); }
    /// The engine's touch dispatcher, which outlives every kit (for objects that must
    /// hand the touch's focus on after their scene has gone).
    TouchDispatcher& touchDispatcher() { return f_.touches; }

    /// Wraps any other callback (a service's answer, an alert's report) in the scope.
    template <typename F>
    auto guard(F fn) const { return scope_.guardVoid(std::move(fn)); }
    template <typename... Args>
    std::function<void(Args...)> guardArgs(std::function<void(Args...)> fn) const {
        return scope_.guard(std::move(fn));
    }

    /// Asks for a change to the named scene; applied at one point of the next frame.
    void gotoScene(const std::string& name, SceneEffect effect = SceneEffect::None);
    /// The same, with a whole transition ("fade" through a colour of its own).
    void gotoScene(const std::string& name, const Transition& transition);
    /// The phone's on-screen keyboard (desktop text input) on or off.
    void setKeyboardShown(bool shown) { f_.setKeyboardShown(shown); }

private:
    Facilities f_;
    Scope scope_;
};

}  // namespace engine
