#pragma once
// What both more-games screens share: the curtain and the card, the studio button, the back
// arrow, and the back and menu keys, all of which lead only back to the main menu.
#include <memory>
#include <string>

#include "menus/more_games_links.h"
#include "shell/click_sound.h"
#include "shell/game_scene.h"

namespace pellorim {

class MoreGamesScreen : public GameScene {
protected:
    MoreGamesScreen(App& app, engine::SceneKit& kit);

    /// The background and the card, at the back of the screen's group.
    void addBackdrop();
    /// The studio's button: a tap opens the studio's web site, silently and unlogged.
    void addStudioButton();
    void addBackArrow();
    /// Back and menu keys both return to the main menu.
    void listenForBackKeys();
    /// Opens the address on a tap of `object`; no click, no analytics event.
    void opensStudioSite(engine::DisplayObject& object);
    /// Logs the event and hands the address to the platform.
    void openLogged(const std::string& event, const std::string& url);
    void leaveToMenu();

    std::shared_ptr<engine::Group> group_;
    MoreGamesLinks links_;
    ClickSound click_;
};

}  // namespace pellorim
