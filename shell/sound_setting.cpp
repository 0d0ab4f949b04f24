#include "shell/sound_setting.h"

#include "shell/settings_files.h"

namespace pellorim {

SoundSetting::SoundSetting(SessionState& session, const engine::Storage& storage)
    : session_(session), storage_(storage) {}

void SoundSetting::restore() {
    // A missing file reads as the "1" it is made with.
    if (auto v = flagValue(readFlagFile(storage_, kSoundFile).content)) session_.soundValue_ = *v;
}

void SoundSetting::rereadForMenu() {
    const FlagRead sound = readFlagFile(storage_, kSoundFile);
    if (sound.wasMissing) return;
    if (auto v = flagValue(sound.content)) session_.soundValue_ = *v;
}

void SoundSetting::rereadForQuestion() {
    session_.soundValue_ = 1;
    if (readFlagFile(storage_, kSoundFile).content == "0") session_.soundValue_ = 0;
}

SoundSetting::Flip SoundSetting::toggle() {
    const auto content = storage_.read(kSoundFile, engine::Folder::Documents);
    if (!content) return Flip::None;
    if (*content == "1") {
        session_.soundValue_ = 0;
        storage_.write(kSoundFile, "0");
        return Flip::Off;
    }
    if (*content == "0") {
        session_.soundValue_ = 1;
        storage_.write(kSoundFile, "1");
        return Flip::On;
    }
    return Flip::None;
}

}  // namespace pellorim
