/*
 * Checks the texts of the game mode cards and the choice of the page shown first. The card texts
 * go through the engine's word wrap at the cards' own width and must give the expected lines; the
 * first page is computed from the stored mode; the last test ties cards to picker scenes. Pages
 * count from 1 while the list of cards is indexed from 0.
 */
#include "quiz/mode_cards.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/word_wrap.h"

namespace {

using pellorim::modeCards;

struct CardLines {
    int page;  ///< from 1
    std::vector<std::string> lines;
};
void PrintTo(const CardLines& c, std::ostream* out) { *out << "page " << c.page; }

class CardText : public ::testing::TestWithParam<CardLines> {};

TEST_P(CardText, WrapsAtThirtyEightCharactersIntoTheCardsLines) {
    const auto& c = GetParam();
    // Page 1 is index 0, so a case with page 0 would wrap round to a huge index.
    const auto& card = modeCards()[static_cast<std::size_t>(c.page - 1)];
    // Comparing whole vectors checks the number of lines as well as each break, so a changed word
    // or wrap width shows up here.
    EXPECT_EQ(engine::wrapParagraph(card.text, pellorim::kCardTextWrap), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CardText,
    ::testing::Values(
        CardLines{1, {"Test your knowledge of movie taglines", "in a fast paced set number of rounds."}},
        CardLines{2, {"See how long you can last in an", "endless game where one incorrect", "answer ends the game."}},
        CardLines{3, {"Sit back, relax, and just have fun.", "Highscores and badges are not", "available."}},
        CardLines{4, {"Want more awesome game modes and", "content? Help us out by rating our", "app!"}}),
    [](const auto& info) { return "Page" + std::to_string(info.param.page); });

struct FirstPageCase {
    const char* name;
    // Unset is a case of its own and must give page 1, the same as values outside 1 to 3: 2 leads
    // to page 2, but 4, 0 and -2 lead to page 1.
    std::optional<std::int64_t> gameTypeValue;
    int page;
};
void PrintTo(const FirstPageCase& c, std::ostream* out) {
    *out << "gameTypeValue " << (c.gameTypeValue ? std::to_string(*c.gameTypeValue) : "unset");
}

class FirstPage : public ::testing::TestWithParam<FirstPageCase> {};

TEST_P(FirstPage, FollowsTheModeChosenLast) {
    EXPECT_EQ(pellorim::firstModePage(GetParam().gameTypeValue), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FirstPage,
    ::testing::Values(FirstPageCase{"Arcade", 1, 1}, FirstPageCase{"Survival", 2, 2}, FirstPageCase{"Casual", 3, 3},
                      // The rating card is never the first page, nor is any page past the modes.
                      FirstPageCase{"Four", 4, 1}, FirstPageCase{"Zero", 0, 1}, FirstPageCase{"Negative", -2, 1},
                      FirstPageCase{"Unset", std::nullopt, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModeCards, OnlyTheModeCardsLeadToAPickerAndEachToItsOwn) {
    const auto& cards = modeCards();
    EXPECT_EQ(cards[0].picker, "pickArcade");
    EXPECT_EQ(cards[1].picker, "pickSurvival");
    EXPECT_EQ(cards[2].picker, "pickCasual");
    // The rating card has no picker, and an empty name is how the list says so.
    EXPECT_TRUE(cards[3].picker.empty());
}

}  // namespace
