#pragma once
// A hardware key as the game sees it. The desktop maps its keys onto the phone's two
// (Escape and Backspace are "back", F1 and Menu are "menu"); every other key arrives as
// `Other` with its own name, so a listener can still consume it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key { Back, Menu, Other };
enum class KeyPhase { Down, Up };

struct KeyEvent {
    Key key = Key::Other;
    KeyPhase phase = KeyPhase::Down;
    std::string name;  ///< the key's own name ("back", "menu", "a", ...)
};

/// "back", "menu" or anything else (Other), as key names come from outside.
Key keyFromName(std::string_view name);
/// "down" or "up"; anything else is no phase.
std::optional<KeyPhase> keyPhaseFromName(std::string_view name);
const char* keyPhaseName(KeyPhase phase);

}  // namespace engine
