#include "engine/text/charset_builder.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/utf8.h"

namespace engine {

namespace {

void addBlank(Charset& set, float spaceAdvance) {
    set.spaceAdvance = spaceAdvance;
    set.glyphs[U' '] = CharsetGlyph{0, spaceAdvance, set.lineHeight, spaceAdvance, 0};
}

float spaceAdvanceOf(const FontDescriptor& d) {
    const GlyphEntry* space = d.glyph(32);
    return space ? static_cast<float>(space->xadvance) : kDefaultSpaceAdvance;
}

}  // namespace

Charset charsetFromDescriptor(const std::string& setName, const std::string& descriptorName,
                              const FontDescriptor& descriptor) {
    Charset set;
    set.name = setName;
    set.atlas = descriptorName + ".png";
    std::vector<const GlyphEntry*> owners;  // the entry each character came from
    for (const GlyphEntry& e : descriptor.chars) {
        if (e.letter != " " && e.letter != "space" && !e.letter.empty()) {
            set.characters += decodeUtf8(e.letter).front();
            owners.push_back(&e);
        }
        if (e.width > 0 && e.height > 0) set.frames.push_back({e.x, e.y, e.width, e.height});
        set.lineHeight = std::max(set.lineHeight, static_cast<float>(e.height));
    }
    const float halfLine = descriptor.common.lineHeight / 2.0f;
    for (size_t n = 0; n < set.characters.size(); ++n) {
        const GlyphEntry& e = *owners[n];
        const int frame = n < set.frames.size() ? static_cast<int>(n + 1) : 0;
        set.glyphs.emplace(set.characters[n],
                           CharsetGlyph{frame, static_cast<float>(e.width), static_cast<float>(e.height),
                                        static_cast<float>(e.xadvance), e.yoffset - halfLine});
    }
    addBlank(set, spaceAdvanceOf(descriptor));
    return set;
}

Charset charsetFromGlyphSheet(const std::string& setName, const std::string& sheetName,
                              const FontDescriptor& sheet, const std::u32string& characters,
                              std::u32string& missing) {
    Charset set;
    set.name = setName;
    set.atlas = sheetName + ".png";
    std::vector<const GlyphEntry*> entries;
    for (char32_t c : characters) {
        if (c == U' ' || set.characters.find(c) != std::u32string::npos) continue;
        const GlyphEntry* e = sheet.glyph(static_cast<int>(c));
        if (!e || e->width <= 0 || e->height <= 0) {
            missing += c;
            continue;
        }
        set.characters += c;
        set.frames.push_back({e->x, e->y, e->width, e->height});
        entries.push_back(e);
    }
    // The sheet's yoffset is the row of the image's centre, rounded down: the image's top
    // lies half its height, rounded down, above it.
    // In 64 bits: a sheet's values are whole numbers of any size, and their sums must not wrap.
    auto topOf = [](const GlyphEntry& e) { return std::int64_t{e.yoffset} - e.height / 2; };
    std::int64_t top = 0, bottom = 0;
    for (size_t n = 0; n < entries.size(); ++n) {
        const GlyphEntry& e = *entries[n];
        top = n == 0 ? topOf(e) : std::min(top, topOf(e));
        bottom = n == 0 ? topOf(e) + e.height : std::max(bottom, topOf(e) + e.height);
        set.lineHeight = std::max(set.lineHeight, static_cast<float>(e.height));
    }
    const double middle = (static_cast<double>(top) + static_cast<double>(bottom)) / 2.0;
    for (size_t n = 0; n < entries.size(); ++n) {
        const GlyphEntry& e = *entries[n];
        set.glyphs.emplace(set.characters[n],
                           CharsetGlyph{static_cast<int>(n + 1), static_cast<float>(e.width),
                                        static_cast<float>(e.height), static_cast<float>(e.xadvance),
                                        static_cast<float>(static_cast<double>(topOf(e)) + e.height / 2.0 - middle)});
    }
    addBlank(set, spaceAdvanceOf(sheet));
    return set;
}

}  // namespace engine
