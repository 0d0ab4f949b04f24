// The older chooser of the high-score tables, `highscoresSelect`, entered by name: each
// button leads where it should, the tables always open on their first page, and the keys
// stay the system's.
#include <gtest/gtest.h>

#include <string>

#include "tests/records/records_screen_fixture.h"
#include "tests/support/scene_change_look.h"
#include "tests/support/test_name.h"

namespace {

using engine::SceneEffect;
using testing_support::ChangeLook;

struct HighScoresSelect : records_tests::RecordsScreenFixture {
    void open(const std::string& sound = "1") {
        if (sound != "1") {
            writeDoc("sound.txt", sound);
            launch();
        }
        enter("highscoresSelect");
        ASSERT_EQ(current(), "highscoresSelect");
    }
    /// Presses and releases at a point, a frame apart; the change then runs one frame.
    void press(float x, float y) {
        drive->touch(engine::TouchPhase::Began, x, y);
        drive->touch(engine::TouchPhase::Ended, x, y);
        drive->frames(1);
    }
};

struct ButtonCase {
    std::string name;
    std::string file;
    float y;
    std::string scene;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ChooserButtons : public HighScoresSelect, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ChooserButtons, ClickAndSlideInTheirScreenFromTheRight) {
    const auto& c = GetParam();
    open();
    auto* image = drive->image(c.file);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(at(*image, 160, c.y));
    EXPECT_FLOAT_EQ(image->width, 191);
    EXPECT_FLOAT_EQ(image->height, 50);
    press(160, c.y);
    EXPECT_EQ(soundsPlayed().back(), "clicksound.wav");
    EXPECT_EQ(current(), c.scene);
    EXPECT_EQ(testing_support::runningChange(*eng), ChangeLook{SceneEffect::MoveFromRight});
    settle();
    if (c.scene == "highscores") {
        auto* title = drive->text("ROUND OF 10");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(at(*title, 160, 95)) << "the first page is the one shown";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ChooserButtons,
    ::testing::Values(ButtonCase{"RoundOf10", "round10.png", 65, "highscores"},
                      ButtonCase{"RoundOf25", "round25.png", 120, "highscores"},
                      ButtonCase{"RoundOf50", "round50.png", 175, "highscores"},
                      ButtonCase{"RoundOf75", "round75.png", 230, "highscores"},
                      ButtonCase{"RoundOf100", "round100.png", 285, "highscores"},
                      ButtonCase{"Survival", "survivalModeButton.png", 340, "highscores"},
                      ButtonCase{"Badges", "badgesButton.png", 395, "badges"}),
    testing_support::ByCaseName{});

TEST_F(HighScoresSelect, BackLeadsToTheMenuFromTheLeft) {
    open();
    auto* background = drive->image("background_menu.png");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(at(*background, 160, 240));
    EXPECT_FLOAT_EQ(background->width, 360);
    auto* back = drive->image("backButton.png");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(at(*back, 60, 25));
    press(60, 25);
    EXPECT_EQ(current(), "menu");
    EXPECT_EQ(testing_support::runningChange(*eng), ChangeLook{SceneEffect::MoveFromLeft});
}

TEST_F(HighScoresSelect, WithSoundsOffNoButtonClicks) {
    open("0");
    const auto played = soundsPlayed().size();
    drive->touch(engine::TouchPhase::Began, 160, 65);
    drive->touch(engine::TouchPhase::Moved, 160, 200);
    drive->touch(engine::TouchPhase::Ended, 160, 200);
    EXPECT_EQ(current(), "highscoresSelect") << "a touch that ends off its button does not release it";
    press(160, 395);
    EXPECT_EQ(current(), "badges");
    EXPECT_EQ(soundsPlayed().size(), played);
}

TEST_F(HighScoresSelect, TheKeysAreLeftToTheSystem) {
    open();
    for (const engine::Key key : {engine::Key::Back, engine::Key::Menu}) {
        EXPECT_FALSE(drive->key(key, engine::KeyPhase::Down));
        EXPECT_FALSE(drive->key(key, engine::KeyPhase::Up));
    }
    drive->frames(2);
    EXPECT_EQ(current(), "highscoresSelect");
}

TEST_F(HighScoresSelect, SendsNoAnalyticsEvents) {
    fakes.analytics->events.clear();
    open();
    press(160, 65);
    EXPECT_TRUE(fakes.analytics->events.empty());
}

}  // namespace
