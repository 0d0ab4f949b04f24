// Nothing of a question's feedback runs once the question is gone: a quit (its scene's kit
// ends) or the answer handling itself going with its scene, at any moment of the feedback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/quiz/badge_fixture.h"
#include "tests/quiz/feedback_fixture.h"

namespace {

enum class Answer { Right, RightInAStreak, Wrong, TimeOut, TwoBadges };

struct GoneCase {
    const char* name;
    Answer answer;
    double goneAtMs;
    bool feedbackDestroyed;  ///< the answer handling goes, not only the scene's kit
};
void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

struct FeedbackGone : quiz_tests::FeedbackFixture, ::testing::WithParamInterface<GoneCase> {};

TEST_P(FeedbackGone, NothingOfItRunsAfterwards) {
    const auto& c = GetParam();
    // A streak of 2 gives the points text a count-up that can be interrupted; a right answer
    // without a streak has none.
    build(1, "Back to the Future", 13, 150, c.answer == Answer::RightInAStreak ? 2 : 0);
    if (c.answer == Answer::TwoBadges) {
        const auto file = app().storage.pathFor("badges.sqlite", engine::Folder::Documents);
        // Rows 3 and 6 get 1 and the other ten get 1000, so that one answer brings two badges and
        // a chain of pop-ups to cut.
        for (int n = 3; n <= 14; ++n) testing_support::setBadgeRow(file, console, n, n == 3 || n == 6 ? 1 : 1000, 0);
    }
    switch (c.answer) {
        case Answer::Wrong: release(2); break;
        case Answer::TimeOut: timeOut(); break;
        default: release(1); break;
    }
    runTo(c.goneAtMs);
    const auto soundsBefore = soundsPlayed().size();
    const auto textsBefore = drive->allTexts().size();
    // Here the kit lives on, so its guards still let callbacks through and the feedback's own
    // destruction has to stop them.
    if (c.feedbackDestroyed)
        q->feedback.reset();
    else
        endQuestion();
    // Counted from the answer, not from the moment of going, and well past the ending an
    // undisturbed answer would reach.
    runTo(20000);
    EXPECT_TRUE(endings.empty()) << "no fly-out or wait of it leads to nextQuestion";
    EXPECT_EQ(soundsPlayed().size(), soundsBefore);
    EXPECT_EQ(drive->allTexts().size(), textsBefore) << "no further pop-up";
    EXPECT_EQ(art("badge10b.png"), nullptr);
}

// The 15 drawn characters of the title put a miss's report at 1200 + 40 x 15 = 1800 ms, its wait
// up to 3800 and its fly-out up to 4600. So 1790 is just before the report, 2500 in the wait and
// 4000 in the fly-out. A right answer without a streak flies out from 3500 to 4300.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedbackGone,
    ::testing::Values(GoneCase{"RightDuringTheHold", Answer::Right, 1000, false},
                      GoneCase{"RightDuringTheCountUp", Answer::RightInAStreak, 2500, false},
                      GoneCase{"RightDuringTheFlyOut", Answer::Right, 4000, false},
                      GoneCase{"WrongBeforeTheReport", Answer::Wrong, 1000, false},
                      GoneCase{"WrongDuringTheWait", Answer::Wrong, 2500, false},
                      GoneCase{"WrongDuringTheFlyOut", Answer::Wrong, 4000, false},
                      GoneCase{"TimeOutJustBeforeTheReport", Answer::TimeOut, 1790, false},
                      GoneCase{"BadgeChainBetweenPopUps", Answer::TwoBadges, 3000, false},
                      GoneCase{"AnswerHandlingGoneMidReveal", Answer::Wrong, 1000, true},
                      GoneCase{"AnswerHandlingGoneMidChain", Answer::TwoBadges, 4700, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
