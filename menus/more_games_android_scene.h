#pragma once
// The more-games screen on Android: the full edition of Tarvolo alone, opening its page in
// the Android market, and the studio's button and address, both opening its web site.
#include <memory>

#include "menus/more_games_screen.h"

namespace pellorim {

class MoreGamesAndroidScene : public MoreGamesScreen {
public:
    MoreGamesAndroidScene(App& app, engine::SceneKit& kit) : MoreGamesScreen(app, kit) {}
    std::shared_ptr<engine::Group> create() override;
};

}  // namespace pellorim
