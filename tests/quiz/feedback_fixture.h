#pragma once
// One question's answer handling on its own: the pieces a question scene hands to it (its
// group, blocker, the three effect texts, the sounds, the state of a drawn question), built
// in a kit of their own over the running game, and a record of how the question ended. A
// test answers or times out, runs the clock, and looks at the feedback frame by frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/effect_text.h"
#include "quiz/answer_feedback.h"
#include "quiz/question_parts.h"
#include "shell/touch_blocker.h"
#include "tests/support/game_fixture.h"

namespace quiz_tests {

struct QuestionEnding {
    bool miss;
    double atMs;  ///< after the answer
};

struct FeedbackFixture : testing_support::GameFixture {
    struct Question {
        std::unique_ptr<engine::SceneKit> kit;
        std::shared_ptr<engine::Group> group;
        pellorim::QuestionState state;
        pellorim::RoundSounds sounds;
        std::shared_ptr<engine::Rect> blocker;
        std::unique_ptr<engine::EffectText> points, multiplier, reveal;
        engine::ParagraphStyle caption{.font = "Impact", .size = 18, .lineHeight = 1.4f,
                                       .align = engine::TextAlign::Center, .color = engine::Color::white()};
        std::optional<pellorim::QuestionParts> parts;
        std::unique_ptr<pellorim::AnswerFeedback> feedback;
    };

    /// A game of a mode under way, and its question with the right title in slot 1; the run
    /// starts here unless the test has started it.
    void build(std::int64_t mode, const std::string& title = "Jaws", std::int64_t category = 13,
               std::int64_t pointsInPlay = 200, std::int64_t streakBefore = 0, const std::string& platform = "Linux") {
        q.reset();  // an earlier question goes before its run does
        endings.clear();
        if (!host) launch(platform);
        auto& s = app().session;
        s.gameTypeValue = mode;
        s.gameQuestionsTotal = mode == 2 ? 0 : 10;
        s.gameTimer = 1;
        s.gameProgress = 1;
        s.totalScore = 0;
        s.correctAnswers = 0;
        s.numberCorrectAnswers = streakBefore;
        app().charsets.registerFromDescriptor("Impact_84_GRAY", "Impact_84");
        app().charsets.registerFromDeviceFont(
            "Verdana-Bold", "Verdana-Bold", 14,
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'*@():,$.!-%+?;#/_&");

        q = std::make_unique<Question>();
        q->kit = kit().child();
        q->group = app().stage().newGroup(app().root());
        q->state.rightSlot = 1;
        q->state.pointsInPlay = pointsInPlay;
        q->state.question.title = title;
        q->state.question.category = category;
        q->sounds = pellorim::RoundSounds::load(app().audio);
        q->blocker = pellorim::newTouchBlocker(*q->kit, *q->group);
        auto text = [&](engine::EffectTextStyle style) {
            return std::make_unique<engine::EffectText>(*q->kit, app().charsets, *q->group, std::move(style));
        };
        q->points = text({.charset = "Impact_84_GRAY", .x = 160, .y = 300, .lineSpacing = -4, .scale = 0.5f});
        q->multiplier = text({.charset = "Impact_84_GRAY", .x = 160, .y = 260, .lineSpacing = -4, .scale = 0.5f});
        q->reveal = text({.charset = "Verdana-Bold", .x = 161, .y = 278, .origin = engine::TextOrigin::TopCenter,
                          .charSpacing = -2, .lineSpacing = -6, .wrapWidth = 265.0f});
        auto* question = q.get();
        q->parts.emplace(pellorim::QuestionParts{
            .app = app(),
            .kit = *q->kit,
            .group = *q->group,
            .state = q->state,
            .sounds = q->sounds,
            .blocker = q->blocker,
            .pointsText = *q->points,
            .multiplierText = *q->multiplier,
            .revealText = *q->reveal,
            .captionStyle = q->caption,
            .visibleHeight = app().stage().visibleHeight(),
            .nextQuestion = q->kit->guardArgs(std::function<void(bool)>([this, question](bool miss) {
                endings.push_back({miss, eng->now() - answeredAt});
                question->points->remove();
                question->multiplier->remove();
                question->reveal->remove();
            }))});
        q->feedback = std::make_unique<pellorim::AnswerFeedback>(*q->parts);
    }

    void release(int slot) {
        answeredAt = eng->now();
        q->feedback->onAnswerButton(slot, engine::ButtonPhase::Release);
    }
    void timeOut() {
        answeredAt = eng->now();
        q->feedback->onTimeOut();
    }
    /// Runs frames until `ms` after the answer.
    void runTo(double ms) {
        while (eng->now() < answeredAt + ms - 1e-6) drive->frames(1);
    }
    double since() const { return eng->now() - answeredAt; }
    /// Runs frame by frame until `done` holds; the time since the answer, or -1.
    template <typename Done>
    double whenFirst(Done done, double limitMs = 20000) {
        while (since() < limitMs) {
            drive->frames(1);
            if (done()) return since();
        }
        return -1;
    }
    /// The scene's question ends, as a quit or a scene change ends it.
    void endQuestion() { q->kit->end(); }

    /// The feedback art of a file on screen, or null.
    engine::ImageRect* art(const std::string& file) { return drive->image(file); }

    std::unique_ptr<Question> q;
    std::vector<QuestionEnding> endings;
    double answeredAt = 0;
};

}  // namespace quiz_tests
