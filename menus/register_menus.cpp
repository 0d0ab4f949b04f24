#include "menus/register_menus.h"

#include "menus/credits_scene.h"
#include "menus/menu_scene.h"
#include "menus/more_games_android_scene.h"
#include "menus/more_games_scene.h"
#include "menus/options_scene.h"

namespace pellorim {

void registerMenuScenes(App& app) {
    app.registerScene("menu", [&app](engine::SceneKit& kit) { return std::make_unique<MenuScene>(app, kit); });
    app.registerScene("moreGames",
                      [&app](engine::SceneKit& kit) { return std::make_unique<MoreGamesScene>(app, kit); });
    app.registerScene("moreGamesAndroid",
                      [&app](engine::SceneKit& kit) { return std::make_unique<MoreGamesAndroidScene>(app, kit); });
    // Complete screens that no screen of the game leads to.
    app.registerScene("creditsMenu", [&app](engine::SceneKit& kit) { return std::make_unique<CreditsScene>(app, kit); });
    app.registerScene("options", [&app](engine::SceneKit& kit) { return std::make_unique<OptionsScene>(app, kit); });
}

}  // namespace pellorim
