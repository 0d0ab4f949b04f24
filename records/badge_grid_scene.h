#pragma once
// `badges`: the twelve badges on a card, three columns by four rows, each with its own art
// once unlocked and the locked art before, its name beneath; a tap opens its details. The
// rows are read once at entry and serve the whole visit; the screen writes nothing.
#include <memory>
#include <optional>

#include "quiz/badge_catalogue.h"
#include "quiz/badge_store.h"
#include "records/badge_detail_popup.h"
#include "shell/click_sound.h"
#include "shell/game_scene.h"

namespace pellorim {

class BadgeGridScene : public GameScene {
public:
    BadgeGridScene(App& app, engine::SceneKit& kit);
    std::shared_ptr<engine::Group> create() override;

private:
    void addBadge(const BadgeEntry& badge, const std::optional<BadgeRow>& row);

    std::shared_ptr<engine::Group> group_;
    std::optional<ClickSound> click_;
    std::unique_ptr<BadgeDetailPopup> popup_;
};

}  // namespace pellorim
