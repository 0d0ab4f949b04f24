#pragma once
#include <string>

namespace engine {

/// Text typed into the focused text field, or an editing key ("backspace", "return",
/// "escape").
struct TextInputEvent {
    std::string text;
    std::string key;
};

}  // namespace engine
