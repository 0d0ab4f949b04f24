#include "engine/text/bmfont_writer.h"

#include <sstream>

#include "engine/text/bmfont_reader.h"

namespace engine {

namespace {

// A quoted value ends at a quote followed by a blank, and a line at its line end: a text
// holding either could not be read back whole.
bool quotable(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') return false;
        if (text[i] == '"' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t')) return false;
    }
    return true;
}

std::string unquotableText(const FontDescriptor& d) {
    if (!quotable(d.info.face)) return "the face name";
    if (!quotable(d.info.charset)) return "the charset name";
    if (!quotable(d.info.file)) return "the atlas file name";
    for (const GlyphEntry& g : d.chars)
        if (!quotable(g.letter)) return "the letter of character " + std::to_string(g.id);
    return {};
}

// Which part of the record would read back otherwise.
std::string firstDifference(const FontDescriptor& wrote, const FontDescriptor& read) {
    if (!(wrote.info == read.info)) return "different info values (do its counts match the entries?)";
    if (!(wrote.common == read.common)) return "different common values";
    if (wrote.chars.size() != read.chars.size()) return "a different number of characters";
    for (size_t n = 0; n < wrote.chars.size(); ++n)
        if (!(wrote.chars[n] == read.chars[n])) return "a different character " + std::to_string(wrote.chars[n].id);
    return "different kerning pairs";
}

std::string format(const FontDescriptor& d) {
    std::ostringstream out;
    const FontInfo& i = d.info;
    out << "info face=\"" << i.face << "\" size=" << i.size << " bold=" << i.bold
        << " italic=" << i.italic << " charset=\"" << i.charset << "\" unicode=" << i.unicode
        << " stretchH=" << i.stretchH << " smooth=" << i.smooth << " aa=" << i.aa
        << " padding=" << i.padding[0] << ',' << i.padding[1] << ',' << i.padding[2] << ','
        << i.padding[3] << " spacing=" << i.spacing << ',' << i.spacing << '\n';
    const FontCommon& c = d.common;
    out << "common lineHeight=" << c.lineHeight << " base=" << c.base << " scaleW=" << c.scaleW
        << " scaleH=" << c.scaleH << " pages=" << c.pages << " packed=" << c.packed << '\n';
    out << "page id=0 file=\"" << i.file << "\"\n";
    out << "chars count=" << d.chars.size() << '\n';
    for (const GlyphEntry& g : d.chars) {
        out << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.width
            << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
            << " xadvance=" << g.xadvance << " page=" << g.page << " chnl=" << g.chnl
            << " letter=\"" << g.letter << "\"\n";
    }
    // A font with no kerning member writes no kernings line; one with an empty list writes
    // a count of 0, so each reads back as it was.
    if (d.kerning) {
        out << "kernings count=" << d.kerning->size() << '\n';
        for (const KerningPair& k : *d.kerning)
            out << "kerning first=" << k.first << " second=" << k.second << " amount=" << k.amount
                << '\n';
    }
    return out.str();
}

}  // namespace

BmfontWriteResult writeBmfont(const FontDescriptor& d) {
    if (auto what = unquotableText(d); !what.empty())
        return {{}, what + " holds a line end or a quote before a blank, which the format cannot carry"};
    std::string text = format(d);
    // The reader is the judge of what the format carries: a file it refuses, or reads
    // otherwise, is not written.
    const BmfontReadResult back = readBmfont(text);
    if (!back.descriptor) return {{}, "would not read back: " + back.error};
    if (!(*back.descriptor == d)) return {{}, "would read back with " + firstDifference(d, *back.descriptor)};
    return {std::move(text), {}};
}

}  // namespace engine
