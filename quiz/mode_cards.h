#pragma once
// The four pages of the mode selection: three mode cards that lead to their pickers and
// the rating card that opens the store's rating pop-up and stays.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pellorim {

struct ModeCard {
    std::string_view image;
    float width, height;
    std::string_view text;   ///< shown as a paragraph on the panel under the card
    std::string_view event;  ///< logged on every tap
    std::string_view picker; ///< the scene a tap leads to; empty for the rating card
};

/// The pages in strip order: arcade, survival, casual, rating.
const std::array<ModeCard, 4>& modeCards();

/// The card texts wrap at this many characters.
inline constexpr std::size_t kCardTextWrap = 38;

/// The page (from 1) the strip opens on: the mode chosen last, never the rating card.
int firstModePage(std::optional<std::int64_t> gameTypeValue);

}  // namespace pellorim
