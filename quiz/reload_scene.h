#pragma once
// `reload`: a loading cover that only the bare question screen leads to. The veil is up
// from the start and the round's first question follows a second later.
#include <memory>

#include "shell/game_scene.h"

namespace pellorim {

inline constexpr const char* kReloadScene = "reload";

class ReloadScene : public GameScene {
public:
    static constexpr double kCoverMs = 1000;

    ReloadScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}
    std::shared_ptr<engine::Group> create() override;
};

}  // namespace pellorim
