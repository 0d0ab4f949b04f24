/*
 * Launches the app without a real screen and uses the three mode pickers as a player would, by
 * taps, drags and keys. A test starts with launchWith, goes through gameSelect to a picker, acts,
 * and then compares the session, the logged events, the console and the current scene. The session
 * outlives the screens, so several tests visit a picker twice or play one mode before another to
 * see what is kept and what is written anew. Slides, the loading veil and scene changes take time,
 * and the waits after an action let them finish before the result is read.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/quiz/quiz_screens.h"
#include "tests/support/test_name.h"

namespace {

using quiz_testing::QuizScreens;
using testing_support::HeadlessDriver;

// Adds the pickers' own gestures to the shared screen fixture. It stays a struct so that the
// functions stored in the Leave rows can call its helpers from outside.
struct Pickers : QuizScreens {
    /// The length label that stands on the card now.
    std::string shownLength() {
        // The other lengths' labels may be on the stage as well, so the text alone is not enough.
        // The current one has size 64 and stands exactly at the middle, x 160; during a slide no
        // label does, and the answer is the "none" marker.
        for (const char* label : {"10", "25", "50", "75", "100"})
            for (auto* t : drive->texts(label))
                if (t->size() == 64 && HeadlessDriver::contentPosition(*t).x == 160) return label;
        return "<none>";
    }
    /// Steps the length pager right with its arrow, one slide at a time.
    void arrowRight(float y, int times) {
        // The 500 ms lets one slide come to rest before the next tap. The pager sits at a
        // different height on each card, so the caller passes y.
        for (int i = 0; i < times; ++i) {
            drive->tap(287, y);
            drive->advanceMs(500);
        }
    }
    void play() { pressButton("PlayButton.png"); }
};

// Mode fields expected on entry to a picker, named by its scene.
struct Fields {
    std::string picker;
    std::int64_t mode, total;
    std::int64_t timer;  ///< after a casual game with the clock off
};
void PrintTo(const Fields& c, std::ostream* os) { *os << c.picker; }

class PickerEntryFields : public Pickers, public ::testing::WithParamInterface<Fields> {};

TEST_P(PickerEntryFields, EveryEntryWritesTheModeFieldsAnew) {
    const auto& c = GetParam();
    launchWith();
    // What a casual game of 50 with the clock off leaves behind.
    go("gameSelect");
    go("pickCasual");
    // Tapping the lit switch turns the clock off, so the session really holds a 0 when the next
    // picker opens.
    tapImage("toggleOn.png");
    // Sets the length directly instead of sliding to it; only the leftover value matters here.
    app().session.gameQuestionsTotal = 50;
    go("gameSelect");
    go(c.picker);
    const auto& s = app().session;
    EXPECT_EQ(s.gameTypeValue, c.mode);
    EXPECT_EQ(s.gameQuestionsTotal, c.total);
    EXPECT_EQ(s.gameQuestionsType, 1);
    EXPECT_EQ(s.gameTimer, c.timer);
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerEntryFields,
                         ::testing::Values(Fields{"pickArcade", 1, 10, 1}, Fields{"pickCasual", 3, 10, 0},
                                           Fields{"pickSurvival", 2, 0, 1}),
                         [](const auto& info) { return info.param.picker; });

TEST_F(Pickers, ArcadeAfterAGameOfFiftyShowsTenAgain) {
    launchWith("0");
    go("gameSelect");
    go("pickArcade");
    // Two steps lead from 10 over 25 to 50. The asserts make sure the length really changed before
    // the second visit is judged.
    arrowRight(225, 2);
    ASSERT_EQ(shownLength(), "50");
    ASSERT_EQ(app().session.gameQuestionsTotal, 50);
    go("gameSelect");
    go("pickArcade");
    // Label and session are checked separately, because a fresh card showing 10 over a session
    // still holding 50 would start the wrong round.
    EXPECT_EQ(shownLength(), "10");
    EXPECT_EQ(app().session.gameQuestionsTotal, 10);
}

// A picker with a length pager, the height of its arrows and the event Play must log for 75
// questions.
struct Length {
    std::string picker;
    float pagerY;
    std::string event;
};
void PrintTo(const Length& c, std::ostream* os) { *os << c.picker; }

class SlideToSeventyFive : public Pickers, public ::testing::WithParamInterface<Length> {};

TEST_P(SlideToSeventyFive, SettlingSetsTheLengthAndPlayLogsIt) {
    const auto& c = GetParam();
    launchWith("0");
    go("gameSelect");
    go(c.picker);
    // Clears the output so that the line found below can only come from these slides.
    console.clearCaptured();
    // Three steps: 10, 25, 50, 75.
    arrowRight(c.pagerY, 3);
    EXPECT_EQ(shownLength(), "75");
    EXPECT_EQ(app().session.gameQuestionsTotal, 75);
    EXPECT_TRUE(console.saw("Total Questions: 75"));
    play();
    EXPECT_EQ(events().back(), c.event);
    // The veil holds for 200 ms before the scene changes, so 250 ms is enough to get past it.
    drive->advanceMs(250);
    settle();
    EXPECT_TRUE(roundStarted());
    // The round must take over the chosen length, not the picker's first one.
    EXPECT_EQ(app().session.gameQuestionsTotal, 75);
}

INSTANTIATE_TEST_SUITE_P(Pickers, SlideToSeventyFive,
                         ::testing::Values(Length{"pickArcade", 225, "Play Arcade Round of 75"},
                                           Length{"pickCasual", 205, "Play Casual Round of 75"}),
                         [](const auto& info) { return info.param.picker; });

TEST_F(Pickers, ARoundOfSeventyFiveFollowsAndEndsAfterItsSeventyFifthQuestion) {
    launchWith("0");
    go("gameSelect");
    go("pickArcade");
    arrowRight(225, 3);
    play();
    drive->advanceMs(250);
    settle();
    ASSERT_TRUE(roundStarted());
    std::int64_t asked = 0;
    // The guard ends the loop after 200 rounds should the game never reach its end scene; a
    // correct run needs 75.
    for (int guard = 0; guard < 200 && scene() != "endGame"; ++guard) {
        ASSERT_TRUE(scene() == "playArcade" || scene() == "playArcade1") << scene();
        // Progress has to rise by exactly one per pass, so a skipped or repeated question fails at
        // once. An empty optional fails as well, which makes the dereference on the next line
        // valid.
        ASSERT_EQ(app().session.gameProgress, asked + 1);
        asked = *app().session.gameProgress;
        drive->tap(160, 225);  // any answer will do: a miss does not end an arcade game
        // Runs frame by frame until the next question or the end scene comes, for at most 6000
        // frames, so a stuck question makes the test fail instead of hang.
        for (int i = 0; i < 6000 && app().session.gameProgress == asked && scene() != "endGame"; ++i)
            drive->frames(1);
        settle();
    }
    EXPECT_EQ(scene(), "endGame");
    // `asked` holds the last progress seen, so 75 means the last question was put and no 76th
    // followed.
    EXPECT_EQ(asked, 75);
}

TEST_F(Pickers, LengthIsWrittenWhenTheSlideComesToRestNeverDuringIt) {
    launchWith();
    go("gameSelect");
    go("pickArcade");
    console.clearCaptured();
    drive->touch(engine::TouchPhase::Began, 250, 300);
    // Drags left from 250 to 90 in steps of 20, reading the session after each move. A length
    // written during the drag would show up as something other than 10.
    for (float x = 230; x >= 90; x -= 20) {
        drive->touch(engine::TouchPhase::Moved, x, 300);
        EXPECT_EQ(app().session.gameQuestionsTotal, 10) << "while dragging, at x " << x;
    }
    drive->touch(engine::TouchPhase::Ended, 90, 300);
    EXPECT_EQ(app().session.gameQuestionsTotal, 10) << "the slide has only begun";
    // Three frames after the release the card is still moving, so this separates "released" from
    // "at rest".
    drive->frames(3);
    EXPECT_EQ(app().session.gameQuestionsTotal, 10) << "still sliding";
    EXPECT_FALSE(console.saw("Total Questions"));
    drive->advanceMs(500);
    EXPECT_EQ(app().session.gameQuestionsTotal, 25);
    EXPECT_TRUE(console.saw("Total Questions: 25"));
}

// The file content may also be a marker word in angle brackets, standing for no file at all. The
// picker_rules_test struct of the same name does not clash, as both live in unnamed namespaces.
struct FlagCase {
    std::string picker, howToPlay;
    bool instructions;
};
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.picker << " with " << c.howToPlay; }

class PlayLeadsOn : public Pickers, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(PlayLeadsOn, ThroughHowToPlayUnlessTheFileHoldsZeroAndNeverFromCasual) {
    const auto& c = GetParam();
    launchWith(c.howToPlay);
    go("gameSelect");
    go(c.picker);
    if (c.howToPlay == "<missing>") {
        // Opening the picker is enough to create the file, with "1" in it, which is why a missing
        // file leads to the instructions.
        EXPECT_EQ(docFile("howToPlay.txt"), "1") << "the picker makes the file";
    }
    play();
    if (c.instructions) {
        // The veil belongs to the start of a round. On the way to the instructions it must not
        // appear.
        EXPECT_EQ(drive->text("LOADING...", true), nullptr);
        settle();
        EXPECT_EQ(scene(), "instructions");
        return;
    }
    EXPECT_NE(drive->text("LOADING...", true), nullptr);
    drive->advanceMs(250);
    settle();
    EXPECT_TRUE(roundStarted());
    EXPECT_FALSE(console.saw("Scene not found: instructions"));
}

// The file marker's angle brackets are not allowed in GoogleTest names, so the content goes
// through testNameOf before it joins the picker's name.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayLeadsOn,
    ::testing::Values(FlagCase{"pickArcade", "1", true}, FlagCase{"pickArcade", "0", false},
                      FlagCase{"pickArcade", "abc", true}, FlagCase{"pickArcade", "<missing>", true},
                      FlagCase{"pickSurvival", "1", true}, FlagCase{"pickSurvival", "0", false},
                      FlagCase{"pickSurvival", "abc", true}, FlagCase{"pickSurvival", "<missing>", true},
                      FlagCase{"pickCasual", "1", false}, FlagCase{"pickCasual", "abc", false},
                      FlagCase{"pickCasual", "<missing>", false}),
    [](const auto& info) { return info.param.picker + "_" + testing_support::testNameOf(info.param.howToPlay); });

TEST_F(Pickers, VeilTakesEveryTouchAndTheKeysForTwoHundredMilliseconds) {
    launchWith("0");
    go("gameSelect");
    go("pickSurvival");
    play();
    ASSERT_EQ(count("Play Survival"), 1);
    auto* veil = drive->text("LOADING...", true);
    ASSERT_NE(veil, nullptr);
    EXPECT_FLOAT_EQ(HeadlessDriver::contentPosition(*veil).x, 160);
    EXPECT_FLOAT_EQ(HeadlessDriver::contentPosition(*veil).y, 200);
    // The stack runs from bottom to top, so its last entry is what the player sees in front. The
    // rect just below the text is what catches the touches.
    const auto s = stack();
    EXPECT_EQ(s.back(), "text:LOADING...");
    EXPECT_EQ(s[s.size() - 2], "rect") << "the blocker right behind the veil text";

    drive->tap(281, 369);  // Play again, under the veil
    drive->tap(39, 369);   // the back arrow
    // While the veil is up the back key must come back as not handled and start no scene change;
    // otherwise the player could leave while the round is loading.
    EXPECT_FALSE(drive->pressKey(engine::Key::Back));
    EXPECT_EQ(count("Play Survival"), 1);
    EXPECT_EQ(scene(), "pickSurvival");
    EXPECT_FALSE(eng->scenes.changePending());
    // Once the 200 ms are over, the first press alone starts the round.
    drive->advanceMs(200);
    settle();
    EXPECT_TRUE(roundStarted());
}

TEST_F(Pickers, ClockSwitchFlipsTheTimerAndKeepsItUntilArcadeOrSurvival) {
    launchWith();
    go("gameSelect");
    go("pickCasual");
    for (int i = 0; i < 3; ++i) {
        // Silences everything first, so a sound heard after the tap must come from that tap.
        silence();
        tapImage(i % 2 == 0 ? "toggleOn.png" : "toggleOff.png");
        EXPECT_TRUE(anySoundPlaying()) << "every tap clicks, tap " << i + 1;
    }
    // Only the last three events are compared, because launching and moving between scenes may
    // have logged others. Three taps, an odd number, leave the clock off.
    EXPECT_EQ(std::vector<std::string>(events().end() - 3, events().end()),
              (std::vector<std::string>{"Timer Off", "Timer On", "Timer Off"}));
    EXPECT_EQ(app().session.gameTimer, 0);
    EXPECT_NE(drive->image("toggleOff.png"), nullptr);
    EXPECT_EQ(drive->image("toggleOn.png"), nullptr);

    // Leaving and coming back rebuilds the screen; the switch must then be drawn from the
    // session's 0, not from a default.
    drive->pressKey(engine::Key::Back);
    settle();
    ASSERT_EQ(scene(), "gameSelect");
    go("pickCasual");
    EXPECT_NE(drive->image("toggleOff.png"), nullptr) << "the choice outlives the screen";
    EXPECT_EQ(app().session.gameTimer, 0);

    go("gameSelect");
    go("pickSurvival");
    // Survival always plays against the clock, so entering it overwrites the casual choice.
    EXPECT_EQ(app().session.gameTimer, 1);
}

// One line of the rules text with its font size and the height of its place on the screen.
struct RuleLine {
    std::string line;
    float size, y;
};
void PrintTo(const RuleLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class SurvivalRules : public Pickers, public ::testing::WithParamInterface<RuleLine> {};

TEST_P(SurvivalRules, LinesStandAtTheirPlaces) {
    const auto& c = GetParam();
    launchWith();
    go("gameSelect");
    go("pickSurvival");
    auto* text = drive->text(c.line);
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(HeadlessDriver::contentPosition(*text).x, 160, 1e-3);
    // Allows a small difference because heights such as 176.8 have no exact float value. The four
    // small lines of the paragraph stand 16.8 apart: 176.8, 193.6, 210.4, 227.2.
    EXPECT_NEAR(HeadlessDriver::contentPosition(*text).y, c.y, 1e-3);
    EXPECT_EQ(text->size(), c.size);
    EXPECT_EQ(text->font(), "Verdana-Bold");
    EXPECT_EQ(text->color, engine::Color::hex("000000"));
}

INSTANTIATE_TEST_SUITE_P(Lines, SurvivalRules,
                         ::testing::Values(RuleLine{"PLAY IF YOU DARE", 20, 128},
                                           RuleLine{"Survive as long as possible in", 12, 176.8f},
                                           RuleLine{"an endless number of rounds,", 12, 193.6f},
                                           RuleLine{"but player beware as one wrong", 12, 210.4f},
                                           RuleLine{"answer will end the game.", 12, 227.2f},
                                           RuleLine{"How long can you last?", 12, 276.8f}),
                         [](const auto& info) { return testing_support::testNameOf(info.param.line); });

// Objects of one picker that must lie above one another. Others may lie between them; only the
// relative order counts.
struct Stacking {
    std::string picker;
    std::vector<std::string> order;  ///< bottom to top
};
void PrintTo(const Stacking& c, std::ostream* os) { *os << c.picker; }

class PickerStacking : public Pickers, public ::testing::WithParamInterface<Stacking> {};

TEST_P(PickerStacking, ObjectsLieInTheScreensOrder) {
    const auto& c = GetParam();
    launchWith();
    go("gameSelect");
    go(c.picker);
    for (size_t i = 0; i + 1 < c.order.size(); ++i) {
        // depth gives -1 for an object that is not there, and -1 would pass the comparison below
        // as the lowest place. The last entry needs no such check, since it must lie above one
        // that was found.
        EXPECT_NE(depth(c.order[i]), -1) << c.order[i];
        EXPECT_LT(depth(c.order[i]), depth(c.order[i + 1])) << c.order[i] << " under " << c.order[i + 1];
    }
}

// Survival differs from the other two: its rect lies below the background, while Arcade and Casual
// have it above their card.
INSTANTIATE_TEST_SUITE_P(
    Pickers, PickerStacking,
    ::testing::Values(
        Stacking{"pickArcade",
                 {"background_menu_new.png", "ArcadeModeCard.png", "rect", "text:", "blankCanvas.png",
                  "ArcadeModeBlock.png", "text:10", "text:SLIDE LEFT & RIGHT", "PlayButton.png", "PlayButton2.png",
                  "backArrow.png"}},
        Stacking{"pickCasual",
                 {"background_menu_new.png", "CasualModeCard.png", "TimerText.png", "rect", "text:", "blankCanvas.png",
                  "toggleOn.png", "PlayButton.png", "PlayButton2.png", "backArrow.png"}},
        Stacking{"pickSurvival",
                 {"rect", "text:", "background_menu_new.png", "SurvivalModeCard.png", "ArcadeModeBlock2.png",
                  "backArrow.png", "text:PLAY IF YOU DARE", "text:How long can you last?", "PlayButton.png",
                  "PlayButton2.png"}}),
    [](const auto& info) { return info.param.picker; });

TEST_F(Pickers, LitHighlightLetsThePressReachPlay) {
    launchWith("0");
    go("gameSelect");
    go("pickArcade");
    auto* highlight = drive->image("PlayButton2.png");
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->alpha, 0);
    // The highlight lies over the Play button and is invisible at first. The wait brings it to
    // full alpha, where it would take the press if it reacted to touches.
    drive->advanceMs(5000);  // fully lit from 4.5 s
    EXPECT_FLOAT_EQ(highlight->alpha, 1);
    play();
    // No slide was made, so the event names the first length, 10; a count of 1 also rules out a
    // press counted twice.
    EXPECT_EQ(count("Play Arcade Round of 10"), 1);
}

// A way to leave a picker and the scene it must lead to.
struct Leave {
    std::string name, picker, to;
    std::function<void(Pickers&)> act;
};
void PrintTo(const Leave& c, std::ostream* os) { *os << c.name; }

class LeavePicker : public Pickers, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeavePicker, BackGoesToTheModeCardsAndMenuToTheMenu) {
    const auto& c = GetParam();
    launchWith();
    go("gameSelect");
    go(c.picker);
    // Runs the row's action on the live fixture, since the table itself is built before there is
    // one.
    c.act(*this);
    settle();
    EXPECT_EQ(scene(), c.to);
}

// The three ways out are shared by the rows of all pickers. They capture nothing and get the
// fixture as an argument, so one copy serves any test.
const auto kBackArrow = [](Pickers& t) { t.pressButton("backArrow.png"); };
const auto kBackKey = [](Pickers& t) { t.drive->pressKey(engine::Key::Back); };
const auto kMenuKey = [](Pickers& t) { t.drive->pressKey(engine::Key::Menu); };

// Arrow and back key go one step back to the mode cards, while the menu key skips them and goes
// straight to the menu, from each of the three pickers.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavePicker,
    ::testing::Values(Leave{"ArcadeBackArrow", "pickArcade", "gameSelect", kBackArrow},
                      Leave{"ArcadeBackKey", "pickArcade", "gameSelect", kBackKey},
                      Leave{"ArcadeMenuKey", "pickArcade", "menu", kMenuKey},
                      Leave{"CasualBackArrow", "pickCasual", "gameSelect", kBackArrow},
                      Leave{"CasualBackKey", "pickCasual", "gameSelect", kBackKey},
                      Leave{"CasualMenuKey", "pickCasual", "menu", kMenuKey},
                      Leave{"SurvivalBackArrow", "pickSurvival", "gameSelect", kBackArrow},
                      Leave{"SurvivalBackKey", "pickSurvival", "gameSelect", kBackKey},
                      Leave{"SurvivalMenuKey", "pickSurvival", "menu", kMenuKey}),
    testing_support::ByCaseName{});

}  // namespace
