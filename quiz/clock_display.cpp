#include "quiz/clock_display.h"

#include <string>

#include "quiz/countdown_sounds.h"
#include "quiz/question_hud.h"

namespace pellorim {

namespace {

constexpr float kClockY = 166;

std::string clockLabel(int seconds) { return "Time: " + std::to_string(seconds); }

}  // namespace

ClockDisplay::ClockDisplay(App& app, engine::SceneKit& sceneKit, engine::Group& group, QuestionState& state,
                           const RoundSounds& sounds, std::function<void()> onTimeOut)
    : app_(app), state_(state), kit_(sceneKit.child()) {
    const auto& session = app.session;
    if (session.gameTimer != 1) return;
    const bool countsPoints = session.gameTypeValue == 1 || session.gameTypeValue == 2;
    if (countsPoints) {
        pointsLabel_ = hudText(app, group, "Score:", 260, kClockY, engine::TextAlign::Right);
        pointsText_ = hudText(app, group, std::to_string(state.pointsInPlay), 262, kClockY, engine::TextAlign::Left);
    }
    clockText_ = hudText(app, group, clockLabel(state.secondsLeft), 25, kClockY, engine::TextAlign::Left);

    // The hooks run only while the question's kit lives: the timers are its own.
    auto* kit = kit_.get();
    clock_.emplace(kit->game(), kit->scope(), state, countsPoints,
                   QuestionClock::Hooks{
                       .secondsChanged = [this] { clockText_->setText(clockLabel(state_.secondsLeft)); },
                       .pointsChanged = [this] { pointsText_->setText(std::to_string(state_.pointsInPlay)); },
                       .countdownDue =
                           [this, &sounds, kit] {
                               startCountdownSounds(app_.audio, app_.session, sounds.countdownSlow,
                                                    sounds.countdownFast, kit->scope());
                           },
                       .timeOut = std::move(onTimeOut)});
    clock_->start();
}

void ClockDisplay::startTimeOut() {
    if (clock_) clock_->startTimeOut();
}

void ClockDisplay::remove() {
    kit_->end();
    clock_.reset();
    for (auto* text : {&clockText_, &pointsLabel_, &pointsText_})
        if (*text) {
            (*text)->removeSelf();
            text->reset();
        }
}

}  // namespace pellorim
