#pragma once
// The platform in one object: the display list, input, clocks, scenes and system facts.
// A backend (SDL or headless) feeds it input and calls `step` once per frame; the order
// inside a frame is fixed: queued input and system events, the clock, ms timers, tweens,
// frame-counted timers, per-frame listeners, scene changes and transitions. Drawing
// follows, done by the backend.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/base/console.h"
#include "engine/display/stage.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/kit/scene_kit.h"
#include "engine/kit/text_input_event.h"
#include "engine/scene/engine_link.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/keys.h"
#include "engine/system/platform_info.h"
#include "engine/system/system_events.h"
#include "engine/timer/frame_listeners.h"
#include "engine/timer/frame_timers.h"
#include "engine/timer/timer_manager.h"
#include "engine/tween/tween_manager.h"

namespace engine {

struct EngineConfig {
    int fps = 60;
    float contentWidth = 320;
    float contentHeight = 480;
    PlatformInfo platform;
};

class Engine {
public:
    Engine(EngineConfig config, Console& console);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Console& console() { return console_; }
    const PlatformInfo& platform() const { return config_.platform; }
    int fps() const { return config_.fps; }
    double frameMs() const { return 1000.0 / config_.fps; }
    /// The engine clock in ms since start.
    double now() const { return now_; }
    long long frameCount() const { return frames_; }

    Stage stage;
    TouchDispatcher touches;
    TweenManager tweens;
    TimerManager timers;
    FrameTimers game;
    FrameListeners frameListeners;
    Keys keys;
    SystemEvents systemEvents;
    ListenerList<TextInputEvent> textInput;
    SceneManager scenes;

    // Input arrives through the queue and is delivered at the start of the next frame.
    void queueTouch(TouchPhase phase, float x, float y);
    void queueKey(KeyEvent event);
    void queueSystemEvent(SystemEventType type);
    void queueTextInput(const std::string& text, const std::string& key = "");

    /// The engine's facilities as references, for kits and the scene manager.
    Facilities facilities();
    /// A kit with a scope of its own, for an owner that outlives scenes (overlays,
    /// services, the app itself).
    std::unique_ptr<SceneKit> makeKit() { return std::make_unique<SceneKit>(facilities()); }
    /// What the game's own context is given of the engine.
    EngineLink link();

    /// Runs one frame that moves the clock on by `elapsedMs`.
    void step(double elapsedMs);
    /// A frame of exactly 1000 / fps ms (the headless backend's step).
    void stepFrame() { step(frameMs()); }

    /// Per-frame hooks of the backend's own facilities (sound completions), run right after
    /// the clock moves.
    void addClockHook(std::function<void(double nowMs)> hook) { clockHooks_.push_back(std::move(hook)); }
    void clearClockHooks() { clockHooks_.clear(); }

    /// The on-screen keyboard of the phone: on while a text field is being edited. The
    /// desktop backend turns text input on and off with it.
    void setKeyboardShown(bool shown) { keyboardShown_ = shown; }
    bool keyboardShown() const { return keyboardShown_; }

    /// The phone's idle timer, which dims and locks an untouched screen; off keeps the
    /// screen awake. The desktop backend keeps the screen awake either way.
    void setIdleTimer(bool on) { idleTimer_ = on; }
    bool idleTimer() const { return idleTimer_; }

    /// Whether the last key event delivered was consumed by a listener.
    bool lastKeyConsumed() const { return lastKeyConsumed_; }

    /// Set when "applicationExit" has been delivered; the backend then leaves its loop.
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

private:
    struct QueuedTouch {
        TouchPhase phase;
        float x, y;
    };
    using Queued = std::variant<QueuedTouch, KeyEvent, SystemEvent, TextInputEvent>;
    void deliver(const Queued& item);

    EngineConfig config_;
    Console& console_;
    double now_ = 0;
    long long frames_ = 0;
    bool quitRequested_ = false;
    bool lastKeyConsumed_ = false;
    bool keyboardShown_ = false;
    bool idleTimer_ = true;
    std::deque<Queued> queue_;
    std::vector<std::function<void(double)>> clockHooks_;
};

}  // namespace engine
