/*
 * Checks the pickers' plain rules as functions of their arguments, with no screen involved: which
 * session fields a picker writes, which event Play logs, which length belongs to a page and
 * whether the instructions come first. Tables of cases feed one short test body each, and the
 * expected result stands in the row. An empty optional is a value of its own here, meaning an
 * unset session field on the way in and no event on the way out.
 */
#include "quiz/picker_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using pellorim::Picker;
using pellorim::SessionState;

// Serves both as a test name and in failure texts. The switch has no default, so compilers that
// check enum switches can point out a picker without a name; the "?" after it is not a character
// GoogleTest accepts in a test name.
std::string pickerName(Picker p) {
    switch (p) {
        case Picker::Arcade: return "Arcade";
        case Picker::Casual: return "Casual";
        case Picker::Survival: return "Survival";
    }
    return "?";
}

// The mode fields one picker must leave behind, whatever an earlier game stored.
struct FieldsCase {
    Picker picker;
    std::int64_t mode, total, type;
    std::optional<std::int64_t> timer;  ///< expected, from a session whose casual clock is off
};
// Without this overload GoogleTest would print the struct's bytes in a failure.
void PrintTo(const FieldsCase& c, std::ostream* out) { *out << pickerName(c.picker); }

class PickerFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(PickerFields, EveryBuildWritesTheModeFieldsOverWhatAnEarlierGameLeft) {
    const auto& c = GetParam();
    SessionState s;
    // The leftovers include a total of 50, which no row expects, so a picker that forgot to write
    // the total would be caught. The score is set to show that it is left alone.
    s.gameTypeValue = 3;
    s.gameQuestionsTotal = 50;  // a game of 50 before
    s.gameQuestionsType = 1;
    s.gameTimer = 0;  // switched off in the casual picker
    s.totalScore = 1234;
    pellorim::writePickerFields(s, c.picker);
    EXPECT_EQ(s.gameTypeValue, c.mode);
    EXPECT_EQ(s.gameQuestionsTotal, c.total);
    EXPECT_EQ(s.gameQuestionsType, c.type);
    // The clock is 0 beforehand. Arcade and Survival must turn it back to 1, while Casual keeps
    // the player's 0.
    EXPECT_EQ(s.gameTimer, c.timer);
    EXPECT_EQ(s.totalScore, 1234) << "the picker writes the mode fields only";
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerFields,
                         ::testing::Values(FieldsCase{Picker::Arcade, 1, 10, 1, 1},
                                           FieldsCase{Picker::Casual, 3, 10, 1, 0},
                                           FieldsCase{Picker::Survival, 2, 0, 1, 1}),
                         [](const auto& info) { return pickerName(info.param.picker); });

TEST(PickerFields, CasualLeavesAnUnsetClockUnset) {
    // A fresh session has no clock value. Casual must not fill one in, or "never chosen" could no
    // longer be told from a real choice.
    SessionState s;
    pellorim::writePickerFields(s, Picker::Casual);
    EXPECT_FALSE(s.gameTimer.has_value());
}

// Input and expected answer for one press of Play. No total means the session never got a length;
// no event means nothing is logged.
struct EventCase {
    Picker picker;
    std::optional<std::int64_t> total;
    std::optional<std::string> event;
};

std::string eventCaseName(const EventCase& c) {
    // GoogleTest names take only letters, digits and underscores, so a minus sign has to be
    // spelled out: -10 under Arcade becomes "Arcade_Minus10", and an unset total under Casual
    // becomes "Casual_Unset".
    std::string total = !c.total ? "Unset" : *c.total < 0 ? "Minus" + std::to_string(-*c.total) : std::to_string(*c.total);
    return pickerName(c.picker) + "_" + total;
}
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << pickerName(c.picker) << " with gameQuestionsTotal " << (c.total ? std::to_string(*c.total) : "unset");
}

class PlayEvent : public ::testing::TestWithParam<EventCase> {};

TEST_P(PlayEvent, NamesTheLengthTheSessionHoldsAtPlay) {
    const auto& c = GetParam();
    // Both sides compare as optionals, so two empty ones match and an empty one never equals a
    // text.
    EXPECT_EQ(pellorim::playEventFor(c.picker, c.total), c.event);
}

// Five lengths have an event in Arcade and Casual. Zero, a negative, 30 and an unset total stand
// for the values that must give none, while Survival ignores the total altogether.
INSTANTIATE_TEST_SUITE_P(
    Lengths, PlayEvent,
    ::testing::Values(EventCase{Picker::Arcade, 10, "Play Arcade Round of 10"},
                      EventCase{Picker::Arcade, 25, "Play Arcade Round of 25"},
                      EventCase{Picker::Arcade, 50, "Play Arcade Round of 50"},
                      EventCase{Picker::Arcade, 75, "Play Arcade Round of 75"},
                      EventCase{Picker::Arcade, 100, "Play Arcade Round of 100"},
                      EventCase{Picker::Casual, 10, "Play Casual Round of 10"},
                      EventCase{Picker::Casual, 25, "Play Casual Round of 25"},
                      EventCase{Picker::Casual, 50, "Play Casual Round of 50"},
                      EventCase{Picker::Casual, 75, "Play Casual Round of 75"},
                      EventCase{Picker::Casual, 100, "Play Casual Round of 100"},
                      // A length no page offers logs nothing.
                      EventCase{Picker::Arcade, 0, std::nullopt}, EventCase{Picker::Casual, 30, std::nullopt},
                      EventCase{Picker::Arcade, -10, std::nullopt}, EventCase{Picker::Casual, std::nullopt, std::nullopt},
                      // Survival has one event whatever the session holds.
                      EventCase{Picker::Survival, 0, "Play Survival"},
                      EventCase{Picker::Survival, std::nullopt, "Play Survival"}),
    [](const auto& info) { return eventCaseName(info.param); });

TEST(RoundLengths, EachPagesLengthAndNoneBeyondTheEnds) {
    const std::int64_t expected[] = {10, 25, 50, 75, 100};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pellorim::roundLengthOfPage(i), expected[i]) << "page index " << i;
    // Page indexes run from 0 to 4. Outside them the nearest end counts: -1 gives the first
    // length, 10, and 5 gives the last, 100.
    EXPECT_EQ(pellorim::roundLengthOfPage(-1), 10);
    EXPECT_EQ(pellorim::roundLengthOfPage(5), 100);
    EXPECT_EQ(pellorim::totalQuestionsLine(75), "Total Questions: 75");
}

// What was read from the flag file and whether Play must show the instructions. In the rows,
// `{"1"}` is content from an existing file and `{"1", true}` is the content "1" given for a
// missing one.
struct FlagCase {
    const char* name;
    Picker picker;
    pellorim::FlagRead read;
    bool shows;
};
// PrintToString quotes and escapes the content, so "0" and "0" with a line end look different in a
// failure.
void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << pickerName(c.picker) << " with howToPlay.txt "
         << (c.read.wasMissing ? "missing" : "holding " + ::testing::PrintToString(c.read.content));
}

class HowToPlayBeforePlay : public ::testing::TestWithParam<FlagCase> {};

// The comparison is exact: "0" with a line end, an empty file and "abc" all still show the
// instructions. Casual answers false before the content can matter.
TEST_P(HowToPlayBeforePlay, OnlyAnExactZeroSkipsAndCasualNeverShows) {
    EXPECT_EQ(pellorim::playShowsInstructions(GetParam().picker, GetParam().read), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, HowToPlayBeforePlay,
    ::testing::Values(FlagCase{"ArcadeOne", Picker::Arcade, {"1"}, true},
                      FlagCase{"ArcadeZero", Picker::Arcade, {"0"}, false},
                      FlagCase{"ArcadeOther", Picker::Arcade, {"abc"}, true},
                      FlagCase{"ArcadeZeroWithLineEnd", Picker::Arcade, {"0\n"}, true},
                      FlagCase{"ArcadeEmpty", Picker::Arcade, {""}, true},
                      FlagCase{"ArcadeMissing", Picker::Arcade, {"1", true}, true},
                      FlagCase{"SurvivalOne", Picker::Survival, {"1"}, true},
                      FlagCase{"SurvivalZero", Picker::Survival, {"0"}, false},
                      FlagCase{"SurvivalOther", Picker::Survival, {"abc"}, true},
                      FlagCase{"SurvivalMissing", Picker::Survival, {"1", true}, true},
                      FlagCase{"CasualOne", Picker::Casual, {"1"}, false},
                      FlagCase{"CasualOther", Picker::Casual, {"abc"}, false},
                      FlagCase{"CasualMissing", Picker::Casual, {"1", true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
