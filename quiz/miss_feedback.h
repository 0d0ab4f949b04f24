#pragma once
// `revealCorrectAnswer`: the common course of a wrong answer and a time-out, given the
// feedback art already on top: the caption "CORRECT ANSWER:" fades in, the right title flies
// in letter by letter, and 2 s of counted frames after the fly-in has reported complete
// everything spins out and the question ends as a miss.
#include <functional>
#include <memory>

#include "engine/kit/scene_kit.h"
#include "engine/ui/paragraph.h"
#include "quiz/question_parts.h"

namespace pellorim {

class MissFeedback {
public:
    /// Everything it starts belongs to `kit`; `finish` ends the question.
    MissFeedback(QuestionParts& parts, engine::SceneKit& kit, std::function<void()> finish);

    void revealCorrectAnswer(std::shared_ptr<engine::ImageRect> art);

private:
    void flyOut();

    QuestionParts& parts_;
    engine::SceneKit& kit_;
    std::function<void()> finish_;
    std::shared_ptr<engine::ImageRect> art_;
    std::shared_ptr<engine::Paragraph> caption_;
};

}  // namespace pellorim
