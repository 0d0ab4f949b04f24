#include "quiz/question_clock.h"

namespace pellorim {

namespace {

void call(const std::function<void()>& fn) {
    if (fn) fn();
}

}  // namespace

QuestionClock::QuestionClock(engine::FrameTimers& timers, engine::Scope& scope, QuestionState& state,
                             bool countsPoints, Hooks hooks)
    : timers_(timers), scope_(scope), state_(state), countsPoints_(countsPoints), hooks_(std::move(hooks)) {}

// The timers live in the owner's scope, which ends before the owner goes, so the callbacks
// below never run on a clock that is gone.
void QuestionClock::start() {
    timers_.performAfterDelay(kLeadInSeconds, [this] { afterLeadIn(); }, 1, &scope_);
    timers_.performAfterDelay(kCountdownSoundSeconds, [this] { call(hooks_.countdownDue); }, 1, &scope_);
}

void QuestionClock::startTimeOut() {
    timers_.performAfterDelay(kTimeOutSeconds, [this] { call(hooks_.timeOut); }, 1, &scope_);
}

void QuestionClock::afterLeadIn() {
    timers_.performAfterDelay(
        kClockTickSeconds,
        [this] {
            --state_.secondsLeft;
            call(hooks_.secondsChanged);
        },
        kAnswerSeconds, &scope_);
    if (!countsPoints_) return;
    timers_.performAfterDelay(
        kPointsTickSeconds,
        [this] {
            --state_.pointsInPlay;
            call(hooks_.pointsChanged);
        },
        static_cast<int>(kStartingPoints), &scope_);
}

}  // namespace pellorim
