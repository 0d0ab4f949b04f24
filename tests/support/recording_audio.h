#pragma once
// Headless sound that also remembers every play asked for, by file name, so a test can
// say which sounds a screen started (and that it started none).
#include <map>
#include <string>
#include <vector>

#include "engine/audio/headless_audio.h"

namespace testing_support {

class RecordingAudio : public engine::HeadlessAudio {
public:
    using HeadlessAudio::HeadlessAudio;

    engine::SoundHandle loadSound(std::string_view fileName) override {
        const auto handle = HeadlessAudio::loadSound(fileName);
        if (isValid(handle)) names_[handle.id] = std::string(fileName);
        return handle;
    }
    int play(engine::SoundHandle sound, engine::PlayOptions options = {}) override {
        const auto it = names_.find(sound.id);
        played.push_back(it == names_.end() ? "<invalid>" : it->second);
        return HeadlessAudio::play(sound, std::move(options));
    }

    /// Every play asked for, in order, by file name.
    std::vector<std::string> played;

private:
    std::map<decltype(engine::SoundHandle::id), std::string> names_;
};

}  // namespace testing_support
