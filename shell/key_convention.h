#pragma once
// How every screen treats the hardware keys. A "down" of "back" or "menu" arms the screen
// (one flag for both keys); the next "up" of either runs that key's action, and from then
// on every key event is reported consumed. The first "down" is never consumed. A screen
// that never consumes (the main menu) leaves both keys to the system's default.
#include <functional>

#include "engine/base/key_arming.h"

namespace pellorim {

class KeyConvention {
public:
    struct Actions {
        /// Run on an armed "up"; an empty action still counts as handled (the key is
        /// swallowed), unless the screen never consumes keys.
        std::function<void()> back;
        std::function<void()> menu;
        bool consumes = true;
    };

    explicit KeyConvention(Actions actions) : actions_(std::move(actions)) {}

    /// The listener: returns whether the event is consumed.
    bool onKeyEvent(const engine::KeyEvent& event);

    bool armed() const { return arming_.armed(); }
    bool handled() const { return handled_; }

private:
    Actions actions_;
    engine::KeyArming arming_;
    bool handled_ = false;
};

}  // namespace pellorim
