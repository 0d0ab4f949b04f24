#pragma once
// The one rule by which the hardware keys act: a "down" of a watched key arms (one flag
// for all of them), and the next "up" of a watched key fires. A stray "up" with nothing
// armed does nothing, so a key pressed on the screen before never acts on this one.
#include <optional>

#include "engine/base/key_event.h"

namespace engine {

class KeyArming {
public:
    /// `withMenu` false watches "back" alone (alerts and overlays).
    explicit KeyArming(bool withMenu = true) : withMenu_(withMenu) {}

    /// Returns the key whose "up" fires now.
    std::optional<Key> feed(const KeyEvent& event) {
        const bool watched = event.key == Key::Back || (withMenu_ && event.key == Key::Menu);
        if (!watched) return std::nullopt;
        if (event.phase == KeyPhase::Down) {
            armed_ = true;
            return std::nullopt;
        }
        if (!armed_) return std::nullopt;
        return event.key;
    }
    bool armed() const { return armed_; }

private:
    bool withMenu_;
    bool armed_ = false;
};

}  // namespace engine
