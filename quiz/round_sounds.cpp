#include "quiz/round_sounds.h"

namespace pellorim {

RoundSounds RoundSounds::load(engine::Audio& audio) {
    return {.click = audio.loadSound("clicksound.wav"),
            .correctAnswer = audio.loadSound("correct_answer.wav"),
            .wrongAnswer = audio.loadSound("wrong_answer.wav"),
            .unlockBadge = audio.loadSound("unlock_badge.wav"),
            .countdownSlow = audio.loadSound("countdown_loop_slow.wav"),
            .countdownFast = audio.loadSound("countdown_loop_fast.wav")};
}

}  // namespace pellorim
