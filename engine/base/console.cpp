#include "engine/base/console.h"

#include <cstdio>

namespace engine {

void Console::line(std::string_view text) {
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (capturing_) captured_.emplace_back(text);
}

void Console::capture(bool echo) {
    capturing_ = true;
    echo_ = echo;
}

bool Console::saw(std::string_view fragment) const {
    for (const auto& l : captured_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
