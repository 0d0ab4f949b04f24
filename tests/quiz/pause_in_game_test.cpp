// The pause panel in a running game: what it holds, what RESUME gives back, what the quit
// leaves behind.
#include <gtest/gtest.h>

#include "tests/quiz/panel_game_fixture.h"
#include "tests/support/test_name.h"

namespace {

using quiz_tests::PanelGameFixture;

// Two frames at 60 per second, about 33 ms: times are read at frame ends, so a change can be seen
// slightly after it was due.
constexpr double kFrameSlack = 2.0 / 60;

struct HeldClockCase {
    std::string name;
    double pauseAt, heldFor;  ///< seconds after the build, seconds on the panel
    std::string clockDuring;
    // Own time leaves out the pause. The clock shows 20 until second 4 and then 23 minus the
    // elapsed seconds: at 11.5 it reads 12, and the next change comes at 12.
    double nextChange;  ///< the clock's next change in the question's own time
};
void PrintTo(const HeldClockCase& c, std::ostream* os) { *os << c.name; }

struct PauseHoldsTheClock : PanelGameFixture, ::testing::WithParamInterface<HeldClockCase> {};

TEST_P(PauseHoldsTheClock, ResumesWhereItStoodAndTimesOutAtZero) {
    const auto& c = GetParam();
    launch();
    startGame(1, 10);
    runTo(c.pauseAt);
    pause();
    // Read from the engine after the tap, not taken from pauseAt, so the time lost is counted from
    // the moment the pause really began.
    const double pausedAt = seconds();
    runTo(pausedAt + c.heldFor);
    const auto& clock = question()->clockDisplay();
    EXPECT_EQ(clock.clockText()->text(), c.clockDuring);
    // Kept before the resume to show that the points on display did not fall during the pause.
    const std::string points = clock.pointsText()->text();
    resume();
    // The question stood still from the release on the pause button until RESUME's fade ended.
    const double lost = seconds() - pausedAt + 0.5;
    EXPECT_EQ(clock.pointsText()->text(), points);
    const int before = question()->state().secondsLeft;
    // Waits for any change from the value held, frame by frame. A result of -1 would mean that the
    // clock never went on, and the check below would fail.
    const double changed = whenFirst([&] { return question()->state().secondsLeft != before; });
    // Pausing at 11.5 and holding for 7 s loses about 7.5 s with the fade, so the change due at 12
    // is seen near 19.5.
    EXPECT_NEAR(changed, c.nextChange + lost, kFrameSlack);
    const double timedOut = whenFirst([&] { return !question()->state().awaitingAnswer; });
    // The time-out moves by the same amount: 23 + 7.5 gives 30.5 in that case, so no second is
    // skipped or counted twice after the resume.
    EXPECT_NEAR(timedOut, 23 + lost, kFrameSlack);
    EXPECT_EQ(question()->state().secondsLeft, 0);
    EXPECT_EQ(question()->state().pointsInPlay, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PauseHoldsTheClock,
    ::testing::Values(HeldClockCase{"in the lead in", 1, 10, "Time: 20", 4},
                      HeldClockCase{"at 12 briefly", 11.5, 0.2, "Time: 12", 12},
                      HeldClockCase{"at 12 for a while", 11.5, 7, "Time: 12", 12},
                      HeldClockCase{"at 12 for a minute", 11.5, 60, "Time: 12", 12}),
    testing_support::ByCaseName{});

TEST_F(PanelGameFixture, TheSlowCountdownGoesOnFromWhereItStood) {
    launch();
    startGame(1, 10);
    const double slow = soundLengthMs("countdown_loop_slow.wav") / 1000;
    ASSERT_GT(slow, 0.5);
    // Half a second after the slow countdown begins, so the pause falls in the middle of its
    // sound.
    runTo(13.5);
    ASSERT_TRUE(playing(pellorim::kSlowCountdownChannel));
    pause();
    const double pausedAt = seconds();
    runTo(pausedAt + 4);
    EXPECT_TRUE(host->audio().isPaused(pellorim::kSlowCountdownChannel));
    resume();
    // The fade after RESUME takes 0.5 s; this stops 0.05 s short of its end, when the channel must
    // still be silent.
    runTo(seconds() + 0.45);
    EXPECT_FALSE(playing(pellorim::kSlowCountdownChannel)) << "sound comes back with the question, not before";
    // The remaining 0.05 s of the fade is added, as the question has not yet gone on at this
    // point.
    const double lost = seconds() - pausedAt + 0.05;
    runTo(seconds() + 0.1);
    EXPECT_TRUE(playing(pellorim::kSlowCountdownChannel));
    // Three plays from the 13th second, pushed back by the time on the panel.
    const double ends = whenFirst([&] { return !playing(pellorim::kSlowCountdownChannel); });
    // With about 4.5 s lost, the end is expected at 17.5 s plus three lengths of the sound.
    // Starting the loop afresh would end later, by the half second already played.
    EXPECT_NEAR(ends, 13 + 3 * slow + lost, 0.1);
}

TEST_F(PanelGameFixture, SoundSwitchedOffInThePanelStaysOffForTheQuestion) {
    launch();
    startGame(1, 10);
    runTo(14);
    pause();
    // Gives the panel time to come down before its icon is touched.
    drive->advanceMs(800);
    touchSoundIcon();
    EXPECT_EQ(docFile("sound.txt"), "0");
    // The channel must not stay merely paused: switching off has to end its sound, or a later
    // resume could bring it back.
    EXPECT_FALSE(host->audio().isPaused(pellorim::kSlowCountdownChannel));
    resume();
    // The question is looked up anew in each pass and may be gone, so it is tested before its
    // state is read.
    while (question() && question()->state().awaitingAnswer) {
        drive->frames(1);
        // Checked in every frame, so even a short sound between the resume and the time-out fails
        // the test.
        ASSERT_FALSE(anySoundPlaying()) << seconds();
    }
    drive->advanceMs(500);
    EXPECT_FALSE(anySoundPlaying()) << "the time-out is silent too";
}

TEST_F(PanelGameFixture, SoundOffAtTheThirteenthSecondMeansNoCountdownEvenIfSwitchedOn) {
    launch();
    // Stored before the game starts, so the sound is off when the question reaches the second at
    // which the countdown would begin.
    writeDoc("sound.txt", "0");
    startGame(1, 10);
    runTo(14);
    pause();
    drive->advanceMs(800);
    touchSoundIcon();
    EXPECT_EQ(app().session.soundValue(), 1);
    resume();
    // About 1.3 s went to the panel and the fade, so this is near 21.2 s of the question's own
    // time, well after the countdown's start and still before the time-out.
    runTo(22.5);
    EXPECT_FALSE(playing(pellorim::kSlowCountdownChannel));
    EXPECT_FALSE(playing(pellorim::kFastCountdownChannel));
}

struct LinesCase {
    std::string name;
    std::int64_t mode, total;
    // The values of the session before the question is built; starting it adds one, so 6 answered
    // gives "Question 7 of 25", while the score is shown unchanged.
    std::optional<std::int64_t> progressBefore, scoreBefore;
    std::string scoreLine, questionLine;
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

struct PanelLinesInGame : PanelGameFixture, ::testing::WithParamInterface<LinesCase> {};

TEST_P(PanelLinesInGame, ShowTheScoreAsTheQuestionBegan) {
    const auto& c = GetParam();
    launch();
    app().session.gameProgress = c.progressBefore;
    app().session.totalScore = c.scoreBefore;
    startGame(c.mode, c.total);
    pause();
    drive->advanceMs(800);
    // Several objects can carry the same text, so the last one found is taken for the panel's.
    auto* score = drive->texts(c.scoreLine).empty() ? nullptr : drive->texts(c.scoreLine).back();
    ASSERT_NE(score, nullptr);
    EXPECT_FLOAT_EQ(score->y, 80);
    EXPECT_FLOAT_EQ(drive->text(c.questionLine)->y, 150);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, PanelLinesInGame,
    ::testing::Values(LinesCase{"arcade", 1, 10, std::nullopt, std::nullopt, "Score: 0", "Question 1 of 10"},
                      LinesCase{"arcade later", 1, 25, 6, 1870, "Score: 1870", "Question 7 of 25"},
                      LinesCase{"survival", 2, 0, 11, 900, "Score: 900", "Question 12 of 0"},
                      LinesCase{"casual", 3, 50, 2, 400, "", "Question 3 of 50"}),
    testing_support::ByCaseName{});

TEST_F(PanelGameFixture, NevermindKeepsTheGamePaused) {
    launch();
    startGame(1, 10);
    runTo(5);
    pause();
    drive->advanceMs(800);
    touchButton("QUIT GAME");
    drive->tapObject(*drive->text("Nevermind"));
    // Far beyond the 23 s a question lasts, so a clock that had secretly gone on would have ended
    // the wait for an answer.
    runTo(40);
    EXPECT_EQ(sceneName(), "playArcade");
    EXPECT_TRUE(question()->state().awaitingAnswer);
    EXPECT_FALSE(active());
    EXPECT_NE(drive->text("RESUME", true), nullptr);
}

TEST_F(PanelGameFixture, QuitFromCasualWithTheClockOffLeavesTheClockSettingOn) {
    launch();
    startGame(3, 10, 0);
    pause();
    drive->advanceMs(800);
    quitGame();
    EXPECT_EQ(count("Game Quit"), 1u);
    drive->advanceMs(1000);
    EXPECT_EQ(sceneName(), "menu");
    // The game ran without a clock, but the quit must leave this setting at 1, and the mode at 1
    // rather than at casual's 3.
    EXPECT_EQ(app().session.gameTimer, 1);
    EXPECT_EQ(app().session.gameTypeValue, 1);
}

TEST_F(PanelGameFixture, AQuitStoresNoResultAndEndsEveryCountdown) {
    launch();
    startGame(1, 10, 1, 2);
    answer(2);  // a right answer: the game has points
    // A wait that runs out returns -1, so a positive result proves that the next question's scene
    // was reached.
    ASSERT_GT(whenFirst([&] { return sceneName() == "playArcade1"; }), 0);
    // Times are measured from the build of a question, so the start is moved to the second one;
    // without this, runTo(13.5) would count from the first.
    builtAtMs = eng->now();
    runTo(13.5);
    ASSERT_TRUE(playing(pellorim::kSlowCountdownChannel));
    pause();
    drive->advanceMs(800);
    quitGame();
    drive->advanceMs(1500);
    EXPECT_EQ(sceneName(), "menu");
    EXPECT_TRUE(fakes.social->scores.empty()) << "no leaderboard post";
    // A later pause or suspension's resume of all sound brings nothing of the abandoned game back.
    host->audio().resumeAll();
    EXPECT_FALSE(anySoundPlaying());
    // Longer than a whole question, so a step left over from the abandoned game would have had
    // time to change the scene.
    drive->advanceMs(30000);
    EXPECT_EQ(sceneName(), "menu");
}

struct KeyMoment {
    std::string name;
    bool panelDown;
};
void PrintTo(const KeyMoment& c, std::ostream* os) { *os << c.name; }

struct KeysDoNothing : PanelGameFixture, ::testing::WithParamInterface<KeyMoment> {};

TEST_P(KeysDoNothing, NeitherPauseResumeNorQuit) {
    launch();
    startGame(1, 10);
    runTo(4);
    if (GetParam().panelDown) {
        pause();
        drive->advanceMs(800);
    }
    // Active while the question waits, inactive with the panel down: the keys must leave either
    // state as it is.
    const bool wasActive = active();
    for (auto key : {engine::Key::Back, engine::Key::Menu, engine::Key::Back}) drive->pressKey(key);
    drive->advanceMs(1000);
    EXPECT_EQ(active(), wasActive);
    // The one pause counted with the panel down is the test's own tap; a key that paused the game
    // would raise the count.
    EXPECT_EQ(count("Game Paused"), GetParam().panelDown ? 1u : 0u);
    EXPECT_EQ(count("Game Resumed"), 0u);
    EXPECT_EQ(drive->text("Sure you want to quit?"), nullptr);
    EXPECT_EQ(sceneName(), "playArcade");
}

INSTANTIATE_TEST_SUITE_P(Moments, KeysDoNothing,
                         ::testing::Values(KeyMoment{"while the question waits", false},
                                           KeyMoment{"with the panel down", true}),
                         testing_support::ByCaseName{});

}  // namespace
