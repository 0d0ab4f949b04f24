#include "menus/more_games_scene.h"

namespace pellorim {

MoreGamesScene::MoreGamesScene(App& app, engine::SceneKit& kit) : MoreGamesScreen(app, kit) {
    addBackdrop();
    std::vector<std::shared_ptr<engine::Group>> pages{
        editionPage({"Tarvolo.png", "Click Tarvolo Button", links_.otherGameStoreLink}, fullClicked_),
        editionPage({"TarvoloLite.png", "Click Tarvolo Lite Button", links_.otherGameLiteStoreLink}, liteClicked_)};
    pager_ = std::make_unique<SlidePager>(kit, *group_, std::move(pages), 205.0f);
    app_.newRetinaText(*group_, "SLIDE LEFT & RIGHT", 160, 410, "Impact", 16, engine::TextAlign::Center,
                       engine::Color::white());
    addStudioButton();
    addBackArrow();
    listenForBackKeys();
    // The main menu, the only way in, has always set the mode to 1: the first page.
    pager_->goToPage(static_cast<int>(app_.session.gameTypeValue.value_or(1)), SlidePager::Mode::Snap);
}

std::shared_ptr<engine::Group> MoreGamesScene::editionPage(const Edition& edition, bool& clicked) {
    auto page = SlidePager::newPage(kit());
    auto image = app_.newObject(*page, edition.art, 160, 160, 160, 205);
    kit().onTap(*image, [this, edition, &clicked](const engine::TapEvent&) {
        if (!clicked) click_.play(app_.session);
        clicked = true;
        openLogged(edition.event, edition.link);
        return true;
    });
    return page;
}

}  // namespace pellorim
