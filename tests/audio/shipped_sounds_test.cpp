// Every sound the build ships must load and have a length, or the headless clock would
// end it at once.
#include <gtest/gtest.h>

#include "engine/audio/headless_audio.h"
#include "tests/support/captured_console.h"

TEST(ShippedSounds, EveryWaveLoadsWithALength) {
    testing_support::CapturedConsole console;
    console.capture(false);
    engine::HeadlessAudio audio(PELLORIM_RESOURCES, console);
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PELLORIM_RESOURCES)) {
        if (entry.path().extension() != ".wav") continue;
        SCOPED_TRACE(entry.path().filename().string());
        auto sound = audio.loadSound(entry.path().filename().string());
        EXPECT_TRUE(sound.valid());
        EXPECT_GT(audio.lengthMs(sound), 0.0);
        ++seen;
    }
    EXPECT_TRUE(console.captured().empty());
    for (const char* name : {"countdown_loop_slow.wav", "countdown_loop_fast.wav"})
        EXPECT_TRUE(audio.loadSound(name).valid()) << name;
    EXPECT_GE(seen, 2);
}
