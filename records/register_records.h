#pragma once
#include "shell/app.h"

namespace pellorim {

/// The scenes of results, high-score tables and badges.
void registerRecordsScenes(App& app);

}  // namespace pellorim
