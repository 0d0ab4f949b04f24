#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>

#include "shell/banner_positions.h"
#include "shell/startup.h"
#include "tests/support/game_fixture.h"
#include "tests/support/test_name.h"

namespace {

using testing_support::GameFixture;
namespace fs = std::filesystem;

struct StartupTest : GameFixture {};

TEST_F(StartupTest, FirstStartCopiesTheDatabasesInOrderAndShowsTheMenuAtOnce) {
    launch();
    std::vector<std::string> copies;
    for (const auto& line : console.captured())
        if (line.rfind("First run: copied ", 0) == 0) copies.push_back(line.substr(18, line.find(' ', 18) - 18));
    EXPECT_EQ(copies, (std::vector<std::string>{"taglines.sqlite", "highscores.sqlite", "badges.sqlite"}));
    for (const char* db : pellorim::kDatabases) {
        std::ifstream a(documents / db, std::ios::binary), b(fs::path(PELLORIM_RESOURCES) / db, std::ios::binary);
        std::string da((std::istreambuf_iterator<char>(a)), {}), dbytes((std::istreambuf_iterator<char>(b)), {});
        EXPECT_FALSE(da.empty());
        EXPECT_EQ(da, dbytes) << db << " is not a byte-for-byte copy";
    }
    EXPECT_EQ(docFile("sound.txt"), "1");
    EXPECT_EQ(docFile("howToPlay.txt"), "1");
    EXPECT_EQ(app().session.soundValue(), 1);
    EXPECT_EQ(eng->scenes.currentName(), "menu");
    EXPECT_FALSE(eng->scenes.inTransition());
}

TEST_F(StartupTest, OnlyAMissingDatabaseIsCopiedAndADamagedOneStays) {
    launch();
    writeDoc("taglines.sqlite", "not a database at all");
    fs::remove(documents / "badges.sqlite");
    console.clearCaptured();
    launch();
    EXPECT_EQ(docFile("taglines.sqlite"), "not a database at all");
    EXPECT_TRUE(console.saw("First run: copied badges.sqlite"));
    EXPECT_FALSE(console.saw("copied taglines.sqlite"));
    EXPECT_FALSE(console.saw("copied highscores.sqlite"));
}

struct SoundFileCase {
    const char* name;  ///< the file's content alone would not tell "1" from "1\n"
    std::string content;
    std::optional<int> soundValue;
};
void PrintTo(const SoundFileCase& c, std::ostream* out) {
    *out << "sound.txt holding " << ::testing::PrintToString(c.content);
}

class StartupSoundFile : public GameFixture, public ::testing::WithParamInterface<SoundFileCase> {};

TEST_P(StartupSoundFile, SetsTheSoundFromTheFileAndNeverRewritesIt) {
    writeDoc("sound.txt", GetParam().content);
    launch();
    EXPECT_EQ(app().session.soundValue(), GetParam().soundValue);
    EXPECT_EQ(docFile("sound.txt"), GetParam().content);
    const bool on = GetParam().soundValue == 1;
    EXPECT_NE(drive->image(on ? "sound_on.png" : "sound_off.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Contents, StartupSoundFile,
                         ::testing::Values(SoundFileCase{"Off", "0", 0}, SoundFileCase{"On", "1", 1},
                                           SoundFileCase{"OneAndALineEnd", "1\n", std::nullopt},
                                           SoundFileCase{"Letters", "abc", std::nullopt}),
                         testing_support::ByCaseName{});

TEST_F(StartupTest, LeftoversOfInterruptedWritesGoAndNothingElse) {
    launch();
    for (const char* name : {".itunes_review.txt.X1y2Z3", ".taglines.sqlite.Q9w8E7", ".sound.txt.abcdef"})
        std::ofstream(documents / name) << "half written";
    std::ofstream(documents / ".profile.backup") << "not the game's";
    console.clearCaptured();
    launch();
    EXPECT_FALSE(fs::exists(documents / ".itunes_review.txt.X1y2Z3"));
    EXPECT_FALSE(fs::exists(documents / ".taglines.sqlite.Q9w8E7"));
    EXPECT_FALSE(fs::exists(documents / ".sound.txt.abcdef"));
    EXPECT_TRUE(fs::exists(documents / ".profile.backup"));
    EXPECT_TRUE(console.saw("Removed 3 temporary files"));
}

TEST_F(StartupTest, ABadBannerRefreshFallsBackTo45SecondsWithALine) {
    launch();
    app().settings.set("banner.refreshSeconds", "1e400");
    pellorim::showBanner(app());
    ASSERT_EQ(fakes.banner->shown.size(), 2u);
    EXPECT_FLOAT_EQ(fakes.banner->shown[1].refresh, 45);
    EXPECT_TRUE(console.saw("banner.refreshSeconds = \"1e400\""));
}

TEST(BannerPositions, FromTheScreenOriginAndTheContentHeight) {
    const auto flat = pellorim::BannerPositions::compute(0, 0.5f);
    EXPECT_FLOAT_EQ(flat.android, 427);
    EXPECT_FLOAT_EQ(flat.other, 427);
    EXPECT_FLOAT_EQ(flat.iPad, 480 / 0.5f - 66);
    const auto tall = pellorim::BannerPositions::compute(-44, 0.5f);
    EXPECT_FLOAT_EQ(tall.android, 471);
    EXPECT_FLOAT_EQ(tall.other, 515);
    EXPECT_FLOAT_EQ(tall.iPad, 568 / 0.5f - 66);
}

struct PlatformCase {
    std::string platform, model;
    std::string provider, analyticsKey, placementKey, logo, moreGames;
};
void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.platform << " on " << c.model; }

class PlatformBranches : public GameFixture, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformBranches, ChooseServicesArtAndScenesByPlatform) {
    const auto& c = GetParam();
    launch(c.platform, c.model, -44);
    if (c.provider == "gamecenter") {
        EXPECT_TRUE(fakes.social->inits.empty()) << "Game Center waits for applicationStart";
        drive->systemEvent(engine::SystemEventType::ApplicationStart);
    }
    ASSERT_EQ(fakes.social->inits.size(), 1u);
    EXPECT_EQ(fakes.social->inits[0].provider, c.provider);
    EXPECT_EQ(fakes.analytics->keys, (std::vector<std::string>{app().settings.get(c.analyticsKey)}));
    ASSERT_EQ(fakes.banner->inits.size(), 1u);
    EXPECT_EQ(fakes.banner->inits[0].first, "inneractive");
    EXPECT_EQ(fakes.banner->inits[0].second, app().settings.get(c.placementKey));
    ASSERT_EQ(fakes.banner->shown.size(), 1u);
    EXPECT_FLOAT_EQ(fakes.banner->shown[0].refresh, 45);
    EXPECT_FLOAT_EQ(fakes.banner->shown[0].y, app().banner.forDevice(c.platform, c.model));
    EXPECT_EQ(fakes.fullscreen->appIds.size(), 2u);
    EXPECT_NE(drive->image(c.logo), nullptr);
    EXPECT_EQ(eng->fps(), c.platform == "Android" ? 30 : 60);
    drive->advanceMs(1100);
    drive->tapObject(*drive->text("MORE GAMES"));
    EXPECT_EQ(eng->scenes.currentName(), c.moreGames);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformBranches,
    ::testing::Values(
        PlatformCase{"Android", "Nexus", "openfeint", "analytics.key.android", "banner.placement.android",
                     "openfeint_logo.png", "moreGamesAndroid"},
        PlatformCase{"iPhone OS", "iPad", "gamecenter", "analytics.key.other", "banner.placement.ipad",
                     "gamecenter_logo.png", "moreGames"},
        PlatformCase{"iPhone OS", "iPhone", "gamecenter", "analytics.key.other", "banner.placement.iphone",
                     "gamecenter_logo.png", "moreGames"},
        PlatformCase{"Linux", "PC", "openfeint", "analytics.key.other", "banner.placement.iphone",
                     "openfeint_logo.png", "moreGames"}),
    [](const auto& info) { return testing_support::testNameOf(info.param.platform + " " + info.param.model); });

TEST_F(StartupTest, AnUnwritableDocumentsFolderStillShowsTheMenuWithSoundsOn) {
    if (geteuid() == 0) {
        // root writes anywhere: take the folder away and put a plain file in its place.
        fs::remove_all(documents.path());
        std::ofstream(documents.path()) << "x";
    } else {
        chmod(documents.path().c_str(), 0500);
    }
    launch();
    EXPECT_EQ(eng->scenes.currentName(), "menu");
    EXPECT_EQ(app().session.soundValue(), 1);
    EXPECT_NE(drive->text("PLAY"), nullptr);
    chmod(documents.path().c_str(), 0700);
    fs::remove(documents.path());
    fs::create_directories(documents.path());
}

}  // namespace
