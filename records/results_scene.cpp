#include "records/results_scene.h"

#include "shell/click_button.h"
#include "shell/format_score.h"
#include "shell/leaderboard_ids.h"
#include "shell/pop_in_bounce.h"
#include "shell/startup.h"
#include "shell/touch_blocker.h"

namespace pellorim {

ResultsScene::ResultsScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}

std::shared_ptr<engine::Group> ResultsScene::create() {
    group_ = std::make_shared<engine::Group>();
    // While clear, the round's suspension handling, which outlives its scenes, does nothing.
    kit().game().isActive = false;
    blocker_ = newTouchBlocker(kit(), *group_);
    veilText_ = newVeilText(kit(), *group_);
    click_.emplace(app_.audio);
    newHighScoreSound_ = app_.audio.loadSound("new_high_score.wav");
    listenForKeys({.back = [] {}, .menu = [this] { leaveByMenuKey(); }, .consumes = true});
    store_.emplace(HighScoreStore::open(app_.storage, app_.console));
    app_.newObject(*group_, "background_menu_new.png", 360, 570, 160, 240);

    const auto boards = LeaderboardIds::fromSettings(app_.settings);
    const LeaderboardPost post{boards, app_.onIPhoneOS(), app_.services.socialGaming.get(),
                               app_.services.analytics.get()};
    game_ = recordGame(app_.session, *store_, row_, post, app_.console);

    buildLayout();
    buildButtons();
    if (game_.shareRow)
        share_ = std::make_unique<ScoreShare>(app_, kit(), *group_, *game_.shareRow, game_.totalScore,
                                              [this] { return name_ && name_->editing(); });
    lifeCycleListener_ = kit().onSystemEvent([this](const engine::SystemEvent& e) { onSystemEvent(e); });
    return group_;
}

void ResultsScene::text(const std::string& content, float x, float y, float size, engine::TextAlign align) {
    app_.newRetinaText(*group_, content, x, y, "Impact", size, align, engine::Color::white());
}

void ResultsScene::buildLayout() {
    const std::string score = formatScore(game_.totalScore);
    const std::string right = std::to_string(game_.correctAnswers);
    switch (game_.layout) {
        case ResultsLayout::NewHighScore:
            if (app_.session.soundOn() && app_.audio.isValid(newHighScoreSound_)) app_.audio.play(newHighScoreSound_);
            app_.newObject(*group_, "NewHighScoreText.png", 300, 44, 160, 50);
            app_.newObject(*group_, "backDrop.png", 320, 185, 160, 182);
            app_.newObject(*group_, "scoreFB.png", 300, 81, 160, 145);
            app_.newObject(*group_, "nameBox.png", 300, 54, 160, 230);
            text(score, 162, 132, 28, engine::TextAlign::Center);
            text(right, 155, 165, 20, engine::TextAlign::Left);
            name_ = std::make_unique<NameEntry>(app_, kit(), *group_, [this](const std::string& name) {
                row_.name(*store_, name);
            });
            break;
        case ResultsLayout::GameOver:
            app_.newObject(*group_, "GameOver.png", 280, 61, 160, 50);
            app_.newObject(*group_, "backDrop.png", 320, 101, 160, 165);
            app_.newObject(*group_, "scoreFB.png", 300, 81, 160, 165);
            text(score, 162, 152, 28, engine::TextAlign::Center);
            text(right, 155, 185, 20, engine::TextAlign::Left);
            break;
        case ResultsLayout::Casual:
            app_.newObject(*group_, "GameOver.png", 280, 61, 160, 50);
            text("CORRECT ANSWERS: " + right, 160, 110, 26, engine::TextAlign::Center);
            break;
    }
}

void ResultsScene::buildButtons() {
    std::vector<BounceRow> rows(2);
    button(results::kReplayY, "RE-PLAY", "bt01", "Press Play Button", LeaveRoutine::Choice::Replay, rows[0]);
    button(results::kMenuY, "MENU", "bt02", "Press Menu Button", LeaveRoutine::Choice::Menu, rows[1]);
    popInBounce(kit(), rows, results::kButtonRowDelayMs);
}

std::shared_ptr<engine::ImageButton> ResultsScene::button(float y, const std::string& label, const std::string& id,
                                                          const std::string& event, LeaveRoutine::Choice choice,
                                                          BounceRow& row) {
    auto made = newClickButton(app_, kit(), *group_, *click_,
                               {.defaultFile = "blankButton.png", .overFile = "blankButtonFlipped.png",
                                .width = results::kButtonWidth, .height = results::kButtonHeight,
                                .x = results::kButtonX, .y = y, .id = id},
                               [this, event, choice] {
                                   app_.logEvent(event);
                                   leave(choice);
                               });
    auto caption = app_.newRetinaText(*group_, label, results::kButtonX, y, "Impact", results::kButtonLabelSize,
                                      engine::TextAlign::Center, engine::Color::black());
    row = {made, caption};
    return made;
}

void ResultsScene::leave(LeaveRoutine::Choice choice) {
    const auto step = leaving_.press(choice);
    if (step == LeaveRoutine::PressStep::Nothing) return;
    if (step == LeaveRoutine::PressStep::GoOn) {
        showLoadingVeil(*blocker_, *veilText_);
        goOn();
        return;
    }
    if (name_) name_->close();
    showLoadingVeil(*blocker_, *veilText_);
    if (app_.services.banner) app_.services.banner->hide();
    if (app_.services.fullscreen)
        app_.services.fullscreen->request(kit().guardArgs(std::function<void(const engine::FullscreenAdEvent&)>(
            [this](const engine::FullscreenAdEvent& e) { fullscreenAdListener(e); })));
}

void ResultsScene::fullscreenAdListener(const engine::FullscreenAdEvent& event) {
    app_.console.line("Event: " + event.type);
    switch (leaving_.advertEvent(event.type)) {
        case LeaveRoutine::AnswerStep::GoOn: goOn(); break;
        case LeaveRoutine::AnswerStep::LowerVeil: hideLoadingVeil(*blocker_, *veilText_); break;
        case LeaveRoutine::AnswerStep::Nothing: break;
    }
}

void ResultsScene::goOn() {
    showBanner(app_);
    removeLifeCycleListener();
    if (leaving_.choice() == LeaveRoutine::Choice::Replay) {
        resetSessionForReplay(app_.session);
        changeScene("playArcade", engine::SceneEffect::MoveFromRight);
    } else {
        resetSession(app_.session);
        changeScene("menu", engine::SceneEffect::MoveFromLeft);
    }
}

void ResultsScene::leaveByMenuKey() {
    if (!leaving_.leaveByMenuKey()) return;
    removeLifeCycleListener();
    resetSession(app_.session);
    changeScene("menu", engine::SceneEffect::MoveFromLeft);
}

void ResultsScene::onSystemEvent(const engine::SystemEvent& event) {
    if (event.type != engine::SystemEventType::ApplicationResume) return;
    if (leaving_.resume() == LeaveRoutine::AnswerStep::LowerVeil) hideLoadingVeil(*blocker_, *veilText_);
}

void ResultsScene::removeLifeCycleListener() {
    if (lifeCycleListener_) kit().removeSystemListener(*lifeCycleListener_);
    lifeCycleListener_.reset();
}

}  // namespace pellorim
