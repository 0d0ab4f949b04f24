#include "engine/services/local/local_banner_adverts.h"

#include "engine/services/local/local_social_gaming.h"
#include <ostream>

#include "tests/services/service_fixture.h"
#include "tests/support/captured_console.h"
#include "tests/support/test_name.h"

namespace {

using engine::LocalBannerAdverts;

// The banner's ground: the first rectangle of its group, placed by its centre.
engine::Point topLeft(const LocalBannerAdverts& banner) {
    const auto& ground = static_cast<const engine::Rect&>(*banner.banner()->childAt(0));
    return {ground.x - ground.width / 2, ground.y - ground.height / 2};
}

struct PlaceCase {
    const char* name;
    const char* platform;
    const char* model;
    float originY, pixelsPerUnit;
    float givenY;
    float expectedTop;
};
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name << ": " << c.platform << " on " << c.model << ", asked for " << c.givenY;
}

class BannerPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BannerPlace, LiesWhereTheGameAsksOnTheVisibleScreen) {
    const auto& c = GetParam();
    testing_support::CapturedConsole console;
    console.capture(false);
    engine::EngineConfig config;
    config.platform.platformName = c.platform;
    config.platform.model = c.model;
    engine::Engine e(config, console);
    e.stage.setScreen(0, c.originY, c.pixelsPerUnit);
    LocalBannerAdverts banner(e);
    banner.show("banner", 0, c.givenY, 45);
    ASSERT_NE(banner.banner(), nullptr);
    const auto p = topLeft(banner);
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, c.expectedTop);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, BannerPlace,
    ::testing::Values(
        PlaceCase{"Phone", "iPhone OS", "iPhone", 0, 2, 427, 427},
        PlaceCase{"Android", "Android", "Nexus", 0, 1.5f, 427, 427},
        PlaceCase{"Desktop", "Linux", "PC", 0, 1, 427, 427},
        PlaceCase{"IPadInDevicePixels", "iPhone OS", "iPad", 0, 2, 600, 300},
        // A taller screen: the device pixels count from the visible top edge at -44.
        PlaceCase{"IPadOnATallScreen", "iPhone OS", "iPad", -44, 2, 600, -44 + 300},
        // The game's iPad place, the visible height less 66 px, leaves too little room for
        // the 50 units of the banner: it sits on the visible bottom edge.
        PlaceCase{"IPadAtTheBottom", "iPhone OS", "iPad", -44, 2, (480 + 88) * 2 - 66, 524 - 50},
        // "Android" with the iPad model is placed in content units.
        PlaceCase{"AndroidTablet", "Android", "iPad", 0, 2, 427, 427},
        // 515 would hang past the visible bottom (524): the banner is kept on the screen.
        PlaceCase{"KeptOnTheVisibleScreen", "Linux", "PC", -44, 1, 515, 474}),
    testing_support::ByCaseName{});

class BannerTest : public services_tests::ServiceTest {
protected:
    LocalBannerAdverts banner{e};
};

TEST_F(BannerTest, ShowsAHouseMessageOfTheGame) {
    banner.init("inneractive", "VextolanStudio_Pellorim_iPhone");
    banner.show("banner", 0, 427, 45);
    EXPECT_NE(driver.text("Pellorim - 1.1", true), nullptr);
    EXPECT_NE(driver.text("Guess the movie from its tagline", true), nullptr);
}

TEST_F(BannerTest, MovesToTheNextMessageEveryRefreshInterval) {
    banner.show("banner", 0, 427, 45);
    const std::string first = banner.message();
    driver.advanceMs(44'900);
    EXPECT_EQ(banner.message(), first);
    driver.advanceMs(200);
    const std::string second = banner.message();
    EXPECT_NE(second, first);
    EXPECT_NE(driver.text(second, true), nullptr);
    driver.advanceMs(45'000);
    EXPECT_NE(banner.message(), second);
}

TEST_F(BannerTest, NoRefreshIntervalKeepsOneMessage) {
    banner.show("banner", 0, 427, 0);
    const std::string first = banner.message();
    driver.advanceMs(100'000);
    EXPECT_EQ(banner.message(), first);
}

TEST_F(BannerTest, HideTakesItAwayAndStopsItsRefresh) {
    banner.show("banner", 0, 427, 45);
    banner.hide();
    EXPECT_EQ(banner.banner(), nullptr);
    EXPECT_EQ(overlayPieces(), 0u);
    EXPECT_EQ(e.timers.pending(), 0u);
    banner.hide();  // hiding twice is harmless
}

TEST_F(BannerTest, ShowingAgainReplacesIt) {
    banner.show("banner", 0, 427, 45);
    banner.show("banner", 0, 400, 45);
    EXPECT_EQ(overlayPieces(), 1u);
    EXPECT_FLOAT_EQ(topLeft(banner).y, 400);
    EXPECT_EQ(e.timers.pending(), 1u);
}

TEST_F(BannerTest, LiesBehindOverlayPiecesAlreadyShown) {
    engine::LocalSocialGaming social(e, storage, clock());
    social.show({.view = "leaderboards"});
    banner.show("banner", 0, 427, 45);
    EXPECT_EQ(e.stage.overlay().childAt(0).get(), banner.banner());
}

TEST_F(BannerTest, TakesTheTouchesThatLandOnIt) {
    int under = 0;
    e.stage.newRect(e.stage.root(), 0, 0, 320, 480)->onTap = [&](const engine::TapEvent&) { return ++under > 0; };
    banner.show("banner", 0, 427, 45);
    driver.tap(160, 450);
    EXPECT_EQ(under, 0);
    driver.tap(160, 200);
    EXPECT_EQ(under, 1);
}

}  // namespace
