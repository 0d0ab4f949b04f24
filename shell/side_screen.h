#pragma once
// What the side screens share (credits, options, the older high-score chooser): the
// background and the BACK button at the top left, which clicks on press and returns to the
// main menu from the left when the touch ends on it. They handle no key: the system's
// default applies.
#include <memory>

#include "shell/click_sound.h"
#include "shell/game_scene.h"

namespace pellorim {

class SideScreen : public GameScene {
protected:
    SideScreen(App& app, engine::SceneKit& kit);

    /// A fresh group holding the background, at the back.
    std::shared_ptr<engine::Group> newScreenWithBackground();
    /// The BACK button, in front of what the screen has built so far.
    void addBackButton(engine::Group& group);

    ClickSound click_;
};

}  // namespace pellorim
