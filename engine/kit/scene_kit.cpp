#include "engine/kit/scene_kit.h"

namespace engine {

SceneKit::SceneKit(Facilities facilities) : f_(std::move(facilities)) {}

SceneKit::~SceneKit() { scope_.end(); }

std::unique_ptr<SceneKit> SceneKit::child() {
    auto kid = std::make_unique<SceneKit>(f_);
    // The child may end first (and be gone); the link then drops out of this scope.
    auto ticket = std::make_shared<ScopeTicket>();
    auto flag = std::make_shared<bool>(true);
    SceneKit* raw = kid.get();
    *ticket = scope_.link([raw, weak = std::weak_ptr<bool>(flag)] {
        if (weak.lock()) raw->end();
    });
    kid->scope_.onEnd([flag, ticket]() mutable {
        flag.reset();
        ticket->release();
    });
    return kid;
}

TimerId SceneKit::after(double ms, std::function<void()> fn, int iterations) {
    return f_.timers.after(ms, scope_.guardVoid(std::move(fn)), iterations, &scope_);
}

TweenId SceneKit::tween(const std::shared_ptr<DisplayObject>& object, TweenSpec spec) {
    if (spec.onComplete) spec.onComplete = scope_.guardVoid(std::move(spec.onComplete));
    return f_.tweens.to(object, std::move(spec), &scope_);
}

FrameTimerId SceneKit::performAfterDelay(double seconds, std::function<void()> fn, int times) {
    return f_.game.performAfterDelay(seconds, scope_.guardVoid(std::move(fn)), times, &scope_);
}

FrameTimerId SceneKit::moveTo(const std::shared_ptr<DisplayObject>& object, float x, float y, double seconds,
                              std::function<void()> onDone) {
    if (onDone) onDone = scope_.guardVoid(std::move(onDone));
    return f_.game.moveTo(object, x, y, seconds, std::move(onDone), &scope_);
}

ListenerId SceneKit::onKey(KeyListener fn) {
    return f_.keys.addListener(scope_.guardHandler<KeyEvent>(std::move(fn)), &scope_);
}

ListenerId SceneKit::onModalKey(KeyListener fn) {
    return f_.keys.addModalListener(scope_.guardHandler<KeyEvent>(std::move(fn)), &scope_);
}

ListenerId SceneKit::onSystemEvent(std::function<void(const SystemEvent&)> fn) {
    auto guarded = scope_.guard(std::move(fn));
    return f_.systemEvents.add(
        [guarded = std::move(guarded)](const SystemEvent& e) {
            guarded(e);
            return false;
        },
        &scope_);
}

ListenerId SceneKit::onFrame(std::function<void(double)> fn) {
    return f_.frameListeners.add(scope_.guard(std::move(fn)), &scope_);
}

ListenerId SceneKit::onTextInput(std::function<bool(const TextInputEvent&)> fn) {
    return f_.textInput.add(scope_.guardHandler<TextInputEvent>(std::move(fn)), &scope_);
}

void SceneKit::onTouch(DisplayObject& object, TouchHandler fn) {
    object.onTouch = fn ? scope_.guardHandler<TouchEvent>(std::move(fn)) : nullptr;
}

void SceneKit::onTap(DisplayObject& object, TapHandler fn) {
    object.onTap = fn ? scope_.guardHandler<TapEvent>(std::move(fn)) : nullptr;
}

void SceneKit::gotoScene(const std::string& name, SceneEffect effect) { gotoScene(name, Transition::of(effect)); }

void SceneKit::gotoScene(const std::string& name, const Transition& transition) {
    if (!scope_.alive()) return;
    f_.changeScene(name, transition);
}

}  // namespace engine
