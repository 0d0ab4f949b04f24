#pragma once
// The rating prompt's alert: "Help support an indie developer" / "Rate our app?" with
// "Rate Pellorim", "Maybe Later" and "Stop Bugging Me".
#include <functional>

#include "engine/kit/scene_kit.h"
#include "shell/app.h"

namespace pellorim {

/// Shows the alert; `onAnswer` gets the button from 1, or 0 when it was dismissed.
void showRatingAlert(engine::SceneKit& kit, std::function<void(int)> onAnswer);

}  // namespace pellorim
