#include "menus/register_menus.h"

#include "menus/menu_scene.h"
#include "menus/more_games_android_scene.h"
#include "menus/more_games_scene.h"

namespace pellorim {

void registerMenuScenes(App& app) {
    app.registerScene("menu", [&app](engine::SceneKit& kit) { return std::make_unique<MenuScene>(app, kit); });
    app.registerScene("moreGames",
                      [&app](engine::SceneKit& kit) { return std::make_unique<MoreGamesScene>(app, kit); });
    app.registerScene("moreGamesAndroid",
                      [&app](engine::SceneKit& kit) { return std::make_unique<MoreGamesAndroidScene>(app, kit); });
}

}  // namespace pellorim
