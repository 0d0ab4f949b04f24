#pragma once
// Where a screenshot may go. It replaces nothing but an earlier screenshot: a path that
// names some other file (a player's database, say, in the documents folder) is refused.
#include <filesystem>
#include <string>

namespace engine::sdl {

/// Why no screenshot may be written at `path`; empty when nothing is there or a PNG file is.
std::string screenshotRefusal(const std::filesystem::path& path);

}  // namespace engine::sdl
