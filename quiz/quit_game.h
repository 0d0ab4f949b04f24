#pragma once
// The way out of a game from either of the round's panels: the confirmation, then the quit,
// which abandons the game for the main menu and stores nothing of it.
#include <functional>
#include <memory>
#include <string>

#include "quiz/question_handle.h"
#include "shell/app.h"

namespace pellorim {

inline constexpr const char* kQuitEvent = "Game Quit";
inline constexpr const char* kSuspendedQuitEvent = "Game Quit App Suspend";

/// `confirmQuit`: asks whether to quit; "Quit Game" runs `quit`. "Nevermind", Escape and a
/// click outside the card leave everything as it is. The question belongs to `kit`.
void confirmQuit(engine::SceneKit& kit, std::function<void()> quit);

/// `quitGame`: nothing of the question runs any more and every sound stops (also the sound
/// the panel held, so that no later resume of all sound brings back an abandoned game's
/// countdown); the session is reset and the main menu follows. `question` is the question
/// that is showing, or null when the game has left its last one; `kit` asks for the menu
/// then.
void quitGame(App& app, engine::SceneKit& kit, const std::string& eventText, QuestionHandle* question);

}  // namespace pellorim
