// The top-five rule, played against a real table: which games qualify, which are stored,
// and what the table holds afterwards.
#include <gtest/gtest.h>

#include "records/new_score_row.h"
#include "records/top_five_rule.h"
#include "tests/records/high_score_fixture.h"

namespace {

using pellorim::HighScoreTable;
using records_tests::kArcade10;
using records_tests::kArcade25;
using records_tests::kSurvival;

struct TopFiveCase {
    const char* name;
    std::vector<std::int64_t> before;  ///< the table's rows before the game
    HighScoreTable table;
    std::int64_t gameType;
    std::int64_t score;
    bool qualifies, stored;
};

void PrintTo(const TopFiveCase& c, std::ostream* os) { *os << c.name; }

class TopFiveRule : public records_tests::HighScoreFixture, public ::testing::WithParamInterface<TopFiveCase> {};

TEST_P(TopFiveRule, JudgesAndStoresTheGame) {
    const auto& c = GetParam();
    seed(c.table, c.before);
    // Rows of other tables are never tested against.
    for (const auto& other : {kArcade10, kArcade25, kSurvival})
        if (other.gameType != c.table.gameType || other.questionsTotal != c.table.questionsTotal)
            seed(other, {9000, 9000, 9000, 9000, 9000});

    auto store = openStore();
    const auto verdict = pellorim::judgeTopFive(c.gameType, c.score, store.topFive(c.table));
    EXPECT_EQ(verdict.qualifies, c.qualifies);
    EXPECT_EQ(verdict.stored, c.stored);
    pellorim::NewScoreRow row;
    if (verdict.stored) {
        ASSERT_TRUE(row.store(store, {.score = c.score, .name = "", .table = c.table}));
    }

    const auto count = "SELECT count(*) FROM highscores WHERE Game_Type = " + std::to_string(c.table.gameType) +
                       " AND Questions_Total = " + std::to_string(c.table.questionsTotal);
    EXPECT_EQ(sql(count), std::to_string(c.before.size() + (c.stored ? 1 : 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopFiveRule,
    ::testing::Values(
        TopFiveCase{"EmptyTablePoints", {}, kArcade10, 1, 1, true, true},
        TopFiveCase{"EmptyTableZeroPoints", {}, kArcade10, 1, 0, true, false},
        TopFiveCase{"FourRowsBelowThemAll", {50, 40, 30, 20}, kArcade10, 1, 1, true, true},
        TopFiveCase{"FiveRowsTiesTheFifth", {500, 400, 300, 200, 100}, kArcade10, 1, 100, false, false},
        TopFiveCase{"FiveRowsBeatsTheFifth", {500, 400, 300, 200, 100}, kArcade10, 1, 101, true, true},
        TopFiveCase{"SixRowsOnlyTheBestFiveCount", {500, 400, 300, 200, 100, 50}, kArcade10, 1, 60, false, false},
        TopFiveCase{"CasualNeverQualifies", {}, kArcade10, 3, 5000, false, false},
        TopFiveCase{"SurvivalUnderLengthZero", {}, kSurvival, 2, 70, true, true},
        TopFiveCase{"SurvivalFullTableBeaten", {90000, 800, 700, 600, 500}, kSurvival, 2, 501, true, true}),
    [](const ::testing::TestParamInfo<TopFiveCase>& info) { return std::string(info.param.name); });

using TopFiveListing = records_tests::HighScoreFixture;

TEST_F(TopFiveListing, AStoredScoreJoinsTheFiveBestAndNothingIsDeleted) {
    seed(kArcade10, {500, 400, 300, 200, 100});
    auto store = openStore();
    ASSERT_TRUE(pellorim::judgeTopFive(1, 101, store.topFive(kArcade10)).stored);
    pellorim::NewScoreRow row;
    ASSERT_TRUE(row.store(store, {.score = 101, .name = "", .table = kArcade10}));
    EXPECT_EQ(scoresOf(store.arcadeListing(10)), (std::vector<std::int64_t>{500, 400, 300, 200, 101}));
    EXPECT_EQ(scoresOf(store.topFive(kArcade10)), (std::vector<std::int64_t>{500, 400, 300, 200, 101}));
    EXPECT_EQ(sql("SELECT count(*) FROM highscores"), "6");
}

TEST_F(TopFiveListing, ScoresAreComparedAsNumbersNotAsText) {
    // As text "90" would sort above "100" and "1000".
    seed(kArcade10, {1000, 100, 90, 80, 70});
    auto store = openStore();
    EXPECT_EQ(scoresOf(store.topFive(kArcade10)), (std::vector<std::int64_t>{1000, 100, 90, 80, 70}));
    EXPECT_TRUE(pellorim::judgeTopFive(1, 75, store.topFive(kArcade10)).stored);
    EXPECT_FALSE(pellorim::judgeTopFive(1, 9, store.topFive(kArcade10)).qualifies);
}

}  // namespace
