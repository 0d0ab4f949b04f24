#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/color.h"

namespace engine {

/// The look of a scene change; the phone names them "moveFromRight", "moveFromLeft",
/// "overFromTop" and "fade".
enum class SceneEffect { None, MoveFromRight, MoveFromLeft, OverFromTop, Fade };

/// How a scene change looks: "moveFromRight", "moveFromLeft", "overFromTop", "fade"
/// (through a colour) or none (the new scene replaces the old at once).
struct Transition {
    using Kind = SceneEffect;
    Kind kind = Kind::None;
    Color fadeColor = Color::black();
    double timeMs = 400;

    /// The named effect; "" is none. An unknown name gives nothing.
    static Transition of(SceneEffect effect, Color fadeColor = Color::black()) {
        return Transition{effect, fadeColor};
    }
    static std::optional<Transition> named(std::string_view effect,
                                           Color fadeColor = Color::black());
};

}  // namespace engine
