#include "records/register_records.h"

#include "records/results_scene.h"

namespace pellorim {

void registerRecordsScenes(App& app) {
    app.registerScene(kResultsScene,
                      [&app](engine::SceneKit& kit) { return std::make_unique<ResultsScene>(app, kit); });
}

}  // namespace pellorim
