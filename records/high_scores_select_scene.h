#pragma once
// `highscoresSelect`: an older chooser of the high-score tables that no scene leads to. One
// button per table opens the tables screen (on its first page, whichever was pressed),
// one more the badge grid, and the back button the menu. Its keys get the system's
// default handling.
#include <memory>
#include <optional>

#include "shell/click_sound.h"
#include "shell/game_scene.h"

namespace pellorim {

inline constexpr const char* kHighScoresSelectScene = "highscoresSelect";

class HighScoresSelectScene : public GameScene {
public:
    HighScoresSelectScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}
    std::shared_ptr<engine::Group> create() override;

private:
    std::optional<ClickSound> click_;
};

}  // namespace pellorim
