/*
 * Builds the pieces that the round's panels have in common, all centred on kPanelX, so callers
 * choose only the height. A button's handler owns its action but holds app and click by reference,
 * so both must outlive the button. It does not refer to the returned PanelButton, which can
 * therefore be copied or moved freely.
 */
#include "quiz/panel_button.h"

#include "quiz/panel_layout.h"

namespace pellorim {

PanelButton PanelButton::make(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click,
                              const std::string& text, float labelSize, float y, std::function<void()> action) {
    PanelButton out;
    out.button = app.newObject(group, "blankButton.png", kButtonWidth, kButtonHeight, kPanelX, y);
    out.label = app.newRetinaText(group, text, kPanelX, y, "Impact", labelSize, engine::TextAlign::Center,
                                  engine::Color::black());
    out.label->hitEnabled = false;
    kit.onTouch(*out.button, [&app, &click, action = std::move(action)](const engine::TouchEvent& e) {
        // An empty action is allowed: such a button still clicks but does nothing when the touch
        // ends.
        if (e.phase == engine::TouchPhase::Began) click.play(app.session);
        else if (e.phase == engine::TouchPhase::Ended && action) action();
        return true;
    });
    return out;
}

std::shared_ptr<engine::ImageRect> newPanelFrame(App& app, engine::Group& group, float y) {
    return app.newObject(group, "backDropGrayBorder.png", 300, 372, kPanelX, y);
}

std::shared_ptr<engine::Text> newPanelLine(App& app, engine::Group& group, const std::string& text, float size,
                                           float y) {
    return app.newRetinaText(group, text, kPanelX, y, "Impact", size, engine::TextAlign::Center,
                             engine::Color::white());
}

}  // namespace pellorim
