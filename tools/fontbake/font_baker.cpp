#include "tools/fontbake/font_baker.h"

#include <fstream>

#include "engine/text/bmfont_writer.h"
#include "tools/fontbake/atlas_image.h"
#include "tools/fontbake/atlas_packer.h"
#include "tools/fontbake/glyph_rasterizer.h"
#include "tools/fontbake/kerning_finder.h"

namespace fontbake {

namespace {

engine::FontInfo infoFor(const BakeSpec& s) {
    engine::FontInfo i;
    i.face = s.face;
    i.file = s.file;
    i.size = s.size;
    i.spacing = s.spacing;
    // bold, italic, charset, unicode, stretchH, smooth, aa and padding keep the tool's
    // settings: no bold or italic, smoothing on, no supersampling, no padding.
    return i;
}

// Every ordered pair of codes 33 to 126 after 32 to 126, or the pairs of an earlier font.
std::vector<std::pair<int, int>> candidatePairs(const engine::FontDescriptor* from) {
    std::vector<std::pair<int, int>> pairs;
    if (from) {
        if (from->kerning)
            for (const auto& k : *from->kerning) pairs.emplace_back(k.first, k.second);
        return pairs;
    }
    for (int a = FontBaker::kFirstCode + 1; a <= FontBaker::kLastCode; ++a)
        for (int b = FontBaker::kFirstCode; b <= FontBaker::kLastCode; ++b) pairs.emplace_back(a, b);
    return pairs;
}

}  // namespace

bool FontBaker::fail(const BakeSpec& spec, const std::string& what) {
    error_ = spec.name + ": " + what;
    return false;
}

const engine::FontDescriptor* FontBaker::baked(const std::string& name) const {
    auto it = baked_.find(name);
    return it == baked_.end() ? nullptr : &it->second;
}

bool FontBaker::bake(const BakeSpec& spec) {
    const std::string fontFile = (fontDir_ / spec.source).string();
    GlyphRasterizer raster(fontFile, spec.size);
    if (!raster.ok()) return fail(spec, raster.error());

    std::map<int, GlyphImage> glyphs;
    std::vector<PackBox> boxes;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        GlyphImage g;
        if (!raster.render(code, spec.style, g)) return fail(spec, raster.error());
        if (spec.lineCells && code != 32) g = lineCell(g, spec.base, spec.lineHeight);
        if (code != 32 && (g.width == 0 || g.height == 0))
            return fail(spec, "the glyph of code " + std::to_string(code) + " is empty");
        if (code == 32) g.width = g.height = 0;
        boxes.push_back({code, g.width, g.height, 0, 0});
        glyphs.emplace(code, std::move(g));
    }
    PackResult packed = packAtlas(std::move(boxes), spec.scaleW, spec.scaleH, spec.spacing);
    if (!packed.error.empty()) return fail(spec, packed.error);

    engine::FontDescriptor d;
    d.info = infoFor(spec);
    d.common = {spec.lineHeight, spec.base, spec.scaleW, spec.scaleH, 1, 0};
    AtlasImage atlas(spec.scaleW, spec.scaleH);
    for (const PackBox& box : packed.boxes) {
        const GlyphImage& g = glyphs.at(box.code);
        engine::GlyphEntry e;
        e.id = box.code;
        e.x = box.x;
        e.y = box.y;
        e.width = box.width;
        e.height = box.height;
        e.xoffset = g.left;
        // The game's text effects place a glyph image by its centre, so `yoffset` holds the
        // row of the image's centre (its top plus half its height, rounded down) below the
        // line's top, where the baseline lies `base` below; the blank sits mid-line.
        e.yoffset = box.code == 32 ? spec.lineHeight / 2 : spec.base - g.top + g.height / 2;
        e.xadvance = g.advance;
        e.letter = engine::letterFor(box.code);
        d.chars.push_back(e);
        atlas.place(g, box.x, box.y);
    }
    d.info.charsCount = static_cast<int>(d.chars.size());

    if (spec.kernings > 0) {
        KerningFinder finder(fontFile);
        if (!finder.ok()) return fail(spec, "HarfBuzz cannot read " + fontFile);
        std::string error;
        auto pairs = strongestPairs(finder, candidatePairs(baked(spec.kernFrom)), spec.size,
                                    spec.kernings, spec.kernMin, spec.kernMax, error);
        if (!error.empty()) return fail(spec, error);
        d.kerning = std::move(pairs);
    }
    d.info.kerningsCounts = d.kerning ? static_cast<int>(d.kerning->size()) : 0;

    std::vector<std::pair<std::string, std::unique_ptr<AtlasImage>>> dense;
    for (int factor : spec.densities) {
        auto image = denseAtlas(spec, d, factor);
        if (!image) return false;
        dense.emplace_back("@" + std::to_string(factor) + "x", std::move(image));
    }
    std::vector<std::pair<std::string, const AtlasImage*>> atlases{{"", &atlas}};
    for (const auto& [suffix, image] : dense) atlases.emplace_back(suffix, image.get());
    if (!write(spec, d, atlases)) return false;
    baked_[spec.name] = std::move(d);
    return true;
}

std::unique_ptr<AtlasImage> FontBaker::denseAtlas(const BakeSpec& spec, const engine::FontDescriptor& d,
                                                  int factor) {
    const std::string fontFile = (fontDir_ / spec.source).string();
    GlyphRasterizer plain(fontFile, spec.size), dense(fontFile, spec.size * factor);
    if (!dense.ok()) {
        fail(spec, dense.error());
        return nullptr;
    }
    auto image = std::make_unique<AtlasImage>(spec.scaleW * factor, spec.scaleH * factor);
    for (const engine::GlyphEntry& e : d.chars) {
        if (e.width == 0 || e.height == 0) continue;
        GlyphImage small, big;
        if (!plain.render(e.id, spec.style, small) || !dense.render(e.id, spec.style, big)) {
            fail(spec, plain.ok() ? dense.error() : plain.error());
            return nullptr;
        }
        if (spec.lineCells) {
            small = lineCell(small, spec.base, spec.lineHeight);
            big = lineCell(big, spec.base * factor, spec.lineHeight * factor);
        }
        // The larger glyph keeps the pen and the baseline of the small one, and stays
        // inside the small one's rectangle scaled up.
        const int x = e.x * factor + big.left - small.left * factor;
        const int y = e.y * factor + small.top * factor - big.top;
        image->place(big, x, y, e.x * factor, e.y * factor, e.width * factor, e.height * factor);
    }
    return image;
}

bool FontBaker::write(const BakeSpec& spec, const engine::FontDescriptor& d,
                      const std::vector<std::pair<std::string, const AtlasImage*>>& atlases) {
    // Before any file: a descriptor the game would refuse is not baked at all.
    const engine::BmfontWriteResult descriptor = engine::writeBmfont(d);
    if (!descriptor.error.empty()) return fail(spec, "the descriptor " + descriptor.error);
    // Every file is written beside its place and renamed into it once all are written, so
    // a failed run never leaves a half-written atlas or descriptor that looks up to date.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;
    std::string error;
    for (const auto& [suffix, atlas] : atlases) {
        const auto path = outDir_ / (spec.name + suffix + ".png");
        moves.emplace_back(path.string() + ".part", path);
        if (!atlas->save(moves.back().first.string(), error)) return fail(spec, error);
    }
    const auto fnt = outDir_ / (spec.name + ".fnt");
    moves.emplace_back(fnt.string() + ".part", fnt);
    std::ofstream out(moves.back().first, std::ios::binary | std::ios::trunc);
    out << descriptor.text;
    out.close();
    if (!out) return fail(spec, "cannot write " + moves.back().first.string());
    for (const auto& [from, to] : moves) {
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec) return fail(spec, "cannot move " + from.string() + " into place: " + ec.message());
    }
    return true;
}

}  // namespace fontbake
