#include "engine/audio/headless_audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/audio/wav_bytes.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

using engine::HeadlessAudio;
using engine::PlayOptions;
using engine::SoundEnd;
using engine::SoundHandle;

namespace {

struct Ending {
    std::string tag;
    SoundEnd how;
    double atMs;
    bool operator==(const Ending&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ending& e) {
    return out << e.tag << (e.how == SoundEnd::Completed ? " completed" : " stopped") << " at " << e.atMs;
}

class HeadlessAudioTest : public ::testing::Test {
protected:
    HeadlessAudioTest() {
        console.capture(false);
        write("second.wav", audio_tests::pcmWav(1000));
        write("quarter.wav", audio_tests::pcmWav(250, 16000, 2));
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // Moves the clock to `ms` as the engine does, one update per call.
    void at(double ms) {
        now = ms;
        audio.update(ms);
    }
    std::function<void(SoundEnd)> record(const std::string& tag) {
        return [this, tag](SoundEnd how) { endings.push_back({tag, how, now}); };
    }
    int play(const std::string& name, int channel, int loops, const std::string& tag) {
        return audio.play(audio.loadSound(name), PlayOptions{channel, loops, record(tag)});
    }

    testing_support::TempDir dir;
    testing_support::CapturedConsole console;
    HeadlessAudio audio{dir.path(), console};
    double now = 0;
    std::vector<Ending> endings;
};

}  // namespace

TEST_F(HeadlessAudioTest, APlayCompletesAfterItsLoopsOnce) {
    for (int loops : {0, 1, 2, 3}) {
        SCOPED_TRACE(loops);
        endings.clear();
        double start = now;
        ASSERT_EQ(play("second.wav", 31, loops, "slow"), 31);
        at(start + (loops + 1) * 1000.0 - 1);
        EXPECT_TRUE(endings.empty());
        EXPECT_TRUE(audio.isPlaying(31));
        at(start + (loops + 1) * 1000.0);
        at(start + (loops + 1) * 1000.0 + 5000);
        EXPECT_EQ(endings, (std::vector<Ending>{{"slow", SoundEnd::Completed, start + (loops + 1) * 1000.0}}));
        EXPECT_FALSE(audio.isPlaying(31));
    }
}

TEST_F(HeadlessAudioTest, ALoopCountOfTwoCompletesOnTheFrameOfThreeLengths) {
    // The engine clock moves by 1000/60 ms a frame; 180 frames make 3000 ms.
    play("second.wav", 31, 2, "slow");
    int frame = 0;
    while (endings.empty() && frame < 1000) at(++frame * (1000.0 / 60));
    EXPECT_EQ(frame, 180);
}

TEST_F(HeadlessAudioTest, AStopReportsStoppedOnceAndNothingAfter) {
    play("second.wav", 5, 2, "click");
    at(400);
    audio.stop(5);
    EXPECT_EQ(endings, (std::vector<Ending>{{"click", SoundEnd::Stopped, 400}}));
    audio.stop(5);
    audio.stopAll();
    at(10000);
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_FALSE(audio.isPlaying(5));
}

TEST_F(HeadlessAudioTest, PauseFreezesWhatRemainsAndResumeGoesOn) {
    play("second.wav", 31, 0, "slow");
    play("quarter.wav", 32, 3, "fast");  // 1000 ms in all
    at(300);
    audio.pauseAll();
    EXPECT_TRUE(audio.isPaused(31));
    EXPECT_FALSE(audio.isPlaying(31));
    at(5000);
    EXPECT_TRUE(endings.empty());
    audio.resumeAll();
    EXPECT_TRUE(audio.isPlaying(32));
    at(5699);
    EXPECT_TRUE(endings.empty());
    at(5700);
    EXPECT_EQ(endings, (std::vector<Ending>{{"slow", SoundEnd::Completed, 5700}, {"fast", SoundEnd::Completed, 5700}}));
}

TEST_F(HeadlessAudioTest, StoppingAPausedSoundReportsStopped) {
    play("second.wav", 31, 0, "slow");
    play("second.wav", 32, 0, "fast");
    audio.pauseAll();
    at(200);
    audio.stop(31);
    audio.stopAll();
    EXPECT_EQ(endings, (std::vector<Ending>{{"slow", SoundEnd::Stopped, 200}, {"fast", SoundEnd::Stopped, 200}}));
    audio.resumeAll();
    at(5000);
    EXPECT_EQ(endings.size(), 2u);
}

TEST_F(HeadlessAudioTest, APlayOnABusyChannelStopsWhatWasThere) {
    play("second.wav", 7, 0, "first");
    at(100);
    EXPECT_EQ(play("quarter.wav", 7, 0, "second"), 7);
    EXPECT_EQ(endings, (std::vector<Ending>{{"first", SoundEnd::Stopped, 100}}));
    at(350);
    at(2000);
    EXPECT_EQ(endings.back(), (Ending{"second", SoundEnd::Completed, 350}));
    EXPECT_EQ(endings.size(), 2u);
}

TEST_F(HeadlessAudioTest, AnyFreeChannelTakesTheFirstFreeOfOneToThirty) {
    EXPECT_EQ(play("second.wav", 31, 0, "slow"), 31);
    EXPECT_EQ(play("second.wav", 32, 0, "fast"), 32);
    for (int expected = 1; expected <= 30; ++expected)
        EXPECT_EQ(play("second.wav", engine::kAnyFreeChannel, 0, "any"), expected);
    EXPECT_EQ(play("second.wav", engine::kAnyFreeChannel, 0, "none"), 0);  // 31 and 32 are never taken
    EXPECT_TRUE(console.saw("no free channel"));
    audio.stop(12);
    EXPECT_EQ(play("second.wav", engine::kAnyFreeChannel, 0, "any"), 12);
    audio.stopAll();
    EXPECT_EQ(endings.size(), 32u + 1);  // the one stopped on 12, then all 32
}

TEST_F(HeadlessAudioTest, APausedChannelIsNotFree) {
    play("second.wav", 1, 0, "held");
    audio.pauseAll();
    EXPECT_EQ(play("second.wav", engine::kAnyFreeChannel, 0, "any"), 2);
    EXPECT_TRUE(audio.isPlaying(2));  // a play after pause-all is not held
}

TEST_F(HeadlessAudioTest, AMissingSoundIsSaidOnceAndPlaysNothing) {
    SoundHandle missing = audio.loadSound("countdown_loop_slow.wav");
    EXPECT_FALSE(missing.valid());
    EXPECT_EQ(audio.loadSound("countdown_loop_slow.wav"), missing);
    ASSERT_EQ(console.captured().size(), 1u);
    EXPECT_TRUE(console.saw("countdown_loop_slow.wav"));

    play("second.wav", 31, 0, "there");
    EXPECT_EQ(audio.play(missing, PlayOptions{31, 2, record("missing")}), 0);
    EXPECT_TRUE(audio.isPlaying(31));  // what was there goes on
    at(1000);
    EXPECT_EQ(endings, (std::vector<Ending>{{"there", SoundEnd::Completed, 1000}}));
    EXPECT_EQ(console.captured().size(), 1u);
}

TEST_F(HeadlessAudioTest, BrokenAndOutsideFilesAreInvalidSounds) {
    write("cut.wav", audio_tests::pcmWav(1000).substr(0, 30));
    write("image.wav", "\x89PNG\r\n\x1a\n");
    std::filesystem::create_directory(dir / "folder.wav");
    for (const char* name : {"cut.wav", "image.wav", "folder.wav", "../second.wav", ""}) {
        SCOPED_TRACE(name);
        console.clearCaptured();
        EXPECT_FALSE(audio.loadSound(name).valid());
        EXPECT_EQ(console.captured().size(), 1u);
        EXPECT_TRUE(console.saw("Cannot load sound"));
    }
}

TEST_F(HeadlessAudioTest, LengthsComeFromTheHeader) {
    EXPECT_DOUBLE_EQ(audio.lengthMs(audio.loadSound("second.wav")), 1000.0);
    EXPECT_DOUBLE_EQ(audio.lengthMs(audio.loadSound("quarter.wav")), 250.0);
    EXPECT_EQ(audio.lengthMs(SoundHandle{}), 0.0);
}

TEST_F(HeadlessAudioTest, AChannelNumberOutsideOneToThirtyTwoPlaysNothing) {
    for (int channel : {-1, 33, 100}) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(play("second.wav", channel, 0, "bad"), 0);
        EXPECT_FALSE(audio.isPlaying(channel));
        audio.stop(channel);
    }
    EXPECT_TRUE(console.saw("no channel 33"));
    at(5000);
    EXPECT_TRUE(endings.empty());
}

TEST_F(HeadlessAudioTest, NegativeLoopsPlayUntilStopped) {
    play("quarter.wav", 3, -1, "forever");
    at(3600000);
    EXPECT_TRUE(endings.empty());
    audio.stop(3);
    EXPECT_EQ(endings.size(), 1u);
}
