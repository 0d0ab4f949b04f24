#pragma once
// RESUME and QUIT GAME on the round's panels: "blankButton.png" with a black Impact label on
// it. The button takes raw touches, not button events: the click as a touch begins on it,
// the action as a touch ends on it. The label takes none, so a touch on it reaches the
// button beneath.
#include <functional>
#include <memory>
#include <string>

#include "shell/app.h"
#include "shell/click_sound.h"

namespace pellorim {

struct PanelButton {
    std::shared_ptr<engine::ImageRect> button;
    std::shared_ptr<engine::Text> label;

    /// Makes the button, then its label, in `group` at (160, y).
    static PanelButton make(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click,
                            const std::string& text, float labelSize, float y, std::function<void()> action);

    /// A button that is not live takes no touch: neither the click nor the action.
    void setLive(bool live) { button->hitEnabled = live; }
};

/// The panels' frame, "backDropGrayBorder.png", centred on (160, y).
std::shared_ptr<engine::ImageRect> newPanelFrame(App& app, engine::Group& group, float y);
/// A white Impact line centred on (160, y).
std::shared_ptr<engine::Text> newPanelLine(App& app, engine::Group& group, const std::string& text, float size,
                                           float y);

}  // namespace pellorim
