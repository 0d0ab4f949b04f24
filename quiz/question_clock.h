#pragma once
// The clock of a question: after a lead-in of 3 s it counts the 20 seconds of answer time
// down once a second and, in arcade and survival, lowers the points in play by one every
// 0.1 s; the countdown sounds start 13 s after the build and the time-out comes at 23 s.
// Everything runs on the frame-counted timers, so a slow frame rate slows the clock, the
// points and the time-out alike and they stay in step; the round's panels hold them all.
// The clock exists only while the session's `gameTimer` is 1.
#include <functional>

#include "engine/base/scope.h"
#include "engine/timer/frame_timers.h"
#include "quiz/question_state.h"

namespace pellorim {

inline constexpr double kLeadInSeconds = 3;
inline constexpr double kClockTickSeconds = 1;
inline constexpr double kPointsTickSeconds = 0.1;
inline constexpr double kCountdownSoundSeconds = 13;
/// The answer time plus the lead-in.
inline constexpr double kTimeOutSeconds = 23;

class QuestionClock {
public:
    struct Hooks {
        std::function<void()> secondsChanged;  ///< `secondsLeft` is one less
        std::function<void()> pointsChanged;   ///< `pointsInPlay` is one less
        std::function<void()> countdownDue;    ///< the 13th second: the countdown sounds
        std::function<void()> timeOut;         ///< the 23rd second
    };

    /// `countsPoints`: arcade and survival lower the points; casual keeps 200.
    QuestionClock(engine::FrameTimers& timers, engine::Scope& scope, QuestionState& state, bool countsPoints,
                  Hooks hooks);

    /// The lead-in (then the clock and points ticks) and the countdown-sound timer.
    void start();
    /// The one-shot time-out, made apart from the rest as the build does it later.
    void startTimeOut();

private:
    void afterLeadIn();

    engine::FrameTimers& timers_;
    engine::Scope& scope_;
    QuestionState& state_;
    bool countsPoints_;
    Hooks hooks_;
};

}  // namespace pellorim
