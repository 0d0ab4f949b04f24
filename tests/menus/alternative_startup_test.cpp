// The alternative start-up `main_temp`, run in place of the live one: its own choice of
// outside services on every platform, one banner place on every device, the game's events
// reaching the game-analytics service, and the steps it shares with the live script. Also
// that the live start-up does none of what only the alternative one does.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/custom_event_analytics.h"
#include "shell/main_temp.h"
#include "tests/support/game_fixture.h"
#include "tests/support/test_name.h"

namespace {

using testing_support::GameFixture;

struct AlternativeStartup : GameFixture {
    AlternativeStartup() { startup = pellorim::runMainTemp; }
    const std::string& setting(const std::string& key) { return app().settings.get(key); }
};

struct DeviceCase {
    std::string platform, model;
    std::string keys;       ///< ".android" or ".other": the set of identifiers it takes
    std::string placement;  ///< the inneractive placement's setting
};
void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.platform << " on " << c.model; }

class AlternativeDevices : public AlternativeStartup, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(AlternativeDevices, StartOpenFeintAtOnceAndTheGameAnalyticsOfThePlatform) {
    const auto& c = GetParam();
    launch(c.platform, c.model);
    ASSERT_EQ(fakes.social->inits.size(), 1u);
    const auto& social = fakes.social->inits[0];
    EXPECT_EQ(social.provider, "openfeint");
    EXPECT_EQ(social.productKey, setting("social.productKey"));
    EXPECT_EQ(social.productSecret, setting("social.productSecret"));
    EXPECT_EQ(social.displayName, "Pellorim");
    EXPECT_EQ(social.applicationId, setting("social.applicationId"));
    EXPECT_FALSE(fakes.social->onComplete);
    drive->systemEvent(engine::SystemEventType::ApplicationStart);
    EXPECT_EQ(fakes.social->inits.size(), 1u) << "no Game Center on the application start";

    ASSERT_EQ(fakes.gameAnalytics->keys.size(), 1u);
    const auto& keys = fakes.gameAnalytics->keys[0];
    EXPECT_EQ(keys.gameId, setting("gameAnalytics.gameId" + c.keys));
    EXPECT_EQ(keys.publicId, setting("gameAnalytics.publicId" + c.keys));
    EXPECT_EQ(keys.privateKey, setting("gameAnalytics.privateKey" + c.keys));
    EXPECT_FALSE(keys.gameId.empty());
}

TEST_P(AlternativeDevices, PutTheMediationAtOnePlaceAboveTheBottomOfATallScreen) {
    const auto& c = GetParam();
    launch(c.platform, c.model, -40);
    ASSERT_EQ(fakes.mediation->configs.size(), 1u);
    EXPECT_EQ(fakes.mediation->starts, 1);
    const auto& m = fakes.mediation->configs[0];
    EXPECT_FLOAT_EQ(m.x, 0);
    EXPECT_FLOAT_EQ(m.y, 467);
    ASSERT_EQ(m.networks.size(), 3u);
    EXPECT_EQ(m.networks[0].key, setting(c.placement));
    EXPECT_EQ(m.networks[1].key, setting("mediation.inmobi.siteKey" + c.keys));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, AlternativeDevices,
    ::testing::Values(DeviceCase{"iPhone OS", "iPhone", ".other", "banner.placement.iphone"},
                      DeviceCase{"iPhone OS", "iPad", ".other", "banner.placement.iphone"},
                      DeviceCase{"Android", "Nexus", ".android", "banner.placement.android"},
                      DeviceCase{"Linux", "PC", ".other", "banner.placement.iphone"}),
    [](const auto& info) { return testing_support::testNameOf(info.param.platform + " " + info.param.model); });

TEST_F(AlternativeStartup, ConfiguresTheMediationsNetworksRefreshAndAnimation) {
    launch();
    const auto& m = fakes.mediation->configs.at(0);
    EXPECT_DOUBLE_EQ(m.refreshSeconds, 60);
    EXPECT_FLOAT_EQ(m.replaceTargetX, 0);
    EXPECT_FLOAT_EQ(m.replaceTargetY, 480);
    EXPECT_DOUBLE_EQ(m.replaceMs, 1500);
    EXPECT_TRUE(m.imagesInWebView);
    EXPECT_TRUE(m.scaleWebViewOnIPad);
    struct Expected {
        const char* name;
        int weight, priority;
    };
    const Expected expected[] = {{"inneractive", 100, 1}, {"InMobi", 0, 2}, {"house", 0, 3}};
    ASSERT_EQ(m.networks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.networks[i].name, expected[i].name);
        EXPECT_EQ(m.networks[i].weight, expected[i].weight) << expected[i].name;
        EXPECT_EQ(m.networks[i].backfillPriority, expected[i].priority) << expected[i].name;
        EXPECT_TRUE(m.networks[i].enabled) << expected[i].name;
        EXPECT_FALSE(m.networks[i].testMode) << expected[i].name;
    }
    EXPECT_TRUE(m.networks[0].houseAdverts.empty());
    ASSERT_EQ(m.networks[2].houseAdverts.size(), 1u);
    EXPECT_EQ(m.networks[2].houseAdverts[0].imageAddress, setting("mediation.house.imageAddress"));
    EXPECT_EQ(m.networks[2].houseAdverts[0].targetAddress, setting("otherGame.storeLink"));
}

TEST_F(AlternativeStartup, EveryEventAScreenLogsIsACustomEventOfTheGameAnalytics) {
    launch();
    EXPECT_NE(dynamic_cast<pellorim::CustomEventAnalytics*>(app().services.analytics.get()), nullptr);
    drive->advanceMs(1100);
    drive->tapObject(*drive->text("PLAY"));
    EXPECT_EQ(fakes.gameAnalytics->customEvents, (std::vector<std::string>{"Press Play Button"}));
    app().logEvent("View Badges Button");
    EXPECT_EQ(fakes.gameAnalytics->customEvents.back(), "View Badges Button");
}

TEST_F(AlternativeStartup, StartsNoBannerNorFullScreenAdvertsAndKeepsTheScreenAwake) {
    launch("iPhone OS", "iPad");
    EXPECT_TRUE(fakes.banner->inits.empty());
    EXPECT_TRUE(fakes.banner->shown.empty());
    EXPECT_TRUE(fakes.fullscreen->appIds.empty());
    EXPECT_FALSE(eng->idleTimer());
}

TEST_F(AlternativeStartup, CopiesTheDatabasesButRestoresNoSettingsFile) {
    launch();
    std::vector<std::string> copies;
    for (const auto& line : console.captured())
        if (line.rfind("First run: copied ", 0) == 0) copies.push_back(line.substr(18, line.find(' ', 18) - 18));
    EXPECT_EQ(copies, (std::vector<std::string>{"taglines.sqlite", "highscores.sqlite", "badges.sqlite"}));
    EXPECT_EQ(eng->scenes.currentName(), "menu");
    EXPECT_FALSE(eng->scenes.inTransition());
    // The live start-up would have made "sound.txt" and set the sound on; the menu only
    // makes the missing file and leaves the setting as it found it.
    EXPECT_EQ(app().session.soundValue(), std::nullopt);
    EXPECT_EQ(docFile("sound.txt"), "1");
}

TEST_F(AlternativeStartup, LeavesADocumentsDatabaseThatIsThereAsItIs) {
    launch();
    writeDoc("highscores.sqlite", "the player's, whatever it holds");
    console.clearCaptured();
    launch();
    EXPECT_EQ(docFile("highscores.sqlite"), "the player's, whatever it holds");
    EXPECT_FALSE(console.saw("First run: copied"));
}

struct LiveStartup : GameFixture {};

TEST_F(LiveStartup, StartsNothingOnlyTheAlternativeOneUses) {
    launch("iPhone OS", "iPad");
    EXPECT_TRUE(fakes.gameAnalytics->keys.empty());
    EXPECT_TRUE(fakes.mediation->configs.empty());
    EXPECT_EQ(fakes.mediation->starts, 0);
    EXPECT_TRUE(eng->idleTimer());
    app().logEvent("Press Play Button");
    EXPECT_TRUE(fakes.gameAnalytics->customEvents.empty());
    EXPECT_EQ(fakes.analytics->events, (std::vector<std::string>{"Press Play Button"}));
}

}  // namespace
