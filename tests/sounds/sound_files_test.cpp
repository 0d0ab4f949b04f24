// Every sound the game loads is in the resource folder, plays anywhere and plays cleanly.
#include <gtest/gtest.h>

#include <ostream>
#include <filesystem>
#include <string>

#include "tests/sounds/sound_measures.h"
#include "tests/sounds/wav_reader.h"
#include "tests/support/test_name.h"
#include "tools/soundgen/countdown_timing.h"

namespace {

using sound_tests::WavSound;

struct SoundSpec {
    const char* name;
    double minSeconds;
    double maxSeconds;
    double minPeakDb;  ///< quieter than this and it would be lost under the others
};

constexpr double kSlow = soundgen::kSlowLoopSeconds;
constexpr double kFast = soundgen::kFastLoopSeconds;

// A click comes with every press and must be over before the next; the answer cues must be done
// before the feedback moves on; the fanfares may linger a little longer.
const SoundSpec kSounds[] = {
    {"clicksound.wav", 0.01, 0.12, -12.0},
    {"correct_answer.wav", 0.3, 1.2, -6.0},
    {"wrong_answer.wav", 0.3, 1.2, -6.0},
    {"unlock_badge.wav", 0.6, 2.0, -6.0},
    {"new_high_score.wav", 1.0, 3.0, -6.0},
    {"countdown_loop_slow.wav", kSlow, kSlow, -12.0},
    {"countdown_loop_fast.wav", kFast, kFast, -12.0},
};

void PrintTo(const SoundSpec& spec, std::ostream* out) { *out << spec.name; }

class SoundFile : public testing::TestWithParam<SoundSpec> {
protected:
    void SetUp() override {
        const auto path = std::filesystem::path(PELLORIM_RESOURCES) / GetParam().name;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const auto result = sound_tests::readWav(path);
        ASSERT_EQ(result.error, "") << path;
        sound = result.sound;
    }
    WavSound sound;
};

TEST_P(SoundFile, IsSixteenBitPcmAtTheGameRate) {
    EXPECT_EQ(sound.format, 1);
    EXPECT_EQ(sound.bitsPerSample, 16);
    EXPECT_EQ(sound.sampleRate, soundgen::kSampleRate);
    EXPECT_TRUE(sound.channels == 1 || sound.channels == 2);
}

TEST_P(SoundFile, LastsWithinItsBounds) {
    EXPECT_GE(sound.seconds(), GetParam().minSeconds);
    EXPECT_LE(sound.seconds(), GetParam().maxSeconds);
}

TEST_P(SoundFile, HasHeadroomAndNoDcOffset) {
    // Peaks sit near −3 dBFS: clear of clipping, yet loud enough to be heard.
    EXPECT_LE(peakDbfs(sound), -2.9);
    EXPECT_GE(peakDbfs(sound), GetParam().minPeakDb);
    EXPECT_LT(std::abs(dcOffset(sound)), 1e-3);
}

TEST_P(SoundFile, StartsAndEndsInSilence) {
    // Anything else pops when the sound starts, stops or is cut off by the next one.
    ASSERT_GT(sound.samples.size(), 2u);
    EXPECT_LE(std::abs(sound.samples.front()), 1);
    EXPECT_LE(std::abs(sound.samples.back()), 1);
}

INSTANTIATE_TEST_SUITE_P(Resources, SoundFile, testing::ValuesIn(kSounds), testing_support::ByCaseName{});

}  // namespace
