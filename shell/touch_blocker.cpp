#include "shell/touch_blocker.h"

namespace pellorim {

std::shared_ptr<engine::Rect> newTouchBlocker(engine::SceneKit& kit, engine::Group& screen) {
    auto& stage = kit.stage();
    auto blocker = stage.newRect(screen, stage.screenOriginX(), stage.screenOriginY(),
                                 stage.visibleWidth(), stage.visibleHeight(), engine::Color::black());
    blocker->alpha = 0;
    blocker->toBack();
    blocker->onTouch = [](const engine::TouchEvent&) { return true; };
    return blocker;
}

std::shared_ptr<engine::Text> newVeilText(engine::SceneKit& kit, engine::Group& screen) {
    return kit.stage().newText(screen, "", 160, 200, "Impact", 60);
}

void showLoadingVeil(engine::Rect& blocker, engine::Text& veilText) {
    blocker.alpha = 0.9f;
    blocker.toFront();
    veilText.toFront();
    veilText.setText("LOADING...");
    veilText.setAlign(engine::TextAlign::Center);
    veilText.x = 160;
    veilText.y = 200;
}

void hideLoadingVeil(engine::Rect& blocker, engine::Text& veilText) {
    blocker.alpha = 0;
    blocker.toBack();
    veilText.setText("");
}

}  // namespace pellorim
