/*
 * Plays the two countdown loops on a headless audio device and checks when the fast one follows
 * the slow one. Each case sets the sound setting, starts the countdown, then steps the clock by
 * sixtieths of a second and performs one action on the way. The fast loop must come after a slow
 * loop that ran out, and stay silent after one that was stopped, muted or never started.
 */
#include "quiz/countdown_sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/audio/headless_audio.h"
#include "shell/sound_setting.h"
#include "tests/support/captured_console.h"
#include "tests/support/temp_dir.h"

namespace {

// What "sound.txt" holds is what the session's setting follows.
class Sound {
public:
    // Members are built in the order of their declaration, so the directory and console must stay
    // above the storage, and the session and storage above the setting that takes them.
    Sound() : storage_(dir_.path(), dir_.path(), console_), setting_(session, storage_) { console_.capture(false); }
    void set(const std::string& content) {
        storage_.write("sound.txt", content);
        setting_.restore();
    }
    pellorim::SessionState session;

private:
    testing_support::TempDir dir_;
    testing_support::CapturedConsole console_;
    engine::Storage storage_;
    pellorim::SoundSetting setting_;
};

struct CountdownCase {
    std::string name;
    std::string soundAtStart;
    double actionAtMs;  ///< when `action` runs, after the slow loop started
    std::function<void(engine::Audio&, Sound&, engine::Scope&)> action;
    // slowPlays is checked right after the start, before the action; fastPlays covers the whole
    // run.
    bool slowPlays, fastPlays;
};
void PrintTo(const CountdownCase& c, std::ostream* out) {
    *out << c.name << ": sound.txt holding " << ::testing::PrintToString(c.soundAtStart);
}

class CountdownSounds : public ::testing::TestWithParam<CountdownCase> {
protected:
    CountdownSounds() { console.capture(false); }
    void at(double ms) { audio.update(ms); }

    testing_support::CapturedConsole console;
    engine::HeadlessAudio audio{PELLORIM_RESOURCES, console};
    Sound sound;
    engine::Scope scope;
};

TEST_P(CountdownSounds, TheFastLoopFollowsOnlyASlowLoopThatEndedByItself) {
    const auto& c = GetParam();
    sound.set(c.soundAtStart);
    const auto slow = audio.loadSound("countdown_loop_slow.wav");
    const auto fast = audio.loadSound("countdown_loop_fast.wav");
    ASSERT_TRUE(slow.valid() && fast.valid());
    pellorim::startCountdownSounds(audio, sound.session, slow, fast, scope);
    EXPECT_EQ(audio.isPlaying(pellorim::kSlowCountdownChannel), c.slowPlays);
    bool acted = false;
    bool fastSeen = false;
    for (double ms = 0; ms <= 12000; ms += 1000.0 / 60) {
        // The action comes before the audio update of its frame, and once only. At 3000 ms it
        // falls in the second of the slow loop's three plays.
        if (!acted && ms >= c.actionAtMs) {
            c.action(audio, sound, scope);
            acted = true;
        }
        at(ms);
        // Sampled after every update, so a fast loop heard for a single frame fails the cases that
        // expect none.
        fastSeen = fastSeen || audio.isPlaying(pellorim::kFastCountdownChannel);
        // The shipped loops: three plays of 2 s, then four of 1 s, filling ten seconds.
        if (c.fastPlays && ms > 6050 && ms < 9950) {
            // The 50 ms left out at either end of 6000 to 10000 are three frames of slack for the
            // handover and the end.
            EXPECT_TRUE(audio.isPlaying(pellorim::kFastCountdownChannel)) << ms;
        }
    }
    EXPECT_EQ(fastSeen, c.fastPlays);
    EXPECT_FALSE(audio.isPlaying(pellorim::kFastCountdownChannel));
}

auto nothing = [](engine::Audio&, Sound&, engine::Scope&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownSounds,
    ::testing::Values(
        CountdownCase{"SoundOn", "1", 0, nothing, true, true},
        CountdownCase{"StoppedByAnAnswer", "1", 3000,
                      [](engine::Audio& a, Sound&, engine::Scope&) {
                          a.stop(pellorim::kSlowCountdownChannel);
                      },
                      true, false},
        CountdownCase{"SoundOffAtTheStartThenOn", "0", 1000,
                      [](engine::Audio&, Sound& s, engine::Scope&) { s.set("1"); }, false,
                      false},
        CountdownCase{"SoundUnsetAtTheStart", "abc", 0, nothing, false, false},
        CountdownCase{"SoundSwitchedOffDuringTheSlowLoop", "1", 3000,
                      [](engine::Audio&, Sound& s, engine::Scope&) { s.set("0"); }, true,
                      false},
        CountdownCase{"QuestionGoneDuringTheSlowLoop", "1", 3000,
                      [](engine::Audio&, Sound&, engine::Scope& scope) { scope.end(); }, true,
                      false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
