#include "engine/sdl/key_mapper.h"

namespace engine::sdl {

const char* KeyMapper::editingKey(SDL_Keycode key, Uint16 modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0, shift = (modifiers & KMOD_SHIFT) != 0;
    switch (key) {
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return "return";
        case SDLK_ESCAPE: return "escape";
        case SDLK_v: return ctrl ? "paste" : nullptr;
        case SDLK_INSERT: return shift ? "paste" : nullptr;
        default: return nullptr;
    }
}

const char* KeyMapper::keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return "back";
        case SDLK_F1:
        case SDLK_MENU:
        case SDLK_APPLICATION: return "menu";
        default: return nullptr;
    }
}

KeyMapper::Result KeyMapper::down(SDL_Keycode key, Uint16 modifiers, bool repeat, bool keyboardShown) {
    if (keyboardShown) {
        // Held Backspace keeps deleting, as on any keyboard.
        if (const char* edit = editingKey(key, modifiers)) return TextInputEvent{"", edit};
    }
    if (repeat) return {};
    const char* name = keyName(key);
    if (!name) return {};
    held_.insert(key);
    return KeyEvent{keyFromName(name), KeyPhase::Down, name};
}

KeyMapper::Result KeyMapper::up(SDL_Keycode key) {
    if (held_.erase(key) == 0) return {};
    const char* name = keyName(key);
    return KeyEvent{keyFromName(name), KeyPhase::Up, name};
}

}  // namespace engine::sdl
