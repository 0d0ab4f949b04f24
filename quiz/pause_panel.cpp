/*
 * Moves one set of pieces between their hidden and resting heights, with state_ deciding which
 * touches count. pause() starts only from Hidden and holds the question; drop() then runs step
 * after step until the state is Resting. resumeFromPause() switches to Rising, and the end of the
 * blocker's fade releases the question and brings back Hidden. makeFrame() and makeControls() must
 * both have run before a pause, since frontOrder() hands out the objects they make.
 */
#include "quiz/pause_panel.h"

#include "quiz/question_hold.h"
#include "quiz/quit_game.h"
#include "shell/click_button.h"

namespace pellorim {

PausePanel::PausePanel(App& app, engine::SceneKit& kit, engine::Group& group, std::shared_ptr<engine::Rect> blocker,
                       const QuestionState& question, QuestionHandle& handle)
    : app_(app), kit_(kit), group_(group), blocker_(std::move(blocker)), question_(question), handle_(handle),
      click_(app.audio) {}

void PausePanel::makeFrame() { frame_ = newPanelFrame(app_, group_, panelPlace(PanelPiece::Frame).hiddenY); }

// The score and question lines take their text from the session here and are not set again by a
// pause, so they show the values from the time the controls were made.
void PausePanel::makeControls() {
    const auto& s = app_.session;
    scoreLine_ = newPanelLine(app_, group_, panelScoreLine(s), 40, panelPlace(PanelPiece::ScoreLine).hiddenY);
    questionLine_ = newPanelLine(app_, group_, panelQuestionLine(s), 20, panelPlace(PanelPiece::QuestionLine).hiddenY);
    quit_ = PanelButton::make(app_, kit_, group_, click_, "QUIT GAME", kPauseLabelSize,
                              panelPlace(PanelPiece::QuitButton).hiddenY, [this] { quit(); });
    resume_ = PanelButton::make(app_, kit_, group_, click_, "RESUME", kPauseLabelSize,
                                panelPlace(PanelPiece::ResumeButton).hiddenY, [this] { resumeFromPause(); });
    pauseButton_ = newClickButton(app_, kit_, group_, click_,
                                  {.defaultFile = "pauseButton.png", .overFile = "pauseButtonDown.png", .width = 69,
                                   .height = 51, .x = 30, .y = 23, .id = "bt01"},
                                  [this] { pause(); });
}

// Raising the pieces one by one in this order leaves the last on top, so each label must follow
// its button or the button would cover it. The sound icon is listed only once a pause has made it.
std::vector<PausePanel::Piece> PausePanel::frontOrder() const {
    std::vector<Piece> out{{frame_, PanelPiece::Frame},
                           {resume_.button, PanelPiece::ResumeButton},
                           {resume_.label, PanelPiece::ResumeLabel},
                           {quit_.button, PanelPiece::QuitButton},
                           {quit_.label, PanelPiece::QuitLabel}};
    if (sound_) out.push_back({sound_->icon().shared_from_this(), PanelPiece::SoundIcon});
    out.push_back({scoreLine_, PanelPiece::ScoreLine});
    out.push_back({questionLine_, PanelPiece::QuestionLine});
    return out;
}

void PausePanel::pause() {
    // A finger held on the button across the answer or the time-out is no pause: the
    // feedback has raised the blocker over the button.
    if (state_ != State::Hidden || !question_.awaitingAnswer || !frame_) return;
    app_.logEvent("Game Paused");
    if (sound_) sound_->icon().removeSelf();
    sound_ = std::make_unique<SoundToggle>(
        app_, kit_, group_, click_,
        SoundToggle::Spec{.size = kSoundIconSize, .cx = kPanelX, .cy = panelPlace(PanelPiece::SoundIcon).hiddenY,
                          .stopsSound = true});
    holdQuestion(app_, kit_.game(), &handle_);

    // The blocker goes up before the pieces do; the other way round it would lie over the buttons.
    blocker_->toFront();
    moves_.push_back(kit_.tween(blocker_, {.time = kPauseBlockerFadeMs, .alpha = kPanelDarkness}));
    for (const auto& piece : frontOrder()) piece.object->toFront();
    // The last resume left both buttons dead, so each pause has to switch them on again.
    quit_.setLive(true);
    resume_.setLive(true);
    state_ = State::Dropping;
    drop(0);
}

// The score line rests at 80, so the five steps take it to 80, -13, 80, 33 and 80, which lasts 750
// ms in all. The call with step 5 finds no entry left and only marks the panel as resting.
void PausePanel::drop(size_t step) {
    if (step >= kDropSteps.size()) {
        state_ = State::Resting;
        return;
    }
    const auto [rise, ms] = kDropSteps[step];
    for (const auto& piece : frontOrder()) {
        engine::TweenSpec spec{.time = ms, .y = panelPlace(piece.which).pauseY - rise};
        // Every step starts for all pieces together when the frame ends the step before.
        if (piece.which == PanelPiece::Frame) spec.onComplete = [this, step] { drop(step + 1); };
        moves_.push_back(kit_.tween(piece.object, std::move(spec)));
    }
}

// A full drop gathers 41 ids, one for the blocker and eight for each of the five steps. They stay
// in the list until a resume clears it.
void PausePanel::stopMoves() {
    for (auto id : moves_) kit_.cancelTween(id);
    moves_.clear();
}

void PausePanel::resumeFromPause() {
    if (state_ != State::Dropping && state_ != State::Resting) return;
    // Leaving the two accepted states first makes a second touch on RESUME, or one on QUIT GAME,
    // return at its opening check.
    state_ = State::Rising;
    quit_.setLive(false);
    resume_.setLive(false);
    // No step of the drop or of the blocker's fade-in runs against the way back.
    stopMoves();
    // The question goes on only when the fade is over, and pause() refuses to start until the
    // state is Hidden again. This tween's id is not put into moves_, so stopMoves() cannot cancel
    // the release.
    kit_.tween(blocker_, {.time = kPanelResumeMs, .alpha = 0, .onComplete = [this] {
                              releaseQuestion(app_, kit_.game(), &handle_);
                              blocker_->toBack();
                              state_ = State::Hidden;
                          }});
    for (const auto& piece : frontOrder())
        kit_.tween(piece.object, {.time = kPanelResumeMs, .y = panelPlace(piece.which).hiddenY});
    app_.logEvent("Game Resumed");
}

// Asking changes no state, so the panel goes on dropping or resting behind the question and RESUME
// still passes its own check. The game is left only if confirmQuit() runs the callback.
void PausePanel::quit() {
    if (state_ != State::Dropping && state_ != State::Resting) return;
    confirmQuit(kit_, [this] { quitGame(app_, kit_, kQuitEvent, &handle_); });
}

}  // namespace pellorim
