#pragma once
// The answer of one question: the release of one of its four answer buttons or, while the
// clock runs, the time-out, whichever comes first; the other, and any second release, is
// turned away. A release stops the clock and the countdown sounds and leads to the right
// answer's feedback or the wrong answer's; the time-out lets the clock's last ticks and a
// playing countdown run on. Either way the question ends once, through `nextQuestion`.
//
// One of these belongs to each question scene, made when the scene opens its badges
// connection, which it owns. Everything the feedback starts runs in a kit of its own inside
// the question's, so nothing of it outlives the question or this object.
#include <memory>

#include "engine/kit/scene_kit.h"
#include "engine/ui/image_button.h"
#include "quiz/badge_store.h"
#include "quiz/miss_feedback.h"
#include "quiz/question_parts.h"
#include "quiz/right_answer_feedback.h"

namespace pellorim {

class AnswerFeedback {
public:
    explicit AnswerFeedback(QuestionParts& parts);
    ~AnswerFeedback();
    AnswerFeedback(const AnswerFeedback&) = delete;
    AnswerFeedback& operator=(const AnswerFeedback&) = delete;

    /// The handler of the answer button of a slot (1 to 4 from the top). A press does
    /// nothing beyond the button's own pressed image; the answer buttons make no click.
    void onAnswerButton(int slot, engine::ButtonPhase phase);
    /// The question's time-out.
    void onTimeOut();

private:
    void showWrongAnswer();
    void finish(bool miss);
    void play(engine::SoundHandle sound);

    QuestionParts& parts_;
    BadgeStore badges_;
    std::unique_ptr<engine::SceneKit> kit_;
    RightAnswerFeedback right_;
    MissFeedback miss_;
    bool finished_ = false;
};

}  // namespace pellorim
