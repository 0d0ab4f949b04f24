#include "quiz/register_quiz.h"

#include "quiz/bare_question_scene.h"
#include "quiz/game_select_scene.h"
#include "quiz/instructions_scene.h"
#include "quiz/picker_scene.h"
#include "quiz/question_end.h"
#include "quiz/question_scene.h"
#include "quiz/reload_scene.h"
#include "quiz/round_host.h"
#include "quiz/timed_mode_scene.h"

namespace pellorim {

void registerQuizScenes(App& app) {
    app.registerScene("gameSelect", [&app](engine::SceneKit& kit) { return std::make_unique<GameSelectScene>(app, kit); });
    for (const Picker picker : {Picker::Arcade, Picker::Casual, Picker::Survival})
        app.registerScene(std::string(pickerSpec(picker).scene), [&app, picker](engine::SceneKit& kit) {
            return std::make_unique<PickerScene>(app, kit, picker);
        });
    app.registerScene("instructions",
                      [&app](engine::SceneKit& kit) { return std::make_unique<InstructionsScene>(app, kit); });
    // The round's host outlives every question: the two factories keep it for the run.
    auto round = std::make_shared<RoundHost>(app);
    for (const char* name : {kOddQuestionScene, kEvenQuestionScene})
        app.registerScene(name, [&app, round, name](engine::SceneKit& kit) {
            return std::make_unique<QuestionScene>(app, kit, *round, name);
        });
    // Screens beside the live game: nothing the player meets leads to them.
    app.registerScene(kBareQuestionScene,
                      [&app](engine::SceneKit& kit) { return std::make_unique<BareQuestionScene>(app, kit); });
    app.registerScene(kTimedModeScene,
                      [&app](engine::SceneKit& kit) { return std::make_unique<TimedModeScene>(app, kit); });
    app.registerScene(kReloadScene, [&app](engine::SceneKit& kit) { return std::make_unique<ReloadScene>(app, kit); });
}

}  // namespace pellorim
