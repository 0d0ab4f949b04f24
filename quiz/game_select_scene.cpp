/*
 * Builds a strip of pages, one for each entry of modeCards(), and turns a tap on a card's image
 * into a scene change or the rating pop-up. create() works from back to front: the background and
 * frame, then the pages that the pager takes over, then the hint and the arrow. The index given to
 * newCardPage() is all a page's tap handler keeps of its card, and onCardTap() looks the entry up
 * again with it. That index also picks the card's click flag, so table, pages and flags must keep
 * the same order.
 */
#include "quiz/game_select_scene.h"

#include "engine/ui/paragraph.h"
#include "quiz/mode_cards.h"
#include "shell/back_arrow.h"
#include "shell/network_board.h"

namespace pellorim {

namespace {

constexpr float kCardY = 165;
constexpr float kCardTextY = 258;

const engine::ParagraphStyle kCardTextStyle{"Verdana-Bold", 12, 1.4f, engine::TextAlign::Center,
                                            engine::Color::hex("000000")};

}  // namespace

GameSelectScene::GameSelectScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}

std::shared_ptr<engine::Group> GameSelectScene::create() {
    group_ = std::make_shared<engine::Group>();
    // This has to hold a sound before newBackArrow() below is given *click_, and before a tap can
    // reach onCardTap().
    click_.emplace(app_.audio);

    // The pages slide over the background and the card frame and under the hint and arrow.
    app_.newObject(*group_, "background_menu_new.png", 360, 570, 160, 240);
    app_.newObject(*group_, "GameModeCardBack.png", 300, 373, 160, 210);

    listenForKeys({.back = [this] { changeScene("menu", engine::SceneEffect::MoveFromLeft); },
                   .menu = [this] { changeScene("menu", engine::SceneEffect::MoveFromLeft); }});

    std::vector<std::shared_ptr<engine::Group>> pages;
    for (std::size_t i = 0; i < modeCards().size(); ++i) pages.push_back(newCardPage(i));
    // The pages carry no value, so a slide that comes to rest only puts the strip on its page.
    pager_ = std::make_unique<SlidePager>(kit(), *group_, std::move(pages), kCardY);
    // Pages count from 1 while the card index counts from 0: a stored game type of 2 opens page 2,
    // which was built from index 1.
    pager_->goToPage(firstModePage(app_.session.gameTypeValue), SlidePager::Mode::Snap);

    app_.newRetinaText(*group_, "SLIDE LEFT & RIGHT", 160, 410, "Impact", 16, engine::TextAlign::Center,
                       engine::Color::white());
    newBackArrow(app_, kit(), *group_, *click_, 369,
                 [this] { changeScene("menu", engine::SceneEffect::MoveFromLeft); });
    return group_;
}

std::shared_ptr<engine::Group> GameSelectScene::newCardPage(std::size_t index) {
    const ModeCard& card = modeCards()[index];
    auto page = SlidePager::newPage(kit());
    app_.newObject(*page, "modeSelectBack.png", 280, 82, 160, 293);
    auto image = app_.newObject(*page, std::string(card.image), card.width, card.height, 160, kCardY);
    kit().onTap(*image, [this, index](const engine::TapEvent&) {
        onCardTap(index);
        return true;
    });
    engine::Paragraph::make(app_.stage(), *page, std::string(card.text), kCardTextWrap, kCardTextStyle, 160,
                            kCardTextY);
    return page;
}

void GameSelectScene::onCardTap(std::size_t index) {
    const ModeCard& card = modeCards()[index];
    // The flag is set only when the click really plays, so a tap made with the sound off leaves
    // the card's click for a later tap. The flag array has four places, so a fifth card would need
    // a larger one.
    if (app_.session.soundOn() && !clicked_[index]) {
        click_->play(app_.session);
        clicked_[index] = true;
    }
    app_.logEvent(std::string(card.event));
    if (card.picker.empty()) {
        openRatingPopup(app_);  // the screen stays, key listener and all
        return;
    }
    changeScene(std::string(card.picker), engine::SceneEffect::MoveFromRight);
}

// The pager exists only once create() has run, so a clean-up before that has nothing to do.
void GameSelectScene::cleanUp() {
    if (pager_) pager_->cleanUp();
}

}  // namespace pellorim
