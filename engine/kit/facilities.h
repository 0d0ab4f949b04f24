#pragma once
// The engine's facilities as one bundle of references, so that a kit can be made from
// them without knowing the engine that owns them.
#include <functional>

#include "engine/base/console.h"
#include "engine/base/listener_list.h"
#include "engine/display/stage.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/kit/text_input_event.h"
#include "engine/kit/transition.h"
#include "engine/system/keys.h"
#include "engine/system/platform_info.h"
#include "engine/system/system_events.h"
#include "engine/timer/frame_listeners.h"
#include "engine/timer/frame_timers.h"
#include "engine/timer/timer_manager.h"
#include "engine/tween/tween_manager.h"

namespace engine {

struct Facilities {
    Stage& stage;
    TouchDispatcher& touches;
    TweenManager& tweens;
    TimerManager& timers;
    FrameTimers& game;
    FrameListeners& frameListeners;
    Keys& keys;
    SystemEvents& systemEvents;
    ListenerList<TextInputEvent>& textInput;
    Console& console;
    const PlatformInfo& platform;
    int fps;
    std::function<double()> now;
    std::function<void(bool)> setKeyboardShown;
    /// Asks the scene manager for a change by name.
    std::function<void(const std::string&, Transition)> changeScene;
};

}  // namespace engine
