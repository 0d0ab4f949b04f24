#include "menus/menu_scene.h"

#include "menus/rating_alert.h"
#include "menus/rating_counter.h"
#include "shell/click_button.h"
#include "shell/network_board.h"
#include "shell/pop_in_bounce.h"
#include "shell/settings_files.h"

namespace pellorim {

MenuScene::MenuScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}

std::shared_ptr<engine::Group> MenuScene::create() {
    auto& session = app_.session;
    auto& stage = app_.stage();
    const float oy = stage.screenOriginY();

    group_ = std::make_shared<engine::Group>();
    kit().game().isActive = false;
    click_.emplace(app_.audio);

    if (!session.gameTypeValue) runRatingPrompt();  // first menu of this run
    resetSessionForMenu(session);
    app_.sound.rereadForMenu();

    app_.newObject(*group_, "background_menu_new.png", 360, 570, 160, 240);
    app_.newObject(*group_, "pellorimTitle.png", 310, 181, 160, 130);

    const std::string logo = networkLogoFile(app_);
    newClickButton(app_, kit(), *group_, *click_,
                   {.defaultFile = logo, .overFile = logo, .width = 50, .height = 50, .x = 285, .y = 25 + oy,
                    .id = "bt04"},
                   [this] {
                       if (app_.onIPhoneOS()) showNetworkBoard(app_, "leaderboards", "Press GameCenter Button");
                       else showNetworkBoard(app_, "dashboard", "Press OpenFeint Button");
                   });

    readFlagFile(app_.storage, kHowToPlayFile);  // only makes sure the file exists

    std::vector<BounceRow> rows(3);
    mainButton(250, "PLAY", 40, "bt01", "Press Play Button", "gameSelect", rows[0]);
    mainButton(315, "HIGHSCORES & BADGES", 20, "bt02", "Press Highscores Button", "highscores", rows[1]);
    mainButton(380, "MORE GAMES", 28, "bt04", "Press More Games Button",
               app_.onAndroid() ? "moreGamesAndroid" : "moreGames", rows[2]);

    toggle_ = std::make_unique<SoundToggle>(app_, kit(), *group_, *click_,
                                            SoundToggle::Spec{.size = 30, .cx = 30, .cy = 25 + oy, .stopsSound = false});

    popInBounce(kit(), rows, 150);
    // Arms on "back" or "menu" but never consumes: the system's default applies here.
    listenForKeys({.consumes = false});
    return group_;
}

std::shared_ptr<engine::ImageButton> MenuScene::mainButton(float y, const std::string& label, float labelSize,
                                                           const std::string& id, const std::string& event,
                                                           std::string target,
                                                           std::vector<std::shared_ptr<engine::DisplayObject>>& row) {
    auto button = newClickButton(app_, kit(), *group_, *click_,
                                 {.defaultFile = "blankButton.png", .overFile = "blankButtonFlipped.png",
                                  .width = 200, .height = 50, .x = 160, .y = y, .id = id},
                                 [this, event, target = std::move(target)] {
                                     app_.logEvent(event);
                                     changeScene(target, engine::SceneEffect::MoveFromRight);
                                 });
    auto text = app_.newRetinaText(*group_, label, 160, y, "Impact", labelSize, engine::TextAlign::Center,
                                   engine::Color::black());
    row = {button, text};
    return button;
}

void MenuScene::runRatingPrompt() {
    engine::FileRead file = app_.storage.load(kReviewFile, engine::Folder::Documents);
    if (!file.bytes && !file.missing) {
        // As a missing counter would be for this run (no prompt), but the file stays the player's.
        reportUnreadableSettings(app_.console, kReviewFile, file.error);
        return;
    }
    const std::optional<std::string>& content = file.bytes;
    if (content && !leadingNumber(*content))
        app_.console.line("itunes_review.txt holds no number; counting starts again");
    const RatingDecision decision = decideRatingPrompt(content);
    if (decision.rewrite) app_.storage.write(kReviewFile, *decision.rewrite);
    if (decision.showPrompt)
        showRatingAlert(kit(), [this](int button) { onRatingAnswer(button); });
}

void MenuScene::onRatingAnswer(int button) {
    switch (button) {
        case 1:
            app_.logEvent("iTunes Review Rate Me");
            app_.storage.write(kReviewFile, "0");
            openRatingPopup(app_);
            break;
        case 2:
            app_.logEvent("iTunes Review Remind Later");
            app_.storage.write(kReviewFile, "1");
            break;
        case 3:
            app_.logEvent("iTunes Review Don't Remind");
            app_.storage.write(kReviewFile, "0");
            break;
        default: break;  // dismissed: the counter stays at 6 and asks again next launch
    }
}

}  // namespace pellorim
