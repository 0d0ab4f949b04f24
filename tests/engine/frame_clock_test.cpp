// The three clocks of a frame agree to the frame: ms timers, tweens and frame-counted timers
// reach a figure that is a whole number of frames in exactly that frame, however long the
// clock has run in steps of 1000 / fps, and a frame-counted wait made by an ms timer counts
// its frames from that timer's moment.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/display/image_rect.h"
#include "tests/support/captured_console.h"

namespace {

class FrameClock : public ::testing::TestWithParam<int> {
protected:
    FrameClock() : eng(config(GetParam()), console) { console.capture(false); }
    static engine::EngineConfig config(int fps) {
        engine::EngineConfig c;
        c.fps = fps;
        return c;
    }
    /// Runs frames until `done` and says how long after `from` that was.
    template <typename Done>
    double until(double from, Done done) {
        for (int i = 0; i < 100000 && !done(); ++i) eng.stepFrame();
        return eng.now() - from;
    }
    testing_support::CapturedConsole console;
    engine::Engine eng;
};

TEST_P(FrameClock, WholeFrameFiguresLandInTheirFrame) {
    // Long enough that the stepped clock has gathered its rounding.
    for (int i = 0; i < 7 * GetParam() + 3; ++i) eng.stepFrame();
    const double start = eng.now();

    bool timerFired = false, waitEnded = false, tweenDone = false;
    double waitEndedAt = 0;
    auto flown = std::make_shared<engine::ImageRect>("b.png", 10, 10);
    eng.timers.after(1800, [&] {
        timerFired = true;
        eng.tweens.to(flown, {.time = 500, .x = 100.0f});
        eng.game.performAfterDelay(2.0, [&] {
            waitEnded = true;
            waitEndedAt = eng.now() - start;
        });
    });
    auto obj = std::make_shared<engine::ImageRect>("a.png", 10, 10);
    eng.tweens.to(obj, {.time = 2500, .alpha = 0.0f, .onComplete = [&] { tweenDone = true; }});

    EXPECT_NEAR(until(start, [&] { return timerFired; }), 1800, 1e-6);
    EXPECT_FLOAT_EQ(flown->x, 0) << "a tween started by a timer starts in the timer's frame";
    EXPECT_NEAR(until(start, [&] { return tweenDone; }), 2500, 1e-6);
    until(start, [&] { return waitEnded; });
    EXPECT_NEAR(waitEndedAt, 3800, 1e-6) << "the wait counts its frames from the timer's moment";
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameClock, ::testing::Values(60, 30),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "fps"; });

}  // namespace
