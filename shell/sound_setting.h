#pragma once
// The sound setting: `soundValue` in the session record and "sound.txt" in the documents
// folder, kept by this one owner, the only writer of both. The file is what lasts: every
// reader reads it anew at its own moment (start-up, each entry of the main menu, each
// question, each touch of a sound toggle), so a file changed or deleted while the game runs
// is seen there, and the setting holds in between. Content other than "0" or "1" is never
// repaired, and the setting can be unset: it starts so when the file holds such content.
#include "engine/storage/storage.h"
#include "shell/session_state.h"

namespace pellorim {

class SoundSetting {
public:
    SoundSetting(SessionState& session, const engine::Storage& storage);
    SoundSetting(const SoundSetting&) = delete;
    SoundSetting& operator=(const SoundSetting&) = delete;

    /// Start-up: "0" off, "1" on, other content leaves the setting unset; a missing file
    /// means on (and is made holding "1").
    void restore();
    /// Each entry of the main menu: "0" off, "1" on; other content and a missing file (made
    /// anew) leave the setting as it was.
    void rereadForMenu();
    /// Each question on entry: on, then off only where the file holds "0"; a missing file is
    /// made holding "1".
    void rereadForQuestion();

    enum class Flip { Off, On, None };
    /// A sound toggle's touch, decided by the file, not by the setting: "1" switches sound
    /// off, "0" on, each rewriting the file; other content or no file changes nothing.
    Flip toggle();

private:
    SessionState& session_;
    const engine::Storage& storage_;
};

}  // namespace pellorim
