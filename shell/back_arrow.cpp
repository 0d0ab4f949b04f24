#include "shell/back_arrow.h"

#include "shell/click_button.h"

namespace pellorim {

std::shared_ptr<engine::ImageButton> newBackArrow(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click,
                                                  float y, std::function<void()> onLeave) {
    return newClickButton(app, kit, group, click,
                          {.defaultFile = "backArrow.png", .overFile = "backArrow.png", .width = 45, .height = 42,
                           .x = 39, .y = y, .id = "bt01"},
                          std::move(onLeave));
}

}  // namespace pellorim
