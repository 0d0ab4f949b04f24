#pragma once
// An image button of the usual kind: it clicks on "press" while sounds are on and acts on
// "release", which comes only when the touch ends on it.
#include <functional>
#include <memory>

#include "engine/ui/image_button.h"
#include "shell/app.h"
#include "shell/click_sound.h"

namespace pellorim {

/// Whatever event handler the button description carries is replaced by the click and
/// `onRelease`.
std::shared_ptr<engine::ImageButton> newClickButton(App& app, engine::SceneKit& kit, engine::Group& group,
                                                    ClickSound& click, engine::ImageButtonSpec spec,
                                                    std::function<void()> onRelease);

}  // namespace pellorim
