#pragma once
#include "shell/app.h"

namespace pellorim {

/// Registers the scenes of the shell folder with the scene manager.
void registerShellScenes(App& app);

}  // namespace pellorim
