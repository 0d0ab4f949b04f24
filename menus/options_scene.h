#pragma once
// The options page: nothing on it yet but the background and BACK to the main menu. No
// screen of the game leads here.
#include <memory>

#include "shell/side_screen.h"

namespace pellorim {

class OptionsScene : public SideScreen {
public:
    OptionsScene(App& app, engine::SceneKit& kit) : SideScreen(app, kit) {}
    std::shared_ptr<engine::Group> create() override;
};

}  // namespace pellorim
