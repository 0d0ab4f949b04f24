/*
 * Fills a session with a mode, score, progress and total, and checks the two lines the panels
 * build from it. No panel or engine is created, so the wording is tested apart from its placing.
 */
#include "quiz/panel_layout.h"

#include <gtest/gtest.h>

#include "tests/support/test_name.h"

namespace {

struct LineCase {
    std::string name;
    // The same optional type the session is given, so a case could also leave a value unset.
    std::optional<std::int64_t> mode, score, progress, total;
    std::string scoreLine, questionLine;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

struct PanelLines : ::testing::TestWithParam<LineCase> {};

TEST_P(PanelLines, ShowTheGameAsItStands) {
    const auto& c = GetParam();
    pellorim::SessionState s;
    s.gameTypeValue = c.mode;
    s.totalScore = c.score;
    s.gameProgress = c.progress;
    s.gameQuestionsTotal = c.total;
    EXPECT_EQ(pellorim::panelScoreLine(s), c.scoreLine);
    EXPECT_EQ(pellorim::panelQuestionLine(s), c.questionLine);
}

// The total is printed as stored: survival has 0, so its twelfth question reads "Question 12 of
// 0". In mode 3 the score of 800 is left out and the line is empty.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, PanelLines,
    ::testing::Values(LineCase{"arcade without separators", 1, 1234567, 7, 25, "Score: 1234567", "Question 7 of 25"},
                      LineCase{"arcade first question", 1, 0, 1, 10, "Score: 0", "Question 1 of 10"},
                      LineCase{"survival has no length", 2, 450, 12, 0, "Score: 450", "Question 12 of 0"},
                      LineCase{"casual shows no score", 3, 800, 4, 50, "", "Question 4 of 50"}),
    testing_support::ByCaseName{});

}  // namespace
