// The results screen: its three layouts, the storing of a top-five score and its naming.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/records/results_fixture.h"
#include "tests/support/test_name.h"

namespace {

using records_tests::FinishedGame;
using records_tests::ResultsFixture;

struct LayoutCase {
    std::string name;
    FinishedGame game;
    std::vector<std::int64_t> before;  ///< the table's rows before the game
    const char* heading;               ///< "NewHighScoreText.png" or "GameOver.png"
    bool nameField, share;
    std::vector<std::string> texts;  ///< texts the layout shows
    int storedRows;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class ResultsScreenLayouts : public ResultsFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ResultsScreenLayouts, FollowTheTopFiveRule) {
    const auto& c = GetParam();
    seed({c.game.mode, c.game.mode == 2 ? 0 : c.game.length, 1}, c.before);
    finish(c.game);
    EXPECT_NE(drive->image(c.heading, true), nullptr);
    EXPECT_EQ(field() != nullptr, c.nameField);
    EXPECT_EQ(drive->image("share_score.png", true) != nullptr, c.share);
    for (const auto& t : c.texts) EXPECT_NE(drive->text(t, true), nullptr) << t;
    EXPECT_EQ(sql("SELECT count(*) FROM highscores"), std::to_string(c.before.size() + c.storedRows));
    EXPECT_EQ(logged("Highscore Submitted"), c.storedRows == 1);
    EXPECT_EQ(fakes.social->scores.size(), static_cast<size_t>(c.storedRows));
    EXPECT_FALSE(eng->game.isActive);
    EXPECT_TRUE(console.saw("top-five query returned " + std::to_string(std::min<size_t>(c.before.size(), 5))));
}

INSTANTIATE_TEST_SUITE_P(
    Games, ResultsScreenLayouts,
    ::testing::Values(
        LayoutCase{"ArcadeIntoAnEmptyTable", {1, 25, 12345, 17}, {}, "NewHighScoreText.png", true, true,
                   {"12,345", "17"}, 1},
        LayoutCase{"SurvivalBeatsTheFifth", {2, 0, 501, 9}, {900, 800, 700, 600, 500}, "NewHighScoreText.png", true,
                   true, {"501", "9"}, 1},
        LayoutCase{"ArcadeOutsideTheTopFive", {1, 10, 100, 4}, {500, 400, 300, 200, 100}, "GameOver.png", false, true,
                   {"100", "4"}, 0},
        LayoutCase{"ZeroPointsInAShortTable", {1, 10, 0, 0}, {50}, "GameOver.png", false, false, {"0"}, 0},
        LayoutCase{"CasualWithPoints", {3, 10, 4000, 7}, {}, "GameOver.png", false, false, {"CORRECT ANSWERS: 7"}, 0}),
    testing_support::ByCaseName{});

TEST_F(ResultsFixture, TheNewHighScoreSoundPlaysOnlyWithSoundOn) {
    ASSERT_EQ(app().sound.toggle(), pellorim::SoundSetting::Flip::Off);
    finish({1, 10, 300, 3});
    EXPECT_FALSE(anySoundPlaying());
    eng->scenes.gotoScene("menu");
    drive->frames(1);
    ASSERT_EQ(app().sound.toggle(), pellorim::SoundSetting::Flip::On);
    finish({1, 10, 300, 3});
    // Its bounce is over, but the fanfare lasts longer than a second.
    EXPECT_TRUE(anySoundPlaying());
}

TEST_F(ResultsFixture, ASubmittedNameNamesTheRowOnceAndShowsAsPlainText) {
    finish({1, 10, 300, 3});
    tapField();
    ASSERT_TRUE(field()->isEditing());
    EXPECT_EQ(dimmers(), 1);
    type("Zoë");
    type("", "return");
    EXPECT_EQ(sql("SELECT Name FROM highscores"), "Zoë");
    EXPECT_EQ(app().session.prevName, "Zoë");
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(dimmers(), 0);
    auto* shown = drive->text("Zoë", true);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->x, 95);
    EXPECT_EQ(shown->y, 230);
    EXPECT_EQ(events(), (std::vector<std::string>{"Highscore Submitted", "Name Started", "Name Submitted"}));
    EXPECT_FALSE(eng->keyboardShown());
}

TEST_F(ResultsFixture, TheNextStoredScoreOpensWithTheLastNameEvenAnEmptyOne) {
    app().session.prevName = "Old";
    finish({1, 10, 300, 3});
    EXPECT_EQ(field()->text(), "Old");
    tapField();
    type("", "backspace");
    type("", "backspace");
    type("", "backspace");
    type("", "return");
    EXPECT_EQ(sql("SELECT quote(Name) FROM highscores"), "''");
    EXPECT_EQ(app().session.prevName, "");

    eng->scenes.gotoScene("menu");
    drive->frames(1);
    finish({1, 10, 200, 2});  // tested against a table holding the first game's row
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), "");
    EXPECT_EQ(sql("SELECT count(*) FROM highscores"), "2");
}

TEST_F(ResultsFixture, TwoStoredGamesWithoutANameCarryTheSameName) {
    app().session.prevName = "Kim";
    finish({1, 10, 300, 3});
    eng->scenes.gotoScene("menu");
    drive->frames(1);
    finish({1, 10, 400, 3});
    EXPECT_EQ(sql("SELECT group_concat(Name, '|') FROM highscores"), "Kim|Kim");
}

TEST_F(ResultsFixture, EndingTheEditingKeepsTheTextAndLetsTheButtonsWorkAgain) {
    finish({1, 10, 300, 3});
    tapField();
    type("Al");
    type("", "escape");  // Escape on the desktop: not a back key while the field edits
    EXPECT_EQ(dimmers(), 0);
    EXPECT_EQ(scene(), "endGame");
    tapField();
    type("ex");
    EXPECT_EQ(dimmers(), 1) << "never more than one dimming layer";
    drive->tap(160, 420);  // a click beside the field ends the editing, and presses nothing
    EXPECT_FALSE(field()->isEditing());
    EXPECT_EQ(field()->text(), "Alex");
    EXPECT_EQ(dimmers(), 0);
    EXPECT_FALSE(veilUp());
    EXPECT_EQ(sql("SELECT Name FROM highscores"), "");
    EXPECT_EQ(events(), (std::vector<std::string>{"Highscore Submitted", "Name Started", "Name Cancelled",
                                                  "Name Started", "Name Cancelled"}));
    press("MENU");
    EXPECT_TRUE(veilUp());
}

TEST_F(ResultsFixture, WhileTheNameEditsTheButtonsTakeNoTouches) {
    finish({1, 10, 300, 3});
    tapField();
    press("RE-PLAY");
    EXPECT_FALSE(veilUp());
    EXPECT_FALSE(logged("Press Play Button"));
    EXPECT_EQ(fakes.fullscreen->requests, 0);
}

TEST_F(ResultsFixture, AFirstPressWithoutANameShowsTheStoredNameInPlaceOfTheField) {
    app().session.prevName = "Sam";
    finish({1, 10, 300, 3});
    tapField();
    type("uel");  // typed but never submitted
    type("", "escape");
    press("RE-PLAY");
    EXPECT_EQ(field(), nullptr);
    auto* shown = drive->text("Sam", true);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->x, 95);
    EXPECT_EQ(sql("SELECT Name FROM highscores"), "Sam");
}

TEST_F(ResultsFixture, TheMenuKeyWhileTheNameEditsLeavesAndPutsTheKeyboardAway) {
    finish({1, 10, 300, 3});
    tapField();
    type("Half");
    EXPECT_TRUE(drive->pressKey(engine::Key::Menu));
    drive->advanceMs(500);
    EXPECT_EQ(scene(), "menu");
    EXPECT_FALSE(eng->keyboardShown());
    EXPECT_EQ(sql("SELECT Name FROM highscores"), "");
    type("more");  // nothing listens any more
    EXPECT_EQ(app().session.prevName, "");
}

TEST_F(ResultsFixture, ANameOfAnyLengthAndContentIsStoredAsTyped) {
    const std::string name = "Robert'); DROP TABLE highscores; -- " + std::string(300, 'x') + " \xF0\x9F\x8E\xAC";
    finish({1, 10, 300, 3});
    tapField();
    type(name);
    type("", "return");
    EXPECT_EQ(sql("SELECT Name FROM highscores"), name);
    EXPECT_EQ(app().session.prevName, name);
}

TEST_F(ResultsFixture, ADamagedFileStillShowsTheLayoutAndTouchesNoOtherFile) {
    { std::ofstream(documents / "highscores.sqlite", std::ios::binary | std::ios::trunc) << "garbage"; }
    const auto before = folder();
    finish({1, 10, 300, 3});
    EXPECT_NE(drive->image("NewHighScoreText.png", true), nullptr);
    EXPECT_TRUE(console.saw("cannot be used"));
    tapField();
    type("Lee");
    type("", "return");
    EXPECT_NE(drive->text("Lee", true), nullptr);
    press("MENU");
    fakes.fullscreen->answer("adClosed");
    drive->frames(2);
    EXPECT_EQ(scene(), "menu");
    EXPECT_EQ(folder(), before);
    std::ifstream in(documents / "highscores.sqlite", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "garbage");
}

TEST_F(ResultsFixture, AFileWithoutTheTableIsSaidAndLeftAlone) {
    {
        auto db = engine::Database::open(documents / "highscores.sqlite", console);
        ASSERT_TRUE(db && db->exec("DROP TABLE highscores"));
    }
    const auto before = folder();
    finish({2, 0, 50, 3});
    EXPECT_NE(drive->image("NewHighScoreText.png", true), nullptr);
    EXPECT_TRUE(console.saw("has no highscores table"));
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(sql("SELECT count(*) FROM sqlite_master"), "0");
}

}  // namespace
