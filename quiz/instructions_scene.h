#pragma once
// The how-to-play screen before an arcade or survival game: a dimmed still of a first
// question under the how-to-play picture, the show-next-time switch and the play button.
// There is no way back: the back and menu keys are swallowed.
#include <memory>
#include <optional>

#include "shell/click_sound.h"
#include "shell/game_scene.h"

namespace pellorim {

class InstructionsScene : public GameScene {
public:
    InstructionsScene(App& app, engine::SceneKit& kit);
    std::shared_ptr<engine::Group> create() override;

private:
    void buildStill();
    void buildSwitch();
    bool onSwitchTouch(const engine::TouchEvent& e);
    void onPlay();

    std::shared_ptr<engine::Group> group_;
    std::optional<ClickSound> click_;
    std::shared_ptr<engine::Rect> blocker_;
    std::shared_ptr<engine::Text> veilText_;
    std::shared_ptr<engine::ImageRect> switch_;
};

}  // namespace pellorim
