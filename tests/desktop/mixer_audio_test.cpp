// The SDL_mixer backend on SDL's dummy sound device, which plays in real time without
// making a sound: loop counts, how plays end, channels 31 and 32, pause.
#include "engine/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/headless_audio.h"
#include "engine/sdl/audio_device.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::SoundEnd;

// A mono 16-bit WAV file of a quiet tone.
void writeWav(const std::filesystem::path& file, int ms) {
    const int rate = 22050, frames = rate * ms / 1000;
    auto u32 = [](std::ofstream& o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](std::ofstream& o, std::uint16_t v) {
        o.put(static_cast<char>(v & 0xFF));
        o.put(static_cast<char>(v >> 8));
    };
    std::ofstream o(file, std::ios::binary);
    o << "RIFF";
    u32(o, 36 + frames * 2);
    o << "WAVEfmt ";
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, rate);
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o << "data";
    u32(o, frames * 2);
    for (int i = 0; i < frames; ++i) u16(o, static_cast<std::uint16_t>((i / 25) % 2 ? 800 : -800));
}

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        console_.capture(false);
        writeWav(dir_ / "short.wav", 100);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string why;
        audio_ = engine::sdl::MixerAudio::open(dir_.path(), console_, why);
        ASSERT_TRUE(audio_) << why;
        sound_ = audio_->loadSound("short.wav");
        ASSERT_TRUE(audio_->isValid(sound_));
    }
    void TearDown() override {
        audio_.reset();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    // Runs "frames" of real time until `done` or a generous limit; returns the ms it took.
    template <typename Done>
    double runUntil(Done done, double limitMs = 5000) {
        const Uint64 start = SDL_GetTicks64();
        while (!done() && SDL_GetTicks64() - start < limitMs) {
            SDL_Delay(5);
            audio_->update(static_cast<double>(SDL_GetTicks64()));
        }
        return static_cast<double>(SDL_GetTicks64() - start);
    }
    void runFor(double ms) {
        runUntil([] { return false; }, ms);
    }

    testing_support::TempDir dir_;
    testing_support::CapturedConsole console_;
    std::unique_ptr<engine::sdl::MixerAudio> audio_;
    engine::SoundHandle sound_;
    std::vector<SoundEnd> ends_;
    std::function<void(SoundEnd)> record = [this](SoundEnd e) { ends_.push_back(e); };
};

TEST_F(Mixer, ALoopCountPlaysTheSoundThatManyMoreTimesThenCompletesOnce) {
    const int channel = audio_->play(sound_, {engine::kAnyFreeChannel, 2, record});
    ASSERT_EQ(channel, 1);
    EXPECT_TRUE(Mix_Playing(channel));
    const double took = runUntil([&] { return !ends_.empty(); });
    ASSERT_EQ(ends_, std::vector<SoundEnd>{SoundEnd::Completed});
    // Three passes of 100 ms: a count of plays instead of repeats would end by 200 ms.
    EXPECT_GE(took, 250);
    runFor(150);
    EXPECT_EQ(ends_.size(), 1u) << "one completion per play";
    EXPECT_FALSE(audio_->isPlaying(channel));
}

TEST_F(Mixer, ChannelThirtyTwoPlaysAndAStopReportsStopped) {
    ASSERT_EQ(audio_->play(sound_, {32, -1, record}), 32);
    runFor(50);
    EXPECT_TRUE(Mix_Playing(32)) << "the mixer has a channel 32 and it sounds";
    EXPECT_TRUE(audio_->isPlaying(32));
    audio_->stop(32);
    EXPECT_EQ(ends_, std::vector<SoundEnd>{SoundEnd::Stopped});
    EXPECT_FALSE(Mix_Playing(32));
    runFor(150);
    EXPECT_EQ(ends_, std::vector<SoundEnd>{SoundEnd::Stopped}) << "a stop is no natural end";
}

TEST_F(Mixer, ANewPlayOnABusyChannelStopsTheOldOne) {
    std::vector<SoundEnd> first;
    audio_->play(sound_, {31, -1, [&](SoundEnd e) { first.push_back(e); }});
    audio_->play(sound_, {31, 0, record});
    EXPECT_EQ(first, std::vector<SoundEnd>{SoundEnd::Stopped});
    runUntil([&] { return !ends_.empty(); });
    EXPECT_EQ(ends_, std::vector<SoundEnd>{SoundEnd::Completed});
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(Mixer, PauseHoldsEverySoundAndResumeLetsItFinish) {
    const int channel = audio_->play(sound_, {engine::kAnyFreeChannel, 0, record});
    // The mixer marks a pause with SDL's tick count, which is 0 in the first millisecond
    // after SDL starts, and a mark of 0 means "not paused". The game never pauses that early.
    runFor(10);
    audio_->pauseAll();
    EXPECT_TRUE(Mix_Paused(channel));
    runFor(300);
    EXPECT_TRUE(ends_.empty()) << "held, not ended";
    EXPECT_TRUE(audio_->isPaused(channel));
    audio_->resumeAll();
    runUntil([&] { return !ends_.empty(); });
    EXPECT_EQ(ends_, std::vector<SoundEnd>{SoundEnd::Completed});
}

TEST_F(Mixer, StopAllEndsPausedAndPlayingSoundsAsStopped) {
    audio_->play(sound_, {5, -1, record});
    audio_->play(sound_, {6, -1, record});
    audio_->pauseAll();
    audio_->play(sound_, {7, -1, record});
    audio_->stopAll();
    EXPECT_EQ(ends_, (std::vector<SoundEnd>{SoundEnd::Stopped, SoundEnd::Stopped, SoundEnd::Stopped}));
    for (int c : {5, 6, 7}) EXPECT_FALSE(Mix_Playing(c));
}

TEST_F(Mixer, AnyFreeChannelLeavesTheCountdownChannelsAlone) {
    for (int i = 1; i <= engine::kLastFreeChannel; ++i)
        ASSERT_EQ(audio_->play(sound_, {engine::kAnyFreeChannel, -1, nullptr}), i);
    EXPECT_EQ(audio_->play(sound_, {engine::kAnyFreeChannel, -1, nullptr}), 0);
    EXPECT_FALSE(Mix_Playing(31));
    EXPECT_FALSE(Mix_Playing(32));
}

TEST_F(Mixer, AMissingOrBadSoundIsSilentAndReportedOnce) {
    { std::ofstream(dir_ / "bad.wav") << "noise"; }
    for (const char* name : {"missing.wav", "bad.wav", "../short.wav"}) {
        console_.clearCaptured();
        const auto h = audio_->loadSound(name);
        audio_->loadSound(name);
        EXPECT_FALSE(audio_->isValid(h)) << name;
        EXPECT_EQ(audio_->play(h, {1, 0, record}), 0);
        EXPECT_EQ(console_.captured().size(), 1u) << name;
    }
    EXPECT_TRUE(ends_.empty());
}

TEST_F(Mixer, AMissingSoundIsReportedByItsFileName) {
    audio_->loadSound("missing.wav");
    ASSERT_EQ(console_.captured().size(), 1u);
    EXPECT_EQ(console_.captured()[0], "Cannot load sound \"missing.wav\": no such file in the resource folder");
}

int openFiles() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST_F(Mixer, ASoundThatDoesNotDecodeLeavesNothingOpen) {
    for (int n = 0; n < 20; ++n) std::ofstream(dir_ / ("bad" + std::to_string(n) + ".wav")) << "noise";  // too short for a header
    const int before = openFiles();
    for (int n = 0; n < 20; ++n) EXPECT_FALSE(audio_->isValid(audio_->loadSound("bad" + std::to_string(n) + ".wav")));
    EXPECT_EQ(openFiles(), before);
}

TEST(AudioDevice, WithoutADeviceTheGamePlaysSilentlyOnTheHeadlessBackend) {
    testing_support::TempDir dir;
    testing_support::CapturedConsole console;
    console.capture(false);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no_such_driver");
    auto audio = engine::sdl::openAudio(dir.path(), console, 0);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_TRUE(audio);
    EXPECT_NE(dynamic_cast<engine::HeadlessAudio*>(audio.get()), nullptr);
    EXPECT_EQ(console.captured().size(), 1u);
    EXPECT_TRUE(console.saw("No sound device"));
}

TEST(AudioDevice, WithADeviceItIsTheMixer) {
    testing_support::TempDir dir;
    testing_support::CapturedConsole console;
    console.capture(false);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto audio = engine::sdl::openAudio(dir.path(), console, 0);
    EXPECT_NE(dynamic_cast<engine::sdl::MixerAudio*>(audio.get()), nullptr);
    audio.reset();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_TRUE(console.captured().empty());
}

}  // namespace
