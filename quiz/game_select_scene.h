#pragma once
// The mode selection: three mode cards and the rating card on a slide pager. It opens on
// the card of the mode chosen last, so a player who backs out of a picker finds the card
// that led there. It writes nothing: neither session field nor file.
#include <array>
#include <memory>
#include <optional>

#include "shell/click_sound.h"
#include "shell/game_scene.h"
#include "shell/slide_pager.h"

namespace pellorim {

struct ModeCard;

class GameSelectScene : public GameScene {
public:
    GameSelectScene(App& app, engine::SceneKit& kit);
    std::shared_ptr<engine::Group> create() override;
    bool hasCleanUp() const override { return true; }
    void cleanUp() override;

private:
    std::shared_ptr<engine::Group> newCardPage(std::size_t index);
    void onCardTap(std::size_t index);

    std::shared_ptr<engine::Group> group_;
    std::optional<ClickSound> click_;
    std::unique_ptr<SlidePager> pager_;
    /// Whether each card's click has sounded in this showing.
    std::array<bool, 4> clicked_{};
};

}  // namespace pellorim
