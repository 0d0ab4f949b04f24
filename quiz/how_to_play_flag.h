#pragma once
// The how-to-play screen's show-next-time switch. It keeps no state of its own: every
// touch that ends on it decides by what "howToPlay.txt" holds at that moment. "1" turns
// the screen off for later games, "0" turns it on again, and any other content (or a
// file that cannot be read) leaves the switch without effect, so a file the game did not
// write is never replaced.
#include <optional>
#include <string>
#include <string_view>

namespace pellorim {

inline constexpr std::string_view kHowToOnImage = "howToButton.png";
inline constexpr std::string_view kHowToOffImage = "howToButtonOff.png";

struct HowToPlayFlip {
    std::string_view event;    ///< logged first
    std::string_view image;    ///< the switch's art next
    std::string_view content;  ///< then the file is rewritten whole to hold this
};

/// What a touch ending on the switch does, given the file's content (none: unreadable).
std::optional<HowToPlayFlip> howToPlayFlip(const std::optional<std::string>& content);

}  // namespace pellorim
