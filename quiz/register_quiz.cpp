#include "quiz/register_quiz.h"

#include "quiz/game_select_scene.h"
#include "quiz/instructions_scene.h"
#include "quiz/picker_scene.h"

namespace pellorim {

void registerQuizScenes(App& app) {
    app.registerScene("gameSelect", [&app](engine::SceneKit& kit) { return std::make_unique<GameSelectScene>(app, kit); });
    for (const Picker picker : {Picker::Arcade, Picker::Casual, Picker::Survival})
        app.registerScene(std::string(pickerSpec(picker).scene), [&app, picker](engine::SceneKit& kit) {
            return std::make_unique<PickerScene>(app, kit, picker);
        });
    app.registerScene("instructions",
                      [&app](engine::SceneKit& kit) { return std::make_unique<InstructionsScene>(app, kit); });
}

}  // namespace pellorim
