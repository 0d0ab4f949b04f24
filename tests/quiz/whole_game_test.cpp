// Whole games in the headless driver, question by question through the real round, from the
// first question to the change to the results: what the session and the badges hold then.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "quiz/answer_layout.h"
#include "quiz/badge_store.h"
#include "tests/quiz/round_fixture.h"

namespace {

using quiz_tests::RoundFixture;

// What a player does with a question: 'R' right, 'W' wrong, 'T' lets it time out.
struct Player : RoundFixture {
    /// Answers the question showing and runs until the next scene stands.
    void play(char move) {
        // Let a question that slides in settle (a change lasts 400 ms), well inside the lead-in.
        drive->advanceMs(500);
        auto* showing = question();
        ASSERT_NE(showing, nullptr) << "no question at " << sceneName();
        const int right = showing->state().rightSlot;
        if (move == 'R') {
            categories.push_back(showing->state().question.category);
            drive->tap(pellorim::kButtonCenterX, pellorim::slotY(right));
        } else if (move == 'W') {
            drive->tap(pellorim::kButtonCenterX, pellorim::slotY(right % 4 + 1));
        }
        // A new question may stand where the old one stood in memory: tell them by number.
        const auto number = app().session.gameProgress;
        auto ended = [&] { return sceneName() == "endGame" || app().session.gameProgress != number; };
        for (int i = 0; i < 60 * 60 && !ended(); ++i) drive->frames(1);
        ASSERT_TRUE(ended()) << "the question never ended";
        ++questionsPlayed;
    }
    void playAll(const std::string& moves) {
        for (char m : moves) {
            play(m);
            if (::testing::Test::HasFatalFailure() || sceneName() == "endGame") return;
        }
    }
    long long progress(int badge) {
        auto store = pellorim::BadgeStore::open(app().storage, console);
        auto row = store.readBadge(badge);
        return row ? row->currentProgress : -1;
    }
    std::vector<long long> categories;  ///< of the questions answered right
    int questionsPlayed = 0;
};

TEST_F(Player, AnArcadeGameOfTenRunsToTheResults) {
    launch();
    startGame(1, 10);
    // Answers in the lead-in keep 200 points in play: 200, 400, miss, 200, 400, 600, miss, 200, 400, 600.
    playAll("RRWRRRWRRR");
    EXPECT_EQ(questionsPlayed, 10);
    EXPECT_EQ(sceneName(), "endGame");
    EXPECT_EQ(app().session.totalScore, 3000);
    EXPECT_EQ(app().session.correctAnswers, 8);
    EXPECT_EQ(app().session.numberCorrectAnswers, 3);
    for (int n : {3, 4, 5}) EXPECT_EQ(progress(n), 8) << "badge " << n;
    for (int n : {6, 7, 8}) EXPECT_EQ(progress(n), 3) << "badge " << n << " holds the latest streak";
    const std::map<long long, int> genreBadge{{1, 9}, {5, 10}, {8, 11}, {12, 12}, {16, 13}, {3, 14}};
    std::map<int, long long> counted;
    for (long long c : categories)
        if (genreBadge.count(c)) ++counted[genreBadge.at(c)];
    for (int n = 9; n <= 14; ++n) EXPECT_EQ(progress(n), counted[n]) << "badge " << n;
}

TEST_F(Player, AnArcadeGameEndsAfterItsLastQuestionRightOrWrong) {
    for (const char* moves : {"RRRRRRRRRW", "WWWWWWWWWT"}) {
        launch();
        startGame(1, 10);
        playAll(moves);
        EXPECT_EQ(questionsPlayed, 10) << moves;
        EXPECT_EQ(sceneName(), "endGame") << moves;
        questionsPlayed = 0;
    }
}

struct SurvivalCase {
    const char* name;
    std::string moves;
    long long score, right;
    std::vector<std::string> unlocks;  ///< achievement events of the game
};
void PrintTo(const SurvivalCase& c, std::ostream* os) { *os << c.name; }

struct Survival : Player, ::testing::WithParamInterface<SurvivalCase> {};

TEST_P(Survival, EndsAtTheFirstMiss) {
    const auto& c = GetParam();
    launch();
    startGame(2, 0);
    playAll(c.moves);
    EXPECT_EQ(questionsPlayed, static_cast<int>(c.moves.size()));
    EXPECT_EQ(sceneName(), "endGame");
    EXPECT_EQ(app().session.totalScore, c.score);
    EXPECT_EQ(app().session.correctAnswers, c.right);
    EXPECT_EQ(app().session.numberCorrectAnswers, 0);
    EXPECT_EQ(progress(3), std::min<long long>(c.right, 10)) << "an unlocked badge stays at its goal";
    std::vector<std::string> unlocks;
    for (const auto& e : fakes.analytics->events)
        if (e.rfind("Unlocked Badge - ", 0) == 0) unlocks.push_back(e);
    EXPECT_EQ(unlocks, c.unlocks);
}

INSTANTIATE_TEST_SUITE_P(Cases, Survival,
                         ::testing::Values(SurvivalCase{"WrongFirst", "W", 0, 0, {}},
                                           SurvivalCase{"TimeOutFirst", "T", 0, 0, {}},
                                           SurvivalCase{"WrongAfterFour", "RRRRW", 2000, 4, {}},
                                           // The tenth answer in a row unlocks the two badges of 10.
                                           SurvivalCase{"TimeOutAfterEleven", "RRRRRRRRRRRT", 13200, 11,
                                                        {"Unlocked Badge - Movie Newbie",
                                                         "Unlocked Badge - You're Heating Up"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Player, ACasualGameWithTheClockOffGoesOnAfterItsMisses) {
    launch();
    startGame(3, 10, 0);
    // The clock off: a question waits for its answer without limit.
    drive->advanceMs(60000);
    EXPECT_TRUE(question()->state().awaitingAnswer);
    playAll("WRRWWRRRWR");
    EXPECT_EQ(questionsPlayed, 10);
    EXPECT_EQ(sceneName(), "endGame");
    // 200 times the streak, though casual never shows it.
    EXPECT_EQ(app().session.totalScore, 200 + 400 + 200 + 400 + 600 + 200);
    EXPECT_EQ(app().session.correctAnswers, 6);
    for (int n = 3; n <= 14; ++n) EXPECT_EQ(progress(n), 0) << "casual leaves badge " << n << " alone";
}

TEST_F(Player, AFingerThatSlidesOffAnAnswerGivesNoAnswer) {
    launch();
    startGame(1, 10);
    const float y = pellorim::slotY(question()->state().rightSlot);
    drive->touch(engine::TouchPhase::Began, 160, y);
    drive->touch(engine::TouchPhase::Moved, 160, y + 60);
    drive->touch(engine::TouchPhase::Ended, 160, 460);
    drive->frames(30);
    EXPECT_TRUE(question()->state().awaitingAnswer);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(app().session.totalScore, 0);
}

TEST_F(Player, AFingerHeldAcrossTheTimeOutGivesOnlyTheTimeOut) {
    launch();
    startGame(1, 10);
    auto* showing = question();
    const float y = pellorim::slotY(showing->state().rightSlot);
    runTo(22.5);
    drive->touch(engine::TouchPhase::Began, 160, y);
    runTo(23.5);
    EXPECT_FALSE(showing->state().awaitingAnswer);
    EXPECT_EQ(shown("Time: "), "Time: 0") << "the clock has reached 0 when the feedback begins";
    drive->touch(engine::TouchPhase::Ended, 160, y);
    EXPECT_EQ(app().session.totalScore, 0);
    EXPECT_NE(drive->image("timeExpired.png"), nullptr);
    EXPECT_EQ(drive->image("correct.png"), nullptr);
    std::vector<std::string> scenes;
    for (int i = 0; i < 600; ++i) {
        drive->frames(1);
        if (scenes.empty() || scenes.back() != sceneName()) scenes.push_back(sceneName());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"playArcade", "playArcade1"})) << "the question ends once";
    EXPECT_EQ(app().session.gameProgress, 2);
}

TEST_F(Player, AnAnswerAtEightSecondsScoresWhatIsLeft) {
    launch();
    startGame(1, 10);
    runTo(8.0);
    drive->tap(pellorim::kButtonCenterX, pellorim::slotY(question()->state().rightSlot));
    // The points fall by one every 0.1 s from 3 s: 150 at 8.0 s, one tick less a frame on.
    EXPECT_GE(app().session.totalScore, 149);
    EXPECT_LE(app().session.totalScore, 150);
}

}  // namespace
