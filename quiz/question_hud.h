#pragma once
// The fixed parts of a question's screen: background, tagline panel, score bar, clock
// bar and backdrop, with the game's score (not in casual) and the question's number. Both
// texts are written once: the score on screen is the total before this question.
#include <memory>

#include "shell/app.h"

namespace pellorim {

struct QuestionHud {
    std::shared_ptr<engine::ImageRect> background, taglinePanel, scoreBar, clockBar, backdrop;
    std::shared_ptr<engine::Text> gameScore;  ///< null in casual
    std::shared_ptr<engine::Text> questionNumber;

    static QuestionHud make(App& app, engine::Group& group);
};

/// White Impact at size 24, the HUD's and the clock's texts.
std::shared_ptr<engine::Text> hudText(App& app, engine::Group& group, const std::string& text, float x, float y,
                                      engine::TextAlign align);

}  // namespace pellorim
