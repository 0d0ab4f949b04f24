#include "menus/more_games_screen.h"

#include "shell/back_arrow.h"
#include "shell/network_board.h"

namespace pellorim {

MoreGamesScreen::MoreGamesScreen(App& app, engine::SceneKit& kit)
    : GameScene(app, kit), group_(std::make_shared<engine::Group>()),
      links_(MoreGamesLinks::from(app.settings)), click_(app.audio) {}

void MoreGamesScreen::addBackdrop() {
    app_.newObject(*group_, "background_menu_new.png", 360, 570, 160, 240);
    app_.newObject(*group_, "MoreGamesCard.png", 300, 373, 160, 210);
}

void MoreGamesScreen::addStudioButton() {
    opensStudioSite(*app_.newObject(*group_, "VextolanButton.png", 85, 63, 262, 360));
}

void MoreGamesScreen::opensStudioSite(engine::DisplayObject& object) {
    kit().onTap(object, [this](const engine::TapEvent&) {
        openAddress(app_, links_.studioWebAddress);
        return true;
    });
}

void MoreGamesScreen::addBackArrow() {
    newBackArrow(app_, kit(), *group_, click_, 369, [this] { leaveToMenu(); });
}

void MoreGamesScreen::listenForBackKeys() {
    listenForKeys({.back = [this] { leaveToMenu(); }, .menu = [this] { leaveToMenu(); }});
}

void MoreGamesScreen::openLogged(const std::string& event, const std::string& url) {
    app_.logEvent(event);
    openAddress(app_, url);
}

void MoreGamesScreen::leaveToMenu() { changeScene("menu", engine::SceneEffect::MoveFromLeft); }

}  // namespace pellorim
