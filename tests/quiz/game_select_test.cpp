/*
 * Drives the game select screen as a player would, from the menu's PLAY through the paged strip of
 * mode cards to a picker or back to the menu. Taps and keys go in through the driver, the clock is
 * advanced until slides or scene changes are over, and then positions, sounds, logged events and
 * the scene's name are read. Most measurements rest on a page pitch of 320, by which the strip
 * shifts left for every page turned.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/quiz/quiz_screens.h"
#include "tests/support/test_name.h"

namespace {

using quiz_testing::QuizScreens;

struct GameSelect : QuizScreens {
    /// From the main menu's PLAY, as a player gets here.
    void enterFromMenu(const std::string& sound = "1") {
        launchWith("1", sound);
        drive->advanceMs(1100);  // the menu's bounce
        drive->tapObject(*drive->text("PLAY"));
        settle();
        ASSERT_EQ(scene(), "gameSelect");
    }
    // The strip is two levels above a page's canvas. Its x is 0 on page 1 and falls by 320 a page,
    // so page 3 is at -640.
    float stripX() { return drive->image("blankCanvas.png")->parent()->parent()->x; }
};

// The first five comparisons form one chain from the background to the card text, so together they
// fix the whole order. The rating card starts a second chain, up to the back arrow.
TEST_F(GameSelect, StacksThePagesBetweenTheFrameAndTheHint) {
    enterFromMenu();
    EXPECT_LT(depth("background_menu_new.png"), depth("GameModeCardBack.png"));
    EXPECT_LT(depth("GameModeCardBack.png"), depth("blankCanvas.png"));
    EXPECT_LT(depth("blankCanvas.png"), depth("modeSelectBack.png"));
    EXPECT_LT(depth("modeSelectBack.png"), depth("arcadeMode.png"));
    EXPECT_LT(depth("arcadeMode.png"), depth("text:Test your knowledge of movie taglines"));
    EXPECT_LT(depth("RateUsCard.png"), depth("text:SLIDE LEFT & RIGHT"));
    EXPECT_LT(depth("text:SLIDE LEFT & RIGHT"), depth("backArrow.png"));
}

struct TextLine {
    std::string line;
    int page;
    float y;
};
void PrintTo(const TextLine& c, std::ostream* os) { *os << '"' << c.line << "\" on page " << c.page; }

class CardTextOnScreen : public GameSelect, public ::testing::WithParamInterface<TextLine> {};

TEST_P(CardTextOnScreen, LinesStandCentredOnThePanelOfTheirPage) {
    enterFromMenu();
    const auto& c = GetParam();
    auto* text = drive->text(c.line);
    ASSERT_NE(text, nullptr);
    const auto at = testing_support::HeadlessDriver::contentPosition(*text);
    // The strip still stands on page 1, so a line of page 3 is found at 160 + 640 = 800, off the
    // screen.
    EXPECT_NEAR(at.x, 160 + 320.0f * static_cast<float>(c.page - 1), 1e-3);
    EXPECT_NEAR(at.y, c.y, 1e-3);
    EXPECT_EQ(text->font(), "Verdana-Bold");
    EXPECT_EQ(text->size(), 12);
    EXPECT_EQ(text->color, engine::Color::hex("000000"));
    // The panel of the card text: 280 x 82 centred on (160, 293) of the page.
    EXPECT_GT(at.y - 6, 293 - 41.0f);
    // Half the text size of 12 is added on either side of the line's centre. The panel runs from
    // 252 to 334, and the lowest line, at 308.4, reaches 314.4.
    EXPECT_LT(at.y + 6, 293 + 41.0f);
    // Leaves at least 6 free on the left and right of a centred line.
    EXPECT_LT(text->width(), 280 - 12);
}

// Lines are 16.8 apart, 1.4 times the text size, around a middle line at 291.6.
INSTANTIATE_TEST_SUITE_P(
    Pages, CardTextOnScreen,
    ::testing::Values(TextLine{"Test your knowledge of movie taglines", 1, 274.8f},
                      TextLine{"in a fast paced set number of rounds.", 1, 291.6f},
                      TextLine{"See how long you can last in an", 2, 274.8f},
                      TextLine{"answer ends the game.", 2, 308.4f},
                      TextLine{"Highscores and badges are not", 3, 291.6f},
                      TextLine{"Want more awesome game modes and", 4, 274.8f},
                      TextLine{"content? Help us out by rating our", 4, 291.6f},
                      TextLine{"app!", 4, 308.4f}),
    [](const auto& info) { return testing_support::testNameOf(info.param.line); });

TEST_F(GameSelect, ArrowsStepOnePageAndTheEndsHaveNone) {
    enterFromMenu();
    // With no side margins the pitch is 320: page k's arrows stand (k - 1) x 320 along the strip.
    std::vector<float> lefts, rights;
    for (auto* a : drive->images("left.png")) lefts.push_back(testing_support::HeadlessDriver::contentPosition(*a).x);
    for (auto* a : drive->images("right.png")) rights.push_back(testing_support::HeadlessDriver::contentPosition(*a).x);
    // A left arrow stands 33 into its page and a right arrow 287, so page 2 has them at 353 and
    // 607. Once the strip has moved, the arrows of the page in view are back at 33 and 287, which
    // is why the taps below reuse those two points.
    EXPECT_EQ(lefts, (std::vector<float>{353, 673, 993})) << "no left arrow on page 1";
    EXPECT_EQ(rights, (std::vector<float>{287, 607, 927})) << "no right arrow on page 4";

    drive->tap(287, 165);
    drive->advanceMs(500);
    EXPECT_FLOAT_EQ(stripX(), -320);
    drive->tap(287, 165);
    drive->advanceMs(500);
    drive->tap(287, 165);
    drive->advanceMs(500);
    // Three steps to the right from page 1 reach page 4, at 3 x -320.
    EXPECT_FLOAT_EQ(stripX(), -960);
    drive->tap(33, 165);
    drive->advanceMs(500);
    EXPECT_FLOAT_EQ(stripX(), -640);
}

struct Return {
    std::string picker;
    std::string card;  ///< the card that shows first on coming back
    float stripX;
};
void PrintTo(const Return& c, std::ostream* os) { *os << "back from " << c.picker; }

class FirstPageOnReturn : public GameSelect, public ::testing::WithParamInterface<Return> {};

TEST_P(FirstPageOnReturn, OpensOnTheCardThatLedToThePickerWithoutASlide) {
    const auto& c = GetParam();
    enterFromMenu();
    go(c.picker);
    // The loop that follows stops at the first frame without a pending change, with 600 frames as
    // a limit against hanging. Calling settle() instead would let a slide finish unseen.
    drive->pressKey(engine::Key::Back);
    // The first frame of the new screen already shows the card: it snaps, it does not slide.
    for (int i = 0; i < 600 && eng->scenes.changePending(); ++i) drive->frames(1);
    ASSERT_EQ(scene(), "gameSelect");
    EXPECT_FLOAT_EQ(stripX(), c.stripX);
    settle();
    // Measured again after settling, so a slide that starts late is caught as well.
    EXPECT_FLOAT_EQ(stripX(), c.stripX);
    auto* card = drive->image(c.card);
    ASSERT_NE(card, nullptr);
    // The card's place on the strip and the strip's shift cancel out: for page 3, 800 - 640 = 160.
    EXPECT_FLOAT_EQ(testing_support::HeadlessDriver::contentPosition(*card).x, 160);
}

INSTANTIATE_TEST_SUITE_P(Pickers, FirstPageOnReturn,
                         ::testing::Values(Return{"pickArcade", "arcadeMode.png", 0},
                                           Return{"pickSurvival", "survivalMode.png", -320},
                                           Return{"pickCasual", "casualMode.png", -640}),
                         [](const auto& info) { return info.param.picker; });

struct CardTap {
    int page;
    std::string card, event, picker;
};
void PrintTo(const CardTap& c, std::ostream* os) { *os << c.card; }

class ModeCardTap : public GameSelect, public ::testing::WithParamInterface<std::tuple<CardTap, int>> {};

TEST_P(ModeCardTap, LogsAndLeadsToItsPickerClickingOnlyWithSoundOn) {
    const auto& [c, sound] = GetParam();
    enterFromMenu(std::to_string(sound));
    // One tap fewer than the page number: the card on page 1 needs none, the one on page 3 two.
    for (int i = 1; i < c.page; ++i) {
        drive->tap(287, 165);
        drive->advanceMs(500);
    }
    // Clears what the menu and the arrows played, so that a sound heard after the tap comes from
    // the card.
    silence();
    tapImage(c.card);
    // Read before settle(), while the scene change has not yet run and a click can still be
    // playing.
    EXPECT_EQ(anySoundPlaying(), sound == 1);
    EXPECT_EQ(events().back(), c.event);
    settle();
    EXPECT_EQ(scene(), c.picker);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, ModeCardTap,
    ::testing::Combine(::testing::Values(CardTap{1, "arcadeMode.png", "Pick Arcade", "pickArcade"},
                                         CardTap{2, "survivalMode.png", "Pick Survival", "pickSurvival"},
                                         CardTap{3, "casualMode.png", "Pick Casual", "pickCasual"}),
                       ::testing::Values(1, 0)),
    [](const auto& info) {
        // Every picker occurs with both sound values, so the value is part of the name to keep
        // names unique, as in pickArcade_Sound1.
        return std::get<0>(info.param).picker + "_Sound" + std::to_string(std::get<1>(info.param));
    });

TEST_F(GameSelect, RatingCardClicksOnceReopensThePopUpAndStays) {
    enterFromMenu();
    for (int i = 0; i < 3; ++i) {
        drive->tap(287, 165);
        drive->advanceMs(500);
    }
    silence();
    tapImage("RateUsCard.png");
    EXPECT_TRUE(anySoundPlaying()) << "the first tap clicks";
    silence();
    // Only the click is left out the second time; the event and the rating request are counted for
    // both taps below.
    tapImage("RateUsCard.png");
    EXPECT_FALSE(anySoundPlaying()) << "a second tap of the same card does not";
    settle();
    EXPECT_EQ(scene(), "gameSelect");
    EXPECT_EQ(count("Submit Rating - Game Select"), 2);
    EXPECT_EQ(fakes.store->ratings.size(), 2u);

    EXPECT_FALSE(drive->key(engine::Key::Menu, engine::KeyPhase::Down)) << "the first down is not consumed";
    // The release of the key is what leaves the screen, so both phases are sent separately here.
    EXPECT_TRUE(drive->key(engine::Key::Menu, engine::KeyPhase::Up));
    settle();
    EXPECT_EQ(scene(), "menu");
}

TEST_F(GameSelect, TapBesideTheCardDoesNothing) {
    enterFromMenu();
    // The panel begins at y 252, so 240 is 12 above it.
    drive->tap(160, 240);  // on the page, below the card and above its panel
    drive->advanceMs(500);
    EXPECT_EQ(count("Pick Arcade"), 0);
    EXPECT_EQ(scene(), "gameSelect");
}

struct Leave {
    std::string name;
    // Takes the fixture itself, since the cases are built outside any test and need its driver and
    // helpers when they run.
    std::function<void(QuizScreens&)> act;
};
void PrintTo(const Leave& c, std::ostream* os) { *os << c.name; }

class LeaveToMenu : public GameSelect, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveToMenu, BackArrowAndBothKeysLeadToTheMenu) {
    enterFromMenu();
    GetParam().act(*this);
    settle();
    EXPECT_EQ(scene(), "menu");
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveToMenu,
                         ::testing::Values(Leave{"BackArrow", [](QuizScreens& t) { t.pressButton("backArrow.png"); }},
                                           Leave{"BackKey", [](QuizScreens& t) { t.drive->pressKey(engine::Key::Back); }},
                                           Leave{"MenuKey", [](QuizScreens& t) { t.drive->pressKey(engine::Key::Menu); }}),
                         testing_support::ByCaseName{});

}  // namespace
