#pragma once
// A bitmap-font descriptor: the fields of the AngelCode BMFont text format held as one
// record. The atlas file name of the format's page line lives in `info.file`, and the counts
// of its `chars` and `kernings` lines in `charsCount` and `kerningsCounts`.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct FontInfo {
    std::string face;
    std::string file;  ///< atlas file name as the font tool wrote it
    int size = 0;
    int bold = 0;
    int italic = 0;
    std::string charset;
    int unicode = 0;
    int stretchH = 100;
    int smooth = 1;
    int aa = 1;
    std::array<int, 4> padding{};  ///< top, right, bottom, left
    int spacing = 0;               ///< gap between glyph rectangles in the atlas
    int charsCount = 0;
    int kerningsCounts = 0;
    bool operator==(const FontInfo&) const = default;
};

struct FontCommon {
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;  ///< atlas width
    int scaleH = 0;  ///< atlas height
    int pages = 1;
    int packed = 0;
    bool operator==(const FontCommon&) const = default;
};

struct GlyphEntry {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0;  ///< pen to the image's left edge (the layout ignores it)
    /// Where the image stands below the line's top. The game's fonts hold the row of the
    /// image's centre (top + height / 2, rounded down), which is what the layout places
    /// images by.
    int yoffset = 0;
    int xadvance = 0;
    int page = 0, chnl = 0;
    std::string letter;  ///< the character itself, "space" for code 32
    bool operator==(const GlyphEntry&) const = default;
};

struct KerningPair {
    int first = 0, second = 0, amount = 0;
    bool operator==(const KerningPair&) const = default;
};

struct FontDescriptor {
    FontInfo info;
    FontCommon common;
    std::vector<GlyphEntry> chars;
    std::optional<std::vector<KerningPair>> kerning;  ///< absent when the font has none
    bool operator==(const FontDescriptor&) const = default;

    const GlyphEntry* glyph(int id) const {
        for (const auto& g : chars)
            if (g.id == id) return &g;
        return nullptr;
    }
};

/// The `letter` the format gives a character code: the character, or "space" for 32. A code
/// outside printable ASCII gets none: a line end, for one, cannot stand in a line.
std::string letterFor(int code);

}  // namespace engine
