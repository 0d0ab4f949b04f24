// Completions that play and stop other sounds: the countdown's slow sound hands over to
// the fast one only when it ends by itself.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/headless_audio.h"
#include "tests/audio/wav_bytes.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

using engine::HeadlessAudio;
using engine::PlayOptions;
using engine::SoundEnd;

namespace {

class CompletionChainTest : public ::testing::Test {
protected:
    CompletionChainTest() {
        console.capture(false);
        std::ofstream(dir / "slow.wav", std::ios::binary) << audio_tests::pcmWav(1500);
        std::ofstream(dir / "fast.wav", std::ios::binary) << audio_tests::pcmWav(500);
    }
    void startCountdown() {
        audio.play(audio.loadSound("slow.wav"), PlayOptions{31, 2, [this](SoundEnd how) {
                                                                  slowEnd = how;
                                                                  if (how != SoundEnd::Completed) return;
                                                                  audio.play(audio.loadSound("fast.wav"),
                                                                             PlayOptions{32, 3, [this](SoundEnd h) {
                                                                                             fastEnd = h;
                                                                                             fastEndedAt = now;
                                                                                         }});
                                                              }});
    }
    void at(double ms) {
        now = ms;
        audio.update(ms);
    }

    testing_support::TempDir dir;
    testing_support::CapturedConsole console;
    HeadlessAudio audio{dir.path(), console};
    double now = 0;
    std::optional<SoundEnd> slowEnd, fastEnd;
    double fastEndedAt = -1;
};

}  // namespace

TEST_F(CompletionChainTest, TheSlowSoundEndingStartsTheFastOne) {
    startCountdown();
    at(4499);
    EXPECT_FALSE(audio.isPlaying(32));
    at(4500);  // three plays of 1.5 s
    EXPECT_EQ(slowEnd, SoundEnd::Completed);
    EXPECT_TRUE(audio.isPlaying(32));
    at(6499);
    EXPECT_FALSE(fastEnd);
    at(6500);  // four plays of 0.5 s
    EXPECT_EQ(fastEnd, SoundEnd::Completed);
    EXPECT_EQ(fastEndedAt, 6500);
}

TEST_F(CompletionChainTest, StoppingTheSlowSoundNeverStartsTheFastOne) {
    startCountdown();
    at(2000);
    audio.stop(31);
    EXPECT_EQ(slowEnd, SoundEnd::Stopped);
    at(10000);
    EXPECT_FALSE(audio.isPlaying(32));
    EXPECT_FALSE(fastEnd);
}

TEST_F(CompletionChainTest, AnAnswerStopsBothChannelsWhicheverPlays) {
    startCountdown();
    at(5000);
    audio.stop(31);
    audio.stop(32);
    EXPECT_EQ(slowEnd, SoundEnd::Completed);
    EXPECT_EQ(fastEnd, SoundEnd::Stopped);
}

TEST_F(CompletionChainTest, ACompletionMayStopASoundThatEndsInTheSameFrame) {
    int otherEnds = 0;
    SoundEnd otherHow{};
    auto second = audio.loadSound("fast.wav");
    audio.play(second, PlayOptions{1, 0, [&](SoundEnd) { audio.stop(2); }});
    audio.play(second, PlayOptions{2, 0, [&](SoundEnd how) {
                                       ++otherEnds;
                                       otherHow = how;
                                   }});
    at(500);
    EXPECT_EQ(otherEnds, 1);
    EXPECT_EQ(otherHow, SoundEnd::Completed);
}

TEST_F(CompletionChainTest, ACompletionMayPlayAgainOnItsOwnChannelDuringStopAll) {
    auto fast = audio.loadSound("fast.wav");
    int replays = 0;
    audio.play(fast, PlayOptions{4, 0, [&](SoundEnd) {
                                     ++replays;
                                     audio.play(fast, PlayOptions{4, 0, {}});
                                 }});
    audio.stopAll();
    EXPECT_EQ(replays, 1);
    EXPECT_TRUE(audio.isPlaying(4));
}
