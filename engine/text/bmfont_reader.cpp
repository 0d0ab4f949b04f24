#include "engine/text/bmfont_reader.h"

#include <set>
#include <sstream>
#include <vector>

#include "engine/text/bmfont_line.h"

namespace engine {

namespace {

// Whether start .. start + length lies within 0 .. limit, worked out without a sum that
// could overflow.
bool fitsWithin(int start, int length, int limit) {
    return start >= 0 && length >= 0 && start <= limit && length <= limit - start;
}

class Reader {
public:
    BmfontReadResult run(std::string_view text);

private:
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = "line " + std::to_string(lineNo_) + ": " + what;
        return false;
    }
    bool need(const BmfontLine& line, std::string_view key, int& out) {
        auto v = line.integer(key);
        if (!v) return fail("'" + line.tag() + "' needs a whole number '" + std::string(key) + "'");
        out = *v;
        return true;
    }
    void optional(const BmfontLine& line, std::string_view key, int& out) {
        if (auto v = line.integer(key)) out = *v;
    }
    bool readInfo(const BmfontLine& line);
    bool readCommon(const BmfontLine& line);
    bool readPage(const BmfontLine& line);
    bool readChar(const BmfontLine& line);
    bool readKernings(const BmfontLine& line);
    bool readKerning(const BmfontLine& line);
    /// Checks every entry against the final atlas values: a later line may change them.
    bool checkChars();
    bool finish();

    FontDescriptor d_;
    std::string error_;
    int lineNo_ = 0;
    std::vector<int> charLines_;  // the line of each entry of `d_.chars`
    bool sawInfo_ = false, sawCommon_ = false;
    int charsCount_ = -1, kerningsCount_ = -1;
    std::set<int> ids_;
};

bool Reader::readInfo(const BmfontLine& line) {
    sawInfo_ = true;
    FontInfo& i = d_.info;
    if (const auto* face = line.find("face")) i.face = *face;
    if (const auto* cs = line.find("charset")) i.charset = *cs;
    if (!need(line, "size", i.size)) return false;
    optional(line, "bold", i.bold);
    optional(line, "italic", i.italic);
    optional(line, "unicode", i.unicode);
    optional(line, "stretchH", i.stretchH);
    optional(line, "smooth", i.smooth);
    optional(line, "aa", i.aa);
    if (line.find("padding")) {
        auto p = line.integers("padding");
        if (!p || p->size() != 4) return fail("'padding' needs four whole numbers");
        for (size_t k = 0; k < 4; ++k) i.padding[k] = (*p)[k];
    }
    if (line.find("spacing")) {
        auto s = line.integers("spacing");
        if (!s || s->empty()) return fail("'spacing' needs a whole number");
        i.spacing = s->front();
    }
    return true;
}

bool Reader::readCommon(const BmfontLine& line) {
    sawCommon_ = true;
    FontCommon& c = d_.common;
    if (!need(line, "lineHeight", c.lineHeight) || !need(line, "base", c.base) ||
        !need(line, "scaleW", c.scaleW) || !need(line, "scaleH", c.scaleH))
        return false;
    optional(line, "pages", c.pages);
    optional(line, "packed", c.packed);
    if (c.scaleW <= 0 || c.scaleH <= 0) return fail("the atlas size must be positive");
    if (c.pages != 1) return fail("only one atlas page is supported");
    return true;
}

bool Reader::readPage(const BmfontLine& line) {
    int id = 0;
    if (!need(line, "id", id)) return false;
    if (id != 0) return fail("only page 0 is supported");
    if (const auto* file = line.find("file")) d_.info.file = *file;
    return true;
}

bool Reader::readChar(const BmfontLine& line) {
    if (!sawCommon_) return fail("a 'char' before the 'common' line");
    GlyphEntry g;
    if (!need(line, "id", g.id) || !need(line, "x", g.x) || !need(line, "y", g.y) ||
        !need(line, "width", g.width) || !need(line, "height", g.height) ||
        !need(line, "xoffset", g.xoffset) || !need(line, "yoffset", g.yoffset) ||
        !need(line, "xadvance", g.xadvance))
        return false;
    optional(line, "page", g.page);
    optional(line, "chnl", g.chnl);
    if (g.id < 0) return fail("a negative character code");
    if (!ids_.insert(g.id).second) return fail("character " + std::to_string(g.id) + " twice");
    const std::string* letter = line.find("letter");
    g.letter = letter ? *letter : letterFor(g.id);
    d_.chars.push_back(std::move(g));
    charLines_.push_back(lineNo_);
    return true;
}

bool Reader::checkChars() {
    const FontCommon& c = d_.common;
    for (size_t n = 0; n < d_.chars.size(); ++n) {
        const GlyphEntry& g = d_.chars[n];
        lineNo_ = charLines_[n];
        if (g.page != 0) return fail("character " + std::to_string(g.id) + " is on a missing page");
        if (!fitsWithin(g.x, g.width, c.scaleW) || !fitsWithin(g.y, g.height, c.scaleH)) {
            std::ostringstream msg;
            msg << "character " << g.id << " has rectangle (" << g.x << ", " << g.y << ", " << g.width
                << " by " << g.height << ") outside the " << c.scaleW << " by " << c.scaleH << " atlas";
            return fail(msg.str());
        }
    }
    return true;
}

bool Reader::readKerning(const BmfontLine& line) {
    KerningPair k;
    if (!need(line, "first", k.first) || !need(line, "second", k.second) ||
        !need(line, "amount", k.amount))
        return false;
    if (!d_.kerning) d_.kerning.emplace();
    d_.kerning->push_back(k);
    return true;
}

bool Reader::readKernings(const BmfontLine& line) {
    // The line says the font has kerning, even none: so it reads back as it was written.
    if (!d_.kerning) d_.kerning.emplace();
    return need(line, "count", kerningsCount_);
}

bool Reader::finish() {
    if (!sawInfo_) return fail("no 'info' line");
    if (!sawCommon_) return fail("no 'common' line");
    const int endLine = lineNo_;
    if (!checkChars()) return false;
    lineNo_ = endLine;
    const int chars = static_cast<int>(d_.chars.size());
    if (charsCount_ >= 0 && charsCount_ != chars)
        return fail("'chars count' says " + std::to_string(charsCount_) + " but there are " +
                    std::to_string(chars));
    const int kernings = d_.kerning ? static_cast<int>(d_.kerning->size()) : 0;
    if (kerningsCount_ >= 0 && kerningsCount_ != kernings)
        return fail("'kernings count' says " + std::to_string(kerningsCount_) + " but there are " +
                    std::to_string(kernings));
    d_.info.charsCount = chars;
    d_.info.kerningsCounts = kernings;
    return true;
}

BmfontReadResult Reader::run(std::string_view text) {
    bool ok = true;
    while (ok && !text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo_;
        const BmfontLine line = BmfontLine::parse(raw);
        const std::string& tag = line.tag();
        if (tag.empty()) continue;
        if (tag == "info") ok = readInfo(line);
        else if (tag == "common") ok = readCommon(line);
        else if (tag == "page") ok = readPage(line);
        else if (tag == "chars") ok = need(line, "count", charsCount_);
        else if (tag == "char") ok = readChar(line);
        else if (tag == "kernings") ok = readKernings(line);
        else if (tag == "kerning") ok = readKerning(line);
        else ok = fail("unknown line '" + tag + "'");
    }
    if (ok) {
        ++lineNo_;
        ok = finish();
    }
    BmfontReadResult result;
    if (ok) result.descriptor = std::move(d_);
    else result.error = error_;
    return result;
}

}  // namespace

BmfontReadResult readBmfont(std::string_view text) { return Reader{}.run(text); }

}  // namespace engine
