#pragma once
// How the scene change that is running looks, read off the scene manager's view: where the
// incoming scene's group stands, or the cover of a fade and its colour.
#include <ostream>

#include "engine/core/engine.h"

namespace testing_support {

struct ChangeLook {
    /// `None` while no transition runs.
    engine::SceneEffect effect = engine::SceneEffect::None;
    engine::Color fadeColor = engine::Color::black();  ///< only for `Fade`

    bool operator==(const ChangeLook&) const = default;
};
void PrintTo(const ChangeLook& look, std::ostream* out);

/// Read in a frame while the transition runs (the one after the change was asked for).
ChangeLook runningChange(const engine::Engine& engine);

}  // namespace testing_support
