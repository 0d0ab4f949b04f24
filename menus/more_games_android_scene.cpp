#include "menus/more_games_android_scene.h"

namespace pellorim {

std::shared_ptr<engine::Group> MoreGamesAndroidScene::create() {
    addBackdrop();
    addStudioButton();
    auto address = app_.newRetinaText(*group_, links_.studioWebLabel, 160, 410, "Impact", 16,
                                      engine::TextAlign::Center, engine::Color::white());
    opensStudioSite(*address);
    addBackArrow();
    auto game = app_.newObject(*group_, "Tarvolo.png", 160, 160, 160, 205);
    kit().onTap(*game, [this](const engine::TapEvent&) {
        openLogged("Click Tarvolo Button Android", links_.marketLink());
        return true;
    });
    listenForBackKeys();
    return group_;
}

}  // namespace pellorim
