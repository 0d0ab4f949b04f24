#include "shell/back_arrow.h"

namespace pellorim {

std::shared_ptr<engine::ImageButton> newBackArrow(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click,
                                                  float y, std::function<void()> onLeave) {
    return engine::ImageButton::make(
        kit, group,
        {.defaultFile = "backArrow.png", .overFile = "backArrow.png", .width = 45, .height = 42,
         .x = 39, .y = y, .id = "bt01",
         .onEvent = [&app, &click, onLeave = std::move(onLeave)](const engine::ButtonEvent& e) {
             if (e.phase == engine::ButtonPhase::Press) click.play(app.session);
             else if (e.phase == engine::ButtonPhase::Release && onLeave) onLeave();
         }});
}

}  // namespace pellorim
