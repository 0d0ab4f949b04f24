#include <gtest/gtest.h>

#include "shell/back_arrow.h"
#include "shell/sound_toggle.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

struct SharedPieces : GameFixture {
    std::shared_ptr<engine::Group> screen;
    std::unique_ptr<pellorim::ClickSound> click;
    void SetUp() override {
        launch();
        drive->advanceMs(1100);
        screen = eng->stage.newGroup(eng->stage.overlay());
        click = std::make_unique<pellorim::ClickSound>(host->audio());
    }
};

TEST_F(SharedPieces, BackArrowLeavesOnlyWhenReleasedOnIt) {
    int leaves = 0;
    auto arrow = pellorim::newBackArrow(app(), kit(), *screen, *click, 369, [&] { ++leaves; });
    EXPECT_FLOAT_EQ(arrow->x, 39);
    drive->touch(engine::TouchPhase::Began, 39, 369);
    EXPECT_TRUE(anySoundPlaying());
    drive->touch(engine::TouchPhase::Moved, 120, 369);
    drive->touch(engine::TouchPhase::Ended, 120, 369);
    EXPECT_EQ(leaves, 0);
    drive->tap(39, 369);
    EXPECT_EQ(leaves, 1);
}

TEST_F(SharedPieces, BackArrowIsSilentWithSoundOff) {
    writeDoc("sound.txt", "0");
    app().sound.rereadForMenu();
    pellorim::newBackArrow(app(), kit(), *screen, *click, 369, [] {});
    drive->advanceMs(500);
    drive->touch(engine::TouchPhase::Began, 39, 369);
    EXPECT_FALSE(anySoundPlaying());
}

TEST_F(SharedPieces, ToggleThatStopsSoundStopsPlayingAndPausedSounds) {
    pellorim::SoundToggle toggle(app(), kit(), *screen, *click, {.size = 46, .cx = 160, .cy = 370, .stopsSound = true});
    auto loop = host->audio().loadSound("countdown_loop_slow.wav");
    ASSERT_TRUE(host->audio().isValid(loop));
    bool stopped = false;
    host->audio().play(loop, {.channel = 31, .loops = 2,
                              .onComplete = [&](engine::SoundEnd e) { stopped = e == engine::SoundEnd::Stopped; }});
    host->audio().pauseAll();
    drive->tap(160, 370);
    EXPECT_EQ(app().session.soundValue(), 0);
    EXPECT_TRUE(stopped);
    host->audio().resumeAll();
    EXPECT_FALSE(host->audio().isPlaying(31)) << "nothing comes back on resume";
    EXPECT_EQ(toggle.iconFile(), "sound_off.png");
}

TEST_F(SharedPieces, MenuToggleLetsPlayingSoundsRunOn) {
    auto loop = host->audio().loadSound("countdown_loop_fast.wav");
    host->audio().play(loop, {.channel = 32});
    drive->tap(30, 25);  // the menu's own toggle
    EXPECT_EQ(app().session.soundValue(), 0);
    EXPECT_TRUE(host->audio().isPlaying(32));
}

}  // namespace
