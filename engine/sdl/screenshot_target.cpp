#include "engine/sdl/screenshot_target.h"

#include <fstream>
#include <string_view>

#include "engine/storage/file_reader.h"

namespace engine::sdl {

std::string screenshotRefusal(const std::filesystem::path& path) {
    const FileCheck found = checkFile(path);
    if (found.state == FileState::Missing) return {};
    const std::string there = "\"" + path.string() + "\" is there";
    if (found.state == FileState::Unreadable) return there + " and cannot be read: " + found.error;
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    std::string head(kSignature.size(), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (!in || head != kSignature) return there + " and is not a PNG file";
    return {};
}

}  // namespace engine::sdl
