/*
 * Maps the file's content to the flip it calls for by exact comparison, so even "1" followed by a
 * line break gives no flip.
 */
#include "quiz/how_to_play_flag.h"

namespace pellorim {

std::optional<HowToPlayFlip> howToPlayFlip(const std::optional<std::string>& content) {
    if (!content) return std::nullopt;
    if (*content == "1") return HowToPlayFlip{"Turn howToPlay Off", kHowToOffImage, "0"};
    if (*content == "0") return HowToPlayFlip{"Press howToPlay On", kHowToOnImage, "1"};
    return std::nullopt;
}

}  // namespace pellorim
