#pragma once
// The device fonts. The game names typefaces of the phone ("Impact", "Verdana", ...); each
// is a free stand-in copied into the resource folder's "fonts" folder at build time. Any
// other name, the system font among them, is DejaVu Sans, and so is a stand-in whose file
// is missing (with one console line per name). Fonts are opened once per pixel size.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "engine/base/console.h"

namespace engine::sdl {

class FontLibrary {
public:
    FontLibrary(std::filesystem::path fontFolder, Console& console);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The stand-in font file of a typeface name.
    static std::string standInFile(const std::string& name);
    /// Sizes are whole pixels, at least 1 and at most this.
    static constexpr int kMaxPixelSize = 1024;

    /// The font for a typeface at a pixel size; nullptr when not even DejaVu Sans opens.
    /// Use it at once: a later call may close it.
    TTF_Font* font(const std::string& name, int pixelSize);
    size_t openCount() const { return open_.size(); }

private:
    const std::string& resolve(const std::string& name);

    std::filesystem::path folder_;
    Console& console_;
    bool ready_ = false;
    std::map<std::string, std::string> paths_;  ///< typeface name -> font file, "" none
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    /// Closes the longest unused font once more than kMaxOpen are open: resizing the
    /// window asks for a new pixel size at every step.
    void closeOldest();
    static constexpr size_t kMaxOpen = 48;

    std::map<std::pair<std::string, int>, OpenFont> open_;
    std::uint64_t uses_ = 0;
    std::set<std::string> unreadable_;
};

}  // namespace engine::sdl
