#include "shell/side_screen.h"

#include "shell/click_button.h"

namespace pellorim {

SideScreen::SideScreen(App& app, engine::SceneKit& kit) : GameScene(app, kit), click_(app.audio) {}

std::shared_ptr<engine::Group> SideScreen::newScreenWithBackground() {
    auto group = std::make_shared<engine::Group>();
    app_.newObject(*group, "background_menu.png", 360, 480, 160, 240);
    return group;
}

void SideScreen::addBackButton(engine::Group& group) {
    newClickButton(app_, kit(), group, click_,
                   {.defaultFile = "backButton.png", .overFile = "backButton.png", .width = 100, .height = 26,
                    .x = 60, .y = 25, .id = "bt01"},
                   [this] { changeScene("menu", engine::SceneEffect::MoveFromLeft); });
}

}  // namespace pellorim
