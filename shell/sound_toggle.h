#pragma once
// The sound on/off icon. It decides by "sound.txt", not by the session: "1" switches sound
// off, "0" switches it on, anything else (or no file) does nothing at all. The click
// sounds only as sound is being switched on, on the touch's start.
#include <functional>
#include <memory>

#include "shell/app.h"
#include "shell/click_sound.h"

namespace pellorim {

class SoundToggle {
public:
    struct Spec {
        float size = 30;
        float cx = 0, cy = 0;
        bool stopsSound = false;  ///< switching off also stops every playing or paused sound
    };

    /// Builds the icon in `group` with its touch handling.
    SoundToggle(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click, Spec spec);

    engine::ImageRect& icon() { return *icon_; }
    /// The file the icon shows now.
    const std::string& iconFile() const { return icon_->file(); }

private:
    bool onTouch(const engine::TouchEvent& e);
    void toggle();

    App& app_;
    ClickSound& click_;
    Spec spec_;
    std::shared_ptr<engine::ImageRect> icon_;
};

}  // namespace pellorim
