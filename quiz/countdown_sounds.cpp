#include "quiz/countdown_sounds.h"

namespace pellorim {

void startCountdownSounds(engine::Audio& audio, const SessionState& session, engine::SoundHandle slow,
                          engine::SoundHandle fast, const engine::Scope& scope) {
    if (!session.soundOn()) return;
    auto followUp = [&audio, &session, fast](engine::SoundEnd end) {
        if (end != engine::SoundEnd::Completed || !session.soundOn()) return;
        audio.play(fast, {.channel = kFastCountdownChannel, .loops = kFastCountdownLoops});
    };
    audio.play(slow, {.channel = kSlowCountdownChannel,
                      .loops = kSlowCountdownLoops,
                      .onComplete = scope.guard(std::function<void(engine::SoundEnd)>(followUp))});
}

}  // namespace pellorim
