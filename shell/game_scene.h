#pragma once
// The base of the game's screens: the app (state, folders, sound, services), the scene's
// kit (everything of the engine a screen may touch, ended when the screen is left), its
// key listener and the change to another scene (which always removes the key listener
// first).
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "shell/app.h"
#include "shell/key_convention.h"

namespace pellorim {

class GameScene : public engine::Scene {
protected:
    GameScene(App& app, engine::SceneKit& kit) : engine::Scene(kit), app_(app) {}

    /// Registers the scene's key listener with the key convention.
    void listenForKeys(KeyConvention::Actions actions);
    /// Takes the key listener off; scenes do this before every change they ask for.
    void removeKeyListener();
    /// Removes the key listener, then asks for the change.
    void changeScene(const std::string& name, engine::SceneEffect effect = engine::SceneEffect::None);
    void changeScene(const std::string& name, const engine::Transition& transition);

    App& app_;

private:
    std::unique_ptr<KeyConvention> keys_;
    std::optional<engine::ListenerId> keyListener_;
};

}  // namespace pellorim
