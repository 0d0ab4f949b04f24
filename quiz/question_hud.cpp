/*
 * Creates the fixed pieces of the question screen in the given group and hands them back in one
 * struct for later updates. The texts are made last, after the bars they stand on, and show the
 * session's values as they are at the call.
 */
#include "quiz/question_hud.h"

#include "shell/format_score.h"

namespace pellorim {

std::shared_ptr<engine::Text> hudText(App& app, engine::Group& group, const std::string& text, float x, float y,
                                      engine::TextAlign align) {
    return app.newRetinaText(group, text, x, y, "Impact", 24, align, engine::Color::white());
}

QuestionHud QuestionHud::make(App& app, engine::Group& group) {
    const auto& session = app.session;
    QuestionHud hud;
    hud.background = app.newObject(group, "background_menu_new.png", 360, 570, 160, 240);
    hud.taglinePanel = app.newObject(group, "taglineBackground.png", 300, 87, 160, 95);
    hud.scoreBar = app.newObject(group, "scoreTopBack.png", 250, 31, 185, 25);
    hud.clockBar = app.newObject(group, "timeScoreBack.png", 299, 33, 160, 167);
    hud.backdrop = app.newObject(group, "backDrop.png", 320, 420, 160, 208);
    hud.backdrop->alpha = 0.8f;
    // Mode 3 is casual, which shows no score: `gameScore` stays unset there, so code that updates
    // it must check first.
    if (session.gameTypeValue != 3)
        hud.gameScore = hudText(app, group, formatScore(session.totalScore.value_or(0)), 300, 24,
                                engine::TextAlign::Right);
    // A session without a question number shows 1, as one without a score shows zero points.
    hud.questionNumber = hudText(app, group, std::to_string(session.gameProgress.value_or(1)), 70, 24,
                                 engine::TextAlign::Left);
    return hud;
}

}  // namespace pellorim
