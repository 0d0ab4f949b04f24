#pragma once
// `showBadgePopups`: the chain of unlock pop-ups that takes the place of a right answer's
// hold. Pop-up i (of the answer's unlocked badges, in order) comes 2500 ms x i after the
// call: the badge's art and title fly in from beyond the top right corner at three times
// their size, hold, and fade; the faded pop-ups stay in the scene. One second of counted
// frames after the last one has faded, the chain hands on to the fly-out.
#include <functional>

#include "engine/kit/scene_kit.h"
#include "quiz/question_parts.h"

namespace pellorim {

/// Starts the chain for `parts.state.unlockedBadges` (not empty); everything it starts
/// belongs to `kit`, so it ends with the question.
void showBadgePopups(QuestionParts& parts, engine::SceneKit& kit, std::function<void()> thenFlyOut);

}  // namespace pellorim
