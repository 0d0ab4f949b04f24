/*
 * Lays a still of a question under a dark layer and puts two live controls on top of it. create()
 * adds the objects from back to front, so the still has to come before the dimming and the
 * controls after it. The switch reads its file anew whenever a touch ends on it, and writes back
 * what howToPlayFlip() answers. The play button leaves the scene in steps: the key listener goes,
 * the loading veil comes up, and a timer then changes the scene.
 */
#include "quiz/instructions_scene.h"

#include "engine/ui/image_button.h"
#include "quiz/how_to_play_flag.h"
#include "shell/click_button.h"
#include "shell/settings_files.h"
#include "shell/touch_blocker.h"

namespace pellorim {

InstructionsScene::InstructionsScene(App& app, engine::SceneKit& kit) : GameScene(app, kit) {}

std::shared_ptr<engine::Group> InstructionsScene::create() {
    group_ = std::make_shared<engine::Group>();
    // The blocker and the veil text are made here but put to use only in onPlay(), which hands
    // both to showLoadingVeil().
    blocker_ = newTouchBlocker(kit(), *group_);
    veilText_ = newVeilText(kit(), *group_);
    buildStill();

    // The dimming layer and the picture have no handlers: only the switch and play act.
    auto& stage = app_.stage();
    // The rectangle takes its origin and size from the stage's visible area, not from fixed
    // numbers as the images do, so it covers whatever part of the stage the device shows.
    auto dim = stage.newRect(*group_, stage.screenOriginX(), stage.screenOriginY(), stage.visibleWidth(),
                             stage.visibleHeight(), engine::Color::black());
    dim->alpha = 0.8f;
    app_.newObject(*group_, "howToPlay.png", 310, 295, 160, 225);

    click_.emplace(app_.audio);
    buildSwitch();
    newClickButton(app_, kit(), *group_, *click_,
                   {.defaultFile = "howToPlayButton.png", .overFile = "howToPlayButton.png", .width = 40,
                    .height = 40, .x = 280, .y = 340, .id = "bt02"},
                   [this] { onPlay(); });
    listenForKeys({});  // both keys are swallowed and do nothing
    return group_;
}

// Nothing made here is kept in a member or given a handler, so the answer plates and the pause
// button are pictures only.
void InstructionsScene::buildStill() {
    // The round's screen as a first question of an arcade game starts.
    app_.newObject(*group_, "background_menu_new.png", 360, 570, 160, 240);
    app_.newObject(*group_, "backDrop.png", 320, 420, 160, 208)->alpha = 0.8f;
    app_.newObject(*group_, "taglineBackground.png", 300, 87, 160, 95);
    app_.newObject(*group_, "scoreTopBack.png", 250, 31, 185, 25);
    app_.newObject(*group_, "timeScoreBack.png", 299, 33, 160, 167);
    // The plates are 49 high and their centres 50 apart, which leaves a gap of 1 between
    // neighbours.
    for (const float y : {225.0f, 275.0f, 325.0f, 375.0f})
        app_.newObject(*group_, "buttonOriginal2.png", 303, 49, 160, y);
    app_.newObject(*group_, "pauseButton.png", 69, 51, 30, 23);

    struct Sample {
        const char* text;
        float x, y;
        engine::TextAlign align;
    };
    // A caption and its value are two texts that meet at a fixed x: "Score:" ends at 260 and "200"
    // starts at 262, so the gap stays 2 however wide either one is.
    for (const Sample& s : {Sample{"Time: 20", 25, 166, engine::TextAlign::Left},
                            Sample{"Score:", 260, 166, engine::TextAlign::Right},
                            Sample{"200", 262, 166, engine::TextAlign::Left},
                            Sample{"0", 300, 24, engine::TextAlign::Right},
                            Sample{"1", 70, 24, engine::TextAlign::Left}})
        app_.newRetinaText(*group_, s.text, s.x, s.y, "Impact", 24, s.align, engine::Color::white());
}

void InstructionsScene::buildSwitch() {
    // Always starts "on": the screen is only reached while the file does not hold "0".
    switch_ = app_.newObject(*group_, std::string(kHowToOnImage), 40, 40, 40, 340);
    kit().onTouch(*switch_, [this](const engine::TouchEvent& e) { return onSwitchTouch(e); });
}

// The click belongs to the start of a touch and the flip to its end; other phases change nothing
// but still return true. With "1" in the file, a touch shows the off image and writes "0"; the
// next touch then reads "0", shows the on image and writes "1".
bool InstructionsScene::onSwitchTouch(const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) {
        click_->play(app_.session);
    } else if (e.phase == engine::TouchPhase::Ended) {
        if (auto flip = howToPlayFlip(app_.storage.read(kHowToPlayFile, engine::Folder::Documents))) {
            app_.logEvent(std::string(flip->event));
            switch_->setFile(std::string(flip->image));
            // A failed rewrite leaves the old file whole; the console says why.
            app_.storage.write(kHowToPlayFile, flip->content);
        }
    }
    return true;
}

void InstructionsScene::onPlay() {
    app_.logEvent("Press Play Button - howToPlay Screen");
    removeKeyListener();
    showLoadingVeil(*blocker_, *veilText_);
    // The wait of 200 ms leaves time for frames to be drawn with the veil up before the scene
    // change begins.
    kit().after(200, [this] { changeScene("playArcade", engine::SceneEffect::MoveFromRight); });
}

}  // namespace pellorim
