#pragma once
// The pause button of a question and the panel it drops. The panel's frame, score line,
// question line, QUIT GAME and RESUME are made with the question at their places above the
// screen; a pause holds the question, raises the blocker, makes the sound icon afresh and
// drops the pieces to rest with a bounce. RESUME sends them back up and lets the question go
// on once the blocker has faded; QUIT GAME asks, then abandons the game.
//
// Touches on RESUME and QUIT GAME count from the moment the pieces start to fall: RESUME
// while they still fall or bounce stops the bounce where it stands and sends them up from
// there, and QUIT GAME asks while they settle. Once RESUME has been touched the panel's
// buttons are dead until the next pause.
#include <memory>
#include <vector>

#include "engine/ui/image_button.h"
#include "quiz/panel_button.h"
#include "quiz/panel_layout.h"
#include "quiz/question_handle.h"
#include "quiz/question_state.h"
#include "shell/app.h"
#include "shell/click_sound.h"
#include "shell/sound_toggle.h"

namespace pellorim {

class PausePanel {
public:
    enum class State { Hidden, Dropping, Resting, Rising };

    /// Everything given lives with the question's scene, longer than the panel.
    PausePanel(App& app, engine::SceneKit& kit, engine::Group& group, std::shared_ptr<engine::Rect> blocker,
               const QuestionState& question, QuestionHandle& handle);
    PausePanel(const PausePanel&) = delete;
    PausePanel& operator=(const PausePanel&) = delete;

    /// The frame, made early so that it lies under the clock and the question.
    void makeFrame();
    /// The texts and buttons, then the pause button "bt01" on top of everything.
    void makeControls();

    engine::ImageButton* pauseButton() const { return pauseButton_.get(); }
    State state() const { return state_; }

private:
    struct Piece {
        std::shared_ptr<engine::DisplayObject> object;
        PanelPiece which;
    };

    void pause();
    void drop(size_t step);
    void resumeFromPause();
    void quit();
    /// The pieces in the order they are brought to the front.
    std::vector<Piece> frontOrder() const;
    void stopMoves();

    App& app_;
    engine::SceneKit& kit_;
    engine::Group& group_;
    std::shared_ptr<engine::Rect> blocker_;
    const QuestionState& question_;
    QuestionHandle& handle_;
    ClickSound click_;
    std::shared_ptr<engine::ImageRect> frame_;
    std::shared_ptr<engine::Text> scoreLine_, questionLine_;
    PanelButton quit_, resume_;
    std::unique_ptr<SoundToggle> sound_;
    std::shared_ptr<engine::ImageButton> pauseButton_;
    std::vector<engine::TweenId> moves_;
    State state_ = State::Hidden;
};

}  // namespace pellorim
