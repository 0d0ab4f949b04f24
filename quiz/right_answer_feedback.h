#pragma once
// `onRightAnswer`: the answer scores (the points in play times the streak), the badges of
// arcade and survival move on, and the feedback plays: the "correct" art, the points flying
// in letter by letter, with a streak of 2 or more the multiplier and the count-up to the
// awarded points, then a hold (or the badge pop-ups) and the fly-out to the next question.
#include <functional>
#include <memory>

#include "engine/kit/scene_kit.h"
#include "quiz/badge_store.h"
#include "quiz/question_parts.h"
#include "quiz/scoring.h"

namespace pellorim {

class RightAnswerFeedback {
public:
    /// Everything it starts belongs to `kit`; `finish` ends the question.
    RightAnswerFeedback(QuestionParts& parts, engine::SceneKit& kit, BadgeStore& badges,
                        std::function<void()> finish);

    void onRightAnswer();

private:
    void showPoints(const RightAnswerScore& score);
    void countUp(const RightAnswerScore& score);
    void flyOut();

    QuestionParts& parts_;
    engine::SceneKit& kit_;
    BadgeStore& badges_;
    std::function<void()> finish_;
    std::shared_ptr<engine::ImageRect> image_;
};

}  // namespace pellorim
