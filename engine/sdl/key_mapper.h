#pragma once
// Desktop keys as the phone's hardware keys: Escape, Backspace and the Android back key
// are "back"; F1 and the Menu key are "menu". While a text field has the keyboard,
// Backspace and Return edit the text, Escape ends the editing (as the phone's back key
// first puts its keyboard away), and Ctrl+V or Shift+Insert paste; none of them is a
// "back" then. An "up" is sent only for
// a key whose "down" was sent as a key, so a key pressed elsewhere or pressed while the
// keyboard was up never arrives half.
#include <set>
#include <variant>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/base/key_event.h"

namespace engine::sdl {

class KeyMapper {
public:
    using Result = std::variant<std::monostate, KeyEvent, TextInputEvent>;

    /// The hardware-key name of a desktop key, or nullptr.
    static const char* keyName(SDL_Keycode key);

    /// An editing key while the keyboard is shown ("backspace", "return", "escape",
    /// "paste"), or nullptr.
    static const char* editingKey(SDL_Keycode key, Uint16 modifiers);

    Result down(SDL_Keycode key, Uint16 modifiers, bool repeat, bool keyboardShown);
    Result up(SDL_Keycode key);

private:
    std::set<SDL_Keycode> held_;
};

}  // namespace engine::sdl
