#include "records/register_records.h"

#include "records/badge_grid_scene.h"
#include "records/high_score_tables_scene.h"
#include "records/high_scores_select_scene.h"
#include "records/results_scene.h"

namespace pellorim {

void registerRecordsScenes(App& app) {
    app.registerScene(kResultsScene,
                      [&app](engine::SceneKit& kit) { return std::make_unique<ResultsScene>(app, kit); });
    app.registerScene("highscores",
                      [&app](engine::SceneKit& kit) { return std::make_unique<HighScoreTablesScene>(app, kit); });
    app.registerScene("badges", [&app](engine::SceneKit& kit) { return std::make_unique<BadgeGridScene>(app, kit); });
    // Beside the live game: no scene leads here.
    app.registerScene(kHighScoresSelectScene,
                      [&app](engine::SceneKit& kit) { return std::make_unique<HighScoresSelectScene>(app, kit); });
}

}  // namespace pellorim
