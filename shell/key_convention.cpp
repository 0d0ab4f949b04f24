#include "shell/key_convention.h"

namespace pellorim {

bool KeyConvention::onKeyEvent(const engine::KeyEvent& event) {
    const auto fired = arming_.feed(event);
    if (fired && actions_.consumes) {
        // The answer is worked out before the action, which may end the screen.
        handled_ = true;
        auto action = *fired == engine::Key::Back ? actions_.back : actions_.menu;
        if (action) action();
    }
    return handled_;
}

}  // namespace pellorim
