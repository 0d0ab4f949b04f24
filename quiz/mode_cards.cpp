/*
 * Holds the fixed table of cards and turns a stored game type into the page to open, relying on
 * both using the same order.
 */
#include "quiz/mode_cards.h"

namespace pellorim {

const std::array<ModeCard, 4>& modeCards() {
    // The table is built on the first call and lives until the program ends, so references to a
    // card stay valid between calls.
    static const std::array<ModeCard, 4> cards{{
        {"arcadeMode.png", 150, 142,
         "Test your knowledge of movie taglines in a fast paced set number of rounds.", "Pick Arcade",
         "pickArcade"},
        {"survivalMode.png", 188, 145,
         "See how long you can last in an endless game where one incorrect answer ends the game.",
         "Pick Survival", "pickSurvival"},
        {"casualMode.png", 150, 146,
         "Sit back, relax, and just have fun. Highscores and badges are not available.", "Pick Casual",
         "pickCasual"},
        {"RateUsCard.png", 163, 142,
         "Want more awesome game modes and content? Help us out by rating our app!",
         "Submit Rating - Game Select", ""},
    }};
    return cards;
}

// A value from 1 to 3 is its own page, so 3 opens casual. No value, 0 or 4 gives page 1, and the
// range check also makes the narrowing to int lossless.
int firstModePage(std::optional<std::int64_t> gameTypeValue) {
    // The pages of the three modes stand in the order of their mode numbers.
    if (gameTypeValue && *gameTypeValue >= 1 && *gameTypeValue <= 3) return static_cast<int>(*gameTypeValue);
    return 1;
}

}  // namespace pellorim
