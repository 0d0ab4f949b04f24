#pragma once
// A question stand-in for the round's panels: a group on the stage with its blocker, the
// question's state, a handle that records what the panels ask of it, a kit that ends as the
// question would, a frame-counted clock and a countdown sound to watch.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "quiz/question_handle.h"
#include "quiz/question_state.h"
#include "shell/touch_blocker.h"
#include "tests/support/game_fixture.h"

namespace testing_support {

struct RecordingQuestion : pellorim::QuestionHandle {
    explicit RecordingQuestion(engine::SceneKit& kit) : kit(kit) {}
    bool closeTaglines() override { return std::exchange(taglinesOpen, false); }
    void setAnswersEnabled(bool enabled) override { answersEnabled = enabled; }
    void leaveForMenu() override {
        ++leaves;
        kit.gotoScene("menu", engine::SceneEffect::MoveFromLeft);
        kit.end();
    }
    engine::SceneKit& kit;
    bool taglinesOpen = true;
    bool answersEnabled = true;
    int leaves = 0;
};

struct PanelFixture : GameFixture {
    std::unique_ptr<engine::SceneKit> questionKit;
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Rect> blocker;
    pellorim::QuestionState state;
    std::shared_ptr<RecordingQuestion> question;
    int clockTicks = 0;

    void SetUp() override {
        launch();
        drive->advanceMs(1100);
        questionKit = eng->makeKit();
        group = eng->stage.newGroup(eng->stage.root());
        blocker = pellorim::newTouchBlocker(*questionKit, *group);
        question = std::make_shared<RecordingQuestion>(*questionKit);
        questionKit->game().isActive = true;
    }

    /// The session of a game under way.
    void inGame(std::int64_t mode, std::int64_t total, std::int64_t progress, std::int64_t score) {
        auto& s = app().session;
        s.gameTypeValue = mode;
        s.gameQuestionsTotal = total;
        s.gameProgress = progress;
        s.totalScore = score;
        s.gameTimer = 1;
    }
    /// A frame-counted tick every second, as the question's clock.
    void startClock() { questionKit->performAfterDelay(1, [this] { ++clockTicks; }, 20); }
    /// The slow countdown loop on its channel.
    void playCountdown() {
        auto& audio = host->audio();
        audio.play(audio.loadSound("countdown_loop_slow.wav"), {.channel = 31, .loops = 2});
    }
    bool active() { return eng->game.isActive; }
    const std::vector<std::string>& events() { return fakes.analytics->events; }
    bool logged(const std::string& event) {
        return std::count(events().begin(), events().end(), event) > 0;
    }
    /// The frontmost visible object showing a file.
    engine::ImageRect* shown(const std::string& file) {
        auto all = drive->images(file, true);
        return all.empty() ? nullptr : all.back();
    }
    engine::Text* line(const std::string& text) { return drive->text(text, true); }
    /// Touches the centre of an object: the touch begins and ends there.
    void touchObject(const engine::DisplayObject& object) {
        const auto p = HeadlessDriver::contentPosition(object);
        drive->touch(engine::TouchPhase::Began, p.x, p.y);
        drive->touch(engine::TouchPhase::Ended, p.x, p.y);
    }
};

}  // namespace testing_support
