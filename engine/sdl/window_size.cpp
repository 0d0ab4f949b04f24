#include "engine/sdl/window_size.h"

#include <algorithm>
#include <charconv>

namespace engine::sdl {

WindowSize initialWindowSize(int usableWidth, int usableHeight, int maxWidth) {
    // Work in steps of 2 by 3 points so the ratio stays exact.
    const int steps = std::max(1, std::min({usableWidth / 2, usableHeight / 3, maxWidth / 2}));
    return {steps * 2, steps * 3};
}

WindowSize fitWindowSize(WindowSize asked, int usableWidth, int usableHeight) {
    if (usableWidth > 0) asked.width = std::min(asked.width, usableWidth);
    if (usableHeight > 0) asked.height = std::min(asked.height, usableHeight);
    return asked;
}

std::string describe(WindowSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

std::optional<WindowSize> parseWindowSize(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size() || v < 1 || v > 16384) return std::nullopt;
        return v;
    };
    auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

}  // namespace engine::sdl
