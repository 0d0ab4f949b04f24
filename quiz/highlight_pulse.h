#pragma once
// The glow of a picker's Play button: 3 s after the screen is built the lit button fades
// in over 1.5 s, stays 3 s, fades out over 1.5 s and stays dark 6 s, then fades in again.
// One cycle is 12 s: lit from 4.5 s to 7.5 s, dark from 9 s to 15 s. It runs for as long
// as the screen does; the screen's timers and tweens end with it.
#include <functional>

namespace pellorim {

struct PulseSteps {
    /// Runs `then` after `ms` on an engine timer.
    std::function<void(double ms, std::function<void()> then)> after;
    /// Fades the highlight to `alpha` over `ms` with the default easing, then runs `then`.
    std::function<void(float alpha, double ms, std::function<void()> then)> fade;
};

inline constexpr double kPulseFirstWaitMs = 3000;
inline constexpr double kPulseFadeMs = 1500;
inline constexpr double kPulseLitMs = 3000;
inline constexpr double kPulseDarkMs = 6000;

/// Starts the endless cycle from the dark highlight.
void startHighlightPulse(PulseSteps steps);

}  // namespace pellorim
