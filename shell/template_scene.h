#pragma once
// The skeleton of a screen: `create` makes the screen's group and hands it over, with
// nothing in it, no key listener and no change of scene. No screen of the game leads here;
// a new screen starts as a copy of this one.
#include <memory>

#include "shell/game_scene.h"

namespace pellorim {

class TemplateScene : public GameScene {
public:
    TemplateScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}
    std::shared_ptr<engine::Group> create() override;
};

}  // namespace pellorim
