#pragma once
// One question of a game, the round's scene. The module is registered twice, as
// `playArcade` and `playArcade1`, because a scene is never changed to itself: odd
// questions are built under the first name, even ones under the second, and the two
// differ only in where the next question leads. Each build draws an unasked tagline,
// lays it out with four titles over the HUD, and runs its clock; the answer and its
// feedback are the answer handling's, which ends the question through `nextQuestion`.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/sqlite/database.h"
#include "engine/ui/image_button.h"
#include "quiz/answer_feedback.h"
#include "quiz/clock_display.h"
#include "quiz/no_question_view.h"
#include "quiz/pause_panel.h"
#include "quiz/question_handle.h"
#include "quiz/question_hud.h"
#include "quiz/question_layout.h"
#include "quiz/question_parts.h"
#include "quiz/question_state.h"
#include "quiz/round_host.h"
#include "quiz/round_sounds.h"
#include "quiz/round_styles.h"
#include "shell/click_sound.h"
#include "shell/game_scene.h"

namespace pellorim {

class QuestionScene : public GameScene {
public:
    QuestionScene(App& app, engine::SceneKit& kit, RoundHost& host, std::string name);
    ~QuestionScene() override;

    /// `new`: builds the question in the order the round relies on.
    std::shared_ptr<engine::Group> create() override;
    /// Ends the question once its feedback has flown out: to the results after a survival
    /// miss or the last question, otherwise to the next question under the other name.
    void nextQuestion(bool miss);

    const QuestionState& state() const { return state_; }
    const std::array<std::shared_ptr<engine::ImageButton>, 4>& answerButtons() const { return buttons_; }
    const ClockDisplay& clockDisplay() const { return *clock_; }
    const RoundEffectTexts& effectTexts() const { return effects_; }
    engine::Group& group() const { return *group_; }

private:
    class Handle;

    bool drawQuestion();
    void showNoQuestion(DrawFailure failure);
    void makeAnswerButtons();
    void stackBehind();
    void onTimeOut();
    void setAnswersEnabled(bool enabled);
    void leaveForMenu();

    RoundHost& host_;
    const std::string name_;
    std::shared_ptr<engine::Group> group_;
    QuestionState state_;
    RoundEffectTexts effects_;
    RoundStyles styles_;
    RoundSounds sounds_;
    std::optional<ClickSound> click_;
    QuestionHud hud_;
    std::shared_ptr<engine::Rect> blocker_;
    std::shared_ptr<Handle> handle_;
    std::optional<PausePanel> pausePanel_;
    std::optional<ClockDisplay> clock_;
    std::optional<engine::Database> taglines_;
    QuestionLayout layout_;
    std::optional<NoQuestionView> noQuestion_;
    std::array<std::shared_ptr<engine::ImageButton>, 4> buttons_;
    std::unique_ptr<engine::SceneKit> feedbackKit_;  // what the answer starts; a quit ends it at once
    std::optional<QuestionParts> parts_;
    std::unique_ptr<AnswerFeedback> feedback_;  // last: it points into everything above
    bool ended_ = false;
};

}  // namespace pellorim
