#include "shell/click_button.h"

namespace pellorim {

std::shared_ptr<engine::ImageButton> newClickButton(App& app, engine::SceneKit& kit, engine::Group& group,
                                                    ClickSound& click, engine::ImageButtonSpec spec,
                                                    std::function<void()> onRelease) {
    spec.onEvent = [&app, &click, onRelease = std::move(onRelease)](const engine::ButtonEvent& e) {
        if (e.phase == engine::ButtonPhase::Press) click.play(app.session);
        else if (e.phase == engine::ButtonPhase::Release && onRelease) onRelease();
    };
    return engine::ImageButton::make(kit, group, std::move(spec));
}

}  // namespace pellorim
