#pragma once
// `gameType`: a "Timed Mode" start screen that no live scene leads to. Its play button
// starts a round with whatever the session holds; its back button stands off the screen.
#include <memory>
#include <optional>

#include "shell/click_sound.h"
#include "shell/game_scene.h"

namespace pellorim {

inline constexpr const char* kTimedModeScene = "gameType";

class TimedModeScene : public GameScene {
public:
    TimedModeScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}
    std::shared_ptr<engine::Group> create() override;

private:
    std::optional<ClickSound> click_;
};

}  // namespace pellorim
