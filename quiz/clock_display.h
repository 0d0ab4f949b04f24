#pragma once
// The clock of a question as the player sees and hears it: "Time: " and the seconds left
// (every mode), "Score:" and the points in play (arcade and survival), the countdown
// sounds and the time-out. None of it exists while the session's `gameTimer` is not 1:
// the question then waits for its answer without limit and keeps its 200 points.
#include <functional>
#include <memory>
#include <optional>

#include "quiz/question_clock.h"
#include "quiz/round_sounds.h"
#include "shell/app.h"

namespace pellorim {

class ClockDisplay {
public:
    /// Makes the texts and starts the lead-in and the countdown-sound timer.
    ClockDisplay(App& app, engine::SceneKit& sceneKit, engine::Group& group, QuestionState& state,
                 const RoundSounds& sounds, std::function<void()> onTimeOut);

    /// Whether the clock runs in this question.
    bool runs() const { return clock_.has_value(); }
    /// The one-shot time-out, 23 s from the build.
    void startTimeOut();
    /// Takes the clock away: its timers end and its texts leave the screen.
    void remove();

    engine::Text* clockText() const { return clockText_.get(); }
    engine::Text* pointsText() const { return pointsText_.get(); }

private:
    App& app_;
    QuestionState& state_;
    std::unique_ptr<engine::SceneKit> kit_;  // a child of the scene's: it ends with the question
    std::shared_ptr<engine::Text> clockText_, pointsLabel_, pointsText_;
    std::optional<QuestionClock> clock_;
};

}  // namespace pellorim
