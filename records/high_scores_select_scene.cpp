#include "records/high_scores_select_scene.h"

#include <array>

#include "shell/click_button.h"

namespace pellorim {

namespace {

struct ChooserButton {
    const char* file;
    const char* id;
    float y;
    const char* scene;
};

// Bottom to top above the back button; every table opens the same screen.
constexpr std::array<ChooserButton, 7> kButtons{{
    {"round10.png", "bt01", 65, "highscores"},
    {"round25.png", "bt01", 120, "highscores"},
    {"round50.png", "bt01", 175, "highscores"},
    {"round75.png", "bt01", 230, "highscores"},
    {"round100.png", "bt01", 285, "highscores"},
    {"survivalModeButton.png", "bt01", 340, "highscores"},
    {"badgesButton.png", "bt02", 395, "badges"},
}};

}  // namespace

std::shared_ptr<engine::Group> HighScoresSelectScene::create() {
    auto group = newScreenWithBackground();
    addBackButton(*group);
    for (const ChooserButton& button : kButtons)
        newClickButton(app_, kit(), *group, click_,
                       {.defaultFile = button.file, .overFile = button.file, .width = 191, .height = 50, .x = 160,
                        .y = button.y, .id = button.id},
                       [this, scene = button.scene] { changeScene(scene, engine::SceneEffect::MoveFromRight); });
    return group;
}

}  // namespace pellorim
