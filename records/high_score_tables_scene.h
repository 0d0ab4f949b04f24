#pragma once
// `highscores`: the five best scores of each of the six high-score tables, one table per
// page of a slide pager, with the way back to the menu, on to the badge grid and out to the
// social-gaming service's leaderboards. The screen only reads the tables, on a connection
// of its own that lives as long as the screen.
#include <memory>
#include <optional>

#include "records/high_score_store.h"
#include "records/score_listing.h"
#include "shell/click_sound.h"
#include "shell/game_scene.h"
#include "shell/slide_pager.h"

namespace pellorim {

class HighScoreTablesScene : public GameScene {
public:
    HighScoreTablesScene(App& app, engine::SceneKit& kit);
    std::shared_ptr<engine::Group> create() override;
    bool hasCleanUp() const override { return true; }
    void cleanUp() override;

private:
    std::shared_ptr<engine::Group> buildPage(const ScorePage& page);

    std::shared_ptr<engine::Group> group_;
    std::optional<ClickSound> click_;
    std::optional<HighScoreStore> store_;
    std::unique_ptr<SlidePager> pager_;
};

}  // namespace pellorim
