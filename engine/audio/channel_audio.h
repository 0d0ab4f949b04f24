#pragma once
// The channel rules of `Audio` in one place, for every backend: which channel a play
// takes, what a busy channel does, pause state, and when each completion fires. A backend
// supplies the voices (the sound actually playing on a channel) through the hooks below
// and calls `voiceEnded` from `advance` when a voice has played its last loop. An SDL
// backend can find those by asking the mixer whether each busy, unpaused channel still
// plays, so no callback of the mixer's own thread is needed.
#include <array>
#include <functional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/console.h"

namespace engine {

class ChannelAudio : public Audio {
public:
    explicit ChannelAudio(Console& console) : console_(console) {}

    int play(SoundHandle sound, PlayOptions options = {}) override;
    void stop(int channel) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPlaying(int channel) const override;
    bool isPaused(int channel) const override;
    void update(double nowMs) override;

    /// Whether a number names a channel (1..kChannelCount).
    static bool isChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }

protected:
    /// Starts `sound` on a free channel; false when the backend could not.
    virtual bool startVoice(int channel, SoundHandle sound, int loops) = 0;
    /// Silences a channel's voice at once; no `voiceEnded` follows.
    virtual void haltVoice(int channel) = 0;
    /// Holds a channel's voice.
    virtual void pauseVoice(int channel) = 0;
    /// Lets a held voice go on.
    virtual void resumeVoice(int channel) = 0;
    /// Moves the backend to `nowMs`; calls `voiceEnded` for every voice that has finished.
    virtual void advance(double nowMs) = 0;

    /// Reports a natural end; its completion fires at the end of this `update`.
    void voiceEnded(int channel);
    /// True while a play is on the channel, paused or not.
    bool isBusy(int channel) const { return isChannel(channel) && slots_[channel].busy; }
    Console& console() const { return console_; }

private:
    struct Slot {
        bool busy = false;
        bool paused = false;
        std::function<void(SoundEnd)> onComplete;
    };
    int choose(int requested) const;
    std::function<void(SoundEnd)> release(int channel);

    Console& console_;
    std::array<Slot, kChannelCount + 1> slots_{};  // index 0 unused, so channel numbers index
    std::vector<std::function<void(SoundEnd)>> ended_;
};

}  // namespace engine
