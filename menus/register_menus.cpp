#include "menus/register_menus.h"

#include "menus/menu_scene.h"

namespace pellorim {

void registerMenuScenes(App& app) {
    app.registerScene("menu", [&app](engine::SceneKit& kit) { return std::make_unique<MenuScene>(app, kit); });
}

}  // namespace pellorim
