#include "engine/sdl/mixer_audio.h"

#include <string>

#include <SDL.h>

#include "engine/storage/file_name.h"
#include "engine/storage/file_reader.h"

namespace engine::sdl {

MixerAudio::MixerAudio(std::filesystem::path resources, Console& console)
    : ChannelAudio(console), resources_(std::move(resources)) {}

std::unique_ptr<MixerAudio> MixerAudio::open(std::filesystem::path resources, Console& console,
                                             std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Channel numbers index the mixer's channels directly, so channel 32 needs 33 of them;
    // a play past the count would report success and play nothing.
    if (Mix_AllocateChannels(kChannelCount + 1) < kChannelCount + 1) {
        whyNot = "the mixer has fewer than " + std::to_string(kChannelCount + 1) + " channels";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(resources), console));
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);  // silent end of the program: no completions any more
    for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle MixerAudio::loadSound(std::string_view fileName) {
    // A failed load is remembered too, so a sound every visit of a screen loads is
    // reported once.
    if (auto known = byName_.find(fileName); known != byName_.end()) return known->second;
    SoundHandle handle;
    std::string why;
    if (Mix_Chunk* chunk = decode(fileName, why)) {
        chunks_.push_back(chunk);
        handle.id = static_cast<int>(chunks_.size());
    } else {
        console().line("Cannot load sound \"" + std::string(fileName) + "\": " + why);
    }
    byName_.emplace(std::string(fileName), handle);
    return handle;
}

Mix_Chunk* MixerAudio::decode(std::string_view fileName, std::string& why) const {
    if (!isPlainFileName(fileName)) {
        why = "not a plain file name";
        return nullptr;
    }
    const auto path = resources_ / std::string(fileName);
    if (const FileCheck found = checkFile(path); found.state != FileState::Readable) {
        why = found.state == FileState::Missing ? "no such file in the resource folder" : found.error;
        return nullptr;
    }
    // The file is opened and closed here, not by the mixer: given data it cannot decode and
    // the file to close, SDL_mixer 2.6 leaves the file open and its 72-byte handle behind.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        why = SDL_GetError();
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    if (!chunk) why = Mix_GetError();
    SDL_RWclose(rw);
    return chunk;
}

bool MixerAudio::isValid(SoundHandle sound) const {
    return sound.id >= 1 && sound.id <= static_cast<int>(chunks_.size());
}

bool MixerAudio::startVoice(int channel, SoundHandle sound, int loops) {
    // The mixer counts loops the same way: n further plays after the first, -1 for ever.
    const int mixLoops = loops < 0 ? -1 : loops;
    if (Mix_PlayChannel(channel, chunks_[static_cast<size_t>(sound.id - 1)], mixLoops) == channel) return true;
    console().line("Sound: cannot play on channel " + std::to_string(channel) + ": " + Mix_GetError());
    return false;
}

void MixerAudio::haltVoice(int channel) { Mix_HaltChannel(channel); }

void MixerAudio::pauseVoice(int channel) { Mix_Pause(channel); }

void MixerAudio::resumeVoice(int channel) { Mix_Resume(channel); }

void MixerAudio::advance(double) {
    for (int channel = 1; channel <= kChannelCount; ++channel)
        if (isPlaying(channel) && !Mix_Playing(channel)) voiceEnded(channel);
}

}  // namespace engine::sdl
