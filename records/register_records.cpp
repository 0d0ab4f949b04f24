#include "records/register_records.h"

#include "records/badge_grid_scene.h"
#include "records/high_score_tables_scene.h"
#include "records/results_scene.h"

namespace pellorim {

void registerRecordsScenes(App& app) {
    app.registerScene(kResultsScene,
                      [&app](engine::SceneKit& kit) { return std::make_unique<ResultsScene>(app, kit); });
    app.registerScene("highscores",
                      [&app](engine::SceneKit& kit) { return std::make_unique<HighScoreTablesScene>(app, kit); });
    app.registerScene("badges", [&app](engine::SceneKit& kit) { return std::make_unique<BadgeGridScene>(app, kit); });
}

}  // namespace pellorim
