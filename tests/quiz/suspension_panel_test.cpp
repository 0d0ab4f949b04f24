/*
 * Drives the suspension panel directly against a recording question instead of a played round.
 * Each test starts with the question handed over through questionShown; onSuspend then opens the
 * panel if the game is active, which clears the active flag and holds the game clock and sounds.
 * RESUME gives these back once the fade has ended, while the quit stops them and leaves for the
 * menu. The panel can outlive its question, so later tests swap or drop the question while it is
 * open.
 */
#include "quiz/suspension_panel.h"

#include <gtest/gtest.h>

#include "quiz/panel_layout.h"
#include "tests/quiz/panel_fixture.h"

namespace {

using pellorim::PanelPiece;
using pellorim::SuspensionPanel;
using testing_support::PanelFixture;
using testing_support::RecordingQuestion;

struct SuspensionPanelTest : PanelFixture {
    std::unique_ptr<SuspensionPanel> panel;

    void SetUp() override {
        // The base set-up comes first because the app and question used below are its own. The
        // game is then at question 4 of 25 with 610 points, the numbers the panel's texts are
        // checked against.
        PanelFixture::SetUp();
        inGame(1, 25, 4, 610);
        panel = std::make_unique<SuspensionPanel>(app());
        panel->questionShown(question);
    }
    void suspend() {
        panel->onSuspend(question);
        drive->frames(1);
    }
    engine::Group* panelGroup() {
        auto* frame = drive->image("backDropGrayBorder.png");
        return frame ? frame->parent() : nullptr;
    }
    // The buttons share one picture, so a button is told by its label: same parent, same height.
    // The label must be on show when this is called.
    engine::DisplayObject* button(const std::string& label) {
        auto* text = drive->text(label);
        for (auto* b : drive->images("blankButton.png"))
            if (b->parent() == text->parent() && b->y == text->y) return b;
        return nullptr;
    }
    // Quitting takes two touches: the panel's "QUIT GAME" asks for confirmation, and "Quit Game"
    // in the prompt confirms. The labels differ only in case.
    void chooseQuit() {
        touchObject(*button("QUIT GAME"));
        drive->tapObject(*drive->text("Quit Game"));
    }
};

TEST_F(SuspensionPanelTest, OpensAtRestOverEverythingOutsideTheScene) {
    startClock();
    playCountdown();
    drive->advanceMs(1500);
    suspend();
    EXPECT_TRUE(logged("Game Paused App Suspend"));
    EXPECT_FALSE(active());
    EXPECT_FALSE(question->answersEnabled);
    EXPECT_TRUE(host->audio().isPaused(31));
    auto* g = panelGroup();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->parent(), &eng->stage.overlay()) << "outside the scene's group";
    // The child order is relied on here and in the casual test: blocker first, score at 6, sound
    // icon last at 8.
    ASSERT_EQ(g->numChildren(), 9u);
    auto* blocker = g->childAt(0).get();
    EXPECT_FLOAT_EQ(blocker->alpha, 0.9f);
    EXPECT_FLOAT_EQ(drive->image("backDropGrayBorder.png")->y, 220);
    EXPECT_FLOAT_EQ(drive->text("Score: 610")->y, 80);
    EXPECT_FLOAT_EQ(drive->text("Question 4 of 25")->y, 135);
    EXPECT_FLOAT_EQ(drive->text("RESUME")->y, 300);
    EXPECT_EQ(drive->text("RESUME")->size(), 32);
    EXPECT_FLOAT_EQ(drive->text("QUIT GAME")->y, 230);
    auto* icon = dynamic_cast<engine::ImageRect*>(g->childAt(8).get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->file(), "sound_on.png");
    EXPECT_FLOAT_EQ(icon->y, 370);
    // The clock stands still behind it, however long the app stays away.
    drive->advanceMs(20000);
    EXPECT_EQ(clockTicks, 1);
    drive->tap(40, 440);  // where the question's pieces would be: the panel swallows it
    EXPECT_EQ(question->leaves, 0);
}

TEST_F(SuspensionPanelTest, OpensOnlyWhileTheGameIsActiveAndNeverTwice) {
    questionKit->game().isActive = false;  // the pause panel is up, or no question is being played
    suspend();
    EXPECT_EQ(panelGroup(), nullptr);
    EXPECT_FALSE(logged("Game Paused App Suspend"));
    questionKit->game().isActive = true;
    suspend();
    suspend();
    EXPECT_EQ(drive->images("backDropGrayBorder.png").size(), 1u);
    EXPECT_EQ(std::count(events().begin(), events().end(), "Game Paused App Suspend"), 1);
}

TEST_F(SuspensionPanelTest, TheAppComingBackChangesNothing) {
    suspend();
    drive->systemEvent(engine::SystemEventType::ApplicationResume);
    drive->advanceMs(2000);
    EXPECT_NE(panelGroup(), nullptr);
    EXPECT_FALSE(active());
}

TEST_F(SuspensionPanelTest, ResumeLetsTheQuestionGoOnAndRemovesThePanel) {
    startClock();
    playCountdown();
    drive->advanceMs(1500);
    suspend();
    drive->advanceMs(8000);
    touchObject(*button("RESUME"));
    EXPECT_TRUE(logged("Game Resumed App Suspend"));
    drive->advanceMs(250);
    EXPECT_LT(drive->text("RESUME")->y, 300) << "the pieces rise as the blocker fades";
    // The flag must stay clear until the fade is over, or the question would run on behind a panel
    // still in view.
    EXPECT_FALSE(active());
    drive->advanceMs(260);
    EXPECT_EQ(panelGroup(), nullptr);
    EXPECT_EQ(drive->text("RESUME"), nullptr);
    EXPECT_TRUE(active());
    EXPECT_TRUE(question->answersEnabled);
    EXPECT_TRUE(host->audio().isPlaying(31));
    EXPECT_EQ(clockTicks, 1);
    // The suspension came at 1.5 s, half a second before the second tick. Play resumes about 500
    // ms after the touch, so that tick falls near 1000 ms, just inside the 510 + 500 ms run here.
    drive->advanceMs(500);
    EXPECT_EQ(clockTicks, 2) << "the tick due half a second after the suspension";
    // A later suspension opens a fresh panel.
    suspend();
    EXPECT_NE(panelGroup(), nullptr);
}

TEST_F(SuspensionPanelTest, CasualShowsNoScore) {
    app().session.gameTypeValue = 3;
    suspend();
    auto* g = panelGroup();
    ASSERT_NE(g, nullptr);
    // The score's text object is kept but empty, so it can't be found by its text and is taken by
    // position.
    auto* score = dynamic_cast<engine::Text*>(g->childAt(6).get());
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->text(), "");
    EXPECT_FLOAT_EQ(score->y, 80);
}

TEST_F(SuspensionPanelTest, SoundOffWhileTheCountdownIsHeldBringsNothingBack) {
    playCountdown();
    drive->advanceMs(500);
    suspend();
    auto* icon = drive->image("sound_on.png");
    // The countdown is only paused at this point, so switching sound off must also keep RESUME
    // from starting it again.
    touchObject(*icon);
    EXPECT_EQ(docFile("sound.txt"), "0");
    EXPECT_EQ(drive->image("sound_off.png")->parent(), panelGroup());
    touchObject(*button("RESUME"));
    drive->advanceMs(600);
    EXPECT_FALSE(anySoundPlaying());
}

TEST_F(SuspensionPanelTest, QuitGameRemovesThePanelAndLeavesForTheMenu) {
    startClock();
    playCountdown();
    suspend();
    touchObject(*button("QUIT GAME"));
    drive->tapObject(*drive->text("Nevermind"));
    EXPECT_NE(panelGroup(), nullptr) << "Nevermind keeps the panel";
    chooseQuit();
    EXPECT_TRUE(logged("Game Quit App Suspend"));
    // Names are matched whole, so this shows that the pause panel's quit event wasn't logged as
    // well.
    EXPECT_FALSE(logged("Game Quit"));
    EXPECT_EQ(panelGroup(), nullptr);
    EXPECT_EQ(question->leaves, 1);
    EXPECT_FALSE(active());
    EXPECT_EQ(eng->game.pending(), 0u);
    // A sound merely paused would start again here; silence afterwards shows that the quit stopped
    // it.
    host->audio().resumeAll();
    EXPECT_FALSE(anySoundPlaying());
    EXPECT_FALSE(app().session.gameProgress);
    drive->advanceMs(1000);
    EXPECT_EQ(eng->scenes.currentName(), "menu");
}

TEST_F(SuspensionPanelTest, AQuestionBuiltUnderThePanelStartsHeld) {
    suspend();
    // The question's feedback ends under the panel and the next question is built there.
    questionKit->end();
    auto nextKit = eng->makeKit();
    auto next = std::make_shared<RecordingQuestion>(*nextKit);
    // A newly built question sets the flag as if play had begun. questionShown must clear it again
    // and hold the timer made below, although that timer was started before the panel knew of the
    // question.
    nextKit->game().isActive = true;
    int ticks = 0;
    nextKit->performAfterDelay(1, [&] { ++ticks; }, 20);
    panel->questionShown(next);
    EXPECT_FALSE(active());
    EXPECT_FALSE(next->answersEnabled);
    drive->advanceMs(5000);
    EXPECT_EQ(ticks, 0);
    panel->onSuspend(next);  // still one panel
    drive->frames(1);
    EXPECT_EQ(drive->images("backDropGrayBorder.png").size(), 1u);
    touchObject(*button("RESUME"));
    drive->advanceMs(510);
    EXPECT_TRUE(active());
    EXPECT_TRUE(next->answersEnabled);
    // Play returns about 500 ms after the touch, so the timer's first full second ends near 1500
    // ms, within the 1510 ms run.
    drive->advanceMs(1000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SuspensionPanelTest, WithTheGameOverUnderItThePanelLeavesTheFlagClear) {
    suspend();
    questionKit->end();
    // With no question left to continue, RESUME may remove the panel but must not set the active
    // flag, since that flag is what lets a suspension open a panel.
    question.reset();  // the results screen is showing now
    touchObject(*button("RESUME"));
    drive->advanceMs(600);
    EXPECT_EQ(panelGroup(), nullptr);
    EXPECT_FALSE(active()) << "outside a question a later suspension opens nothing";
}

// There is no question to do the leaving, so the panel has to reach the menu without one. The
// session's mode is left as it was.
TEST_F(SuspensionPanelTest, QuitWithNoQuestionLeftStillReachesTheMenu) {
    suspend();
    questionKit->end();
    question.reset();
    chooseQuit();
    EXPECT_EQ(panelGroup(), nullptr);
    drive->advanceMs(1000);
    EXPECT_EQ(eng->scenes.currentName(), "menu");
    EXPECT_EQ(app().session.gameTypeValue, 1);
}

}  // namespace
