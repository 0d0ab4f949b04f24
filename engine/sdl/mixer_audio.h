#pragma once
// Sound on SDL_mixer. Channel n of the game is mixer channel n (mixer channel 0 stays
// unused), and the channel rules live in ChannelAudio, which picks every channel itself:
// the mixer's own "any free channel" would also take 31 and 32, which the quiz keeps for
// its countdown sounds.
//
// Natural ends are found by asking the mixer, once per frame on the main thread, which
// busy, unpaused channels no longer play. The mixer's finished-callback is not used: it
// runs on the audio thread for a natural end, on the caller's thread for a halt, and can
// run twice for one sound, while a poll sees each end exactly once and a halted channel
// is already released by the time anyone looks.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/channel_audio.h"

namespace engine::sdl {

class MixerAudio : public ChannelAudio {
public:
    /// Opens the default sound device; nullptr (with the reason) when there is none.
    static std::unique_ptr<MixerAudio> open(std::filesystem::path resources, Console& console,
                                            std::string& whyNot);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    SoundHandle loadSound(std::string_view fileName) override;
    bool isValid(SoundHandle sound) const override;

protected:
    bool startVoice(int channel, SoundHandle sound, int loops) override;
    void haltVoice(int channel) override;
    void pauseVoice(int channel) override;
    void resumeVoice(int channel) override;
    void advance(double nowMs) override;

private:
    MixerAudio(std::filesystem::path resources, Console& console);
    /// The decoded sound of a resource file; nullptr with the reason.
    Mix_Chunk* decode(std::string_view fileName, std::string& why) const;

    std::filesystem::path resources_;
    std::map<std::string, SoundHandle, std::less<>> byName_;
    std::vector<Mix_Chunk*> chunks_;  // by handle id - 1
};

}  // namespace engine::sdl
