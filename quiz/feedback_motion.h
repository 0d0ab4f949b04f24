#pragma once
// The moves the answer feedback shares: letters that fly in one after another from four
// times their size and from half the visible screen's height above the text, and the
// spin-out with which every piece of the feedback leaves for the screen's centre.
#include "engine/text/text_effects.h"
#include "engine/tween/tween_manager.h"

namespace pellorim {

/// Letter by letter: the k-th drawn character sets off (k - 1) x 40 ms after `delayMs`
/// and lands after 500 ms of quadratic ease-out; only its height and size change.
engine::FlyIn letterFlyIn(float visibleHeight, double delayMs = 0);

/// The multiplier: hidden for 1500 ms, then the whole text grows from scale 0.1 to its own
/// scale of 0.5 over 500 ms.
engine::FlyIn multiplierGrowIn();

/// 800 ms to a hundredth of the size, one full turn anticlockwise, the reference point to
/// the centre (160, 240); texts also fade out.
engine::TweenSpec spinOut(bool fades);

}  // namespace pellorim
