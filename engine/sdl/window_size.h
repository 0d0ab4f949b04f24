#pragma once
// The window's size in screen points: at first start the largest portrait 2:3 window that
// fits the usable area of the display, no larger than twice the content area.
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

/// Largest 2:3 size within the usable area, at most `maxWidth` by 1.5 x `maxWidth`.
WindowSize initialWindowSize(int usableWidth, int usableHeight, int maxWidth = 640);

/// "WxH" (e.g. "480x720") with both sides from 1 to 16384; anything else gives nothing.
std::optional<WindowSize> parseWindowSize(std::string_view text);

/// The asked size with each side cut to the usable area's, where that is known (positive).
WindowSize fitWindowSize(WindowSize asked, int usableWidth, int usableHeight);

/// "WxH".
std::string describe(WindowSize size);

}  // namespace engine::sdl
