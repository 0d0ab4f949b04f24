#include "quiz/highlight_pulse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/engine.h"

namespace {

// The pulse on the engine's own timers and tweens, as a picker runs it.
struct PulseHarness {
    engine::Console console;
    engine::Engine eng{{}, console};
    engine::Scope scope;
    std::shared_ptr<engine::Rect> highlight =
        eng.stage.newRect(eng.stage.root(), 0, 0, 45, 42, engine::Color::white());

    PulseHarness() {
        highlight->alpha = 0;
        pellorim::startHighlightPulse(
            {.after = [this](double ms, std::function<void()> then) { eng.timers.after(ms, std::move(then), 1, &scope); },
             .fade = [this](float alpha, double ms, std::function<void()> then) {
                 eng.tweens.to(highlight, {.time = ms, .alpha = alpha, .onComplete = std::move(then)}, &scope);
             }});
    }
    /// Steps the engine in 1 ms frames up to `ms` after the start.
    void runTo(double ms) {
        while (eng.now() < ms - 1e-9) eng.step(1);
    }
};

struct Moment {
    double ms;
    float alpha;
};

void PrintTo(const Moment& m, std::ostream* os) { *os << m.alpha << " at " << m.ms << " ms"; }

class PulseTimeline : public ::testing::TestWithParam<Moment> {};

TEST_P(PulseTimeline, LitAndDarkAtTheirTimesOverTwoCycles) {
    PulseHarness h;
    h.runTo(GetParam().ms);
    EXPECT_NEAR(h.highlight->alpha, GetParam().alpha, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, PulseTimeline,
    // A fade starts in the frame its wait ends, so each sample keeps 50 ms from a span's edge.
    ::testing::Values(Moment{0, 0}, Moment{2950, 0}, Moment{4550, 1}, Moment{6000, 1}, Moment{7450, 1},
                      Moment{9050, 0}, Moment{12000, 0}, Moment{14950, 0}, Moment{16550, 1}, Moment{19450, 1},
                      Moment{21050, 0}, Moment{26950, 0}, Moment{28550, 1}),
    [](const auto& info) { return "At" + std::to_string(static_cast<int>(info.param.ms)) + "ms"; });

TEST(HighlightPulse, FadesOnlyBetweenTheLitAndDarkSpans) {
    PulseHarness h;
    h.runTo(3750);
    EXPECT_GT(h.highlight->alpha, 0.05f);
    EXPECT_LT(h.highlight->alpha, 0.95f);
    h.runTo(8250);
    EXPECT_GT(h.highlight->alpha, 0.05f);
    EXPECT_LT(h.highlight->alpha, 0.95f);
    h.runTo(15750);
    EXPECT_GT(h.highlight->alpha, 0.05f) << "the second cycle fades in from 15 s";
}

}  // namespace
