#include "quiz/reload_scene.h"

#include "quiz/question_end.h"
#include "shell/touch_blocker.h"

namespace pellorim {

std::shared_ptr<engine::Group> ReloadScene::create() {
    auto group = std::make_shared<engine::Group>();
    auto blocker = newTouchBlocker(kit(), *group);
    auto veilText = newVeilText(kit(), *group);
    showLoadingVeil(*blocker, *veilText);
    kit().after(kCoverMs, [this] { changeScene(kOddQuestionScene, engine::SceneEffect::MoveFromRight); });
    return group;
}

}  // namespace pellorim
