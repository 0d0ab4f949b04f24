#pragma once
// Writes a descriptor in the BMFont text format. What it writes `readBmfont` reads back
// equal, or it writes nothing: a descriptor the format cannot carry (a text with a line
// end, a rectangle outside the atlas, counts that disagree with the entries) is refused
// with the reason, so the font tool never ships a file the game would refuse.
#include <string>

#include "engine/text/font_descriptor.h"

namespace engine {

struct BmfontWriteResult {
    std::string text;   ///< the descriptor's lines; empty when `error` is set
    std::string error;
};

BmfontWriteResult writeBmfont(const FontDescriptor& descriptor);

}  // namespace engine
