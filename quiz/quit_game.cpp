#include "quiz/quit_game.h"

#include "engine/audio/audio.h"
#include "engine/ui/alert.h"

namespace pellorim {

void confirmQuit(engine::SceneKit& kit, std::function<void()> quit) {
    engine::Alert::show(kit, {.title = "Sure you want to quit?",
                              .message = "All progress will be lost.",
                              .buttons = {"Quit Game", "Nevermind"},
                              .onComplete =
                                  [quit = std::move(quit)](const engine::AlertEvent& e) {
                                      if (!e.cancelled() && e.index == 1 && quit) quit();
                                  },
                              .dismissOnOutsideTap = true});
}

void quitGame(App& app, engine::SceneKit& kit, const std::string& eventText, QuestionHandle* question) {
    app.logEvent(eventText);
    kit.game().isActive = false;
    kit.game().cancelAll();
    resetSession(app.session);
    if (question) question->leaveForMenu();
    else kit.gotoScene("menu", engine::SceneEffect::MoveFromLeft);
    // After the question has ended, so that no completion of its sounds acts on the stop.
    app.audio.stopAll();
}

}  // namespace pellorim
