#include "quiz/question_layout.h"

#include "quiz/answer_layout.h"

namespace pellorim {

QuestionLayout QuestionLayout::make(engine::SceneKit& kit, engine::Group& group, const DrawnQuestion& question,
                                    int rightSlot, const RoundStyles& styles) {
    QuestionLayout layout;
    auto& stage = kit.stage();
    layout.tagline = engine::Paragraph::make(stage, group, question.tagline, kTaglineWrap, styles.tagline);
    layout.tagline->placeCenteredOn(162, 94);
    layout.tagline->alpha = 0;
    kit.tween(layout.tagline, {.time = kTaglineFadeMs, .alpha = 1.0f});

    const auto answers = answersBySlot(rightSlot);
    for (int slot = 1; slot <= kAnswerSlots; ++slot) {
        const int answer = answers[slot - 1];
        const std::string& title = answer == 0 ? question.title : question.decoyTitles[answer - 1];
        auto paragraph = engine::Paragraph::make(stage, group, title, kTitleWrap, styles.answer);
        paragraph->placeLeftMiddleAt(kTitleLeft, slotY(slot));
        // A touch on a title goes through to the button under it.
        paragraph->hitEnabled = false;
        layout.titles[slot - 1] = std::move(paragraph);
    }
    return layout;
}

}  // namespace pellorim
