#pragma once
// The countdown of a question's last ten seconds: the slow loop on its own channel, and
// the fast loop after it only when the slow one ended by itself (a stop, as at an answer,
// never starts it). Sound that is off at the start means no countdown in that question,
// even if it is switched on later.
#include "engine/audio/audio.h"
#include "engine/base/scope.h"
#include "shell/session_state.h"

namespace pellorim {

inline constexpr int kSlowCountdownChannel = 31;
inline constexpr int kFastCountdownChannel = 32;
inline constexpr int kSlowCountdownLoops = 2;  ///< three plays in all
inline constexpr int kFastCountdownLoops = 3;  ///< four plays in all

/// Starts the slow loop (while sound is on); the fast one follows as above. The follow-up
/// is guarded by `scope`, so a question that is gone starts nothing.
void startCountdownSounds(engine::Audio& audio, const SessionState& session, engine::SoundHandle slow,
                          engine::SoundHandle fast, const engine::Scope& scope);

}  // namespace pellorim
