#include "engine/services/local/social_board.h"

#include "engine/services/local/local_social_gaming.h"
#include "tests/services/service_fixture.h"

namespace {

using engine::TouchPhase;

// The board over a game screen that has a full-screen control of its own and a key listener.
class SocialBoardTest : public services_tests::ServiceTest {
protected:
    SocialBoardTest() {
        auto control = e.stage.newRect(e.stage.root(), 0, 0, 320, 480);
        control->onTouch = [this](const engine::TouchEvent&) {
            ++gameTouches;
            return true;
        };
        control->onTap = [this](const engine::TapEvent&) {
            ++gameTaps;
            return true;
        };
        e.keys.addListener([this](const engine::KeyEvent& k) {
            gameKeys.push_back(k.name + " " + engine::keyPhaseName(k.phase));
            return false;
        });
    }
    bool open() const { return social.board() != nullptr; }

    engine::LocalSocialGaming social{e, storage, clock()};
    int gameTouches = 0, gameTaps = 0;
    std::vector<std::string> gameKeys;
};

TEST_F(SocialBoardTest, ATapAnywhereClosesItAndReachesNothingUnder) {
    social.show({.view = "leaderboards"});
    ASSERT_TRUE(open());
    driver.tap(300, 20);
    EXPECT_FALSE(open());
    EXPECT_EQ(overlayPieces(), 0u);
    EXPECT_EQ(gameTouches, 0);
    EXPECT_EQ(gameTaps, 0);
    driver.tap(160, 240);
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(SocialBoardTest, ADragOnItReachesNothingUnder) {
    social.show({.view = "dashboard"});
    driver.drag(160, 100, 160, 400, 300);
    EXPECT_EQ(gameTouches, 0);
    EXPECT_TRUE(open());  // a drag is no tap
}

TEST_F(SocialBoardTest, BackClosesItAndIsConsumedOnlyWhileItIsOpen) {
    social.show({.view = "achievements"});
    EXPECT_TRUE(driver.key(engine::Key::Back, engine::KeyPhase::Down));
    EXPECT_TRUE(open());
    EXPECT_TRUE(driver.key(engine::Key::Back, engine::KeyPhase::Up));
    EXPECT_FALSE(open());
    EXPECT_TRUE(gameKeys.empty());

    EXPECT_FALSE(driver.pressKey(engine::Key::Back));
    EXPECT_EQ(gameKeys, (std::vector<std::string>{"back down", "back up"}));
}

TEST_F(SocialBoardTest, AnUpWithoutItsDownDoesNotCloseIt) {
    social.show({.view = "achievements"});
    EXPECT_TRUE(driver.key(engine::Key::Back, engine::KeyPhase::Up));
    EXPECT_TRUE(open());
}

TEST_F(SocialBoardTest, TheReleaseThatOpenedItDoesNotCloseIt) {
    auto logo = e.stage.newRect(e.stage.root(), 260, 0, 50, 50);
    logo->onTouch = [this](const engine::TouchEvent& t) {
        if (t.phase == TouchPhase::Ended) social.show({.view = "leaderboards"});
        return true;
    };
    driver.tap(285, 25);
    EXPECT_TRUE(open());
    driver.tap(285, 25);
    EXPECT_FALSE(open());
}

TEST_F(SocialBoardTest, ATouchThatBeganBeforeItOpenedDoesNotCloseIt) {
    driver.touch(TouchPhase::Began, 160, 240);
    social.show({.view = "leaderboards"});
    driver.touch(TouchPhase::Ended, 160, 240);
    EXPECT_TRUE(open());
}

TEST_F(SocialBoardTest, TheServiceGoingClosesItsBoard) {
    auto other = std::make_unique<engine::LocalSocialGaming>(e, storage, clock());
    other->show({.view = "leaderboards"});
    other.reset();
    EXPECT_EQ(overlayPieces(), 0u);
    EXPECT_FALSE(driver.pressKey(engine::Key::Back));
}

TEST_F(SocialBoardTest, ThePanelFitsTheContentAreaAndItsTextsTheirPlaces) {
    for (int v = 1; v <= 5; ++v) social.submitScore("a board with a really rather long title indeed, truly", v);
    social.show({.view = "leaderboards", .leaderboardCategory = "a board with a really rather long title indeed, truly"});
    for (auto* t : driver.allTexts(true)) {
        const auto p = testing_support::HeadlessDriver::contentPosition(*t);
        EXPECT_GE(p.x + t->leftOffset(), 14.0f) << t->text();
        EXPECT_LE(p.x + t->leftOffset() + t->width(), 306.0f) << t->text();
        EXPECT_GE(p.y, 28.0f);
        EXPECT_LE(p.y, 452.0f);
    }
}

}  // namespace
