#include "records/high_score_tables_scene.h"

#include "engine/ui/image_button.h"
#include "records/text_fit.h"
#include "shell/back_arrow.h"
#include "shell/click_button.h"
#include "shell/network_board.h"

namespace pellorim {

namespace {

constexpr float kArrowY = 218;

std::shared_ptr<engine::Text> whiteImpact(App& app, engine::Group& group, const std::string& text, float x, float y,
                                          float size, engine::TextAlign align = engine::TextAlign::Center) {
    return app.newRetinaText(group, text, x, y, "Impact", size, align, engine::Color::white());
}

}  // namespace

HighScoreTablesScene::HighScoreTablesScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}

std::shared_ptr<engine::Group> HighScoreTablesScene::create() {
    group_ = std::make_shared<engine::Group>();
    app_.newObject(*group_, "background_menu_new.png", 360, 570, 160, 240);
    app_.newObject(*group_, "HighscoreCardBack.png", 300, 373, 160, 210);

    // The pages lie on the card, under the hint and the buttons.
    store_.emplace(HighScoreStore::open(app_.storage, app_.console));
    std::vector<std::shared_ptr<engine::Group>> pages;
    for (const ScorePage& page : kScorePages) pages.push_back(buildPage(page));
    pager_ = std::make_unique<SlidePager>(kit(), *group_, std::move(pages), kArrowY);

    whiteImpact(app_, *group_, "SLIDE LEFT & RIGHT", 160, 410, 16);

    click_.emplace(app_.audio);
    const auto toMenu = [this] { changeScene("menu", engine::SceneEffect::MoveFromLeft); };
    listenForKeys({.back = toMenu, .menu = toMenu});

    newBackArrow(app_, kit(), *group_, *click_, 369, toMenu);
    newClickButton(app_, kit(), *group_, *click_,
                   {.defaultFile = "BadgesButton.png", .overFile = "BadgesButton.png", .width = 75, .height = 62,
                    .x = 265, .y = 360, .id = "bt01"},
                   [this] {
                       app_.logEvent("View Badges Button");
                       changeScene("badges", engine::SceneEffect::MoveFromRight);
                   });

    auto logo = app_.newObject(*group_, networkLogoFile(app_), 50, 50, 285, 46);
    kit().onTap(*logo, [this](const engine::TapEvent&) {
        showNetworkBoard(app_, "leaderboards", app_.onIPhoneOS() ? "Press GameCenter Button" : "View OpenFeint Button");
        return true;
    });
    return group_;
}

std::shared_ptr<engine::Group> HighScoreTablesScene::buildPage(const ScorePage& page) {
    auto group = SlidePager::newPage(kit());
    app_.newObject(*group, "backDropMainGray.png", 210, 200, 160, 225);
    whiteImpact(app_, *group, std::string(page.title), 160, 95, 24);

    const auto rows = page.survival() ? store_->survivalListing() : store_->arcadeListing(page.roundLength);
    int index = 0;
    for (const HighScoreRow& stored : rows) {
        if (++index > kListedRows) break;
        const ListingRow row = listingRow(index, stored.name, stored.score);
        fitToRoom(*whiteImpact(app_, *group, row.name, kNameRightX, row.y, kNameSize, engine::TextAlign::Right),
                  kNameRoom);
        fitToRoom(*whiteImpact(app_, *group, row.score, kScoreLeftX, row.y, kScoreSize, engine::TextAlign::Left),
                  kScoreRoom);
    }
    return group;
}

void HighScoreTablesScene::cleanUp() {
    if (pager_) pager_->cleanUp();
}

}  // namespace pellorim
