#include "engine/base/key_event.h"

namespace engine {

Key keyFromName(std::string_view name) {
    if (name == "back") return Key::Back;
    if (name == "menu") return Key::Menu;
    return Key::Other;
}

std::optional<KeyPhase> keyPhaseFromName(std::string_view name) {
    if (name == "down") return KeyPhase::Down;
    if (name == "up") return KeyPhase::Up;
    return std::nullopt;
}

const char* keyPhaseName(KeyPhase phase) { return phase == KeyPhase::Down ? "down" : "up"; }

}  // namespace engine
