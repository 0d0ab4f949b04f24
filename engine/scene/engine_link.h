#pragma once
// What the game's own context needs of the engine: its facilities (to make kits for owners
// that outlive a scene), the scene manager and the screen's idle timer. Whoever owns the
// engine hands it over, so the game never includes the engine itself.
#include <functional>

#include "engine/kit/facilities.h"
#include "engine/scene/scene_manager.h"

namespace engine {

struct EngineLink {
    Facilities facilities;
    SceneManager& scenes;
    /// Off keeps the screen awake.
    std::function<void(bool on)> setIdleTimer;
};

}  // namespace engine
