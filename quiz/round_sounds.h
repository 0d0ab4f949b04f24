#pragma once
// The six sounds a question loads when it is built. A sound that did not load has an
// invalid handle, and playing it does nothing.
#include "engine/audio/audio.h"

namespace pellorim {

struct RoundSounds {
    engine::SoundHandle click, correctAnswer, wrongAnswer, unlockBadge, countdownSlow, countdownFast;

    static RoundSounds load(engine::Audio& audio);
};

}  // namespace pellorim
