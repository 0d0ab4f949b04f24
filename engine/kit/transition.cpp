#include "engine/kit/transition.h"

namespace engine {

std::optional<Transition> Transition::named(std::string_view effect, Color fadeColor) {
    Transition t;
    t.fadeColor = fadeColor;
    if (effect.empty()) t.kind = Kind::None;
    else if (effect == "moveFromRight") t.kind = Kind::MoveFromRight;
    else if (effect == "moveFromLeft") t.kind = Kind::MoveFromLeft;
    else if (effect == "overFromTop") t.kind = Kind::OverFromTop;
    else if (effect == "fade") {
        t.kind = Kind::Fade;
        t.timeMs = 600;
    } else return std::nullopt;
    return t;
}

}  // namespace engine
