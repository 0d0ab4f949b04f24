#pragma once
// The one record the screens share for a run of the app. Every field can be unset, which
// is a state of its own (not 0): the main menu, for one, tells its first entry of a run by
// the unset mode. Nothing here is stored; only the sound setting lives on, in "sound.txt",
// which is why its one writer is SoundSetting, which keeps the two together.
#include <cstdint>
#include <optional>
#include <string>

namespace pellorim {

class SoundSetting;

struct SessionState {
    std::optional<std::int64_t> gameTypeValue;         ///< 1 arcade, 2 survival, 3 casual
    std::optional<std::int64_t> gameQuestionsTotal;    ///< 10, 25, 50, 75, 100; 0 survival
    std::optional<std::int64_t> gameQuestionsType;     ///< always 1: tagline to movie
    std::optional<std::int64_t> gameTimer;             ///< 1 the clock runs, 0 not
    std::optional<std::int64_t> gameProgress;          ///< current question, from 1
    std::optional<std::int64_t> totalScore;
    std::optional<std::int64_t> correctAnswers;
    std::optional<std::int64_t> numberCorrectAnswers;  ///< the streak, also the multiplier
    std::optional<std::string> prevName;               ///< last name submitted

    /// 1 on, 0 off; unset while "sound.txt" holds other content.
    const std::optional<std::int64_t>& soundValue() const { return soundValue_; }
    /// Whether a sound may be started now.
    bool soundOn() const { return soundValue_ == 1; }

private:
    friend class SoundSetting;
    std::optional<std::int64_t> soundValue_;
};

/// Ends the game being set up or played: mode 1, clock on, the game's fields unset.
void resetSession(SessionState& s);
/// The main menu's variant, on every entry: like resetSession, but the clock setting and
/// the name are only given their first values when unset.
void resetSessionForMenu(SessionState& s);
/// RE-PLAY's variant: only the counts of the game end; mode, length, kind and clock stay.
void resetSessionForReplay(SessionState& s);

}  // namespace pellorim
