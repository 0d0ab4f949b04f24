// The suspension panel in a running game: when it opens, what runs on beneath it, and what
// RESUME and the quit leave.
#include <gtest/gtest.h>

#include "tests/quiz/badge_fixture.h"
#include "tests/quiz/panel_game_fixture.h"
#include "tests/support/test_name.h"

namespace {

using quiz_tests::PanelGameFixture;

// The question's clock starts from 20 after a 3 s lead-in, so at 8.5 s it has ticked five times
// and shows 15, with half a second left to the next tick. That half second must survive both the
// long wait and the app's return.
TEST_F(PanelGameFixture, ASuspensionOpensOnePanelAndTheClockWaitsForResume) {
    launch();
    startGame(1, 10);
    runTo(8.5);
    suspend();
    EXPECT_EQ(suspensionPanels(), 1u);
    EXPECT_NE(drive->text("Question 1 of 10", true), nullptr);
    suspend();
    drive->systemEvent(engine::SystemEventType::ApplicationResume);
    EXPECT_EQ(suspensionPanels(), 1u) << "a second suspension opens nothing";
    EXPECT_EQ(count("Game Paused App Suspend"), 1u);
    runTo(60);
    const auto& clock = question()->clockDisplay();
    EXPECT_EQ(clock.clockText()->text(), "Time: 15") << "the app coming back changes nothing";
    EXPECT_FALSE(active());
    resume();
    // RESUME is touched at 60 s and the panel takes half a second to fade; the two checks bracket
    // 60.5 s, when play becomes active again.
    runTo(60.45);
    EXPECT_FALSE(active());
    runTo(60.55);
    EXPECT_TRUE(active());
    EXPECT_EQ(suspensionPanels(), 0u);
    // Play goes on at 60.5 s and the remaining 0.5 s brings the tick at 61 s. A clock that
    // restarted its second would change at 61.5 s, well outside the two frames allowed.
    const double changed = whenFirst([&] { return clock.clockText()->text() != "Time: 15"; });
    EXPECT_NEAR(changed, 61, 2.0 / 60) << "the half second left of that clock second";
}

// The pause panel has already made the game inactive, so the suspension must neither stack a
// second panel on it nor move it, and its own RESUME must still bring the game back.
TEST_F(PanelGameFixture, ASuspensionWhileThePausePanelIsDownOpensNothing) {
    launch();
    startGame(1, 10);
    runTo(5);
    pause();
    drive->advanceMs(800);
    suspend();
    drive->systemEvent(engine::SystemEventType::ApplicationResume);
    EXPECT_EQ(suspensionPanels(), 0u);
    EXPECT_FALSE(active());
    EXPECT_FLOAT_EQ(drive->text("RESUME")->y, 300) << "the pause panel is still down";
    resume();
    drive->advanceMs(600);
    EXPECT_TRUE(active());
}

struct Screen {
    std::string name;
    std::string scene;
};
void PrintTo(const Screen& c, std::ostream* os) { *os << c.name; }

struct NoPanelOutsideTheRound : PanelGameFixture, ::testing::WithParamInterface<Screen> {};

TEST_P(NoPanelOutsideTheRound, AfterAGame) {
    launch();
    startGame(2, 0, 1, 1);
    answer(2);  // the first miss ends a survival game
    ASSERT_GT(whenFirst([&] { return sceneName() == "endGame"; }), 0);
    // The lost game leads to the results by itself; the other screens are entered from there, so
    // they too are tested with a finished game behind them.
    if (GetParam().scene != "endGame") {
        eng->scenes.gotoScene(GetParam().scene);
        drive->advanceMs(1000);
        ASSERT_EQ(sceneName(), GetParam().scene);
    }
    suspend();
    drive->advanceMs(500);
    EXPECT_EQ(suspensionPanels(), 0u);
    EXPECT_EQ(count("Game Paused App Suspend"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoPanelOutsideTheRound,
                         ::testing::Values(Screen{"results", "endGame"}, Screen{"menu", "menu"},
                                           Screen{"mode selection", "gameSelect"},
                                           Screen{"arcade picker", "pickArcade"}),
                         testing_support::ByCaseName{});

// Guards against a first game's suspension handling living on into the second, where one
// suspension would then open two panels or log its event twice. The first game ends through the
// pause panel, so it adds nothing to the suspension count.
TEST_F(PanelGameFixture, ASecondGameStillOpensOnePanel) {
    launch();
    startGame(1, 10);
    pause();
    drive->advanceMs(800);
    quitGame();
    drive->advanceMs(1000);
    startGame(1, 10);
    runTo(2);
    suspend();
    EXPECT_EQ(suspensionPanels(), 1u);
    EXPECT_EQ(count("Game Paused App Suspend"), 1u);
}

// A miss's reveal reports on an ms timer, so under the panel its 2 s wait is made and counts
// from the start, the fly-out runs and the game moves to its next question.
TEST_F(PanelGameFixture, AfterAMissUnderThePanelTheNextQuestionWaitsBehindIt) {
    launch();
    startGame(1, 10, 1, 1);
    runTo(5);
    answer(3);
    drive->advanceMs(300);
    suspend();
    ASSERT_GT(whenFirst([&] { return sceneName() == "playArcade1"; }, 30), 0);
    EXPECT_EQ(suspensionPanels(), 1u) << "a change of scene does not take the panel away";
    // The fixture notes the build time only in enter(), and this question was built by the game
    // itself, so runTo needs the new start set by hand.
    builtAtMs = eng->now();
    runTo(30);
    const auto& clock = question()->clockDisplay();
    EXPECT_EQ(clock.clockText()->text(), "Time: 20") << "the new question has not started";
    EXPECT_FALSE(active());
    suspend();
    EXPECT_EQ(suspensionPanels(), 1u);
    resume();
    // The frame the fade ends in is the first the question counts.
    const double start = whenFirst([&] { return active(); }) - 1.0 / 60;
    EXPECT_GT(start, 0);
    // The clock is still at 20 because no lead-in has been counted yet: 3 s of lead-in and the
    // first second make the 4 s expected.
    const double changed = whenFirst([&] { return clock.clockText()->text() != "Time: 20"; });
    EXPECT_NEAR(changed - start, 4, 1.5 / 60) << "its lead-in and first second from the start";
}

TEST_F(PanelGameFixture, UnderThePanelTheRightAnswersHoldStandsWhileItsFlyInsRunOn) {
    launch();
    startGame(1, 10, 1, 1);
    runTo(5);
    answer(1);
    drive->advanceMs(100);
    suspend();
    const auto& points = *question()->effectTexts().points;
    drive->advanceMs(3000);
    EXPECT_FALSE(points.text().empty()) << "the points fly in under the panel";
    // Together with the 3 s above this is far longer than the 3.5 s hold of a first right answer,
    // so an unheld timer would have changed the scene by now.
    drive->advanceMs(20000);
    EXPECT_EQ(sceneName(), "playArcade") << "the hold made at the answer stands still";
    resume();
    EXPECT_GT(whenFirst([&] { return sceneName() == "playArcade1"; }, 60), 0);
}

struct BadgeGame : PanelGameFixture {
    /// The game's next right answer unlocks "Movie Newbie" (badge 3, art "badge10.png") alone.
    void unlockOnNextAnswer() {
        const auto file = app().storage.pathFor("badges.sqlite", engine::Folder::Documents);
        // The distant goal of 1000 keeps badges 3 to 14 out of reach of a single answer. Badge 3
        // is written in this loop too and then overwritten with a goal of 1, so the order of the
        // two writes matters.
        for (int n = 3; n <= 14; ++n) testing_support::setBadgeRow(file, console, n, 1000, 0);
        testing_support::setBadgeRow(file, console, 3, 1, 0);
    }
};

TEST_F(BadgeGame, UnderThePanelTheBadgePopUpsComeOnTheirTimers) {
    launch();
    unlockOnNextAnswer();
    startGame(1, 10, 1, 1);
    runTo(5);
    answer(1);
    drive->advanceMs(100);
    suspend();
    // The answer came at 5 s, so taking 5 off gives the delay since the answer, not since the
    // build.
    const double comes = whenFirst([&] { return drive->image("badge10.png") != nullptr; }) - 5;
    EXPECT_NEAR(comes, 2.5, 2.0 / 60) << "an ms timer the panel does not hold";
    EXPECT_EQ(suspensionPanels(), 1u);
}

struct Feedback {
    std::string name;
    bool right;
};
void PrintTo(const Feedback& c, std::ostream* os) { *os << c.name; }

struct QuitUnderThePanel : BadgeGame, ::testing::WithParamInterface<Feedback> {};

// The quit comes half a second after the answer, before the 2 s wait of a miss or the 2.5 s badge
// timer has run out. Since the panel doesn't hold those timers, the quit itself has to cancel
// them, or they would act on a question already left.
TEST_P(QuitUnderThePanel, EndsEverythingOfTheQuestion) {
    launch();
    unlockOnNextAnswer();
    startGame(1, 10, 1, 1);
    runTo(5);
    answer(GetParam().right ? 1 : 4);
    drive->advanceMs(300);
    suspend();
    drive->advanceMs(200);
    quitGame();
    EXPECT_EQ(count("Game Quit App Suspend"), 1u);
    EXPECT_EQ(suspensionPanels(), 0u);
    std::vector<std::string> scenes{sceneName()};
    // Twenty seconds of single frames outlast the feedback timers, and looking after each frame
    // catches even a sound or pop-up that shows briefly. Scene names are added only when they
    // change, so a detour through a next question would make the list longer than two.
    for (int i = 0; i < 60 * 20; ++i) {
        drive->frames(1);
        if (sceneName() != scenes.back()) scenes.push_back(sceneName());
        ASSERT_FALSE(anySoundPlaying()) << i;
        ASSERT_EQ(drive->image("badge10.png"), nullptr) << "no pop-up after the quit";
    }
    EXPECT_EQ(scenes.back(), "menu");
    EXPECT_LE(scenes.size(), 2u) << "one change, to the menu";
    EXPECT_FALSE(app().session.gameProgress);
    EXPECT_TRUE(fakes.social->scores.empty());
}

INSTANTIATE_TEST_SUITE_P(Feedbacks, QuitUnderThePanel,
                         ::testing::Values(Feedback{"a miss", false}, Feedback{"a right answer with a badge", true}),
                         testing_support::ByCaseName{});

}  // namespace
