#include "engine/ui/word_wrap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/test_name.h"

namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* name;
    std::string text;
    std::size_t width;
    Lines lines;
};
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name << ": " << ::testing::PrintToString(c.text) << " at " << c.width;
}

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, BreaksIntoTheseLines) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::wrapParagraph(c.text, c.width), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WrapTable,
    ::testing::Values(
        // The mode cards, 38 wide.
        WrapCase{"ArcadeCard", "Test your knowledge of movie taglines in a fast paced set number of rounds.", 38,
                 {"Test your knowledge of movie taglines", "in a fast paced set number of rounds."}},
        WrapCase{"SurvivalCard",
                 "See how long you can last in an endless game where one incorrect answer ends the game.", 38,
                 {"See how long you can last in an", "endless game where one incorrect", "answer ends the game."}},
        WrapCase{"CasualCard", "Sit back, relax, and just have fun. Highscores and badges are not available.", 38,
                 {"Sit back, relax, and just have fun.", "Highscores and badges are not", "available."}},
        WrapCase{"RatingCard", "Want more awesome game modes and content? Help us out by rating our app!", 38,
                 {"Want more awesome game modes and", "content? Help us out by rating our", "app!"}},
        // The survival picker, 30 wide.
        WrapCase{"SurvivalTitle", "PLAY IF YOU DARE", 30, {"PLAY IF YOU DARE"}},
        WrapCase{"SurvivalRules",
                 "Survive as long as possible in an endless number of rounds, but player beware as one wrong "
                 "answer will end the game.",
                 30,
                 {"Survive as long as possible in", "an endless number of rounds,", "but player beware as one wrong",
                  "answer will end the game."}},
        WrapCase{"SurvivalQuestion", "How long can you last?", 30, {"How long can you last?"}},
        WrapCase{"Caption", "CORRECT ANSWER:", 28, {"CORRECT ANSWER:"}}),
    testing_support::ByCaseName{});

INSTANTIATE_TEST_SUITE_P(
    OddTexts, WrapTable,
    ::testing::Values(
        WrapCase{"Empty", "", 10, {}},
        WrapCase{"ExactlyTheWidth", "abcd efghi", 10, {"abcd efghi"}},
        WrapCase{"OneOverTheWidth", "abcd efghij", 10, {"abcd", "efghij"}},
        WrapCase{"LeadingBlankGivesNoWord", " abc def", 7, {"abc def"}},
        WrapCase{"TrailingBlankGivesNoWord", "abc def ", 7, {"abc def"}},
        WrapCase{"TwoBlanksKeepAnEmptyWord", "ab  cd", 6, {"ab  cd"}},
        WrapCase{"EmptyWordCountsItsBlank", "ab  cd", 5, {"ab ", "cd"}},
        WrapCase{"LongWordStandsAlone", "a bbbbbbbbbbbb c", 5, {"a", "bbbbbbbbbbbb", "c"}},
        WrapCase{"LongFirstWordMakesNoEmptyLine", "bbbbbbbbbbbb c", 5, {"bbbbbbbbbbbb", "c"}},
        WrapCase{"CharactersNotBytes", "\xC3\xA9t\xC3\xA9 caf\xC3\xA9", 8, {"\xC3\xA9t\xC3\xA9 caf\xC3\xA9"}},
        WrapCase{"OnlyBlanksKeepTheInnerOne", "   ", 5, {" "}}),
    testing_support::ByCaseName{});

TEST(SplitWords, FollowsSingleBlanks) {
    EXPECT_EQ(engine::splitWords(" a  b"), (Lines{"a", "", "b"}));
    EXPECT_EQ(engine::splitWords("a"), (Lines{"a"}));
    EXPECT_TRUE(engine::splitWords(" ").empty());
}

TEST(WrapWords, AsksTheMeasureWithTheWholeCandidateLine) {
    std::vector<std::string> asked;
    const auto lines = engine::wrapWords({"one", "two", "three"}, [&](const std::string& line) {
        asked.push_back(line);
        return line.size() <= 7;
    });
    EXPECT_EQ(lines, (Lines{"one two", "three"}));
    EXPECT_EQ(asked, (Lines{"one two", "one two three"}));
}

}  // namespace
