#pragma once
// What a question shows when its draw gives no question (a table with no taglines or too
// few movies, a copy that cannot be read): a short message over the tagline panel and a
// MENU button, never a question with answers missing. The game cannot go on, so MENU ends
// it as a quit does.
#include <functional>
#include <memory>

#include "engine/ui/image_button.h"
#include "engine/ui/paragraph.h"
#include "quiz/question_draw.h"
#include "shell/app.h"
#include "shell/click_sound.h"

namespace pellorim {

/// The message a player reads for a failure.
const char* noQuestionMessage(DrawFailure failure);

struct NoQuestionView {
    std::shared_ptr<engine::Paragraph> message;
    std::shared_ptr<engine::ImageButton> menuButton;

    static NoQuestionView make(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click,
                               const engine::ParagraphStyle& style, DrawFailure failure,
                               std::function<void()> toMenu);
};

}  // namespace pellorim
