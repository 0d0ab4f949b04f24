#pragma once
#include "shell/app.h"

namespace pellorim {

/// The scenes of choosing and playing a game.
void registerQuizScenes(App& app);

}  // namespace pellorim
