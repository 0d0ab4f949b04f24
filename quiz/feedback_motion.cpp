#include "quiz/feedback_motion.h"

namespace pellorim {

namespace {
constexpr float kMultiplierOwnScale = 0.5f;
constexpr float kMultiplierStartScale = 0.1f;
}  // namespace

engine::FlyIn letterFlyIn(float visibleHeight, double delayMs) {
    engine::FlyIn f;
    f.mode = engine::FlyIn::Mode::PerCharacter;
    f.delayMs = delayMs;
    f.staggerMs = 40;
    f.durationMs = 500;
    f.easing = engine::Easing::OutQuad;
    f.fromScale = 4;
    // In the text's own units from its origin: at the points' scale of 0.5 this is a
    // quarter of the screen on screen, for the reveal (scale 1) half of it.
    f.fromY = -visibleHeight / 2;
    return f;
}

engine::FlyIn multiplierGrowIn() {
    engine::FlyIn f;
    f.mode = engine::FlyIn::Mode::Whole;
    f.delayMs = 1500;
    f.durationMs = 500;
    f.easing = engine::Easing::Default;
    f.fromScale = kMultiplierStartScale / kMultiplierOwnScale;  // a factor of the text's own scale
    return f;
}

engine::TweenSpec spinOut(bool fades) {
    engine::TweenSpec spec;
    spec.time = 800;
    spec.xScale = 0.01f;
    spec.yScale = 0.01f;
    spec.rotation = -360;
    spec.x = 160;
    spec.y = 240;
    if (fades) spec.alpha = 0;
    return spec;
}

}  // namespace pellorim
