/*
 * Checks the arithmetic behind a right answer: the streak goes up first, the points in play are
 * multiplied by the new streak, and the session's totals take the result. The returned score then
 * feeds the count-up, which climbs from the base to the awarded points. Labels and hold times are
 * checked on their own.
 */
#include "quiz/scoring.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A right answer scored from the session as it stands; the count-up checked at its
// telling ticks.
struct ScoreCase {
    const char* name;
    long long streakBefore, totalBefore, pointsInPlay;
    long long awarded, step, afterTick1, afterTick19;
};
void PrintTo(const ScoreCase& c, std::ostream* out) {
    *out << c.name << ": streak " << c.streakBefore << ", total " << c.totalBefore << ", " << c.pointsInPlay
         << " in play";
}

class RightAnswerScoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(RightAnswerScoring, ScoresAndCountsUp) {
    const auto& c = GetParam();
    pellorim::SessionState s;
    s.numberCorrectAnswers = c.streakBefore;
    s.totalScore = c.totalBefore;
    // Unlike the streakBefore of each case, so a mix-up of the two session counts would show.
    s.correctAnswers = 4;
    const auto score = pellorim::scoreRightAnswer(s, c.pointsInPlay);
    EXPECT_EQ(score.base, c.pointsInPlay);
    EXPECT_EQ(score.streak, c.streakBefore + 1);
    EXPECT_EQ(score.awarded, c.awarded);
    EXPECT_EQ(s.numberCorrectAnswers, c.streakBefore + 1);
    EXPECT_EQ(s.totalScore, c.totalBefore + c.awarded);
    EXPECT_EQ(s.correctAnswers, 5);
    // Streak3Base137 traced: 137 x 3 = 411, the gap of 274 over 20 ticks is 13.7 and rounds to 14,
    // so tick 1 shows 151 and tick 19 shows 137 + 19 x 14 = 403.
    EXPECT_EQ(pellorim::countUpStep(score), c.step);
    EXPECT_EQ(pellorim::countUpShown(score, 1), c.afterTick1);
    EXPECT_EQ(pellorim::countUpShown(score, 19), c.afterTick19);
    // Rounded steps need not land on the award: HalfRoundsUp steps by 3 for 2.5 and stands at 107
    // on tick 19, above its 100, so tick 20 can't just add another step.
    EXPECT_EQ(pellorim::countUpShown(score, 20), c.awarded) << "the last tick shows the exact points";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RightAnswerScoring,
    ::testing::Values(ScoreCase{"FirstAnswer150", 0, 0, 150, 150, 0, 150, 150},
                      ScoreCase{"Streak2Base120", 1, 150, 120, 240, 6, 126, 234},
                      ScoreCase{"Streak3Base137", 2, 390, 137, 411, 14, 151, 403},
                      ScoreCase{"HalfRoundsUp", 1, 0, 50, 100, 3, 53, 107},
                      ScoreCase{"CasualStreak4", 3, 1200, 200, 800, 30, 230, 770},
                      ScoreCase{"NothingLeft", 5, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RightAnswerScoring, UnsetFieldsCountFromZero) {
    pellorim::SessionState s;
    const auto score = pellorim::scoreRightAnswer(s, 200);
    EXPECT_EQ(score.awarded, 200);
    EXPECT_EQ(s.numberCorrectAnswers, 1);
    EXPECT_EQ(s.totalScore, 200);
    EXPECT_EQ(s.correctAnswers, 1);
}

TEST(RightAnswerScoring, LabelsAndHolds) {
    EXPECT_EQ(pellorim::pointsLabel(150), "+150");
    EXPECT_EQ(pellorim::multiplierLabel(12), " x 12");
    EXPECT_EQ(pellorim::holdSeconds(false, 1), 3.5);
    EXPECT_EQ(pellorim::holdSeconds(false, 2), 6.0);
    EXPECT_EQ(pellorim::holdSeconds(true, 1), 3.5);
    EXPECT_EQ(pellorim::holdSeconds(true, 9), 3.5) << "casual holds alike whatever the streak";
}

}  // namespace
