#pragma once
// The credits page: the title, the programmer's and the designer's names, the studio's logo
// and its web address (only shown, not a link), and BACK to the main menu. No screen of the
// game leads here. The names are settings of "services.cfg".
#include <memory>

#include "shell/side_screen.h"

namespace pellorim {

class CreditsScene : public SideScreen {
public:
    CreditsScene(App& app, engine::SceneKit& kit) : SideScreen(app, kit) {}
    std::shared_ptr<engine::Group> create() override;
};

}  // namespace pellorim
