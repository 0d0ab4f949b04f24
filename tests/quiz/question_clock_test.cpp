#include "quiz/question_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A question's clock on a bare set of frame-counted timers, as the scene starts it.
class ClockRun {
public:
    ClockRun(int fps, bool countsPoints) : timers_(fps) {
        clock_.emplace(timers_, scope_, state_, countsPoints,
                       pellorim::QuestionClock::Hooks{
                           .secondsChanged = [this] { events_.push_back("clock " + std::to_string(state_.secondsLeft)); },
                           .pointsChanged = [this] { ++pointsTicks_; },
                           .countdownDue = [this] { events_.push_back("countdown"); },
                           .timeOut = [this] { events_.push_back("time-out"); }});
        clock_->start();
        clock_->startTimeOut();
    }
    /// Runs frames until `seconds` after the build have passed.
    void runTo(double seconds) {
        const long target = std::lround(seconds * timers_.fps());
        while (frame_ < target) {
            ++frame_;
            timers_.tick();
        }
    }
    int framesToEvent(const std::string& event) {
        while (frame_ < 100000) {
            const size_t before = events_.size();
            ++frame_;
            timers_.tick();
            for (size_t i = before; i < events_.size(); ++i)
                if (events_[i] == event) return static_cast<int>(frame_);
        }
        return -1;
    }
    const pellorim::QuestionState& state() const { return state_; }
    const std::vector<std::string>& events() const { return events_; }
    int pointsTicks() const { return pointsTicks_; }
    engine::Scope& scope() { return scope_; }
    engine::FrameTimers& timers() { return timers_; }

private:
    engine::FrameTimers timers_;
    engine::Scope scope_;
    pellorim::QuestionState state_;
    std::optional<pellorim::QuestionClock> clock_;
    std::vector<std::string> events_;
    int pointsTicks_ = 0;
    long frame_ = 0;
};

struct Moment {
    double seconds;
    int secondsLeft;
    int points;
};

struct TimelineCase {
    int fps;
    Moment moment;
};
void PrintTo(const TimelineCase& c, std::ostream* out) { *out << c.moment.seconds << " s at " << c.fps << " fps"; }

class UnansweredArcadeQuestion : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(UnansweredArcadeQuestion, ShowsTheClockAndPointsOfItsMoment) {
    ClockRun run(GetParam().fps, true);
    run.runTo(GetParam().moment.seconds);
    EXPECT_EQ(run.state().secondsLeft, GetParam().moment.secondsLeft);
    EXPECT_EQ(run.state().pointsInPlay, GetParam().moment.points);
}

std::vector<TimelineCase> timeline() {
    const std::vector<Moment> moments{{0, 20, 200},  {2.95, 20, 200}, {3.1, 20, 199}, {4, 19, 190},
                                      {8, 15, 150},  {8.95, 15, 141}, {13, 10, 100}, {22.95, 1, 1},
                                      {23, 0, 0},    {30, 0, 0}};
    std::vector<TimelineCase> cases;
    for (int fps : {60, 30})
        for (const auto& m : moments) cases.push_back({fps, m});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AtBothFrameRates, UnansweredArcadeQuestion, ::testing::ValuesIn(timeline()),
                         [](const auto& info) {
                             std::string at = std::to_string(std::lround(info.param.moment.seconds * 100));
                             return "At" + std::to_string(info.param.fps) + "fps_" + at + "cs";
                         });

struct FrameCase {
    int fps;
    std::string event;
    int frame;
};
void PrintTo(const FrameCase& c, std::ostream* out) { *out << '"' << c.event << "\" at " << c.fps << " fps"; }

class ClockFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ClockFrames, FiresOnItsFrame) {
    ClockRun run(GetParam().fps, true);
    EXPECT_EQ(run.framesToEvent(GetParam().event), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(
    LeadInTicksCountdownAndTimeOut, ClockFrames,
    ::testing::Values(FrameCase{60, "clock 19", 240}, FrameCase{60, "countdown", 780}, FrameCase{60, "time-out", 1380},
                      FrameCase{60, "clock 0", 1380}, FrameCase{30, "clock 19", 120}, FrameCase{30, "countdown", 390},
                      FrameCase{30, "time-out", 690}, FrameCase{30, "clock 0", 690}),
    [](const auto& info) {
        std::string event = info.param.event;
        std::erase(event, ' ');
        std::erase(event, '-');
        return "At" + std::to_string(info.param.fps) + "fps_" + event;
    });

TEST(QuestionClock, TheLastTicksAndTheTimeOutShareAFrame) {
    ClockRun run(60, true);
    run.runTo(23 - 1.0 / 60);
    EXPECT_EQ(run.state().secondsLeft, 1);
    EXPECT_EQ(run.state().pointsInPlay, 1);
    EXPECT_EQ(run.events().back(), "clock 1");
    run.runTo(23);
    EXPECT_EQ(run.state().pointsInPlay, 0);
    EXPECT_EQ(run.pointsTicks(), 200);
    // The time-out was started with the build, before the ticks: in their shared frame it
    // comes first, and the last tick still runs after it.
    const std::vector<std::string> tail(run.events().end() - 2, run.events().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"time-out", "clock 0"}));
    run.runTo(40);
    EXPECT_EQ(run.state().secondsLeft, 0);
    EXPECT_EQ(run.state().pointsInPlay, 0);
    EXPECT_EQ(run.timers().pending(), 0u);
}

TEST(QuestionClock, CasualCountsTheClockButKeepsTwoHundredPoints) {
    ClockRun run(60, false);
    run.runTo(23);
    EXPECT_EQ(run.state().secondsLeft, 0);
    EXPECT_EQ(run.state().pointsInPlay, 200);
    EXPECT_EQ(run.pointsTicks(), 0);
    EXPECT_EQ(std::count(run.events().begin(), run.events().end(), "countdown"), 1);
    EXPECT_EQ(std::count(run.events().begin(), run.events().end(), "time-out"), 1);
}

TEST(QuestionClock, NothingRunsOnceItsOwnerHasGone) {
    ClockRun run(60, true);
    run.runTo(10);
    const auto seen = run.events();
    run.scope().end();
    run.runTo(30);
    EXPECT_EQ(run.events(), seen);
    EXPECT_EQ(run.state().secondsLeft, 13);
    EXPECT_EQ(run.timers().pending(), 0u);
}

}  // namespace
