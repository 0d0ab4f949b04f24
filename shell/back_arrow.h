#pragma once
// The back arrow of the card screens: an image button that clicks on press and, when the
// touch ends on it, leaves for the previous screen from the left.
#include <functional>
#include <memory>

#include "engine/ui/image_button.h"
#include "shell/app.h"
#include "shell/click_sound.h"

namespace pellorim {

/// `onLeave` removes the screen's key listener and asks for the change.
std::shared_ptr<engine::ImageButton> newBackArrow(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click,
                                                  float y, std::function<void()> onLeave);

}  // namespace pellorim
