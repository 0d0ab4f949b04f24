#pragma once
// `highscoresSelect`: an older chooser of the high-score tables that no scene leads to. One
// button per table opens the tables screen (on its first page, whichever was pressed),
// one more the badge grid, and BACK the menu, as on the other side screens.
#include <memory>

#include "shell/side_screen.h"

namespace pellorim {

inline constexpr const char* kHighScoresSelectScene = "highscoresSelect";

class HighScoresSelectScene : public SideScreen {
public:
    HighScoresSelectScene(App& app, engine::SceneKit& kit) : SideScreen(app, kit) {}
    std::shared_ptr<engine::Group> create() override;
};

}  // namespace pellorim
