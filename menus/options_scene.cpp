#include "menus/options_scene.h"

namespace pellorim {

std::shared_ptr<engine::Group> OptionsScene::create() {
    auto group = newScreenWithBackground();
    addBackButton(*group);
    return group;
}

}  // namespace pellorim
