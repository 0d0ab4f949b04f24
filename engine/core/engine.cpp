#include "engine/core/engine.h"

namespace engine {

Engine::Engine(EngineConfig config, Console& console)
    : stage(config.contentWidth, config.contentHeight), touches(stage), game(config.fps),
      scenes(stage, touches, console, [this] { return makeKit(); }), config_(std::move(config)), console_(console) {}

Engine::~Engine() {
    scenes.shutdown();
    // Display objects may hold registrations with the facilities below (a text field's
    // input listener, an alert's keys); they go while those facilities still exist.
    stage.overlay().removeAll();
    stage.root().removeAll();
}

Facilities Engine::facilities() {
    return Facilities{.stage = stage,
                      .touches = touches,
                      .tweens = tweens,
                      .timers = timers,
                      .game = game,
                      .frameListeners = frameListeners,
                      .keys = keys,
                      .systemEvents = systemEvents,
                      .textInput = textInput,
                      .console = console_,
                      .platform = config_.platform,
                      .fps = config_.fps,
                      .now = [this] { return now_; },
                      .setKeyboardShown = [this](bool shown) { keyboardShown_ = shown; },
                      .changeScene = [this](const std::string& name, Transition t) { scenes.gotoScene(name, t); }};
}

EngineLink Engine::link() {
    return EngineLink{.facilities = facilities(),
                      .scenes = scenes,
                      .setIdleTimer = [this](bool on) { setIdleTimer(on); }};
}

void Engine::queueTouch(TouchPhase phase, float x, float y) { queue_.push_back(QueuedTouch{phase, x, y}); }

void Engine::queueKey(KeyEvent event) {
    queue_.push_back(std::move(event));
}

void Engine::queueSystemEvent(SystemEventType type) { queue_.push_back(SystemEvent{type}); }

void Engine::queueTextInput(const std::string& text, const std::string& key) {
    queue_.push_back(TextInputEvent{text, key});
}

void Engine::deliver(const Queued& item) {
    if (auto* t = std::get_if<QueuedTouch>(&item)) {
        touches.deliver(t->phase, t->x, t->y, now_);
    } else if (auto* k = std::get_if<KeyEvent>(&item)) {
        lastKeyConsumed_ = keys.dispatch(*k);
    } else if (auto* s = std::get_if<SystemEvent>(&item)) {
        systemEvents.dispatch(*s);
        if (s->type == SystemEventType::ApplicationExit) quitRequested_ = true;
    } else if (auto* ti = std::get_if<TextInputEvent>(&item)) {
        textInput.dispatch(*ti);
    }
}

void Engine::step(double elapsedMs) {
    // Only what was queued before this frame: handlers may queue more for the next one.
    auto batch = std::move(queue_);
    queue_.clear();
    for (const auto& item : batch) deliver(item);

    now_ += elapsedMs > 0 ? elapsedMs : 0;
    ++frames_;
    game.clockAdvanced();
    tweens.clockAdvanced(now_);
    for (auto& hook : clockHooks_) hook(now_);
    timers.step(now_);
    tweens.step(now_);
    game.tick();
    frameListeners.run(now_);
    scenes.advance(now_);
}

}  // namespace engine
