/*
 * Checks one decision by table: pellorim::nextQuestionEnd gets the session's mode, question count
 * and progress, a miss flag and the scene on screen, and must return the scene that follows and
 * whether it slides in from the right. Each EndCase row fills a fresh SessionState, so no game is
 * launched.
 */
#include "quiz/question_end.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct EndCase {
    const char* name;
    int mode;
    // Modes 1 and 3 end when progress equals total; the mode 2 rows pass total 0 and end on a miss
    // instead, so question 250 answered right still goes on.
    long long total, progress;
    bool miss;
    const char* showing;
    const char* next;
    // False for a move to playArcade1, true for playArcade and endGame.
    bool slides;
};
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name << ": mode " << c.mode << ", question " << c.progress << " of " << c.total
         << (c.miss ? ", missed" : ", right");
}

class NextQuestionEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(NextQuestionEnd, LeadsWhereTheGameStands) {
    const auto& c = GetParam();
    pellorim::SessionState s;
    s.gameTypeValue = c.mode;
    s.gameQuestionsTotal = c.total;
    s.gameProgress = c.progress;
    const auto end = pellorim::nextQuestionEnd(s, c.miss, c.showing);
    EXPECT_EQ(end.scene, c.next);
    EXPECT_EQ(end.moveFromRight, c.slides);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextQuestionEnd,
    ::testing::Values(
        EndCase{"SurvivalMissAtQuestion1", 2, 0, 1, true, "playArcade", "endGame", true},
        EndCase{"SurvivalMissAtQuestion38", 2, 0, 38, true, "playArcade1", "endGame", true},
        EndCase{"SurvivalRightGoesOn", 2, 0, 250, false, "playArcade1", "playArcade", true},
        EndCase{"Arcade10LastRight", 1, 10, 10, false, "playArcade1", "endGame", true},
        EndCase{"Arcade10LastWrong", 1, 10, 10, true, "playArcade1", "endGame", true},
        EndCase{"Arcade10NinthWrongGoesOn", 1, 10, 9, true, "playArcade", "playArcade1", false},
        EndCase{"CasualMissGoesOn", 3, 25, 3, true, "playArcade", "playArcade1", false},
        EndCase{"CasualLast", 3, 25, 25, false, "playArcade", "endGame", true},
        EndCase{"OddToEvenWithoutTransition", 1, 50, 1, false, "playArcade", "playArcade1", false},
        EndCase{"EvenToOddSlidesIn", 1, 50, 2, false, "playArcade1", "playArcade", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
