#include "shell/sound_toggle.h"


namespace pellorim {

SoundToggle::SoundToggle(App& app, engine::SceneKit& kit, engine::Group& group, ClickSound& click, Spec spec)
    : app_(app), click_(click), spec_(spec) {
    const bool on = app.session.soundOn();
    icon_ = app.newObject(group, on ? "sound_on.png" : "sound_off.png", spec.size, spec.size, spec.cx, spec.cy);
    kit.onTouch(*icon_, [this](const engine::TouchEvent& e) { return onTouch(e); });
}

bool SoundToggle::onTouch(const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) {
        if (app_.session.soundValue() == 0) click_.playAlways();
    } else if (e.phase == engine::TouchPhase::Ended) {
        toggle();
    }
    return true;
}

void SoundToggle::toggle() {
    switch (app_.sound.toggle()) {
        case SoundSetting::Flip::Off:
            app_.logEvent("Press Sound Off Button");
            if (spec_.stopsSound) app_.audio.stopAll();
            icon_->setFile("sound_off.png");
            break;
        case SoundSetting::Flip::On:
            app_.logEvent("Press Sound On Button");
            icon_->setFile("sound_on.png");
            break;
        case SoundSetting::Flip::None: break;
    }
}

}  // namespace pellorim
