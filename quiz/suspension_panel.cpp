#include "quiz/suspension_panel.h"

#include "quiz/panel_layout.h"
#include "quiz/question_hold.h"
#include "quiz/quit_game.h"

namespace pellorim {

SuspensionPanel::SuspensionPanel(App& app) : app_(app), ownerKit_(app.makeOwnerKit()), click_(app.audio) {}

void SuspensionPanel::onSuspend(const std::weak_ptr<QuestionHandle>& showing) {
    showing_ = showing;
    if (state_ == State::Closed && ownerKit_->game().isActive) open();
}

void SuspensionPanel::questionShown(const std::weak_ptr<QuestionHandle>& showing) {
    showing_ = showing;
    if (!isOpen()) return;
    auto question = showing_.lock();
    holdQuestion(app_, ownerKit_->game(), question.get());
}

void SuspensionPanel::open() {
    auto question = showing_.lock();
    holdQuestion(app_, ownerKit_->game(), question.get());
    app_.logEvent("Game Paused App Suspend");
    panelKit_ = ownerKit_->child();
    makePieces();
    state_ = State::Open;
}

void SuspensionPanel::makePieces() {
    auto& kit = *panelKit_;
    auto& stage = kit.stage();
    group_ = stage.newGroup(stage.overlay());
    blocker_ = stage.newRect(*group_, stage.screenOriginX(), stage.screenOriginY(), stage.visibleWidth(),
                             stage.visibleHeight(), engine::Color::black());
    blocker_->alpha = kPanelDarkness;
    kit.onTouch(*blocker_, [](const engine::TouchEvent&) { return true; });
    frame_ = newPanelFrame(app_, *group_, panelPlace(PanelPiece::Frame).suspensionY);
    resume_ = PanelButton::make(app_, kit, *group_, click_, "RESUME", kSuspensionLabelSize,
                                panelPlace(PanelPiece::ResumeButton).suspensionY, [this] { resumeFromSuspension(); });
    quit_ = PanelButton::make(app_, kit, *group_, click_, "QUIT GAME", kSuspensionLabelSize,
                              panelPlace(PanelPiece::QuitButton).suspensionY, [this] { quit(); });
    const auto& s = app_.session;
    scoreLine_ = newPanelLine(app_, *group_, panelScoreLine(s), 40, panelPlace(PanelPiece::ScoreLine).suspensionY);
    questionLine_ =
        newPanelLine(app_, *group_, panelQuestionLine(s), 20, panelPlace(PanelPiece::QuestionLine).suspensionY);
    sound_ = std::make_unique<SoundToggle>(
        app_, kit, *group_, click_,
        SoundToggle::Spec{.size = kSoundIconSize, .cx = kPanelX, .cy = panelPlace(PanelPiece::SoundIcon).suspensionY,
                          .stopsSound = true});
}

void SuspensionPanel::resumeFromSuspension() {
    if (state_ != State::Open) return;
    state_ = State::Rising;
    resume_.setLive(false);
    quit_.setLive(false);
    auto& kit = *panelKit_;
    kit.tween(blocker_, {.time = kPanelResumeMs, .alpha = 0, .onComplete = [this] {
                             auto question = showing_.lock();
                             releaseQuestion(app_, ownerKit_->game(), question.get());
                             close();
                         }});
    const std::pair<std::shared_ptr<engine::DisplayObject>, PanelPiece> rising[] = {
        {frame_, PanelPiece::Frame},
        {resume_.button, PanelPiece::ResumeButton},
        {resume_.label, PanelPiece::ResumeLabel},
        {quit_.button, PanelPiece::QuitButton},
        {quit_.label, PanelPiece::QuitLabel},
        {scoreLine_, PanelPiece::ScoreLine},
        {questionLine_, PanelPiece::QuestionLine},
        {sound_->icon().shared_from_this(), PanelPiece::SoundIcon}};
    for (const auto& [object, which] : rising)
        kit.tween(object, {.time = kPanelResumeMs, .y = panelPlace(which).hiddenY});
    app_.logEvent("Game Resumed App Suspend");
}

void SuspensionPanel::quit() {
    if (state_ != State::Open) return;
    confirmQuit(*panelKit_, [this] {
        close();
        auto question = showing_.lock();
        quitGame(app_, *ownerKit_, kSuspendedQuitEvent, question.get());
    });
}

void SuspensionPanel::close() {
    state_ = State::Closed;
    if (group_) group_->removeSelf();
    group_.reset();
    blocker_.reset();
    frame_.reset();
    scoreLine_.reset();
    questionLine_.reset();
    resume_ = {};
    quit_ = {};
    // The kit goes first: nothing it guards may reach the toggle once it is gone.
    panelKit_.reset();
    sound_.reset();
}

}  // namespace pellorim
