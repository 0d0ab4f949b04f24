/*
 * Plays a pause panel over a running question without a real screen and checks its drop, bounce,
 * resume, quit dialog and sound icon. The fixture builds the panel on the group, blocker, state
 * and question it inherits; a test then taps the pause button, lets a set time pass through the
 * driver and reads positions, events, audio and session back. Times matter throughout: the drop
 * takes 750 ms, the way back about 500 ms, and a test chooses its waits to land inside or safely
 * after these spans.
 */
#include "quiz/pause_panel.h"

#include <gtest/gtest.h>

#include "quiz/panel_layout.h"
#include "tests/quiz/panel_fixture.h"
#include "tests/support/test_name.h"

namespace {

using pellorim::PanelPiece;
using pellorim::PausePanel;
using testing_support::PanelFixture;

// Both button pointers are borrowed: the group's child list owns the objects, and the tests use
// them only while the fixture keeps that group.
struct PausePanelTest : PanelFixture {
    std::unique_ptr<PausePanel> panel;
    engine::ImageRect* quitButton = nullptr;
    engine::ImageRect* resumeButton = nullptr;

    // The base SetUp has to run first, since the panel is built from objects the base class
    // provides. The numbers given to inGame come back in the texts that piece() searches for,
    // "Question 3 of 10" and "Score: 1234", so a change here must be made there too.
    void SetUp() override {
        PanelFixture::SetUp();
        inGame(1, 10, 3, 1234);
        panel = std::make_unique<PausePanel>(app(), *questionKit, *group, blocker, state, *question);
        panel->makeFrame();
        panel->makeControls();
        std::vector<engine::ImageRect*> buttons;
        // Quit and resume use the same image, so a file name cannot tell them apart. The parent
        // check leaves out buttons outside the panel's group, and the order found decides the
        // rest: quit first, resume second.
        for (auto* b : drive->images("blankButton.png"))
            if (b->parent() == group.get()) buttons.push_back(b);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with the
        // button pointers still null.
        ASSERT_EQ(buttons.size(), 2u);
        quitButton = buttons[0];
        resumeButton = buttons[1];
    }
    // A tap is a touch and its release with a frame between them, so the drop has already begun
    // when this returns.
    void pause() { drive->tapObject(*panel->pauseButton()); }
    /// The sound icon of the last pause.
    engine::ImageRect* soundIcon() {
        // The icon may show either file, depending on the sound setting, so both are tried. The
        // parent check passes over the menu's own sound icon, which uses the same images.
        for (const char* file : {"sound_on.png", "sound_off.png"})
            for (auto* icon : drive->images(file))
                if (icon->parent() == group.get()) return icon;
        return nullptr;
    }
    // Looks the piece up anew on each call, by image or by exact text; only the two buttons come
    // from stored pointers. SoundIcon gives null until the first pause has made one.
    engine::DisplayObject* piece(PanelPiece which) {
        switch (which) {
            case PanelPiece::Frame: return drive->image("backDropGrayBorder.png");
            case PanelPiece::ScoreLine: return drive->text("Score: 1234");
            case PanelPiece::QuestionLine: return drive->text("Question 3 of 10");
            case PanelPiece::QuitButton: return quitButton;
            case PanelPiece::QuitLabel: return drive->text("QUIT GAME");
            case PanelPiece::ResumeButton: return resumeButton;
            case PanelPiece::ResumeLabel: return drive->text("RESUME");
            case PanelPiece::SoundIcon: return soundIcon();
        }
        return nullptr;
    }
    /// Every y the piece turns at (and the last), frame by frame over `ms`.
    std::vector<float> turningPoints(PanelPiece which, double ms) {
        std::vector<float> ys;
        // Steps one frame at a time, because a longer advance would jump over the peaks of the
        // bounce.
        for (double t = 0; t < ms; t += eng->frameMs()) {
            drive->frames(1);
            ys.push_back(piece(which)->y);
        }
        std::vector<float> turns;
        // A height counts as a turn in two cases. With 210, 220, 215 the steps are +10 and -5,
        // their product is negative, and 220 is kept. With 215, 220, 220 the product is 0, but the
        // piece moved and then stood still, so 220 is kept as the stop. The newest sample has no
        // successor to compare with, so `ms` must reach past the end of the movement.
        for (size_t i = 1; i + 1 < ys.size(); ++i)
            if ((ys[i] - ys[i - 1]) * (ys[i + 1] - ys[i]) < 0 || (ys[i] != ys[i - 1] && ys[i + 1] == ys[i]))
                turns.push_back(ys[i]);
        return turns;
    }
};

TEST_F(PausePanelTest, PiecesWaitAboveTheScreenUntilThePause) {
    for (const auto& place : pellorim::kPanelPlaces) {
        // No pause has happened yet, so there is no icon to measure; the null check after the loop
        // covers it.
        if (place.piece == PanelPiece::SoundIcon) continue;
        EXPECT_FLOAT_EQ(piece(place.piece)->y, place.hiddenY) << static_cast<int>(place.piece);
        EXPECT_FLOAT_EQ(piece(place.piece)->x, 160);
    }
    EXPECT_EQ(soundIcon(), nullptr) << "each pause makes its own sound icon";
    EXPECT_EQ(drive->text("RESUME")->size(), 30);
    auto* button = panel->pauseButton();
    EXPECT_EQ(button->id(), "bt01");
    EXPECT_EQ(group->children().back().get(), button) << "the pause button is the topmost object";
}

// One piece with the heights it passes through. The five step times add up to 750 ms.
struct DropCase {
    std::string name;
    PanelPiece piece;
    std::vector<float> ys;  // hidden, then after 300, 150, 150, 75 and 75 ms
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of raw
// bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

struct PanelDrop : PausePanelTest, ::testing::WithParamInterface<DropCase> {};

TEST_P(PanelDrop, FallsAndBouncesThroughTheTable) {
    pause();
    const auto& c = GetParam();
    // The tap's release is one frame in: the piece has already started down.
    EXPECT_LT(piece(c.piece)->y, c.ys[5]);
    EXPECT_GT(piece(c.piece)->y, c.ys[0]);
    // The hidden height is dropped because the piece has left it before the first sample is taken.
    const std::vector<float> expected(c.ys.begin() + 1, c.ys.end());
    // 900 ms outlasts the 750 ms drop, so the final standstill is sampled and the last height is
    // recorded as a stop.
    EXPECT_EQ(turningPoints(c.piece, 900), expected);
    EXPECT_EQ(panel->state(), PausePanel::State::Resting);
}

// The rows share one movement at different heights: a fall of 465, a bounce 93 up, then one 47 up.
// For the frame, -245 + 465 = 220, 220 - 93 = 127 and 220 - 47 = 173. A row that breaks this
// pattern would mean a piece moving apart from the rest of the panel.
INSTANTIATE_TEST_SUITE_P(
    EveryPiece, PanelDrop,
    ::testing::Values(DropCase{"frame", PanelPiece::Frame, {-245, 220, 127, 220, 173, 220}},
                      DropCase{"score line", PanelPiece::ScoreLine, {-385, 80, -13, 80, 33, 80}},
                      DropCase{"question line", PanelPiece::QuestionLine, {-315, 150, 57, 150, 103, 150}},
                      DropCase{"quit button", PanelPiece::QuitButton, {-235, 230, 137, 230, 183, 230}},
                      DropCase{"quit label", PanelPiece::QuitLabel, {-235, 230, 137, 230, 183, 230}},
                      DropCase{"resume button", PanelPiece::ResumeButton, {-165, 300, 207, 300, 253, 300}},
                      DropCase{"resume label", PanelPiece::ResumeLabel, {-165, 300, 207, 300, 253, 300}},
                      DropCase{"sound icon", PanelPiece::SoundIcon, {-95, 370, 277, 370, 323, 370}}),
    testing_support::ByCaseName{});

TEST_F(PausePanelTest, PauseHoldsTheQuestionAndDarkensTheScreen) {
    // Clock and countdown run for two seconds before the pause, so there is something to hold:
    // audio channel 31 carries the countdown and clockTicks counts the clock.
    startClock();
    playCountdown();
    drive->advanceMs(2000);
    pause();
    EXPECT_TRUE(logged("Game Paused"));
    EXPECT_FALSE(active());
    EXPECT_FALSE(question->answersEnabled);
    EXPECT_TRUE(host->audio().isPaused(31));
    const int ticks = clockTicks;
    drive->advanceMs(300);
    EXPECT_FLOAT_EQ(blocker->alpha, 0.9f);
    drive->advanceMs(10000);
    EXPECT_EQ(clockTicks, ticks);
    // The blocker lies over the pause button, which takes no second pause.
    pause();
    EXPECT_EQ(std::count(events().begin(), events().end(), "Game Paused"), 1);
    const auto& kids = group->children();
    // Later children lie on top, so the blocker's smaller index means it darkens the question but
    // not the panel's frame.
    EXPECT_LT(std::find(kids.begin(), kids.end(), blocker) - kids.begin(),
              std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == piece(PanelPiece::Frame); }) -
                  kids.begin());
}

TEST_F(PausePanelTest, ResumeGivesTheQuestionBackWhenTheFadeEnds) {
    startClock();
    playCountdown();
    drive->advanceMs(1500);  // half way to the clock's second tick
    pause();
    drive->advanceMs(5000);
    touchObject(*resumeButton);
    EXPECT_TRUE(logged("Game Resumed"));
    // 450 ms and then 60 ms put one check on either side of the fade's end at about 500 ms. Before
    // it the question must still be held; after it everything is given back at once.
    drive->advanceMs(450);
    EXPECT_FALSE(active()) << "the question goes on only once the blocker has faded";
    EXPECT_FALSE(question->answersEnabled);
    EXPECT_TRUE(host->audio().isPaused(31));
    drive->advanceMs(60);
    EXPECT_TRUE(active());
    EXPECT_TRUE(question->answersEnabled);
    EXPECT_TRUE(host->audio().isPlaying(31));
    EXPECT_EQ(blocker->alpha, 0);
    // The front of the child list is the bottom, so the blocker no longer covers the question or
    // the pause button.
    EXPECT_EQ(group->children().front(), blocker);
    for (const auto& place : pellorim::kPanelPlaces) EXPECT_FLOAT_EQ(piece(place.piece)->y, place.hiddenY);
    EXPECT_EQ(panel->state(), PausePanel::State::Hidden);
    // The clock stood at its count: the tick due 0.5 s after the pause comes 0.5 s after the resume.
    EXPECT_EQ(clockTicks, 1);
    // The question has been running again for only some 10 ms here. Another 400 ms stays short of
    // the 500 ms still due, and the next 150 ms goes past it, so the second tick falls between the
    // two checks.
    drive->advanceMs(400);
    EXPECT_EQ(clockTicks, 1);
    drive->advanceMs(150);
    EXPECT_EQ(clockTicks, 2);
}

TEST_F(PausePanelTest, ResumeDuringTheDropStopsTheBounce) {
    pause();
    // The first bounce step lasts from 300 to 450 ms and moves upwards. Were the following step,
    // from 127 back down to 220, left running, y would grow during the way back.
    drive->advanceMs(350);  // in the first bounce step
    touchObject(*resumeButton);
    float last = piece(PanelPiece::Frame)->y;
    float lastAlpha = blocker->alpha;
    // Smaller y is higher on the screen, so y may only fall or stay the same from frame to frame,
    // and the blocker's alpha likewise.
    for (int i = 0; i < 60; ++i) {
        drive->frames(1);
        EXPECT_LE(piece(PanelPiece::Frame)->y, last) << "no bounce step runs against the way back";
        EXPECT_LE(blocker->alpha, lastAlpha) << "the fade-in does not run on under the fade-out";
        last = piece(PanelPiece::Frame)->y;
        lastAlpha = blocker->alpha;
    }
    EXPECT_FLOAT_EQ(last, -245);
    EXPECT_TRUE(active());
}

TEST_F(PausePanelTest, ResumeTouchedBeforeTheFallEndsCounts) {
    pause();
    drive->advanceMs(100);
    const auto p = testing_support::HeadlessDriver::contentPosition(*resumeButton);
    drive->touch(engine::TouchPhase::Began, p.x, p.y);
    drive->advanceMs(300);
    // The button has moved since the touch began, from mid-fall to the first bounce, so its
    // position is taken again. The release must land on the button where it is now.
    const auto q = testing_support::HeadlessDriver::contentPosition(*resumeButton);
    drive->touch(engine::TouchPhase::Ended, q.x, q.y);
    EXPECT_TRUE(logged("Game Resumed"));
}

TEST_F(PausePanelTest, QuitGameDuringTheDropAsksWhileThePanelSettles) {
    pause();
    drive->advanceMs(200);
    touchObject(*quitButton);
    EXPECT_NE(drive->text("Sure you want to quit?"), nullptr);
    // 200 ms and 800 ms together exceed the 750 ms drop, so the panel must have come to rest
    // although the dialog opened on the way.
    drive->advanceMs(800);
    EXPECT_FLOAT_EQ(piece(PanelPiece::Frame)->y, 220);
    EXPECT_EQ(panel->state(), PausePanel::State::Resting);
}

TEST_F(PausePanelTest, AfterResumeTheButtonsAreDead) {
    pause();
    drive->advanceMs(800);
    touchObject(*resumeButton);
    // 100 ms is well inside the way back. Both buttons are still there to be touched, yet neither
    // may open the dialog or log a second resume.
    drive->advanceMs(100);
    touchObject(*quitButton);
    touchObject(*resumeButton);
    EXPECT_EQ(drive->text("Sure you want to quit?"), nullptr);
    EXPECT_EQ(std::count(events().begin(), events().end(), "Game Resumed"), 1);
}

TEST_F(PausePanelTest, ResumeAndQuitClickAsTheTouchBegins) {
    pause();
    drive->advanceMs(800);
    const auto p = testing_support::HeadlessDriver::contentPosition(*quitButton);
    drive->touch(engine::TouchPhase::Began, p.x, p.y);
    // The click belongs to the start of the touch, the action to its release. Moving off the
    // button before letting go therefore gives the sound but no dialog.
    EXPECT_TRUE(anySoundPlaying());
    drive->touch(engine::TouchPhase::Moved, 20, 460);
    drive->touch(engine::TouchPhase::Ended, 20, 460);
    EXPECT_EQ(drive->text("Sure you want to quit?"), nullptr) << "a touch that ends off the button does nothing";
}

TEST_F(PausePanelTest, NoPauseOnceTheQuestionIsAnswered) {
    // Only this flag changes; the pause button is still tapped as usual, and the tap must have no
    // effect on the question.
    state.awaitingAnswer = false;
    pause();
    EXPECT_FALSE(logged("Game Paused"));
    EXPECT_TRUE(active());
}

TEST_F(PausePanelTest, EveryPauseShowsTheSoundOfItsMoment) {
    pause();
    drive->advanceMs(800);
    EXPECT_EQ(soundIcon()->file(), "sound_on.png");
    touchObject(*soundIcon());
    EXPECT_EQ(soundIcon()->file(), "sound_off.png");
    // Changing the picture must not lose the place, so the icon is checked at its resting height
    // again.
    EXPECT_FLOAT_EQ(soundIcon()->y, 370);
    touchObject(*resumeButton);
    drive->advanceMs(600);
    // The old icon is still in the group after the resume, waiting at its hidden height; it is the
    // next pause that replaces it.
    EXPECT_FLOAT_EQ(soundIcon()->y, -95) << "the icon goes back up with the panel";
    pause();
    drive->advanceMs(800);
    EXPECT_EQ(drive->images("sound_off.png").size() + drive->images("sound_on.png").size(), 2u)
        << "the icon of the first pause went: the menu's and this pause's remain";
    EXPECT_EQ(soundIcon()->file(), "sound_off.png");
}

TEST_F(PausePanelTest, SoundOffInThePanelBringsNothingBackOnResume) {
    playCountdown();
    drive->advanceMs(500);
    pause();
    drive->advanceMs(800);
    touchObject(*soundIcon());
    // The choice is written to the file as well as shown. On resume the countdown held by the
    // pause must then stay silent.
    EXPECT_EQ(docFile("sound.txt"), "0");
    touchObject(*resumeButton);
    drive->advanceMs(600);
    EXPECT_FALSE(anySoundPlaying());
}

// A way to close the quit dialog. The function receives the running fixture, since the rows are
// built before any fixture exists.
struct DismissCase {
    std::string name;
    std::function<void(PausePanelTest&)> dismiss;
};
void PrintTo(const DismissCase& c, std::ostream* os) { *os << c.name; }

struct QuitDismissed : PausePanelTest, ::testing::WithParamInterface<DismissCase> {};

TEST_P(QuitDismissed, KeepsTheGamePaused) {
    startClock();
    pause();
    drive->advanceMs(800);
    touchObject(*quitButton);
    ASSERT_NE(drive->text("Sure you want to quit?"), nullptr);
    GetParam().dismiss(*this);
    // The clock ticks once a second and was paused right after it started, so three more seconds
    // without a tick show that closing the dialog did not set it going.
    drive->advanceMs(3000);
    EXPECT_EQ(drive->text("Sure you want to quit?"), nullptr);
    EXPECT_FALSE(active());
    EXPECT_EQ(clockTicks, 0);
    EXPECT_FLOAT_EQ(piece(PanelPiece::Frame)->y, 220);
    EXPECT_EQ(question->leaves, 0);
    EXPECT_FALSE(logged("Game Quit"));
    // The panel still works.
    touchObject(*resumeButton);
    drive->advanceMs(600);
    EXPECT_TRUE(active());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, QuitDismissed,
    ::testing::Values(DismissCase{"Nevermind", [](PausePanelTest& t) { t.drive->tapObject(*t.drive->text("Nevermind")); }},
                      DismissCase{"Escape", [](PausePanelTest& t) { t.drive->pressKey(engine::Key::Back); }},
                      DismissCase{"click outside", [](PausePanelTest& t) { t.drive->tap(160, 470); }}),
    testing_support::ByCaseName{});

TEST_F(PausePanelTest, QuitGameAbandonsTheGameAndStopsEverySound) {
    startClock();
    playCountdown();
    drive->advanceMs(500);
    pause();
    drive->advanceMs(800);
    touchObject(*quitButton);
    drive->tapObject(*drive->text("Quit Game"));
    EXPECT_TRUE(logged("Game Quit"));
    EXPECT_FALSE(active());
    EXPECT_EQ(question->leaves, 1);
    // Nothing may be left scheduled on the game's timers, or it would fire after the game was
    // given up.
    EXPECT_EQ(eng->game.pending(), 0u);
    EXPECT_FALSE(host->audio().isPaused(31)) << "the held countdown is stopped, not left paused";
    // A sound that was only paused would start again here. Silence after resumeAll proves the
    // sounds were really stopped.
    host->audio().resumeAll();
    EXPECT_FALSE(anySoundPlaying());
    const auto& s = app().session;
    EXPECT_EQ(s.gameTypeValue, 1);
    EXPECT_EQ(s.gameTimer, 1);
    // Mode and clock setting survive a quit, while the round's own values go. gameProgress is an
    // optional, so it has to be empty: a stored 0 would fail this check too.
    EXPECT_FALSE(s.gameProgress || s.totalScore || s.gameQuestionsTotal || s.correctAnswers ||
                 s.numberCorrectAnswers || s.gameQuestionsType);
}

}  // namespace
