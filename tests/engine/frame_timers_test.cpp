#include "engine/timer/frame_timers.h"
#include "engine/display/image_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SpanCase {
    int fps;
    double seconds;
    int frames;
};

std::ostream& operator<<(std::ostream& os, const SpanCase& c) {
    return os << c.seconds << "s@" << c.fps << "fps";
}

class FrameSpans : public ::testing::TestWithParam<SpanCase> {};

// The question's lead-in, clock tick, points tick, countdown start and time-out.
TEST_P(FrameSpans, FireAfterSecondsTimesRateFrames) {
    const auto& c = GetParam();
    engine::FrameTimers game(c.fps);
    EXPECT_EQ(game.framesFor(c.seconds), c.frames);

    int fired = 0;
    game.performAfterDelay(c.seconds, [&] { ++fired; });
    for (int i = 1; i < c.frames; ++i) game.tick();
    EXPECT_EQ(fired, 0) << "fired early";
    game.tick();
    EXPECT_EQ(fired, 1);
}

INSTANTIATE_TEST_SUITE_P(QuestionTimeline, FrameSpans,
                         ::testing::Values(SpanCase{60, 3, 180}, SpanCase{60, 1, 60},
                                           SpanCase{60, 0.1, 6}, SpanCase{60, 13, 780},
                                           SpanCase{60, 23, 1380}, SpanCase{30, 3, 90},
                                           SpanCase{30, 1, 30}, SpanCase{30, 0.1, 3},
                                           SpanCase{30, 13, 390}, SpanCase{30, 23, 690},
                                           SpanCase{60, 0.75, 45}, SpanCase{60, 0.01, 1},
                                           SpanCase{30, 0.05, 2}),
                         [](const auto& info) {
                             const auto ms = std::lround(info.param.seconds * 1000);
                             return std::to_string(ms) + "ms_at_" + std::to_string(info.param.fps) + "fps";
                         });

TEST(FrameTimers, RepeatsForTheGivenCountThenStops) {
    engine::FrameTimers game(60);
    std::vector<int> firedAt;
    int frame = 0;
    game.performAfterDelay(0.1, [&] { firedAt.push_back(frame); }, 3);
    for (frame = 1; frame <= 30; ++frame) game.tick();
    EXPECT_EQ(firedAt, (std::vector<int>{6, 12, 18}));
    EXPECT_EQ(game.pending(), 0u);
}

TEST(FrameTimers, TimerMadeByAFiringTimerStartsCountingNextFrame) {
    engine::FrameTimers game(60);
    int frame = 0, tickAt = -1;
    game.performAfterDelay(3, [&] { game.performAfterDelay(1, [&] { tickAt = frame; }); });
    for (frame = 1; frame <= 300; ++frame) game.tick();
    EXPECT_EQ(tickAt, 240);
}

TEST(FrameTimers, PauseAllHoldsOnlyTimersThatExistAndEachKeepsItsCount) {
    engine::FrameTimers game(60);
    int a = 0, b = 0, late = 0;
    game.performAfterDelay(1, [&] { ++a; });     // 60 frames
    game.performAfterDelay(0.5, [&] { ++b; });   // 30 frames
    for (int i = 0; i < 20; ++i) game.tick();
    game.pauseAll();
    game.performAfterDelay(0.1, [&] { ++late; });  // made while paused: runs
    for (int i = 0; i < 100; ++i) game.tick();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(late, 1);
    game.resumeAll();
    for (int i = 0; i < 9; ++i) game.tick();
    EXPECT_EQ(b, 0) << "b had 10 frames left at the pause";
    game.tick();
    EXPECT_EQ(b, 1);
    for (int i = 0; i < 29; ++i) game.tick();
    EXPECT_EQ(a, 0);
    game.tick();
    EXPECT_EQ(a, 1);
}

TEST(FrameTimers, CancelAllEndsPausedAndRunningTimers) {
    engine::FrameTimers game(60);
    int fired = 0;
    game.performAfterDelay(0.1, [&] { ++fired; }, 0);
    game.pauseAll();
    game.performAfterDelay(0.1, [&] { ++fired; });
    game.cancelAll();
    game.resumeAll();
    for (int i = 0; i < 60; ++i) game.tick();
    EXPECT_EQ(fired, 0);
}

TEST(FrameTimers, CancelInsideACallbackStopsATimerDueInTheSameFrame) {
    engine::FrameTimers game(60);
    int second = 0;
    engine::FrameTimerId later = 0;
    game.performAfterDelay(0.1, [&] { game.cancel(later); });
    later = game.performAfterDelay(0.1, [&] { ++second; });
    for (int i = 0; i < 10; ++i) game.tick();
    EXPECT_EQ(second, 0);
}

TEST(FrameTimers, ScopeEndCancelsItsTimers) {
    engine::FrameTimers game(60);
    int fired = 0;
    {
        engine::Scope scope;
        game.performAfterDelay(0.1, [&] { ++fired; }, 1, &scope);
    }
    for (int i = 0; i < 10; ++i) game.tick();
    EXPECT_EQ(fired, 0);
}

TEST(FrameTimers, MoveStandsStillWhileInactive) {
    engine::FrameTimers game(60);
    auto obj = std::make_shared<engine::ImageRect>("a.png", 10, 10);
    bool done = false;
    game.moveTo(obj, 60, 0, 1, [&] { done = true; });
    for (int i = 0; i < 30; ++i) game.tick();
    EXPECT_FLOAT_EQ(obj->x, 30);
    game.isActive = false;
    for (int i = 0; i < 100; ++i) game.tick();
    EXPECT_FLOAT_EQ(obj->x, 30);
    game.isActive = true;
    for (int i = 0; i < 30; ++i) game.tick();
    EXPECT_FLOAT_EQ(obj->x, 60);
    EXPECT_TRUE(done);
}

}  // namespace
