#include "shell/game_scene.h"

namespace pellorim {

void GameScene::listenForKeys(KeyConvention::Actions actions) {
    removeKeyListener();
    keys_ = std::make_unique<KeyConvention>(std::move(actions));
    keyListener_ = kit().onKey([this](const engine::KeyEvent& e) { return keys_->onKeyEvent(e); });
}

void GameScene::removeKeyListener() {
    if (keyListener_) kit().removeKeyListener(*keyListener_);
    keyListener_.reset();
}

void GameScene::changeScene(const std::string& name, engine::SceneEffect effect) {
    changeScene(name, engine::Transition::of(effect));
}

void GameScene::changeScene(const std::string& name, const engine::Transition& transition) {
    removeKeyListener();
    kit().gotoScene(name, transition);
}

}  // namespace pellorim
